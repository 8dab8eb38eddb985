#include "files/temp_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>

#include "files/file_io.h"
#include "files/file_lock.h"
#include "model/error.h"
#include "model/text.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRecord = 256;
constexpr std::size_t kZufall = 8;

// Every prefix the program gives its temporary files. Only files with one of
// them are ever cleared as leftovers.
constexpr std::string_view kPraefixe[] = {
    "~tipper",         // plain game and exchange texts (in the program's folder only)
    "~2tipper",        // a new game or exchange file beside its target
    "tipper",          // the container's compression and output files
    "~kopie",          // a copy beside its target (the safety copy ".bak")
    "~bundesliga",     // a downloaded results file
    ".kwhtml",         // a page of the HTML output beside its target
    "~kalender",       // the fixtures calendar beside its target
    "~druck",          // a print file beside its target
    "~einstellungen",  // the settings file beside itself
};

bool eigener_praefix(std::string_view p) {
    for (std::string_view k : kPraefixe)
        if (k == p) return true;
    return false;
}

std::string random_suffix() {
    static const char kZeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kZeichen) - 2);
    std::string s(kZufall, ' ');
    for (char& c : s) c = kZeichen[pick(gen)];
    return s;
}

// The start of process `pid` in clock ticks since boot (field 22 of
// /proc/<pid>/stat): together with the pid it names one process, even once
// the pid is taken by another. Empty when the process does not exist or
// there is no /proc.
std::string prozessstart(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!std::getline(in, zeile)) return "";
    const std::size_t klammer = zeile.rfind(')');  // the command name may hold blanks
    if (klammer == std::string::npos) return "";
    std::istringstream felder(zeile.substr(klammer + 1));
    std::string feld;
    for (int i = 0; i < 20 && felder >> feld; ++i)
        if (i == 19) return feld;
    return "";
}

// "<pid>-<start>" of this process ("0" for an unknown start).
std::string prozessmarke() {
    thread_local long fuer = -1;  // a forked child gets a mark of its own
    thread_local std::string marke;
    const long pid = static_cast<long>(::getpid());
    if (pid != fuer) {
        const std::string start = prozessstart(pid);
        marke = std::to_string(pid) + "-" + (start.empty() ? "0" : start);
        fuer = pid;
    }
    return marke;
}

bool nur_ziffern(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `name` is a temporary file of the program; its process mark.
bool zerlege_name(std::string_view name, long& pid, std::string& start) {
    for (std::string_view p : kPraefixe) {
        if (name.substr(0, p.size()) != p) continue;
        const std::string_view rest = name.substr(p.size());
        const std::size_t s1 = rest.find('-');
        if (s1 == std::string_view::npos) continue;
        const std::size_t s2 = rest.find('-', s1 + 1);
        if (s2 == std::string_view::npos || rest.size() - s2 - 1 != kZufall) continue;
        const std::string_view p_text = rest.substr(0, s1);
        const std::string_view s_text = rest.substr(s1 + 1, s2 - s1 - 1);
        if (!nur_ziffern(p_text) || !nur_ziffern(s_text) || p_text.size() > 9) continue;
        const std::string_view zufall = rest.substr(s2 + 1);
        bool alnum = true;
        for (char c : zufall)
            alnum = alnum &&
                    ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        if (!alnum) continue;
        pid = std::stol(std::string(p_text));
        start = std::string(s_text);
        return true;
    }
    return false;
}

bool prozess_laeuft(long pid, const std::string& start) {
    if (pid <= 0) return false;
    const std::string jetzt = prozessstart(pid);
    if (!jetzt.empty()) return start == "0" || jetzt == start;
    if (!prozessstart(static_cast<long>(::getpid())).empty()) return false;  // /proc works
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The permissions a new file gets from this process (0666 less the umask).
mode_t neue_datei_rechte() {
    std::ifstream in("/proc/self/status");
    for (std::string zeile; std::getline(in, zeile);)
        if (zeile.rfind("Umask:", 0) == 0)
            return 0666 & ~static_cast<mode_t>(std::stoul(zeile.substr(6), nullptr, 8));
    const mode_t m = ::umask(0);
    ::umask(m);
    return 0666 & ~m;
}

// A folder of this user that only he can enter, made when missing.
bool eigener_ordner(const fs::path& ordner) {
    ::mkdir(ordner.c_str(), 0700);
    struct stat st {};
    if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(ordner.c_str(), 0700) == 0;
}

// Overwrites the content of the open file `fd` in whole records, one record
// beyond the last whole one.
void overwrite_records(int fd, const std::filesystem::path& file) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw_file_error(file, W("löschen"), errno);
    const uint64_t records = static_cast<uint64_t>(st.st_size) / kRecord + 1;
    static const std::array<uint8_t, kRecord> kLeer{};
    for (uint64_t r = 0; r < records; ++r) {
        std::size_t done = 0;
        while (done < kRecord) {
            const ssize_t k = ::pwrite(fd, kLeer.data() + done, kRecord - done,
                                       static_cast<off_t>(r * kRecord + done));
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) throw_file_error(file, W("löschen"), k < 0 ? errno : ENOSPC);
            done += static_cast<std::size_t>(k);
        }
    }
    if (::fsync(fd) != 0) throw_file_error(file, W("löschen"), errno);
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::filesystem::path temp_folder() {
    std::error_code ec;
    fs::path system = fs::temp_directory_path(ec);
    if (ec) system = "/tmp";
    const std::string name = "kugelwerkbl-" + std::to_string(::geteuid());
    if (eigener_ordner(system / name)) return system / name;
    // Someone else holds that name: a folder of this run's own instead.
    static std::mutex sperre;
    static std::map<fs::path, fs::path> ersatz;
    const std::lock_guard<std::mutex> halten(sperre);
    fs::path& eigener = ersatz[system];
    if (eigener.empty() || !eigener_ordner(eigener)) {
        std::string muster = (system / (name + "-XXXXXX")).string();
        if (::mkdtemp(muster.data()) == nullptr) return system / name;  // creating files will tell
        eigener = muster;
    }
    return eigener;
}

void remove_file(const std::filesystem::path& file, bool overwrite) {
    if (overwrite) {
        Fd f{::open(file.c_str(), O_WRONLY | O_CLOEXEC)};
        if (f.fd < 0) throw_file_error(file, W("löschen"), errno);
        overwrite_records(f.fd, file);
    }
    if (::unlink(file.c_str()) != 0) throw_file_error(file, W("löschen"), errno);
}

namespace {

// The lock file of a game file whose holder was killed: nobody holds it, so
// it is taken and let go, which removes it. One held by a running program
// (this one included) stays.
bool verwaiste_sperre(const fs::path& pfad) {
    const std::string name = pfad.filename().string();
    const auto endet = [&](std::string_view e) {
        return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (!endet(".bltip.lock") && !endet(".kgwk.lock")) return false;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size != 0)
        return true;
    std::string datei = pfad.string();
    datei.resize(datei.size() - std::string_view(".lock").size());
    Dateisperre sperre(datei);
    if (sperre.Nimm() == Dateisperre::Stand::Gehalten) sperre.Gib();
    return true;
}

}  // namespace

void remove_leftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (verwaiste_sperre(it->path())) continue;
        long pid = 0;
        std::string start;
        if (!zerlege_name(it->path().filename().string(), pid, start)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || prozess_laeuft(pid, start))
            continue;
        ::unlink(it->path().c_str());
    }
}

