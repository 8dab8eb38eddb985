// kugelwerkbl-cli drucken: the PDF is read back with pdftotext, as a person
// would read the paper.
#ifdef KW_CLI_DRUCKT

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "files/game_file.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

using test::run_program;
using test::TempDir;

// Each test saves a small round of six teams and two tippers, runs drucken on it into a PDF, and
// reads the PDF back as text.
class Drucken : public ::testing::Test {
  protected:
    void SetUp() override {
        test::RundeBauer b;
        b.team("Aachen", "AAC").team("Bochum", "BOC").team("Celle", "CEL");
        b.team("Dessau", "DES").team("Emden", "EMD").team("Fulda", "FUL");
        // Matchdays 1 and 2 have results, and matchdays 3 to 5 only pairings, with a kick-off time
        // on the first game of matchday 3; only matchday 1 has tips. The range 1 to 5 is the one
        // the --von 6 error names.
        b.spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 1:1, Emden-Fulda 0:3")
            .spieltag(2, "Bochum-Celle 0:3, Dessau-Emden 1:2, Fulda-Aachen 1:1")
            .spieltag(3, "Aachen-Celle, Bochum-Dessau, Emden-Fulda")
            .spieltag(4, "Celle-Bochum, Dessau-Aachen, Fulda-Emden")
            .spieltag(5, "Bochum-Aachen, Emden-Celle, Fulda-Dessau")
            .termin(3, 1, "24.08.24", "15:30")
            .tipper("Hans Müller")
            .tipper("Inge")
            .tipps("Hans Müller", 1, "2:1 1:1 0:3")
            .tipps("Inge", 1, "1:0 0:0 1:1")
            .bereich(1, 5);
        // Three points for an exact tip, two for the right difference, one for the right tendency,
        // with the same value in each of the three entries.
        b->Regeln.TippExaktPunkte = {3, 3, 3};
        b->Regeln.TippDifferenzPunkte = {2, 2, 2};
        b->Regeln.TippTendenzPunkte = {1, 1, 1};
        // Matchday 2 is the one the league table prints at when no range is given.
        b->AktuellerSpieltag = 2;
        b->Rundenname = "Testrunde";
        TKgwkCryptLib kompressor;
        KonfiguriereKompressor(kompressor);
        TEinstellungen e;
        test::AufzeichnendeDialoge dlg;
        Spieldatei d(b.runde(), kompressor, e, dlg);
        d.SpeichernName = spiel_;
        ASSERT_TRUE(d.Speichern().gespeichert);
    }

    // Every run passes the fixture's settings path, which no test writes.
    test::Lauf drucke(std::vector<std::string> optionen) {
        std::vector<std::string> args{"drucken", spiel_, pdf_, "--einstellungen", ini_};
        args.insert(args.end(), optionen.begin(), optionen.end());
        return run_program(KW_CLI, args);
    }

    // The PDF's text with the layout kept; pages end with a form feed.
    std::string text() {
        // pdftotext is called at a fixed path; if it is missing, the non-zero exit fails the test
        // with a message naming the tool.
        const auto r = run_program("/usr/bin/pdftotext", {"-layout", pdf_, "-"});
        EXPECT_EQ(r.exit_code, 0) << "pdftotext (poppler-utils) fehlt oder scheitert: " << r.err;
        return r.out;
    }

    // For example, "a\fb\f" gives 2.
    static int seiten(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
    }

    TempDir dir_;
    std::string spiel_ = (dir_ / "runde.bltip").string();
    std::string pdf_ = (dir_ / "aus.pdf").string();
    std::string ini_ = (dir_ / "einstellungen.ini").string();
};

