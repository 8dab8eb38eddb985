#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace kw {

namespace {

std::string echter_pfad(const std::string& pfad) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(pfad, ec), ec);
    return ec ? pfad : p.string();
}

}  // namespace

std::string Sperrdatei(const std::string& datei) {
    return echter_pfad(datei) + ".lock";
}

bool GleicheDatei(const std::string& a, const std::string& b) {
    return a == b || echter_pfad(a) == echter_pfad(b);
}

Dateisperre::Dateisperre(std::string datei) : datei_(std::move(datei)) {}

Dateisperre::~Dateisperre() {
    Gib();
}

Dateisperre::Stand Dateisperre::Nimm() {
    if (gehalten_) return Stand::Gehalten;
    const std::string name = Sperrdatei(datei_);
    // A holder removes the lock file as it lets go; a file taken just then
    // is no longer the lock file and is taken anew.
    for (int versuch = 0; versuch < 8; ++versuch) {
        // Not inherited by programs started from here: a child would hold
        // the lock on after this process let it go.
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // Another user's lock file can still be locked through reading.
        if (fd < 0 && errno == EACCES) fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Stand::Unmoeglich;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int fehler = errno;
            ::close(fd);
            return fehler == EWOULDBLOCK ? Stand::Besetzt : Stand::Unmoeglich;
        }
        struct stat offen {};
        struct stat jetzt {};
        if (::fstat(fd, &offen) == 0 && ::stat(name.c_str(), &jetzt) == 0 &&
            offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino) {
            fd_ = fd;
            gehalten_ = true;
            return Stand::Gehalten;
        }
        ::close(fd);
    }
    return Stand::Besetzt;
}

void Dateisperre::Gib() {
    if (fd_ < 0) return;
    // Removed while still held, so that nobody takes a file on its way out.
    if (gehalten_) ::unlink(Sperrdatei(datei_).c_str());
    ::close(fd_);
    fd_ = -1;
    gehalten_ = false;
}

}  // namespace kw
