/*
 * Runs the CLI's verschluesseln and entschluesseln commands on temporary files. The tests cover a
 * round trip, also checked against the library's own decryption, and in-place use. They also check
 * that failures exit with 1, print a message and leave no output file, and that each command has
 * help text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/container.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::write_file;

// CRLF line ends and a long line; the round trip must return every byte unchanged.
const std::string kText = "[Kugelwerk-BL]\r\nHerbstrunde\r\n" + std::string(3000, '-') + "\r\n";

TEST(CryptCommands, RoundTripWithTheProgramsKeys) {
    test::TempDir dir;
    write_file(dir / "runde.txt", kText);
    auto v = run_program(
        KW_CLI, {"verschluesseln", (dir / "runde.txt").string(), (dir / "runde.bltip").string()});
    ASSERT_EQ(v.exit_code, 0) << v.err;
    const std::string container = read_file(dir / "runde.bltip");
    // The command reports the output path and the container's size in bytes.
    EXPECT_EQ(v.out, (dir / "runde.bltip").string() + ": " + std::to_string(container.size()) +
                         " Bytes\n");

    // KonfiguriereKompressor sets up the library object the same way the program does, so the
    // container must decrypt outside the CLI too.
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    EXPECT_EQ(kompressor.DecryptData(container), kText);

    auto e = run_program(
        KW_CLI, {"entschluesseln", (dir / "runde.bltip").string(), (dir / "zurueck.txt").string()});
    ASSERT_EQ(e.exit_code, 0) << e.err;
    EXPECT_EQ(read_file(dir / "zurueck.txt"), kText);

    // In place, both ways.
    for (const char* command : {"verschluesseln", "entschluesseln"}) {
        auto r = run_program(
            KW_CLI, {command, (dir / "zurueck.txt").string(), (dir / "zurueck.txt").string()});
        EXPECT_EQ(r.exit_code, 0) << command << r.err;
    }
    EXPECT_EQ(read_file(dir / "zurueck.txt"), kText);
}

TEST(CryptCommands, Failures) {
    test::TempDir dir;
    write_file(dir / "notiz.txt", "keine Spieldatei");
    const std::string notiz = (dir / "notiz.txt").string();
    const std::string fehlt = (dir / "fehlt.bltip").string();
    const std::string aus = (dir / "aus.txt").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"entschluesseln", notiz, aus},
         "kugelwerkbl-cli: Die Datei " + notiz +
             " ist keine Spiel- oder Austauschdatei von Kugelwerk BL oder sie ist beschädigt.\n"},
        {{"entschluesseln", fehlt, aus},
         "kugelwerkbl-cli: Kann Datei " + fehlt +
             " nicht lesen!\nDie Datei oder ihr Ordner existiert nicht.\n"},
        {{"verschluesseln", fehlt, aus},
         "kugelwerkbl-cli: Kann Datei " + fehlt +
             " nicht lesen!\nDie Datei oder ihr Ordner existiert nicht.\n"},
        {{"verschluesseln", notiz},
         "kugelwerkbl-cli: Aufruf: kugelwerkbl-cli verschluesseln EIN AUS (kugelwerkbl-cli "
         "verschluesseln --help zeigt mehr)\n"},
        {{"entschluesseln", notiz, aus, "zuviel"}, "kugelwerkbl-cli: Aufruf: "},
    };
    // Every case must exit with 1 and print the expected message at the start of stderr. The last
    // case only checks "Aufruf: ". No case may create the output file, not even when the input is
    // merely not a game file.
    for (const auto& c : cases) {
        auto r = run_program(KW_CLI, c.args);
        EXPECT_EQ(r.exit_code, 1) << c.args[1];
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
        EXPECT_FALSE(fs::exists(aus)) << c.args[1];
    }
}

TEST(CryptCommands, Help) {
    for (const char* command : {"entschluesseln", "verschluesseln"}) {
        auto r = run_program(KW_CLI, {command, "--help"});
        EXPECT_EQ(r.exit_code, 0);
        // rfind with position 0 tests that the help output starts with the usage line.
        EXPECT_EQ(r.out.rfind(std::string("Aufruf: kugelwerkbl-cli ") + command + " EIN AUS\n", 0),
                  0u)
            << r.out;
    }
    auto overview = run_program(KW_CLI, {"--help"});
    EXPECT_NE(overview.out.find("entschluesseln"), std::string::npos);
    EXPECT_NE(overview.out.find("verschluesseln"), std::string::npos);
}

}  // namespace
}  // namespace kw
