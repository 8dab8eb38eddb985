// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kw::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Points TMPDIR at a fresh folder of its own while it lives (and back
// afterwards), so that any temporary file a command leaves behind shows.
class EigenesTmpdir {
  public:
    EigenesTmpdir();
    ~EigenesTmpdir();
    EigenesTmpdir(const EigenesTmpdir&) = delete;
    EigenesTmpdir& operator=(const EigenesTmpdir&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

  private:
    TempDir dir_;
    std::string alt_;
    bool hatte_alt_ = false;
};

// The files under `folder`, in all its subfolders, relative to it and sorted
// (the program keeps its temporary files in a folder of its own there).
std::vector<std::string> dateien_unter(const std::filesystem::path& folder);

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const std::string& bytes);

// A TCP port on 127.0.0.1 that was free a moment ago.
int free_port();

}  // namespace kw::test