TEST_F(Drucken, TipSheetsForMatchdaysThreeToFiveGiveThreeSheets) {
    // Matchdays 3 to 5 must give three sheets in matchday order, each one page.
    const auto r = drucke({"--was", "tippzettel", "--von", "3", "--bis", "5"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string t = text();
    EXPECT_EQ(seiten(t), 3) << t;
    const auto s1 = t.find("Tippzettel: 3. Spieltag");
    const auto s2 = t.find("Tippzettel: 4. Spieltag");
    const auto s3 = t.find("Tippzettel: 5. Spieltag");
    ASSERT_NE(s1, std::string::npos) << t;
    ASSERT_NE(s2, std::string::npos) << t;
    ASSERT_NE(s3, std::string::npos) << t;
    EXPECT_LT(s1, s2);
    EXPECT_LT(s2, s3);
    // Each sheet lists its pairings; the first with its kick-off time.
    EXPECT_TRUE(std::regex_search(t.substr(s1, s2 - s1),
                                  std::regex("1 +24\\.08\\.24 15:30 +Aachen +Celle")))
        << t;
    // The last sheet is searched from its title to the end of the text: game 3 of matchday 5 is
    // Fulda against Dessau, with no kick-off time.
    EXPECT_TRUE(std::regex_search(t.substr(s3), std::regex("3 +Fulda +Dessau"))) << t;
}

TEST_F(Drucken, LeagueTableHoldsTheTablesRows) {
    const auto r = drucke({"--was", "ligatabelle"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string t = text();
    EXPECT_EQ(seiten(t), 1);
    EXPECT_NE(t.find("Ligatabelle: 2. Spieltag"), std::string::npos) << t;
    // Pos (with the position after matchday 1), Teamname, Spiele, T:G, Diff,
    // Punkte of every team in table order; Fulda shares Celle's position.
    const char* const zeilen[] = {
        "Pos +Teamname +Spiele +T:G +Diff +Punkte", "1 \\(3\\) +Celle +2 +4:1 +3 +4",
        "\\n +\\(1\\) +Fulda +2 +4:1 +3 +4",        "3 \\(2\\) +Aachen +2 +3:2 +1 +4",
        "4 \\(6\\) +Emden +2 +2:4 +-2 +3",          "5 \\(3\\) +Dessau +2 +2:3 +-1 +1",
        "6 \\(5\\) +Bochum +2 +1:5 +-4 +0"};
    // Each pattern is searched only after the end of the previous match, so the rows must appear
    // in this order. For example, Celle drew 1:1 with Dessau and won 3:0 at Bochum, giving 4:1, a
    // difference of 3 and 1 + 3 = 4 points.
    std::size_t ab = 0;
    for (const char* z : zeilen) {
        std::smatch m;
        const std::string rest = t.substr(ab);
        ASSERT_TRUE(std::regex_search(rest, m, std::regex(z))) << z << "\n" << t;
        // m.position is relative to rest, so adding position and length to ab moves past the
        // matched row.
        ab += static_cast<std::size_t>(m.position(0) + m.length(0));
    }
}

TEST_F(Drucken, StartAboveEndPrintsNothing) {
    // The PDF path holds "alt" beforehand. With --von 4 above --bis 3 the tool exits with 0, says
    // nothing is to be printed, and leaves the old file as it was.
    test::write_file(pdf_, "alt");
    const auto r = drucke({"--was", "tippzettel,spieltaguebersicht", "--von", "4", "--bis", "3"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("Nichts zu drucken"), std::string::npos) << r.out;
    EXPECT_EQ(test::read_file(pdf_), "alt");
}

TEST_F(Drucken, EverythingEachJobOnItsOwnPages) {
    // Without --was every job is printed, each on its own pages; for matchdays 1 to 2 that makes 7
    // pages.
    const auto r = drucke({"--von", "1", "--bis", "2"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string t = text();
    // Two sheets, two tables, two overviews, the season overview.
    EXPECT_EQ(seiten(t), 7) << t;
    for (const char* titel :
         {"Tippzettel: 1. Spieltag", "Tippzettel: 2. Spieltag", "Ligatabelle: 2. Spieltag",
          "Tippertabelle: 2. Spieltag", "Spieltagübersicht: 1. Spieltag",
          "Spieltagübersicht: 2. Spieltag", "Saisonübersicht"})
        EXPECT_NE(t.find(titel), std::string::npos) << titel;
    // The overview's match headers on one line, the tipper with his umlaut.
    EXPECT_NE(t.find("AAC:BOC"), std::string::npos) << t;
    EXPECT_NE(t.find("Hans Müller"), std::string::npos) << t;
}

TEST_F(Drucken, WrongCallsSayWhy) {
    struct Fall {
        std::vector<std::string> optionen;
        const char* meldung;
    };
    // An unknown --was job, a start outside the range 1 to 5, and a non-numeric --bis must each
    // fail before any PDF exists.
    const Fall faelle[] = {
        {{"--was", "tabelle"}, "--was kennt 'tabelle' nicht"},
        {{"--von", "6"}, "Spieltag 6 liegt nicht im Auswertungszeitraum 1 bis 5"},
        {{"--bis", "x"}, "--bis erwartet einen Spieltag"},
    };
    for (const Fall& f : faelle) {
        const auto r = drucke(f.optionen);
        EXPECT_NE(r.exit_code, 0);
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf_));
    }
    // A missing game file gives the same message as auswertung does.
    const auto r = run_program(
        KW_CLI, {"drucken", (dir_ / "fehlt.bltip").string(), pdf_, "--einstellungen", ini_});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find("Datei nicht gefunden!"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kw

#endif  // KW_CLI_DRUCKT
