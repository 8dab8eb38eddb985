/*
 * Wraps the program's TKgwkCryptLib so that callers get the header check's verdict as a return
 * value or an empty stream instead of through OnBadPassword. A Pruefung object installs its own
 * handler for one call. When it goes out of scope it restores the previous handler, also when the
 * call throws.
 */
#include "files/container_calls.h"

#include <utility>

#include "files/safe_file.h"
#include "model/error.h"

namespace kw {

namespace {

// The instance's own handler stands aside for one call; `gelungen` tells
// whether the header check passed.
class Pruefung {
  public:
    // Moves the instance's handler out and installs one that only records the failure. The lambda
    // captures this, so copying is deleted to keep that pointer valid.
    explicit Pruefung(TKgwkCryptLib& k) : k_(k), alt_(std::move(k.OnBadPassword)) {
        k_.OnBadPassword = [this](TKgwkCryptLib&) { gelungen = false; };
    }
    ~Pruefung() { k_.OnBadPassword = std::move(alt_); }
    Pruefung(const Pruefung&) = delete;
    Pruefung& operator=(const Pruefung&) = delete;

    bool gelungen = true;

  private:
    TKgwkCryptLib& k_;
    std::function<void(TKgwkCryptLib&)> alt_;
};

}  // namespace

bool Entschluessele(TKgwkCryptLib& k, const std::string& ein, const std::string& aus) {
    Pruefung pruefung(k);
    k.Infile = ein;
    k.Outfile = aus;
    k.DecryptFile();
    return pruefung.gelungen;
}

std::unique_ptr<ByteSource> EntschluesselterStrom(TKgwkCryptLib& k, InputFile& datei) {
    Pruefung pruefung(k);
    // Here the verdict is the null pointer, so gelungen is not read. The guard only keeps the
    // instance's own handler silent while DecryptStream checks the header.
    return k.DecryptStream(datei, datei.size());
}

void Verschluessele(TKgwkCryptLib& k, const std::string& ein, const std::string& aus) {
    k.Infile = ein;
    k.Outfile = aus;
    k.EncryptFile();
}

void VerschluesseleNebenZiel(TKgwkCryptLib& k, std::string_view klartext, const std::string& ziel,
                             std::optional<TempFile>& neu) {
    LegeNebenZielAn(neu, ziel, "~2tipper");
    try {
        OutputFile aus(neu->path());
        k.EncryptTo(klartext, aus);
        aus.finish();
    } catch (const Fehler& f) {
        throw Fehler(file_error_text(ziel, "schreiben", f));  // the user knows no temporary name
    }
}

}  // namespace kw
