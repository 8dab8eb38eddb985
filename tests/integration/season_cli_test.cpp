// kugelwerkbl-cli saison against local servers only: OpenLigaDB answers of
// our own on an HTTP server, a dovecot mailbox, an SMTP sink and an FTP
// server. Two runs of a matchday cycle: results and tips arrive, the round is
// saved, the homepage lands on the server, and reminders go out once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QString>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "files/container.h"
#include "files/exchange_text.h"
#include "model/fixture_import.h"
#include "model/text.h"
#include "settings/settings.h"
#include "support/dovecot_suite.h"
#include "support/ftp_server.h"
#include "support/game_files.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "ui/settings_store_qt.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::run_program;

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// A local time `stunden` from now as OpenLigaDB writes it.
std::string ortszeit(double stunden) {
    const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(stunden * 3600);
    std::tm tm{};
    localtime_r(&t, &tm);
    char s[32];
    std::strftime(s, sizeof s, "%Y-%m-%dT%H:%M:00", &tm);
    return s;
}

const char* const kTeams[] = {"Aachen", "Bochum", "Celle", "Dessau"};

// Three matchdays of four teams: the first played two days ago, the second
// kicks off in ten hours, the third in `dritter` hours.
std::string saison_json(bool erster_beendet, double dritter) {
    const int paare[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
    const double stunden[3] = {-48, 10, dritter};
    nlohmann::json spiele = nlohmann::json::array();
    int id = 1;
    for (int d = 0; d < 3; ++d)
        for (const auto& p : paare[d]) {
            auto team = [](int i) {
                return nlohmann::json{
                    {"teamId", 10 + i}, {"teamName", kTeams[i]}, {"shortName", kTeams[i]}};
            };
            const bool beendet = d == 0 && erster_beendet;
            nlohmann::json ergebnisse = nlohmann::json::array();
            if (beendet)
                ergebnisse.push_back({{"resultName", "Endergebnis"},
                                      {"pointsTeam1", 2},
                                      {"pointsTeam2", p[0] == 0 ? 1 : 0},
                                      {"resultTypeID", 2},
                                      {"resultOrderID", 2}});
            spiele.push_back({{"matchID", id++},
                              {"matchDateTime", ortszeit(stunden[d])},
                              {"group",
                               {{"groupName", std::to_string(d + 1) + ". Spieltag"},
                                {"groupOrderID", d + 1},
                                {"groupID", 100 + d}}},
                              {"team1", team(p[0])},
                              {"team2", team(p[1])},
                              {"matchIsFinished", beendet},
                              {"matchResults", ergebnisse}});
        }
    return spiele.dump();
}

// Hans's tips for the second matchday from the homepage's mail form.
std::string tippmail() {
    return test::textmail("Tipps",
                          "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                          "<=== von hier ab ===>\r\nSpieltag=2\r\n"
                          "Tipp_1;Aachen=1\r\nTipp_2;Celle=1\r\nTipp_3;Bochum=3\r\n"
                          "Tipp_4;Dessau=0\r\nTipper=Hans\r\nCode=geheim\r\n"
                          "Abgeschickt=Senden\r\n"
                          "<=== bis hier in die Zwischenablage kopieren ===>");
}

class SaisonCli : public test::MitDovecot<::testing::Test> {
  protected:
    void SetUp() override {
        MitDovecot::SetUp();
        if (HasFatalFailure()) return;
        fs::create_directories(dir_ / "web" / "getmatchdata" / "tl1");
        antwort(saison_json(false, 24 * 8));
        http_ = std::make_unique<test::HttpServer>(dir_ / "web");
        einstellungen_schreiben();
        runde_anlegen();
    }
    void TearDown() override {
        unsetenv("KUGELWERK_FTP_KENNWORT");
        unsetenv("KUGELWERK_POSTFACH_KENNWORT");
    }

    void antwort(const std::string& json) {
        test::write_file(dir_ / "web" / "getmatchdata" / "tl1" / "2025", json);
    }
    std::string datei() const { return (dir_ / "saison.bltip").string(); }
    std::string ini() const { return (dir_ / "kugelwerk.ini").string(); }
    fs::path homepage() const { return dir_ / "homepage"; }

    // The settings as the window's dialogs store them; the FTP password only
    // in the environment, as a cron job would hand it over.
    void einstellungen_schreiben() {
        ui::QtSettingsStore store(QString::fromStdString(ini()));
        TEinstellungen e;
        e.OpenLigaDBURL = "http://127.0.0.1:" + std::to_string(http_->port());
        e.EType = TEinstellungen::IMAP;
        e.PopServer = "127.0.0.1";
        e.IMapPort = server().imap_port();
        e.Account = server().user();
        e.MailKennwortEingegeben(server().password());
        e.SMTPServer = "127.0.0.1";
        e.SMTPPort = smtp_.port();
        e.SMTPTLS = TEinstellungen::SMTPOhne;
        e.HTMLEmail = "tippverwalter@example.org";
        e.FTPServer = "127.0.0.1";
        e.FTPPort = ftp_.port();
        e.FTPUser = ftp_.user();
        e.FTPRemoteDir = "www";
        SchreibeInternetoptionen(store, e);
        SchreibeAusgabeoptionen(store, e);
        SchreibeDateienUndAnsicht(store, e);
        SchreibeHomepageoptionen(store, e);
    }

    // The organiser's round: three tippers, the season set up from OpenLigaDB.
    void runde_anlegen() {
        test::RundeBauer b;
        b.tipper("Hans", "hans@example.org", "geheim")
            .tipper("Grete", "grete@example.org", "geheim")
            .tipper("Otto");
        test::speichere_spieldatei(b.runde(), datei());
        const auto lauf = run_program(KW_CLI, {"openligadb", datei(), "--liga", "tl1", "--saison",
                                               "2025", "--uebernehmen", "--einstellungen", ini()});
        ASSERT_EQ(lauf.exit_code, 0) << lauf.err << lauf.out;
    }

    std::unique_ptr<TTipprunde> oeffne() { return test::oeffne_spieldatei(datei()); }

    // A run after the first matchday, with Hans's mail in the mailbox, while
    // OpenLigaDB trickles ten bytes a second (with the limit of its account,
    // if given); a run without an end fails here.
    test::Lauf saison_mit_tropfendem_openligadb(std::vector<std::string> extra,
                                                const char* zeitlimit = nullptr) {
        antwort(saison_json(true, 24 * 8));
        test::HttpServer tropfen(dir_ / "web", test::HttpServer::Art::Tropfen);
        {
            ui::QtSettingsStore store(QString::fromStdString(ini()));
            store.write("Internet", "OpenLigaDBURL",
                        "http://127.0.0.1:" + std::to_string(tropfen.port()));
            if (zeitlimit) store.write("Internet", "OpenLigaDBZeitlimit", zeitlimit);
        }
        server().deliver(tippmail());
        const auto start = std::chrono::steady_clock::now();
        const auto lauf = saison(std::move(extra));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        return lauf;
    }

    test::Lauf saison(std::vector<std::string> extra = {}) {
        setenv("KUGELWERK_FTP_KENNWORT", ftp_.password().c_str(), 1);
        std::vector<std::string> args{
            "saison",          datei(),      "--ergebnisse",      "--postfach",
            "--loeschen",      "--homepage", homepage().string(), "--ftp",
            "--erinnerung",    "24",         "--protokoll",       (dir_ / "protokoll.txt").string(),
            "--einstellungen", ini()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_program(KW_CLI, args);
    }

    test::TempDir dir_;
    std::unique_ptr<test::HttpServer> http_;
    test::SmtpSenke smtp_;
    test::FtpServer ftp_{test::FtpServer::Art::Klar};
};

TEST_F(SaisonCli, TwoMatchdayCyclesKeepRoundAndHomepageCurrentAndRemindOnce) {
    // After the first matchday: its results are out, Hans has mailed his tips.
    antwort(saison_json(true, 24 * 8));
    server().deliver(tippmail());
    const auto erster = saison();
    ASSERT_EQ(erster.exit_code, 0) << erster.out << erster.err;
    EXPECT_TRUE(enthaelt(erster.out, "Fertig.")) << erster.out;

    auto r = oeffne();
    ASSERT_EQ(r->Paarungen[1].size(), 2u);
    EXPECT_EQ(r->Paarungen[1][0].Heim->Tore[1], 2) << "the first matchday's result";
    ASSERT_EQ(r->tipper(0).Tipps[2].size(), 2u);
    EXPECT_EQ(r->tipper(0).Tipps[2][1].Heim, 3) << "Hans's mailed tips";
    EXPECT_TRUE(fs::exists(datei() + ".bak"));
    EXPECT_TRUE(server().mails().empty()) << "taken-over mails are deleted after the save";

    // The homepage is generated and uploaded.
    EXPECT_TRUE(fs::exists(homepage() / "index.html"));
    for (const auto& e : fs::recursive_directory_iterator(homepage())) {
        if (!e.is_regular_file()) continue;
        const fs::path oben = ftp_.root() / "www" / fs::relative(e.path(), homepage());
        EXPECT_TRUE(fs::exists(oben)) << oben;
    }

    // Grete has not tipped the second matchday, ten hours before its kick-off;
    // Hans has, and Otto has no address.
    const auto mails = smtp_.mails();
    ASSERT_EQ(mails.size(), 1u) << smtp_.log();
    EXPECT_TRUE(enthaelt(mails[0], "X-Envelope-To: grete@example.org")) << mails[0];

    // The next run a little later: a kick-off moved, no new mail, no second
    // reminder for the same matchday.
    antwort(saison_json(true, 24 * 9));
    const auto zweiter = saison();
    ASSERT_EQ(zweiter.exit_code, 0) << zweiter.out << zweiter.err;
    EXPECT_TRUE(enthaelt(zweiter.out, "schon versandt")) << zweiter.out;
    EXPECT_EQ(smtp_.mails().size(), 1u);
    r = oeffne();
    const auto verlegt = ortszeit(24 * 9);
    const std::string datum =
        verlegt.substr(8, 2) + "." + verlegt.substr(5, 2) + "." + verlegt.substr(2, 2);
    EXPECT_EQ(r->Paarungen[3][0].Heim->SpielDatum[3], datum);
    EXPECT_EQ(r->tipper(0).Tipps[2].size(), 2u) << "the tips stay";

    // Both runs are in the protocol file.
    const std::string protokoll = test::read_file(dir_ / "protokoll.txt");
    ASSERT_NE(protokoll.find("Fertig."), std::string::npos) << protokoll;
    EXPECT_NE(protokoll.find("Fertig."), protokoll.rfind("Fertig.")) << protokoll;
}

TEST_F(SaisonCli, AFailedStepIsReportedTheOthersRunAndNothingIsHalfWritten) {
    // OpenLigaDB's answer breaks off; the mail is still taken over and saved.
    antwort(saison_json(true, 24 * 8).substr(0, 300));
    server().deliver(tippmail());
    const auto lauf = saison({});
    EXPECT_EQ(lauf.exit_code, 1) << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.out, "Ergebnisse: FEHLER:")) << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.out, "1 Schritt(e) fehlgeschlagen.")) << lauf.out;
    const auto r = oeffne();
    EXPECT_EQ(r->Paarungen[1][0].Heim->Tore[1], -1) << "no result from a broken answer";
    EXPECT_EQ(r->tipper(0).Tipps[2].size(), 2u);
}

