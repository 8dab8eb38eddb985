#include "files/temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <string>

#include "files/file_io.h"
#include "model/error.h"
#include "model/text.h"

namespace kw {

namespace {

constexpr std::size_t kRecord = 256;

std::string random_suffix() {
    static const char kZeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kZeichen) - 2);
    std::string s(8, ' ');
    for (char& c : s) c = kZeichen[pick(gen)];
    return s;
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
    auto p = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : p;
}

void remove_file(const std::filesystem::path& file, bool overwrite) {
    if (overwrite) {
        Fd f{::open(file.c_str(), O_WRONLY | O_CLOEXEC)};
        if (f.fd < 0) throw_file_error(file, W("löschen"), errno);
        overwrite_records(f.fd, file);
    }
    if (::unlink(file.c_str()) != 0) throw_file_error(file, W("löschen"), errno);
}

TempFile::TempFile(const std::filesystem::path& folder, std::string_view prefix,
                   bool overwrite_on_removal, bool private_file)
    : overwrite_(overwrite_on_removal) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    int err = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = dir / (std::string(prefix) + random_suffix());
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                              private_file ? 0600 : 0666);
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
    if (target_exists) ::chmod(path_.c_str(), st.st_mode & 07777);
    // Kept open across the rename: the old content is overwritten through it
    // once the new file is in place, so there is never a moment without one.
    Fd old{-1};
    if (overwrite_old && target_exists) {
        old.fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (old.fd < 0) throw_file_error(target, "schreiben", errno);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) throw_file_error(target, "schreiben", errno);
    gone_ = true;
    if (old.fd >= 0) overwrite_records(old.fd, target);
}

void TempFile::remove() {
    if (gone_) return;
    remove_file(path_, overwrite_);
    gone_ = true;
}

}  // namespace kw
