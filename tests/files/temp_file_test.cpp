#include "files/temp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

mode_t rechte(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Temporary files live in a folder only their owner can enter, are readable
// by him alone, and carry the process that made them in their name.
TEST(TemporaereDateien, OwnerOnlyInAFolderOfTheProgramsOwn) {
    const test::EigenesTmpdir tmp;
    const fs::path ordner = temp_folder();
    EXPECT_EQ(ordner, tmp / ("kugelwerkbl-" + std::to_string(::geteuid())));
    EXPECT_EQ(rechte(ordner), 0700u);
    ::chmod(ordner.c_str(), 0755);  // opened up by someone: closed again
    EXPECT_EQ(temp_folder(), ordner);
    EXPECT_EQ(rechte(ordner), 0700u);

    const TempFile t(ordner, "~tipper", false);
    EXPECT_EQ(t.path().parent_path(), ordner);
    EXPECT_EQ(rechte(t.path()), 0600u);
    EXPECT_TRUE(std::regex_match(
        t.path().filename().string(),
        std::regex("~tipper" + std::to_string(::getpid()) + "-[0-9]+-[A-Za-z0-9]{8}")))
        << t.path();
}

// A file that becomes the user's is private while it is written, and gets
// the permissions of the file it replaces, or those of a new file.
TEST(TemporaereDateien, ANewFileTakesItsPermissionsOnlyWhenItReplacesItsTarget) {
    const test::TempDir dir;
    const mode_t alt = ::umask(022);
    {
        TempFile neu(dir.path(), "~2tipper", false, false);
        EXPECT_EQ(rechte(neu.path()), 0600u);
        neu.replace(dir / "neu.bltip", false);
        EXPECT_EQ(rechte(dir / "neu.bltip"), 0644u);
    }
    {
        ::chmod((dir / "neu.bltip").c_str(), 0640);
        TempFile neu(dir.path(), "~2tipper", false, false);
        neu.replace(dir / "neu.bltip", false);
        EXPECT_EQ(rechte(dir / "neu.bltip"), 0640u);
    }
    ::umask(alt);
}

}  // namespace
}  // namespace kw
