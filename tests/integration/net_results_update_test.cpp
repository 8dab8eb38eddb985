// The results update end to end: results files made with the program's own
// exchange writer and container, served by a local HTTP server (directly and
// through a proxy), merged into an open round by the exchange reader.
#include <gtest/gtest.h>

#include <sstream>

#include "files/container.h"
#include "files/exchange_text.h"
#include "files/game_file.h"
#include "model/text.h"
#include "net/results_update.h"
#include "net/update_wiring.h"
#include "support/http_server.h"
#include "support/random_bytes.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw::net {
namespace {

// The round the results file is made from: results, dates and a validity
// manipulation on matchday 1, one result on matchday 2.
std::unique_ptr<TTipprunde> quellrunde() {
    // Six teams; all three games of matchday 1 have results, matchday 2 has one, and a validity
    // code of -3 ends up in team 2's MGegenPunkte for matchday 1.
    test::RundeBauer b;
    b.teams({"Altenau", "Bergheim", "Crailsdorf", "Dornfeld", "Eichwald", "Fichtenau"})
        .spieltag(1, "Altenau-Bergheim 2:1, Crailsdorf-Dornfeld 0:0, Eichwald-Fichtenau 1:3")
        .spieltag(2, "Bergheim-Crailsdorf 4:2, Dornfeld-Eichwald, Fichtenau-Altenau")
        .termin(1, 1, "09.08.24", "20:30")
        .termin(2, 2, "17.08.24", "15:30")
        .gueltigkeit(1, 2, -3);
    // release hands the built round to the caller as a unique_ptr.
    return b.release();
}

// The organiser's round: the same league, nothing played yet, and a validity
// manipulation of his own on matchday 2.
std::unique_ptr<TTipprunde> offene_runde() {
    // The organiser's own validity code appears after reading as team 0's MGegenPunkte for
    // matchday 2, with the value -1.
    test::RundeBauer b;
    b.teams({"Altenau", "Bergheim", "Crailsdorf", "Dornfeld", "Eichwald", "Fichtenau"})
        .spieltag(1, "Altenau-Bergheim, Crailsdorf-Dornfeld, Eichwald-Fichtenau")
        .spieltag(2, "Bergheim-Crailsdorf, Dornfeld-Eichwald, Fichtenau-Altenau")
        .gueltigkeit(2, 3, -1);
    return b.release();
}

// Writes the round as exchange text in results mode and the given layout; lege_ab then enciphers
// this plain text.
std::string austauschtext(const TTipprunde& runde, Layout layout) {
    std::ostringstream out;
    SchreibeAustauschtext(out, runde, layout, kErgebnisModus);
    return out.str();
}

// Records every question and answers each with no, and collects messages; the tests check that no
// question is asked at all.
class Antworten : public Dialoge {
  public:
    bool frage(const std::string& text) override {
        fragen.push_back(text);
        return false;
    }
    void meldung(const std::string& text) override { meldungen.push_back(text); }
    std::vector<std::string> fragen, meldungen;
};

class ResultsUpdate : public ::testing::Test {
  protected:
    test::TempDir web_;
    TKgwkCryptLib kompressor_;
    Antworten antworten_;
    // Runs before each test because lege_ab enciphers and the merge deciphers with this same
    // kompressor_.
    void SetUp() override { KonfiguriereKompressor(kompressor_); }

    void lege_ab(const std::string& name, const std::string& klartext) {
        test::write_file(web_ / name, kompressor_.EncryptData(klartext));
    }

