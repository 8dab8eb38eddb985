// The command remembers league and season in the settings file, so it runs
// only in a build whose command-line tool reads settings (with Qt); the
// sanitizer build of the core has none.
#ifdef KW_CLI_READS_SETTINGS

#include <gtest/gtest.h>

#include <filesystem>

#include "files/game_file.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/game_files.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::run_program;

// A season file fetched from a local OpenLigaDB by the command line.
class OpenLigaDBCli : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "web" / "getmatchdata" / "tl1");
        antwort("saison.json");
        server_ = std::make_unique<test::HttpServer>(dir_ / "web");
    }
    void antwort(const std::string& name) {
        fs::copy_file(fs::path(KW_SOURCE_DIR) / "tests/net/openligadb" / name,
                      dir_ / "web" / "getmatchdata" / "tl1" / "2025",
                      fs::copy_options::overwrite_existing);
    }
    test::Lauf holen(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"openligadb",      datei(), "--liga", "tl1",
                                      "--saison",        "2025",  "--url",  basis(),
                                      "--einstellungen", ini()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_program(KW_CLI, args);
    }
    std::string basis() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
    // Settings of their own, not the user's.
    std::string ini() const { return (dir_ / "einstellungen.ini").string(); }
    std::string datei() const { return (dir_ / "saison.bltip").string(); }
    // The file as the program opens it.
    std::unique_ptr<TTipprunde> oeffne() { return test::oeffne_spieldatei(datei()); }

    test::TempDir dir_;
    std::unique_ptr<test::HttpServer> server_;
};

TEST_F(OpenLigaDBCli, NewSeasonThenAWeekLater) {
    // Without --uebernehmen only the log: no file appears.
    const auto probe = holen();
    ASSERT_EQ(probe.exit_code, 0) << probe.err;
    EXPECT_NE(probe.out.find("Team angelegt: Germania Görlitz (Görli)"), std::string::npos);
    EXPECT_NE(probe.out.find("34 Spieltage mit 306 Begegnungen angelegt."), std::string::npos);
    EXPECT_NE(probe.out.find("Hinweis: 4. Spieltag, VfR Neuss - SpVgg Passau: beendet, aber ohne "
                             "Endergebnis; nicht übernommen."),
              std::string::npos);
    EXPECT_NE(probe.out.find("Nichts übernommen"), std::string::npos);
    EXPECT_FALSE(fs::exists(datei()));

    const auto neu = holen({"--uebernehmen"});
    ASSERT_EQ(neu.exit_code, 0) << neu.err;
    EXPECT_NE(neu.out.find("Übernommen und gespeichert: " + datei()), std::string::npos);
    {
        auto r = oeffne();
        EXPECT_EQ(r->anzahl_teams(), 18);
        EXPECT_EQ(AnzahlSpieltage(*r), 34);
        EXPECT_EQ(LetzterKompletterSpieltag(*r), 3);
    }

    // League and season are remembered: the next run needs neither.
    antwort("saison_verlegt.json");
    const auto spaeter = run_program(KW_CLI, {"openligadb", datei(), "--url", basis(),
                                              "--uebernehmen", "--einstellungen", ini()});
    ASSERT_EQ(spaeter.exit_code, 0) << spaeter.err;
    EXPECT_NE(spaeter.out.find("5. Spieltag, FC Aachen-Nord - VfR Neuss: Termin 21.09.25 19:30 "
                               "(bisher 19.09.25 20:30)"),
              std::string::npos)
        << spaeter.out;
    EXPECT_TRUE(fs::exists(datei() + ".bak"));
    // The safety copy is read, but nothing is saved over it.
    const auto bak = run_program(KW_CLI, {"openligadb", datei() + ".bak", "--url", basis(),
                                          "--uebernehmen", "--einstellungen", ini()});
    EXPECT_EQ(bak.exit_code, 1);
    EXPECT_NE(bak.err.find("ist eine Sicherheitskopie"), std::string::npos) << bak.err;
    EXPECT_EQ(LetzterKompletterSpieltag(*oeffne()), 4);

    // Nothing new: nothing is written.
    const auto stand = fs::last_write_time(datei());
    const auto nochmal = holen({"--uebernehmen"});
    EXPECT_EQ(nochmal.exit_code, 0);
    EXPECT_NE(nochmal.out.find("Keine Änderungen."), std::string::npos);
    EXPECT_EQ(fs::last_write_time(datei()), stand);

    // A broken answer: the file stays as it was, the reason on stderr.
    const std::string vorher = test::read_file(datei());
    antwort("abgeschnitten.json");
    const auto kaputt = holen({"--uebernehmen"});
    EXPECT_EQ(kaputt.exit_code, 1);
    EXPECT_NE(kaputt.err.find("mitten im JSON ab"), std::string::npos) << kaputt.err;
    EXPECT_EQ(test::read_file(datei()), vorher);

    // The calendar of the season.
    const std::string ics = (dir_ / "spielplan.ics").string();
    const auto kalender = run_program(KW_CLI, {"kalender", datei(), ics});
    ASSERT_EQ(kalender.exit_code, 0) << kalender.err;
    EXPECT_EQ(kalender.out, "306 Spiele nach " + ics + " geschrieben.\n");
    EXPECT_NE(test::read_file(ics).find("DTSTART;TZID=Europe/Berlin:20250822T203000\r\n"),
              std::string::npos);
}