std::string write_protection(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "";
    if (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0)
        return W("Die Datei ist schreibgeschützt.");
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return system_error_reason(errno);
    return "";
}

TempFile::TempFile(const std::filesystem::path& folder, std::string_view prefix,
                   bool overwrite_on_removal, bool private_file)
    : overwrite_(overwrite_on_removal), private_(private_file) {
    assert(eigener_praefix(prefix));
    (void)eigener_praefix;
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    const std::string name = std::string(prefix) + prozessmarke() + "-";
    int err = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = dir / (name + random_suffix());
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            path_ = std::move(candidate);
            return;
        }
        err = errno;
        if (err != EEXIST) break;
    }
    std::string text = "Kann im Ordner " + path_text(dir) + W(" keine temporäre Datei anlegen!");
    if (err != 0) text += "\r" + system_error_reason(err);
    throw Fehler(text);
}

TempFile::~TempFile() {
    if (gone_) return;
    try {
        remove_file(path_, overwrite_);
    } catch (...) {
        // Last resort: at least do not leave the file behind.
        ::unlink(path_.c_str());
    }
}

void TempFile::replace(const std::filesystem::path& target, bool overwrite_old) {
    struct stat st {};
    const bool target_exists = ::stat(target.c_str(), &st) == 0;
    if (target_exists) {
        const std::string schutz = write_protection(target);
        if (!schutz.empty()) throw Fehler(file_error_text(target, "schreiben", 0) + "\r" + schutz);
    }
    // Kept open across the rename: the old content is overwritten through it
    // once the new file is in place, so there is never a moment without one.
    Fd old{-1};
    if (overwrite_old && target_exists) {
        old.fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (old.fd < 0) throw_file_error(target, "schreiben", errno);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) throw_file_error(target, "schreiben", errno);
    gone_ = true;
    // Only now may others read it: a run killed a moment earlier leaves
    // nothing behind that they could.
    if (target_exists)
        ::chmod(target.c_str(), st.st_mode & 07777);
    else if (!private_)
        ::chmod(target.c_str(), neue_datei_rechte());
    if (old.fd >= 0) overwrite_records(old.fd, target);
}

void TempFile::remove() {
    if (gone_) return;
    remove_file(path_, overwrite_);
    gone_ = true;
}

}  // namespace kw