    struct Ausgang {
        UpdateErgebnis ergebnis;
        std::vector<std::string> meldungen;  // UTF-8
        std::vector<std::string> protokoll;  // UTF-8
    };
    // One update as the window runs it: show, start, pump, close, merge.
    Ausgang aktualisiere(TTipprunde& runde, TEinstellungen& e, const std::string& ca_file = "") {
        ErgebnisUpdate u;
        u.CAFile = ca_file;
        THTTPGetThread thread;
        const bool box = u.BeimZeigen(e);
        EXPECT_TRUE(u.Starte(thread, e, box));
        thread.WarteUndArbeiteAb();
        // BeiSchliessen comes before Uebernehmen, as in the window, where the merge follows the
        // closed dialog.
        u.BeiSchliessen();
        Ausgang a;
        for (const auto& z : u.Ereignisprotokoll) a.protokoll.push_back(cp1252_to_utf8(z));
        // Unlike the stub in the other file, this merge uses the real exchange reader with
        // antworten_ as its dialogs.
        a.ergebnis = u.Uebernehmen(runde, e, KompressorEntschluessler(kompressor_),
                                   AustauschLeser(antworten_));
        for (const auto& m : a.ergebnis.meldungen) a.meldungen.push_back(cp1252_to_utf8(m));
        return a;
    }
};

// Compares two rounds team by team for matchdays 1 to 200; dates and times only with mit_terminen,
// and MGegenPunkte, where the validity code is stored, only with mit_gueltigkeit.
void erwarte_teams_gleich(const TTipprunde& ist, const TTipprunde& soll, bool mit_terminen,
                          bool mit_gueltigkeit) {
    ASSERT_EQ(ist.Teams.size(), soll.Teams.size());
    for (std::size_t i = 0; i < ist.Teams.size(); ++i) {
        const TTeam& a = *ist.Teams[i];
        const TTeam& b = *soll.Teams[i];
        // Failures carry the team name, and each field check adds the matchday number d.
        SCOPED_TRACE(a.Name);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.KurzName, b.KurzName);
        for (int d = 1; d <= 200; ++d) {
            EXPECT_EQ(a.Spielpaarung[d], b.Spielpaarung[d]) << d;
            EXPECT_EQ(a.Gueltig[d], b.Gueltig[d]) << d;
            EXPECT_EQ(a.Tore[d], b.Tore[d]) << d;
            EXPECT_EQ(a.GegenTore[d], b.GegenTore[d]) << d;
            EXPECT_EQ(a.MPunkte[d], b.MPunkte[d]) << d;
            EXPECT_EQ(a.MTore[d], b.MTore[d]) << d;
            EXPECT_EQ(a.MGegenTore[d], b.MGegenTore[d]) << d;
            if (mit_terminen) {
                EXPECT_EQ(a.SpielDatum[d], b.SpielDatum[d]) << d;
                EXPECT_EQ(a.SpielUhrzeit[d], b.SpielUhrzeit[d]) << d;
            }
            if (mit_gueltigkeit) {
                EXPECT_EQ(a.MGegenPunkte[d], b.MGegenPunkte[d]) << d;
            }
        }
    }
}

TEST_F(ResultsUpdate, MergesResultsFieldByFieldOverHttpAndHttps) {
    const auto quelle = quellrunde();
    // The file is written once, and the plain and the TLS server both serve it from web_.
    lege_ab("bundesliga.blexd", austauschtext(*quelle, Layout::Aktuell));
    for (bool https : {false, true}) {
        SCOPED_TRACE(https ? "https" : "http");
        test::HttpServer server(web_.path(), test::HttpServer::Art::Ordner, https);
        auto runde = offene_runde();
        TEinstellungen e;
        e.UpdateURL = server.url("bundesliga.blexd");
        const auto a = aktualisiere(*runde, e, server.ca_file());
        EXPECT_EQ(a.protokoll.at(1), "Bundesliga-Ergebnisupdate abgeschlossen!");
        EXPECT_TRUE(a.meldungen.empty());
        EXPECT_TRUE(a.ergebnis.uebernommen);
        // With KeepManipulation false the round takes everything from the source, including its
        // validity codes.
        erwarte_teams_gleich(*runde, *quelle, true, true);
        EXPECT_EQ(runde->team(2).MGegenPunkte[1], -3);
        EXPECT_EQ(runde->team(0).MGegenPunkte[2], 0);  // the organiser's own was replaced
        // The merge leaves the setting false, and no question was asked.
        EXPECT_FALSE(e.KeepManipulation);
        EXPECT_TRUE(antworten_.fragen.empty());
    }
}

