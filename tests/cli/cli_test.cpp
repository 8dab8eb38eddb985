/*
 * Runs the command-line program as a separate process and checks its version and help output.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace kw {
namespace {

TEST(Cli, VersionAndHelp) {
    auto v = test::run_program(KW_CLI, {"--version"});
    EXPECT_EQ(v.exit_code, 0);
    EXPECT_EQ(v.out, "kugelwerkbl-cli 4.5.10\n");

    auto h = test::run_program(KW_CLI, {"--help"});
    EXPECT_EQ(h.exit_code, 0);
    EXPECT_NE(h.out.find("Aufruf: kugelwerkbl-cli BEFEHL"), std::string::npos);
}

// An unknown command must exit nonzero with a German message naming the command.
TEST(Cli, UnknownCommandFailsWithGermanMessage) {
    auto r = test::run_program(KW_CLI, {"zaubern"});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find("unbekannter Befehl 'zaubern'"), std::string::npos);
}

}  // namespace
}  // namespace kw
