#include "files/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "files/temp_file.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using Stand = Dateisperre::Stand;

// One holder at a time; letting go removes the lock file, and a holder that
// dies without letting go leaves a file that the next one simply takes.
TEST(Dateisperre, OneHolderAtATimeAndNoneAfterItsProcess) {
    test::TempDir dir;
    const std::string datei = (dir / "runde.bltip").string();
    Dateisperre a(datei), b(datei);
    ASSERT_EQ(a.Nimm(), Stand::Gehalten);
    EXPECT_EQ(a.Nimm(), Stand::Gehalten);
    EXPECT_TRUE(fs::exists(datei + ".lock"));
    EXPECT_EQ(b.Nimm(), Stand::Besetzt);
    // Another name of the same file leads to the same lock.
    Dateisperre relativ((dir / "." / "runde.bltip").string());
    EXPECT_EQ(relativ.Nimm(), Stand::Besetzt);
    a.Gib();
    EXPECT_FALSE(fs::exists(datei + ".lock"));
    EXPECT_EQ(b.Nimm(), Stand::Gehalten);
    b.Gib();

    int bereit[2];
    ASSERT_EQ(pipe(bereit), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Dateisperre c(datei);
        const char z = c.Nimm() == Stand::Gehalten ? '1' : '0';
        if (write(bereit[1], &z, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char z = 0;
    ASSERT_EQ(read(bereit[0], &z, 1), 1);
    EXPECT_EQ(z, '1');
    EXPECT_EQ(a.Nimm(), Stand::Besetzt);
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    close(bereit[0]);
    close(bereit[1]);
    EXPECT_TRUE(fs::exists(datei + ".lock"));

    // The lock file a killed holder left is cleared with the other leftovers
    // at the next start; a held one (of this process too) stays.
    remove_leftovers(dir.path());
    EXPECT_FALSE(fs::exists(datei + ".lock"));
    EXPECT_EQ(a.Nimm(), Stand::Gehalten);
    remove_leftovers(dir.path());
    EXPECT_TRUE(fs::exists(datei + ".lock"));
    EXPECT_EQ(b.Nimm(), Stand::Besetzt);
}

TEST(Dateisperre, NoLockWhereNoFileCanBeMade) {
    Dateisperre s("/proc/kein-ordner/runde.bltip");
    EXPECT_EQ(s.Nimm(), Stand::Unmoeglich);
    EXPECT_FALSE(s.gehalten());
}

}  // namespace
}  // namespace kw
