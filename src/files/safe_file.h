// Files that are never left half written: temporary files that remove
// themselves, and replacing a target only by a complete, flushed new file.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace kw {

// A new, uniquely named, empty file whose name starts with `praefix`;
// removed when the object goes, on every path.
class TempDatei {
  public:
    // In the system's temporary folder.
    static TempDatei im_temp_ordner(std::string_view praefix);
    // In the folder of `ziel`, so that it can replace `ziel` by renaming.
    // Throws Fehler "Kann Datei <ziel> nicht schreiben!" when that folder
    // takes no new file.
    static TempDatei neben(const std::string& ziel, std::string_view praefix);

    TempDatei(TempDatei&& o) noexcept : pfad_(std::move(o.pfad_)) { o.pfad_.clear(); }
    TempDatei& operator=(TempDatei&&) = delete;
    TempDatei(const TempDatei&) = delete;
    ~TempDatei();

    const std::string& pfad() const { return pfad_; }

    // Flushes the file to the disk and renames it over `ziel`; afterwards the
    // object owns no file. Throws Fehler on failure, leaving `ziel` as it was.
    void ersetze(const std::string& ziel);

  private:
    explicit TempDatei(std::string pfad) : pfad_(std::move(pfad)) {}
    std::string pfad_;
};

// "Kann Datei <pfad> nicht schreiben!"
std::string meldung_kann_nicht_schreiben(const std::string& pfad);
// "Kann Datei <pfad> nicht lesen!"
std::string meldung_kann_nicht_lesen(const std::string& pfad);

// Writes a file through `schreibe`, checking every write; throws Fehler
// "Kann Datei … nicht schreiben!" when it cannot be created and a German
// message when writing fails (a full disk).
void SchreibeDatei(const std::string& pfad, const std::function<void(std::ostream&)>& schreibe);
void SchreibeDatei(const std::string& pfad, std::string_view inhalt);

// The whole file; throws Fehler when it cannot be read or is larger than
// `hoechstens` bytes.
std::string LeseDatei(const std::string& pfad, std::uintmax_t hoechstens = std::uintmax_t(1) << 30);

// Replaces `ziel` by a copy of `quelle` that is complete before it takes the
// name (a copy beside the target, flushed, renamed).
void KopiereSicher(const std::string& quelle, const std::string& ziel);

// A plain copy of `quelle` (replacing `ziel`); Fehler "Kann Datei … nicht
// lesen!" when it cannot be made.
void KopiereDatei(const std::string& quelle, const std::string& ziel);

// Size in bytes, or -1 when the file does not exist or cannot be examined.
int64_t Dateigroesse(const std::string& pfad);
bool DateiVorhanden(const std::string& pfad);

}  // namespace kw
