// kugelwerkbl-cli html and formular on the demo season.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::TempDir;
using test::write_file;

// Each test gets a fresh demo season, written by the tool's demo command, in its own temporary
// directory.
class HtmlCli : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto r = run_program(KW_CLI, {"demo", demo_.string()});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        // An empty store of the user's own: the defaults.
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    }
    TempDir dir_;
    // demo_ is built from dir_, which is declared above it, so the path is ready before SetUp
    // runs.
    fs::path demo_ = dir_ / "demo.bltip";
};

TEST_F(HtmlCli, ExportWritesOnePageOrOnePagePerOverview) {
    // With --spieltage 2:3 and no --einzeln, one page named Spieltag2-3.html is written, and its
    // path is all of stdout.
    auto r = run_program(KW_CLI,
                         {"html", demo_.string(), (dir_ / "eins").string(), "--spieltage", "2:3"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, (dir_ / "eins" / "Spieltag2-3.html").string() + "\n");
    const std::string seite = read_file(dir_ / "eins" / "Spieltag2-3.html");
    // The single page holds every overview for the range: both matchdays, both tables as of
    // matchday 3, the matchday overview, the season overview and an inline style block. Umlauts
    // are written as HTML entities.
    for (const char* teil :
         {"<h1>2. Spieltag</h1>", "<h1>3. Spieltag</h1>", "<h1>Ligatabelle vom 3. Spieltag</h1>",
          "<h1>Tippertabelle vom 3. Spieltag</h1>", "<h1>Spieltag&uuml;bersicht: 2. Spieltag</h1>",
          "<h1>Saison&uuml;berblick</h1>", "<style type=\"text/css\">"})
        EXPECT_NE(seite.find(teil), std::string::npos) << teil;

    // --einzeln writes one file per overview instead, under fixed names.
    r = run_program(KW_CLI, {"html", demo_.string(), (dir_ / "viele").string(), "--einzeln"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const char* name :
         {"ergebnisse.html", "liga.html", "tippertabelle.html", "ueberblick.html"})
        EXPECT_TRUE(fs::exists(dir_ / "viele" / name)) << name;
}

// The demo season is stored with the standings range of its played
// matchdays 1..17 and the current matchday 18, which the window's range boxes
// take into the range: the pages count it too, whichever matchdays are
// exported.
TEST_F(HtmlCli, PagesUseTheRangesTheWindowShows) {
    const auto r = run_program(
        KW_CLI, {"html", demo_.string(), (dir_ / "s").string(), "--einzeln", "--spieltage", "2:3"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string saison = read_file(dir_ / "s" / "ueberblick.html");
    // The season table's columns end with 17, 18 and the total, although only matchdays 2 to 3
    // were asked for.
    EXPECT_NE(saison.find("<td>17</td>\n<td>18</td>\n<td>Ges.</td>"), std::string::npos);
}

TEST_F(HtmlCli, FormOfAMatchday) {
    // The form for matchday 4 must carry 4 in its Spieltag field and have tip fields up to
    // Tipp_18; the missing Tipp_19 checks that the numbering ends there.
    const auto r = run_program(
        KW_CLI, {"formular", demo_.string(), (dir_ / "f.html").string(), "--spieltag", "4"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string f = read_file(dir_ / "f.html");
    EXPECT_NE(f.find("NAME=\"Spieltag\" VALUE=\"4\""), std::string::npos);
    EXPECT_NE(f.find("NAME=\"Tipp_18;"), std::string::npos);
    EXPECT_EQ(f.find("NAME=\"Tipp_19;"), std::string::npos);
}

#ifdef KW_CLI_READS_SETTINGS
TEST_F(HtmlCli, PagesFollowTheSettingsFile) {
    const fs::path ini = dir_ / "einstellungen.ini";
    // Colours as the store keeps them: blue in the high byte.
    write_file(ini,
               "[Options]\nTableHeadColor=255\nTableColorMark=1\n[Internet]\nStyleSheet=1\n"
               "CGI=0\nHTMLEmail=tipps@example.org\n");
    // --einstellungen points the tool at this file instead of the user's own store.
    auto r = run_program(
        KW_CLI, {"html", demo_.string(), (dir_ / "out").string(), "--einstellungen", ini.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string css = read_file(dir_ / "out" / "kugelwerkbl.css");
    // TableHeadColor=255 comes out as #FF0000: with blue in the high byte, the value 255 lies
    // entirely in the red part.
    EXPECT_NE(css.find("tr.type0 {\n  background-color: #FF0000;"), std::string::npos);
    // With TableColorMark=1 the stylesheet carries a type3 rule for both rows and cells.
    EXPECT_NE(css.find("tr.type3, td.type3"), std::string::npos);
    r = run_program(KW_CLI, {"formular", demo_.string(), (dir_ / "out" / "f.html").string(),
                             "--einstellungen", ini.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // With CGI=0 the form posts by mail to HTMLEmail from the [Internet] section.
    EXPECT_NE(read_file(dir_ / "out" / "f.html").find("ACTION=\"mailto:tipps@example.org?subject="),
              std::string::npos);
}
#endif

#ifdef KW_CLI_READS_SETTINGS
// A stray quote in a hand-edited line: the tool says which setting it could
// not read, keeps the file as it was beside it, and reads the rest, here the
// organiser's address in a later section.
TEST_F(HtmlCli, ADamagedSettingsFileIsToldOnceAndTheRestOfItCounts) {
    const fs::path ini = dir_ / "einstellungen.ini";
    // The SortRule value opens a quote that never closes. The following lines, including the
    // [Internet] section, must still be read.
    const std::string original =
        "[Options]\nSortRule=\"; von Hand bearbeitet\nTableColorMark=1\n[Internet]\nCGI=0\n"
        "HTMLEmail=tipps@example.org\n";
    write_file(ini, original);
    const std::vector<std::string> aufruf = {"formular", demo_.string(), (dir_ / "f.html").string(),
                                             "--einstellungen", ini.string()};
    auto r = run_program(KW_CLI, aufruf);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The warning must be the first thing on stderr and name the settings file.
    EXPECT_EQ(r.err.rfind(
                  "kugelwerkbl-cli: Die Einstellungsdatei " + ini.string() + " war beschädigt.", 0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find("\nZeile 2 ([Options] SortRule): ein Anführungszeichen ohne "
                         "Gegenstück\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(read_file(dir_ / "f.html").find("ACTION=\"mailto:tipps@example.org?subject="),
              std::string::npos);
    // The damaged file is kept byte for byte beside the settings file, with .defekt appended to
    // its name.
    EXPECT_EQ(read_file(ini.string() + ".defekt"), original);

    // A second run with the same call must leave stderr empty, so the damage is reported only
    // once.
    r = run_program(KW_CLI, aufruf);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}
#endif

// Pages with charts need the tool's chart painter (Qt); the sanitizer build
// of the core has none.
#ifdef KW_CLI_ZEICHNET
TEST_F(HtmlCli, HomepageWritesTheWholeSite) {
    const fs::path ziel = dir_ / "homepage";
    // homepage reports on stdout how many files it wrote into the target folder.
    const auto r = run_program(KW_CLI, {"homepage", demo_.string(), ziel.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find(" Dateien nach " + ziel.string() + " geschrieben."), std::string::npos)
        << r.out;
    // A sample of the site: pages, the calendar, pictures, per-matchday and per-form pages, and
    // one tipper's statistics page with its chart.
    for (const char* name :
         {"index.html", "liga.html", "tipper.html", "tippertabelle.html", "spielplan.ics",
          "bilder/logo.png", "fotos/kein_foto_vorhanden.png", "spieltag/Spieltag1.html",
          "formular/Formular34.html", "stats/AnkeBroesel.html", "stats/AnkeBroesel.png"})
        EXPECT_TRUE(fs::is_regular_file(ziel / name)) << name;
}
#endif

#ifdef KW_CLI_READS_SETTINGS
TEST_F(HtmlCli, HomepageFollowsTheGeneratorSettings) {
    const fs::path ini = dir_ / "einstellungen.ini";
    // LayoutInt=0 gives an index with a frameset and a top page carrying HPTitle. The keys set to
    // 0 must leave no liga.html and an empty stats folder.
    write_file(ini,
               "[HPGenerator]\nLayoutInt=0\nHPTitle=Tipprunde Nord\nTipper=0\nTipperTable=0\n"
               "LeagueTable=0\n[Internet]\nHTMLEmail=tipps@example.org\n");
    const fs::path ziel = dir_ / "rahmen";
    const auto r = run_program(
        KW_CLI, {"homepage", demo_.string(), ziel.string(), "--einstellungen", ini.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(read_file(ziel / "index.html").find("<frameset"), std::string::npos);
    EXPECT_NE(read_file(ziel / "oben.html").find("Tipprunde Nord"), std::string::npos);
    EXPECT_FALSE(fs::exists(ziel / "liga.html"));
    EXPECT_TRUE(fs::is_empty(ziel / "stats"));
}
#endif

#ifdef KW_CLI_ZEICHNET
TEST_F(HtmlCli, ExportWithStatisticsPagesOfEveryTeamAndTipper) {
    // --statistik with --einzeln adds a page and a chart for each team and each tipper, plus a
    // page for Tipp-Gemeinschaft.
    const auto r = run_program(
        KW_CLI, {"html", demo_.string(), (dir_ / "stat").string(), "--einzeln", "--statistik"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const char* name : {"Tipp-Gemeinschaft.html", "Tipp-Gemeinschaft.png", "AnkeBroesel.html",
                             "1FCWiesentau.png"})
        EXPECT_TRUE(fs::is_regular_file(dir_ / "stat" / name)) << name;
}
#endif

TEST_F(HtmlCli, WrongCallsAreRefusedWithAGermanMessage) {
    // x.bltip does not exist, so each case passes only if its argument or settings error is
    // reported rather than just a missing game file.
    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    } faelle[] = {
        {{"html", "x.bltip"}, "Aufruf: kugelwerkbl-cli html DATEI ZIELORDNER"},
        {{"html", "x.bltip", "o", "--spieltage", "5:2"}, "--spieltage erwartet VON:BIS"},
        {{"formular", "x.bltip", "f.html", "--spieltag", "0"}, "--spieltag erwartet"},
        {{"formular", "x.bltip", "f.html", "--einstellungen", "/fehlt.ini"},
         "Einstellungsdatei nicht gefunden"},
        {{"homepage", "x.bltip"}, "Aufruf: kugelwerkbl-cli homepage DATEI ZIELORDNER"},
        {{"homepage", "x.bltip", "o", "--unbekannt"}, "Aufruf: kugelwerkbl-cli homepage"},
        {{"homepage", "x.bltip", "o", "--einstellungen", "/fehlt.ini"},
         "Einstellungsdatei nicht gefunden"},
    };
    for (const Fall& f : faelle) {
        const auto r = run_program(KW_CLI, f.args);
        EXPECT_NE(r.exit_code, 0);
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
    }
    // With correct arguments and a missing game file, only a non-zero exit and some stderr text
    // are required.
    const auto r =
        run_program(KW_CLI, {"html", (dir_ / "fehlt.bltip").string(), (dir_ / "o").string()});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_FALSE(r.err.empty());
}

}  // namespace
}  // namespace kw
