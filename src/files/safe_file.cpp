#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/error.h"
#include "model/text.h"

namespace fs = std::filesystem;

namespace kw {

namespace {

std::string neue_datei(const fs::path& ordner, std::string_view praefix) {
    std::string muster = (ordner / (std::string(praefix) + "XXXXXX")).string();
    const int fd = mkstemp(muster.data());
    if (fd < 0) return {};
    ::close(fd);
    return muster;
}

// Data and name on the disk before we rely on them.
void sync_datei(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0) throw Fehler(meldung_kann_nicht_schreiben(pfad));
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0) throw Fehler(W("Fehler beim Schreiben der Datei ") + pfad + "!");
}

void sync_ordner(const fs::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // best effort: the rename itself already happened
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string meldung_kann_nicht_schreiben(const std::string& pfad) {
    return "Kann Datei " + pfad + " nicht schreiben!";
}

std::string meldung_kann_nicht_lesen(const std::string& pfad) {
    return "Kann Datei " + pfad + " nicht lesen!";
}

TempDatei TempDatei::im_temp_ordner(std::string_view praefix) {
    std::error_code ec;
    fs::path ordner = fs::temp_directory_path(ec);
    if (ec) ordner = "/tmp";
    std::string p = neue_datei(ordner, praefix);
    if (p.empty()) throw Fehler(meldung_kann_nicht_schreiben((ordner / praefix).string()));
    return TempDatei(std::move(p));
}

TempDatei TempDatei::neben(const std::string& ziel, std::string_view praefix) {
    fs::path ordner = fs::path(ziel).parent_path();
    if (ordner.empty()) ordner = ".";
    std::string p = neue_datei(ordner, praefix);
    if (p.empty()) throw Fehler(meldung_kann_nicht_schreiben(ziel));
    return TempDatei(std::move(p));
}

TempDatei::~TempDatei() {
    if (!pfad_.empty()) ::unlink(pfad_.c_str());
}

void TempDatei::ersetze(const std::string& ziel) {
    // The new file gets the rights of the one it replaces, or those a new file
    // would get (temporary files are created private).
    struct stat alt;
    if (::stat(ziel.c_str(), &alt) == 0) {
        ::chmod(pfad_.c_str(), alt.st_mode & 07777);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::chmod(pfad_.c_str(), 0666 & ~maske);
    }
    sync_datei(pfad_);
    if (std::rename(pfad_.c_str(), ziel.c_str()) != 0)
        throw Fehler(meldung_kann_nicht_schreiben(ziel));
    pfad_.clear();
    sync_ordner(fs::path(ziel).parent_path());
}

void SchreibeDatei(const std::string& pfad, const std::function<void(std::ostream&)>& schreibe) {
    std::ofstream out;
    std::vector<char> puffer(1 << 16);
    out.rdbuf()->pubsetbuf(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    out.open(pfad, std::ios::binary | std::ios::trunc);
    if (!out) throw Fehler(meldung_kann_nicht_schreiben(pfad));
    schreibe(out);
    out.flush();
    const bool gut = static_cast<bool>(out);
    out.close();
    if (!gut || out.fail()) throw Fehler(W("Fehler beim Schreiben der Datei ") + pfad + "!");
}

void SchreibeDatei(const std::string& pfad, std::string_view inhalt) {
    SchreibeDatei(pfad, [&](std::ostream& out) {
        out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    });
}

std::string LeseDatei(const std::string& pfad, std::uintmax_t hoechstens) {
    std::error_code ec;
    const std::uintmax_t groesse = fs::file_size(pfad, ec);
    if (!ec && groesse > hoechstens) throw Fehler(W("Die Datei ") + pfad + W(" ist zu groß."));
    std::ifstream in(pfad, std::ios::binary);
    if (!in) throw Fehler(meldung_kann_nicht_lesen(pfad));
    std::string inhalt;
    if (!ec) inhalt.reserve(static_cast<std::size_t>(groesse));
    char puffer[1 << 16];
    while (in.read(puffer, sizeof puffer) || in.gcount() > 0) {
        inhalt.append(puffer, static_cast<std::size_t>(in.gcount()));
        if (inhalt.size() > hoechstens) throw Fehler(W("Die Datei ") + pfad + W(" ist zu groß."));
    }
    if (in.bad()) throw Fehler(meldung_kann_nicht_lesen(pfad));
    return inhalt;
}

void KopiereSicher(const std::string& quelle, const std::string& ziel) {
    TempDatei neu = TempDatei::neben(ziel, "~kopie");
    std::ifstream in(quelle, std::ios::binary);
    if (!in) throw Fehler(meldung_kann_nicht_lesen(quelle));
    SchreibeDatei(neu.pfad(), [&](std::ostream& out) {
        char puffer[1 << 16];
        while (in.read(puffer, sizeof puffer) || in.gcount() > 0) out.write(puffer, in.gcount());
        if (in.bad()) throw Fehler(meldung_kann_nicht_lesen(quelle));
    });
    neu.ersetze(ziel);
}

void KopiereDatei(const std::string& quelle, const std::string& ziel) {
    std::error_code ec;
    fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, ec);
    if (ec) throw Fehler(meldung_kann_nicht_lesen(quelle));
}

int64_t Dateigroesse(const std::string& pfad) {
    std::error_code ec;
    const std::uintmax_t g = fs::file_size(pfad, ec);
    return ec ? -1 : static_cast<int64_t>(g);
}

bool DateiVorhanden(const std::string& pfad) {
    std::error_code ec;
    return !pfad.empty() && fs::is_regular_file(pfad, ec);
}

}  // namespace kw