TEST_F(ResultsUpdate, KeepsOwnValidityManipulationsWhenAsked) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle, Layout::Aktuell));
    test::HttpServer server(web_.path());
    auto runde = offene_runde();
    TEinstellungen e;
    e.UpdateURL = server.url("bundesliga.blexd");
    e.KeepManipulation = true;  // the dialog shows the box checked and the user keeps it
    aktualisiere(*runde, e);
    // Validity is left out of the comparison, because the round keeps its own codes.
    erwarte_teams_gleich(*runde, *quelle, true, false);
    // The source's -3 is not taken over, and the organiser's -1 on matchday 2 stays.
    EXPECT_EQ(runde->team(2).MGegenPunkte[1], 0);
    EXPECT_EQ(runde->team(0).MGegenPunkte[2], -1);
    EXPECT_TRUE(e.KeepManipulation);
    EXPECT_TRUE(e.ImportManipulationen);
}

TEST_F(ResultsUpdate, ThroughProxy) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle, Layout::Aktuell));
    test::HttpServer server(web_.path());
    test::TempDir leer;
    test::HttpServer proxy(leer.path(), test::HttpServer::Art::Proxy);
    auto runde = offene_runde();
    TEinstellungen e;
    e.UpdateURL = server.url("bundesliga.blexd");
    // Here the proxy is given as a single host-and-port value, unlike the separate Proxy and Port
    // fields of THTTPGet.
    e.ProxyIP = proxy.host_port();
    const auto a = aktualisiere(*runde, e);
    EXPECT_TRUE(a.meldungen.empty());
    erwarte_teams_gleich(*runde, *quelle, true, true);
    ASSERT_EQ(proxy.anfragen().size(), 1u);
    EXPECT_EQ(proxy.anfragen()[0].pfad, server.url("bundesliga.blexd"));
}

TEST_F(ResultsUpdate, LegacyFileByItsAddress) {
    const auto quelle = quellrunde();
    // A .kexd address with the older layout; the file type is chosen from the address.
    lege_ab("bundesliga.kexd", austauschtext(*quelle, Layout::Alt));
    test::HttpServer server(web_.path());
    auto runde = offene_runde();
    TEinstellungen e;
    e.UpdateURL = server.url("bundesliga.kexd");
    const auto a = aktualisiere(*runde, e);
    EXPECT_TRUE(a.meldungen.empty());
    // The older layout carries no dates and times.
    erwarte_teams_gleich(*runde, *quelle, false, true);
    // The date field stays empty, because the older layout carries none.
    EXPECT_EQ(runde->team(0).SpielDatum[1], "");
}

TEST_F(ResultsUpdate, NewerWriterIsAnnouncedAndStillMerged) {
    const auto quelle = quellrunde();
    std::string text = austauschtext(*quelle, Layout::Aktuell);
    // The writer stamps "Version=4.5.10"; the 14 characters of that text are replaced by the 13 of
    // "Version=4.6.0".
    const auto stelle = text.find("Version=4.5.10");
    ASSERT_NE(stelle, std::string::npos);
    text.replace(stelle, 14, "Version=4.6.0");
    lege_ab("bundesliga.blexd", text);
    test::HttpServer server(web_.path());
    auto runde = offene_runde();
    TEinstellungen e;
    e.UpdateURL = server.url("bundesliga.blexd");
    const auto a = aktualisiere(*runde, e);
    ASSERT_EQ(a.meldungen.size(), 1u);
    // rfind with start 0 checks that the one message begins with the newer-version notice; the
    // merge still takes place.
    EXPECT_EQ(a.meldungen[0].rfind("Es gibt eine neuere Version von Kugelwerk BL.", 0), 0u);
    erwarte_teams_gleich(*runde, *quelle, true, true);
}