TEST_F(OpenLigaDBCli, TeamsOfTheRoundAreMappedByHand) {
    // The organiser's round names two clubs his own way.
    {
        auto r = std::make_unique<TTipprunde>();
        Programmstart(*r);
        const char* namen[] = {"FC Aachen-Nord",   "SV Bochum 04",     "Borussia Celle",
                               "Dynamo Dessau",    "Eintracht Erfurt", "Fortuna Flensburg",
                               "Germania Görlitz", "Hansa Hameln",     "Turbine Ingolstadt",
                               "SC Jena",          "1. FC Köln-Süd",   "Lokomotive Lübeck",
                               "TSV München-Ost",  "VfR Neuss",        "RW Oldenburg",
                               "SpVgg Passau",     "Viktoria Rostock", "Saarbrücken"};
        for (const char* n : namen) AddTeam(*r, utf8_to_cp1252(n), "");
        test::speichere_spieldatei(*r, datei());
        ASSERT_FALSE(HasFailure());
    }
    const auto offen = holen();
    EXPECT_EQ(offen.exit_code, 1);
    EXPECT_NE(offen.err.find("115  Rot-Weiß Oldenburg"), std::string::npos) << offen.err;
    EXPECT_NE(offen.err.find("Diese Teams von OpenLigaDB sind keinem Team der Tipprunde "
                             "zugeordnet: Union Saarbrücken, Rot-Weiß Oldenburg. Ordnen Sie sie "
                             "mit --team ID=NAME zu."),
              std::string::npos)
        << offen.err;

    const auto zugeordnet =
        holen({"--team", "115=RW Oldenburg", "--team", "118=Saarbrücken", "--uebernehmen"});
    ASSERT_EQ(zugeordnet.exit_code, 0) << zugeordnet.err;
    // Matchday 1 was empty in the round: its pairings came in as well.
    EXPECT_NE(zugeordnet.out.find("1. Spieltag: 9 Begegnungen angelegt."), std::string::npos);
    // Remembered: the next run finds them without help.
    EXPECT_EQ(holen().exit_code, 0);

    const auto falsch = holen({"--team", "115=Niemand"});
    EXPECT_EQ(falsch.exit_code, 1);
    EXPECT_NE(falsch.err.find("kein Team dieses Namens"), std::string::npos);
}

}  // namespace
}  // namespace kw

#endif