TEST_F(SaisonCli, NoRemindersBeforeTheirTimeAndNoSecondRunAtOnce) {
    // The first matchday is played; the second kicks off in ten hours.
    antwort(saison_json(true, 24 * 8));
    const auto lauf = run_program(
        KW_CLI, {"saison", datei(), "--ergebnisse", "--erinnerung", "5", "--einstellungen", ini()});
    EXPECT_EQ(lauf.exit_code, 0) << lauf.out << lauf.err;
    EXPECT_TRUE(enthaelt(lauf.out, "noch nicht fällig")) << lauf.out;
    EXPECT_TRUE(smtp_.mails().empty());

    // A run that finds the lock taken changes nothing.
    const int fd = ::open((datei() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto gesperrt =
        run_program(KW_CLI, {"saison", datei(), "--erinnerung", "24", "--einstellungen", ini()});
    ::close(fd);
    EXPECT_EQ(gesperrt.exit_code, 1);
    EXPECT_TRUE(enthaelt(gesperrt.out, "Ein anderer Lauf arbeitet gerade")) << gesperrt.out;
    EXPECT_TRUE(smtp_.mails().empty());
}

// A server that trickles ten bytes a second never trips an idle check. Its
// step ends with the time limit of its account; the steps after it still run.
TEST_F(SaisonCli, ATricklingServerEndsItsStepAndTheOthersRun) {
    const auto lauf = saison_mit_tropfendem_openligadb({"--zeitlimit", "300"}, "2");
    EXPECT_EQ(lauf.exit_code, 1) << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.out,
                         "Ergebnisse: FEHLER: Zeitlimit überschritten: Der Abruf von OpenLigaDB "
                         "wurde nach 2 Sekunden abgebrochen. Es wurde nichts übernommen."))
        << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.out, "1 Schritt(e) fehlgeschlagen.")) << lauf.out;
    const auto r = oeffne();
    EXPECT_EQ(r->Paarungen[1][0].Heim->Tore[1], -1) << "no result from a cut answer";
    EXPECT_EQ(r->tipper(0).Tipps[2].size(), 2u) << "the mail step ran after it";
    EXPECT_TRUE(fs::exists(ftp_.root() / "www" / "index.html")) << "and the upload";
}