TEST_F(ResultsUpdate, FilesThatAreNotMergedLeaveRoundUnchanged) {
    const auto quelle = quellrunde();
    TKgwkCryptLib fremd;
    KonfiguriereKompressor(fremd);
    fremd.SetPassword("fremd");
    test::write_file(web_ / "fremd.blexd",
                     fremd.EncryptData(austauschtext(*quelle, Layout::Aktuell)));

    // A results file cut short on the way: below the least size a whole one has.
    const std::string ganz = kompressor_.EncryptData(austauschtext(*quelle, Layout::Aktuell));
    // The first 599 bytes of a whole container give two messages: first the password one, then the
    // one for a file not received correctly.
    test::write_file(web_ / "kurz.blexd", ganz.substr(0, 599));

    auto mit_tipper = quellrunde();
    test::RundeBauer tb;
    // A round with one tipper and his tip, written as a tipper file instead of results.
    tb.teams({"Altenau", "Bergheim"})
        .spieltag(1, "Altenau-Bergheim")
        .tipper("Hans")
        .tipps("Hans", 1, "2:1");
    // Point manipulations of every matchday keep the file above the least size.
    const std::string zufall = test::random_bytes(201, 5);
    // Indices 0 through 200 need 201 random values, one point manipulation per matchday.
    for (int d = 0; d <= 200; ++d)
        tb.tipper_named("Hans").ManipulationPunkte[d] = static_cast<unsigned char>(zufall[d]);
    std::ostringstream tipperdatei;
    // Mode 0 instead of kErgebnisModus.
    SchreibeAustauschtext(tipperdatei, tb.runde(), Layout::Aktuell, 0);
    lege_ab("tipper.blexd", tipperdatei.str());

    // A foreign section header followed by 2000 random letters, enciphered correctly, so only the
    // content is rejected.
    std::string anderes = "[Etwas anderes]\r\n";
    for (unsigned char c : test::random_bytes(2000, 6)) anderes += static_cast<char>('a' + c % 26);
    lege_ab("anderes.blexd", anderes);

    struct Fall {
        std::string datei;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"fremd.blexd", {"Datei schreibgeschützt oder das Passwort ist falsch!"}},
        {"kurz.blexd",
         {"Datei schreibgeschützt oder das Passwort ist falsch!",
          "Datei nicht korrekt empfangen!"}},
        {"tipper.blexd",
         {"Die heruntergeladene Datei enthält keine Bundesliga-Ergebnisse, sondern die Tipps "
          "eines Tippers. Sie wird nicht übernommen."}},
        {"anderes.blexd", {"Keine Kugelwerk BL-Datei!"}},
    };
    test::HttpServer server(web_.path());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Every case except the short file has to be at least 600 bytes, so the content and not
        // the size decides.
        if (f.datei != "kurz.blexd") {
            ASSERT_GE(test::read_file(web_ / f.datei).size(), 600u);
        }
        auto runde = offene_runde();
        // A second fresh round serves as the unchanged reference.
        const auto vorher = offene_runde();
        TEinstellungen e;
        e.UpdateURL = server.url(f.datei);
        const auto a = aktualisiere(*runde, e);
        EXPECT_EQ(a.meldungen, f.meldungen);
        EXPECT_FALSE(a.ergebnis.uebernommen);
        erwarte_teams_gleich(*runde, *vorher, true, true);
        // No tipper comes in from any rejected file.
        EXPECT_TRUE(runde->Tipper.empty());
    }
}

