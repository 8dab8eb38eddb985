// Saving under the worst conditions, with the real command-line tool saving a
// changed season over an existing game file: the program is killed (SIGKILL)
// on entering each file system call of the save in turn, and the disk is
// "full" (ENOSPC) at each write and flush in turn. strace stops the program at
// exactly that call, so every point of the save is hit, not only those a timer
// happens to catch. Afterwards the game file always opens and holds either
// the old or the new season, and the safety copy either the one before or
// the old season; a failed write also tells why and leaves nothing behind.
// What a killed save leaves holds no plain game text, is readable by its
// owner only, and goes with the next start.
#if defined(KW_CLI)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "files/container.h"
#include "files/game_file.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::TempDir;
using test::write_file;

constexpr const char* kStrace = "/usr/bin/strace";

// The n-th call (from 1) of one system call, as strace counts for injections.
struct Aufruf {
    std::string name;
    int nummer = 0;
    std::string zeile;  // as traced, for the failure message
};

// The game text in a file, or "" when it does not open.
std::string inhalt(const fs::path& datei) {
    if (!fs::exists(datei)) return "";
    TTipprunde runde;
    Programmstart(runde);
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    test::AufzeichnendeDialoge dialoge;
    Spieldatei spieldatei(runde, kompressor, einstellungen, dialoge);
    if (!spieldatei.OeffnenFallsVorhanden(datei.string())) return "";
    return test::spieltext(runde);
}

// Every file below `ordner` that holds the game text in clear (every
// password readable) or that others than its owner may read.
std::vector<std::string> offen_oder_klartext(const fs::path& ordner) {
    std::vector<std::string> gefunden;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        if (!e.is_regular_file()) continue;
        const std::string text = read_file(e.path());
        const auto rechte = e.status().permissions();
        const auto andere = fs::perms::group_all | fs::perms::others_all;
        const bool eigen = e.path().filename().string().rfind("saison.bltip", 0) == 0;
        if (text.find("Passwort=") != std::string::npos || text.find("[Kugelwerk") == 0 ||
            (!eigen && (rechte & andere) != fs::perms::none))
            gefunden.push_back(e.path().string());
    }
    return gefunden;
}

std::vector<std::string> dateien_in(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A season on disk with a safety copy: saison.bltip holds the round with
// three tippers, its ".bak" the one with two. The command to test saves the
// round with twelve tippers over it.
class AbgebrochenesSpeichern : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kStrace)) << "strace is missing (tools/packages.txt)";
        fs::create_directory(ordner_);
        fs::create_directory(tmp_);
        for (const char* tipper : {"2", "3"}) {
            const test::Lauf l = run_program(KW_CLI, {"demo", ziel().string(), "--tipper", tipper});
            ASSERT_EQ(l.exit_code, 0) << l.err;
        }
        alt_ = read_file(ziel());
        alt_bak_ = read_file(bak());
        text_alt_ = inhalt(ziel());
        text_alt_bak_ = inhalt(bak());
        ASSERT_NE(text_alt_, "");
        ASSERT_NE(text_alt_bak_, "");
        ASSERT_NE(text_alt_, text_alt_bak_);

        const test::Lauf l = speichern({"-e", "trace=%file,%desc", "-o", (d_ / "log").string()});
        ASSERT_EQ(l.exit_code, 0) << l.err;
        text_neu_ = inhalt(ziel());
        ASSERT_NE(text_neu_, "");
        ASSERT_NE(text_neu_, text_alt_);
        ASSERT_EQ(inhalt(bak()), text_alt_);
        aufrufe_ = aufrufe_beim_speichern(read_file(d_ / "log"));
        ASSERT_GT(aufrufe_.size(), 20u);
    }

    fs::path ziel() const { return ordner_ / "saison.bltip"; }
    fs::path bak() const { return ordner_ / "saison.bltip.bak"; }

    // The files as they were before the save; whatever a run left is removed.
    void zuruecksetzen() {
        for (const fs::path& o : {ordner_, tmp_})
            for (const auto& e : fs::directory_iterator(o)) fs::remove_all(e.path());
        write_file(ziel(), alt_);
        write_file(bak(), alt_bak_);
    }

    // The save under strace with `optionen`.
    test::Lauf speichern(const std::vector<std::string>& optionen) {
        std::vector<std::string> args = {"TMPDIR=" + tmp_.string(), kStrace, "-qq"};
        args.insert(args.end(), optionen.begin(), optionen.end());
        args.insert(args.end(), {KW_CLI, "demo", ziel().string(), "--tipper", "12"});
        return run_program("/usr/bin/env", args);
    }

    // Every call from the first one that touches the season's folder (the
    // start of the program before is of no interest), numbered per name.
    std::vector<Aufruf> aufrufe_beim_speichern(const std::string& log) {
        std::vector<Aufruf> out;
        std::map<std::string, int> gezaehlt;
        std::istringstream in(log);
        bool begonnen = false;
        for (std::string zeile; std::getline(in, zeile);) {
            const auto klammer = zeile.find('(');
            if (klammer == std::string::npos || zeile.rfind("execve(", 0) == 0) continue;
            const std::string name = zeile.substr(0, klammer);
            const int n = ++gezaehlt[name];
            begonnen = begonnen || zeile.find(ordner_.string()) != std::string::npos;
            // What the tool prints once the file is saved is not part of it.
            if (begonnen && zeile.rfind("write(1,", 0) != 0 && zeile.rfind("write(2,", 0) != 0)
                out.push_back({name, n, zeile.substr(0, 100)});
        }
        return out;
    }

    TempDir d_;
    fs::path ordner_ = d_ / "saison";
    fs::path tmp_ = d_ / "tmp";
    std::string alt_, alt_bak_;
    std::string text_alt_, text_alt_bak_, text_neu_;
    std::vector<Aufruf> aufrufe_;
};