// --zeitlimit bounds the whole run: each step gets what is left, a step
// that finds nothing left is not begun, and the run ends with its lock.
TEST_F(SaisonCli, TheWholeRunEndsInItsTimeAndLeavesNoLock) {
    const auto lauf = saison_mit_tropfendem_openligadb({"--zeitlimit", "3"});
    EXPECT_EQ(lauf.exit_code, 1) << lauf.out;
    const std::string nicht_begonnen = " wurde nicht mehr begonnen.";
    for (const std::string& zeile :
         {std::string("Ergebnisse: FEHLER: Zeitlimit überschritten: Der Abruf von OpenLigaDB "
                      "wurde nach 3 Sekunden abgebrochen."),
          "Postfach: FEHLER: Zeitlimit überschritten: Die Verbindung zum Mail-Server 127.0.0.1:" +
              std::to_string(server().imap_port()) + nicht_begonnen,
          std::string("FTP: FEHLER: Zeitlimit überschritten: Die FTP-Übertragung") +
              nicht_begonnen})
        EXPECT_TRUE(enthaelt(lauf.out, zeile)) << zeile << "\n" << lauf.out;
    // What needs no network still happens.
    EXPECT_TRUE(fs::exists(homepage() / "index.html"));
    EXPECT_EQ(server().mails().size(), 1u) << "the mail stays on the server";

    // The next run finds the game file free.
    const auto danach =
        run_program(KW_CLI, {"saison", datei(), "--erinnerung", "5", "--einstellungen", ini()});
    EXPECT_EQ(danach.exit_code, 0) << danach.out;
    EXPECT_FALSE(enthaelt(danach.out, "Ein anderer Lauf arbeitet gerade")) << danach.out;
}

