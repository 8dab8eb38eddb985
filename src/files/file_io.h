// Plain file access with the program's German messages: every failure of the
// file system becomes a kw::Fehler whose text names the file and the reason.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace kw {

// "Kann Datei <file> nicht <verb>!", a line break (CR) and the German reason
// for the system error `err` (an errno value; 0 gives no reason).
std::string file_error_text(const std::filesystem::path& file, std::string_view verb, int err);
[[noreturn]] void throw_file_error(const std::filesystem::path& file, std::string_view verb,
                                   int err);
// The same for `file` when the work on a temporary file on its way failed
// with `cause`: the user knows only `file`, and keeps the reason (the lines
// of `cause` after its first).
std::string file_error_text(const std::filesystem::path& file, std::string_view verb,
                            const std::exception& cause);

// The German reason for the system error `err` (an errno value).
std::string system_error_reason(int err);

// A file path as the core's text (Windows-1252) for messages.
std::string path_text(const std::filesystem::path& file);

class InputFile : public ByteSource {
  public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t read(uint8_t* buffer, std::size_t n) override;
    uint64_t size() const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Opens an existing file or creates it, and truncates it.
class OutputFile : public ByteSink {
  public:
    explicit OutputFile(const std::filesystem::path& path);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const uint8_t* data, std::size_t n) override;
    // Forces the data onto the disk and closes the file; a late failure (a
    // full disk noticed only now) is reported like a write error.
    void finish();

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace kw