TEST_F(AbgebrochenesSpeichern, KilledAtEveryCallLeavesTheOldOrTheNewFileWhole) {
    // Which of the three states the files were found in: the save not begun,
    // the safety copy made, the new file in place.
    int vorher = 0, kopie = 0, neu = 0;
    int reste = 0;  // kills that left files behind
    for (const Aufruf& a : aufrufe_) {
        SCOPED_TRACE(a.zeile);
        zuruecksetzen();
        const test::Lauf l =
            speichern({"-o", "/dev/null", "-e", "trace=" + a.name, "-e",
                       "inject=" + a.name + ":signal=KILL:when=" + std::to_string(a.nummer)});
        ASSERT_EQ(l.exit_code, 128 + 9) << "not killed: " << l.out << l.err;
        EXPECT_EQ(offen_oder_klartext(ordner_), std::vector<std::string>{});
        EXPECT_EQ(offen_oder_klartext(tmp_), std::vector<std::string>{});
        // The next start of a command on the file clears what this one left.
        if (dateien_in(ordner_).size() > 2 || !test::dateien_unter(tmp_).empty()) {
            ++reste;
            const test::Lauf weiter =
                run_program("/usr/bin/env", {"TMPDIR=" + tmp_.string(), KW_CLI, "kalender",
                                             ziel().string(), (d_ / "spielplan.ics").string()});
            ASSERT_EQ(weiter.exit_code, 0) << weiter.err;
            EXPECT_EQ(dateien_in(ordner_),
                      (std::vector<std::string>{"saison.bltip", "saison.bltip.bak"}));
            EXPECT_EQ(test::dateien_unter(tmp_), std::vector<std::string>{});
        }
        const std::string jetzt = inhalt(ziel());
        const std::string kopie_jetzt = inhalt(bak());
        ASSERT_TRUE(jetzt == text_alt_ || jetzt == text_neu_) << "the game file is damaged";
        ASSERT_TRUE(kopie_jetzt == text_alt_bak_ || kopie_jetzt == text_alt_)
            << "the safety copy is damaged";
        if (jetzt == text_neu_) {
            EXPECT_EQ(kopie_jetzt, text_alt_);
            ++neu;
        } else {
            ++(kopie_jetzt == text_alt_ ? kopie : vorher);
        }
    }
    EXPECT_GT(reste, 0);
    // Killed in each phase of the save, so the check saw every transition.
    EXPECT_GT(vorher, 3);
    EXPECT_GT(kopie, 3);
    EXPECT_GT(neu, 0);
}

TEST_F(AbgebrochenesSpeichern, FullDiskAtEveryWriteTellsAndKeepsTheOldFile) {
    int geprueft = 0;
    for (const Aufruf& a : aufrufe_) {
        if (a.name != "write" && a.name != "writev" && a.name != "pwrite64" && a.name != "fsync" &&
            a.name != "fdatasync")
            continue;
        SCOPED_TRACE(a.zeile);
        ++geprueft;
        zuruecksetzen();
        const test::Lauf l =
            speichern({"-o", "/dev/null", "-e", "trace=" + a.name, "-e",
                       "inject=" + a.name + ":error=ENOSPC:when=" + std::to_string(a.nummer)});
        EXPECT_EQ(l.exit_code, 1) << l.out << l.err;
        // Named as the user knows it (not by a temporary name), with the reason.
        const std::string grund = " nicht schreiben!\nDer Datenträger ist voll.\n";
        EXPECT_TRUE(l.err == "Kann Datei " + ziel().string() + grund ||
                    l.err == "Kann Datei " + bak().string() + grund)
            << l.err;
        EXPECT_EQ(l.out, "");  // the tool names the file only once it is saved
        EXPECT_EQ(read_file(ziel()), alt_);
        const std::string kopie = inhalt(bak());
        EXPECT_TRUE(kopie == text_alt_bak_ || kopie == text_alt_) << "the safety copy is damaged";
        EXPECT_EQ(dateien_in(ordner_),
                  (std::vector<std::string>{"saison.bltip", "saison.bltip.bak"}));
        EXPECT_EQ(test::dateien_unter(tmp_), std::vector<std::string>{})
            << "temporary files left behind";
    }
    EXPECT_GE(geprueft,
              6);  // the safety copy, the game text, the container: each written and flushed
}

}  // namespace
}  // namespace kw

#endif