// The command line does the same for a game file and saves it.
TEST_F(ResultsUpdate, CommandLineMergesAndSaves) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle, Layout::Aktuell));
    test::HttpServer server(web_.path());
    test::TempDir dir;
    const std::string pfad = (dir / "runde.bltip").string();
    {
        auto runde = offene_runde();
        TEinstellungen e;
        Spieldatei datei(*runde, kompressor_, e, antworten_);
        datei.SpeichernName = pfad;
        ASSERT_TRUE(datei.Speichern().gespeichert);
    }
    // Runs the command-line program KW_CLI with the results command, the game file, the update
    // address and a settings file next to it.
    const auto lauf =
        test::run_program(KW_CLI, {"ergebnisse", pfad, "--url", server.url("bundesliga.blexd"),
                                   "--einstellungen", pfad + ".ini"});
    EXPECT_EQ(lauf.exit_code, 0) << lauf.err;
    EXPECT_NE(lauf.out.find("Bundesliga-Ergebnisupdate abgeschlossen!"), std::string::npos);

    TTipprunde gelesen;
    TEinstellungen e;
    Spieldatei datei(gelesen, kompressor_, e, antworten_);
    // Reopened into a fresh round and settings, so the comparison sees what the program saved.
    ASSERT_TRUE(datei.Oeffnen(pfad));
    erwarte_teams_gleich(gelesen, *quelle, true, true);

    // Without a connection nothing is written and the exit code says so.
    const std::string vorher = test::read_file(pfad);
    const auto ohne =
        test::run_program(KW_CLI, {"ergebnisse", pfad, "--url",
                                   "http://127.0.0.1:" + std::to_string(test::free_port()) + "/x",
                                   "--einstellungen", pfad + ".ini"});
    EXPECT_EQ(ohne.exit_code, 1);
    EXPECT_NE(ohne.out.find("Es ist ein Fehler aufgetreten!"), std::string::npos);
    EXPECT_EQ(test::read_file(pfad), vorher);
}

// Without an option the command keeps or replaces the validity manipulations
// as the stored setting says (the update dialog's check box starts from it);
// the two options decide for one run and leave the setting as it is.
TEST_F(ResultsUpdate, CommandLineFollowsTheStoredKeepManipulation) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle, Layout::Aktuell));
    test::HttpServer server(web_.path());
    struct Fall {
        const char* behalten;  // "KeepManipulation" in the settings
        std::vector<std::string> optionen;
        int eigene;  // the organiser's own code on matchday 2 afterwards
    };
    // The stored 1 keeps the organiser's -1, the stored 0 replaces it with 0, and each option
    // overrides the stored value for one run.
    const Fall faelle[] = {
        {"1", {}, -1},
        {"0", {}, 0},
        {"1", {"--manipulationen-ersetzen"}, 0},
        {"0", {"--manipulationen-behalten"}, -1},
    };
    test::TempDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.behalten) + (f.optionen.empty() ? "" : " " + f.optionen[0]));
        const std::string pfad = (dir / "runde.bltip").string();
        const std::string ini = (dir / "einstellungen.ini").string();
        // Each case starts from a settings file that holds only this key.
        test::write_file(ini, std::string("[Internet]\nKeepManipulation=") + f.behalten + "\n");
        // A fresh round is saved for every case, because the previous run changed the file.
        auto runde = offene_runde();
        {
            TEinstellungen e;
            Spieldatei datei(*runde, kompressor_, e, antworten_);
            datei.SpeichernName = pfad;
            ASSERT_TRUE(datei.Speichern().gespeichert);
        }
        std::vector<std::string> args = {
            "ergebnisse", pfad, "--url", server.url("bundesliga.blexd"), "--einstellungen", ini};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const auto lauf = test::run_program(KW_CLI, args);
        ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
        TTipprunde gelesen;
        TEinstellungen e;
        Spieldatei datei(gelesen, kompressor_, e, antworten_);
        ASSERT_TRUE(datei.Oeffnen(pfad));
        EXPECT_EQ(gelesen.team(0).MGegenPunkte[2], f.eigene);
        // Team 0 has two goals on matchday 1 in the source round, whichever way the validity codes
        // were handled.
        EXPECT_EQ(gelesen.team(0).Tore[1], 2);  // the results came in either way
        // The settings file has to be unchanged byte for byte after the run.
        EXPECT_EQ(test::read_file(ini),
                  std::string("[Internet]\nKeepManipulation=") + f.behalten + "\n");
    }
    // Asking for both options at once ends with a nonzero exit code and the usage text on stderr.
    const auto beide =
        test::run_program(KW_CLI, {"ergebnisse", (dir / "runde.bltip").string(),
                                   "--manipulationen-behalten", "--manipulationen-ersetzen"});
    EXPECT_NE(beide.exit_code, 0);
    EXPECT_NE(beide.err.find("Aufruf: kugelwerkbl-cli ergebnisse"), std::string::npos);
}

}  // namespace
}  // namespace kw::net
