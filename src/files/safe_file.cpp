/*
 * Whole-file reading, writing and copying, each failure turned into a Fehler that names the user's
 * path. A safe replacement first makes a TempFile in the target's folder and fills it through
 * SchreibeDatei. Ersetze then forces it to the disk and renames it over the target. If anything
 * fails before the rename, the old target stays as it was and the TempFile's destructor removes
 * the partial file.
 */
#include "files/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "files/file_io.h"
#include "model/error.h"
#include "model/text.h"

namespace fs = std::filesystem;

namespace kw {

std::string meldung_kann_nicht_schreiben(const std::string& pfad) {
    return file_error_text(pfad, "schreiben", 0);
}

std::string meldung_kann_nicht_lesen(const std::string& pfad) {
    return file_error_text(pfad, "lesen", 0);
}

void LegeNebenZielAn(std::optional<TempFile>& datei, const std::string& ziel,
                     std::string_view praefix) {
    try {
        // The two false arguments mean no overwriting on removal and not private, so replace()
        // later gives the file the target's permissions or those of a new file.
        datei.emplace(fs::path(ziel).parent_path(), praefix, false, false);
    } catch (const Fehler& f) {
        // The message is rebuilt around the target, so the user sees the file they asked for and
        // not the temporary folder.
        throw Fehler(file_error_text(ziel, "schreiben", f));
    }
}

void Ersetze(TempFile& neu, const std::string& ziel) {
    // fsync needs a descriptor, so the written file is opened again read-only. errno is saved
    // before close, which may change it.
    const int fd = ::open(neu.path().c_str(), O_RDONLY | O_CLOEXEC);
    const bool gesichert = fd >= 0 && ::fsync(fd) == 0;
    const int err = gesichert ? 0 : errno;
    if (fd >= 0) ::close(fd);
    if (!gesichert) throw_file_error(ziel, "schreiben", err);
    // The old content is not overwritten, because overwrite_old is false.
    neu.replace(ziel, false);
}

void SchreibeDatei(const std::string& pfad, const std::function<void(std::ostream&)>& schreibe) {
    std::ofstream out;
    std::vector<char> puffer(1 << 16);
    out.rdbuf()->pubsetbuf(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    out.open(pfad, std::ios::binary | std::ios::trunc);
    if (!out) throw_file_error(pfad, "schreiben", errno);
    // The stream keeps no reason; the system call that failed left it in errno.
    errno = 0;
    schreibe(out);
    // Flushing here makes a full disk show up as a stream failure before close. close can fail on
    // its own when it writes the rest, so it is checked separately, and the first errno is kept.
    out.flush();
    const bool gut = static_cast<bool>(out);
    int err = gut ? 0 : errno;
    out.close();
    if (gut && out.fail()) err = errno;
    if (!gut || out.fail()) throw_file_error(pfad, "schreiben", err);
}

void SchreibeDatei(const std::string& pfad, std::string_view inhalt) {
    SchreibeDatei(pfad, [&](std::ostream& out) {
        out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    });
}

std::string LeseDatei(const std::string& pfad, std::uintmax_t hoechstens) {
    const std::string zu_gross = W("Die Datei ") + path_text(pfad) + W(" ist zu groß.");
    std::error_code ec;
    // With a size of 150 and hoechstens 100, this throws before the file is opened. When no size
    // can be had, the limit is still kept while reading.
    const std::uintmax_t groesse = fs::file_size(pfad, ec);
    if (!ec && groesse > hoechstens) throw Fehler(zu_gross);
    std::ifstream in(pfad, std::ios::binary);
    if (!in) throw Fehler(meldung_kann_nicht_lesen(pfad));
    std::string inhalt;
    if (!ec) inhalt.reserve(static_cast<std::size_t>(groesse));
    char puffer[1 << 16];
    // The last, partial block fails read() but has gcount() > 0, so it is still appended.
    while (in.read(puffer, sizeof puffer) || in.gcount() > 0) {
        inhalt.append(puffer, static_cast<std::size_t>(in.gcount()));
        if (inhalt.size() > hoechstens) throw Fehler(zu_gross);
    }
    // Reaching the end sets failbit, so only bad() means a read error.
    if (in.bad()) throw Fehler(meldung_kann_nicht_lesen(pfad));
    return inhalt;
}

void KopiereDatei(const std::string& quelle, const std::string& ziel) {
    InputFile ein(quelle);  // names the reason: a folder, no permission, ...
    OutputFile aus(ziel);
    std::vector<uint8_t> puffer(1 << 16);
    while (const std::size_t n = ein.read(puffer.data(), puffer.size()))
        aus.write(puffer.data(), n);
    aus.finish();
}

void KopiereSicher(const std::string& quelle, const std::string& ziel) {
    std::optional<TempFile> neu;
    // The temporary file is made before the source is opened, so an unwritable folder is reported
    // first.
    LegeNebenZielAn(neu, ziel, "~kopie");
    std::ifstream in(quelle, std::ios::binary);
    if (!in) throw Fehler(meldung_kann_nicht_lesen(quelle));
    try {
        SchreibeDatei(neu->path(), [&](std::ostream& out) {
            char puffer[1 << 16];
            while (in.read(puffer, sizeof puffer) || in.gcount() > 0)
                out.write(puffer, in.gcount());
        });
    } catch (const Fehler& f) {
        throw Fehler(file_error_text(ziel, "schreiben", f));  // the user knows no temporary name
    }
    // The lambda cannot report read errors, so they are checked after it. This comes before
    // Ersetze, so a short copy never takes the target's name.
    if (in.bad()) throw Fehler(meldung_kann_nicht_lesen(quelle));
    Ersetze(*neu, ziel);
}

void SchreibeSicher(const std::string& ziel, std::string_view inhalt, bool privat) {
    std::optional<TempFile> neu;
    try {
        neu.emplace(fs::path(ziel).parent_path(), "~kopie", false, privat);
        SchreibeDatei(neu->path().string(), inhalt);
    } catch (const Fehler& f) {
        throw Fehler(file_error_text(ziel, "schreiben", f));  // the user knows no temporary name
    }
    Ersetze(*neu, ziel);
}

int64_t Dateigroesse(const std::string& pfad) {
    std::error_code ec;
    const std::uintmax_t g = fs::file_size(pfad, ec);
    return ec ? -1 : static_cast<int64_t>(g);
}

}  // namespace kw
