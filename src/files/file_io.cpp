/*
 * Wraps POSIX descriptors in InputFile and OutputFile and turns errno values into the program's
 * German messages. Each failure throws Fehler with "Kann Datei <path> nicht lesen!" or
 * "...schreiben!", followed by the reason after a CR. Reads and writes loop until the full count
 * is done and retry after EINTR. OutputFile::finish syncs and closes the file and is the only
 * place that reports close errors.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/error.h"
#include "model/text.h"

namespace kw {

// 0 yields an empty reason, which file_error_text leaves out; codes not listed are given as
// "Systemfehler" with their number.
std::string system_error_reason(int err) {
    switch (err) {
        case 0:
            return "";
        case ENOENT:
            return W("Die Datei oder ihr Ordner existiert nicht.");
        case EACCES:
        case EPERM:
            return W("Zugriff verweigert.");
        case ENOSPC:
        case EDQUOT:
            return W("Der Datenträger ist voll.");
        case EROFS:
            return W("Der Datenträger ist schreibgeschützt.");
        case EISDIR:
            return W("Das ist ein Ordner, keine Datei.");
        case ENOTDIR:
            return W("Ein Teil des Pfades ist kein Ordner.");
        case ENAMETOOLONG:
            return W("Der Dateiname ist zu lang.");
        case EMFILE:
        case ENFILE:
            return W("Zu viele geöffnete Dateien.");
        case EIO:
            return W("Ein-/Ausgabefehler des Datenträgers.");
        case EFBIG:
            return W("Die Datei ist zu groß.");
        default:
            return "Systemfehler " + std::to_string(err) + ".";
    }
}

std::string path_text(const std::filesystem::path& file) {
    return utf8_to_cp1252(file.string());
}

std::string file_error_text(const std::filesystem::path& file, std::string_view verb, int err) {
    std::string text = "Kann Datei " + path_text(file) + " nicht " + std::string(verb) + "!";
    // The reason goes on its own line after a lone CR, and the exception overload relies on that.
    if (err != 0) text += "\r" + system_error_reason(err);
    return text;
}

std::string file_error_text(const std::filesystem::path& file, std::string_view verb,
                            const std::exception& cause) {
    // Everything from the inner message's first CR on, its reason, is put under this file's name.
    // A message without a CR adds no reason.
    const std::string_view innen = cause.what();
    const auto zeile = innen.find('\r');
    std::string text = file_error_text(file, verb, 0);
    if (zeile != std::string_view::npos) text += innen.substr(zeile);
    return text;
}

void throw_file_error(const std::filesystem::path& file, std::string_view verb, int err) {
    throw Fehler(file_error_text(file, verb, err));
}

InputFile::InputFile(const std::filesystem::path& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw_file_error(path_, "lesen", errno);
    struct stat st {};
    // A directory opens read-only without error, so it is refused here with EISDIR. The descriptor
    // is closed by hand because the destructor does not run when a constructor throws.
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd_);
        fd_ = -1;
        throw_file_error(path_, "lesen", err);
    }
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::read(uint8_t* buffer, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t k = ::read(fd_, buffer + got, n - got);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) throw_file_error(path_, "lesen", errno);
        // A read of 0 bytes means end of file, so a result below n means the file ended early.
        if (k == 0) break;
        got += static_cast<std::size_t>(k);
    }
    return got;
}

uint64_t InputFile::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw_file_error(path_, "lesen", errno);
    return static_cast<uint64_t>(st.st_size);
}

OutputFile::OutputFile(const std::filesystem::path& path) : path_(path) {
    // Opening truncates an existing file at once, with permissions 0666 less the umask.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw_file_error(path_, "schreiben", errno);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void OutputFile::write(const uint8_t* data, std::size_t n) {
    if (fd_ < 0) throw_file_error(path_, "schreiben", EBADF);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t k = ::write(fd_, data + done, n - done);
        if (k < 0 && errno == EINTR) continue;
        // A write that takes nothing without an error means the disk is full.
        if (k <= 0) throw_file_error(path_, "schreiben", k < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(k);
    }
}

void OutputFile::finish() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    int err = 0;
    // fd_ is cleared first, so the destructor never closes the descriptor again even when this
    // throws. EINVAL and EROFS from fsync are not treated as errors, and an EINTR from close is
    // ignored.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) throw_file_error(path_, "schreiben", err);
}

}  // namespace kw