// `ergebnisse` waiting for a slow server while `saison --postfach --loeschen`
// runs on the same file: the second run finds the file locked, only reads
// and keeps the mail; the next run takes the tips in beside the results.
TEST_F(SaisonCli, OverlappingCommandsLoseNothing) {
    // The results file of the update address: the first matchday played.
    const auto quelle = oeffne();
    for (const TPaarung& p : quelle->Paarungen[1]) {
        p.Heim->Tore[1] = p.Gast->GegenTore[1] = 2;
        p.Heim->GegenTore[1] = p.Gast->Tore[1] = 1;
    }
    std::ostringstream text;
    SchreibeAustauschtext(text, *quelle, Layout::Aktuell, kErgebnisModus);
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    fs::create_directories(dir_ / "langsam");
    test::write_file(dir_ / "langsam" / "bl.blexd", kompressor.EncryptData(text.str()));
    test::HttpServer langsam(dir_ / "langsam", test::HttpServer::Art::Langsam);
    server().deliver(tippmail());
    const std::vector<std::string> postfach{"saison",     datei(),           "--postfach",
                                            "--loeschen", "--einstellungen", ini()};

    auto ergebnisse = std::async(std::launch::async, [&] {
        return run_program(KW_CLI, {"ergebnisse", datei(), "--url", langsam.url("bl.blexd"),
                                    "--einstellungen", ini()});
    });
    // The download has begun: the results run has read the file.
    for (int i = 0; i < 400 && langsam.anfragen().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_FALSE(langsam.anfragen().empty());
    const std::string vorher = test::read_file(datei());
    const auto gesperrt = run_program(KW_CLI, postfach);
    EXPECT_EQ(ergebnisse.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the results run was still downloading";
    EXPECT_EQ(gesperrt.exit_code, 1) << gesperrt.out;
    EXPECT_TRUE(enthaelt(gesperrt.out, "Ein anderer Lauf arbeitet gerade mit")) << gesperrt.out;
    EXPECT_TRUE(enthaelt(gesperrt.out, "Tipps von Hans")) << "the mail was read: " << gesperrt.out;
    EXPECT_EQ(test::read_file(datei()), vorher);
    EXPECT_EQ(server().mails().size(), 1u) << "the mail stays";

    const auto erg = ergebnisse.get();
    EXPECT_EQ(erg.exit_code, 0) << erg.out << erg.err;
    const auto danach = run_program(KW_CLI, postfach);
    EXPECT_EQ(danach.exit_code, 0) << danach.out;
    const auto r = oeffne();
    EXPECT_EQ(r->Paarungen[1][0].Heim->Tore[1], 2) << "the results";
    EXPECT_EQ(r->tipper(0).Tipps[2].size(), 2u) << "the tips";
    EXPECT_TRUE(server().mails().empty());
}

}  // namespace
}  // namespace kw
