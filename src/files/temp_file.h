// Temporary files: new, uniquely named files with a fixed name prefix, removed
// on every path by the operation that made them, and the replacement of a
// target by a complete new file.
//
// A temporary file is readable by its owner only while it lives, and its name
// carries the process that made it ("<prefix><pid>-<start>-<8 random>"), so
// that what a killed run left behind can be told from the files of a run
// still going (the window and a cron job may work at once) and cleared later.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kw {

// The program's own folder for temporary files: "kugelwerkbl-<uid>" inside
// the system's temporary folder (TMPDIR, else /tmp), made on first use and
// open to its owner only.
std::filesystem::path temp_folder();

// Deletes a file. With `overwrite`, its content is first overwritten in
// 256-byte records, from record 0 up to the record whose number is its size in
// whole records (one beyond the last whole one), so the old bytes do not stay
// on the disk. Throws kw::Fehler naming the file.
void remove_file(const std::filesystem::path& file, bool overwrite);

// Removes the temporary files that earlier runs of the program left in
// `folder` (a run killed while saving): files of this user with one of the
// program's prefixes whose process has ended. Never throws.
void remove_leftovers(const std::filesystem::path& folder);

// Why `file` may not be replaced by a new one: its mode bits allow no one
// to write it (the user made it read-only; root too is held to that), or
// this process may not write it. Empty when it may be replaced or does not
// exist. Renaming over a file goes around both, copying over it would not.
std::string write_protection(const std::filesystem::path& file);

class TempFile {
  public:
    // Creates a new, empty file `prefix` + the process mark + 8 random
    // characters in `folder`, readable by its owner only. `prefix` is one of
    // the program's (see temp_file.cpp). A file that is not `private_file` is
    // meant to become a user's file: replace() gives it the permissions of
    // the target, or those a new file gets there.
    TempFile(const std::filesystem::path& folder, std::string_view prefix,
             bool overwrite_on_removal, bool private_file = true);
    // Removes the file unless it replaced a target; never throws.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Renames this complete file over `target` (same folder, so the target is
    // always either the old or the new file, never a half-written one). An
    // existing target passes its permissions on; a write-protected one is
    // refused ("Kann Datei <target> nicht schreiben!" and the reason). With
    // `overwrite_old`, the target's old content is overwritten after the
    // rename, as remove_file does.
    void replace(const std::filesystem::path& target, bool overwrite_old);

    // Removes the file now, reporting a failure.
    void remove();

  private:
    std::filesystem::path path_;
    bool overwrite_;
    bool private_;
    bool gone_ = false;
};

}  // namespace kw
