// Temporary files: new, uniquely named files with a fixed name prefix, removed
// on every path by the operation that made them, and the replacement of a
// target by a complete new file.
#pragma once

#include <filesystem>
#include <string_view>

namespace kw {

// The system's temporary folder (TMPDIR, else /tmp).
std::filesystem::path temp_folder();

// Deletes a file. With `overwrite`, its content is first overwritten in
// 256-byte records, from record 0 up to the record whose number is its size in
// whole records (one beyond the last whole one), so the old bytes do not stay
// on the disk. Throws kw::Fehler naming the file.
void remove_file(const std::filesystem::path& file, bool overwrite);

class TempFile {
  public:
    // Creates a new, empty file `prefix` + 8 random characters in `folder`.
    // A private file is readable by its owner only; otherwise it gets the
    // permissions a new file gets there (it is meant to become a user's file).
    TempFile(const std::filesystem::path& folder, std::string_view prefix,
             bool overwrite_on_removal, bool private_file = true);
    // Removes the file unless it replaced a target; never throws.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Renames this complete file over `target` (same folder, so the target is
    // always either the old or the new file, never a half-written one). An
    // existing target passes its permissions on. With `overwrite_old`, the
    // target's old content is overwritten after the rename, as remove_file does.
    void replace(const std::filesystem::path& target, bool overwrite_old);

    // Removes the file now, reporting a failure.
    void remove();

  private:
    std::filesystem::path path_;
    bool overwrite_;
    bool gone_ = false;
};

}  // namespace kw
