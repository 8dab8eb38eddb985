/*
 * Tests fetching a season from OpenLigaDB and matching it into a round, against a local HTTP
 * server that serves recorded answers. The fixture copies one recorded JSON file to
 * getmatchdata/tl1/2025 under the served directory, and a test swaps that file with antwort. An
 * import runs LadeOpenLigaDB, then PlaneSpielplan compares the fetched plan with the round, and
 * only an applicable comparison is applied with UebernimmSpielplan. A plan can therefore be
 * inspected before anything changes. Further tests cover the error messages, the transport
 * variants, and how league, season and address are chosen and checked.
 */
#include "net/openligadb.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/error.h"
#include "model/round_extras.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::HttpServer;
using test::TempDir;

// Messages and names are Windows-1252; this turns them into UTF-8 so they compare with the UTF-8
// literals.
std::string u(const std::string& cp1252) {
    return cp1252_to_utf8(cp1252);
}

// OpenLigaDB on 127.0.0.1: serves one of the recorded answers as the season
// "tl1" 2025, and lets a test swap it.
class OpenLigaDBServer : public ::testing::Test {
  protected:
    void SetUp() override {
        // Creates the path the fetch asks for and fills it before the server is started on the
        // directory.
        fs::create_directories(dir_ / "getmatchdata" / "tl1");
        antwort("saison.json");
        server_ = std::make_unique<HttpServer>(dir_.path());
        // The requested path must not get a double slash from this, as the expected path in the
        // proxy test shows.
        abruf_.Basis = basis(*server_) + "/";  // a trailing slash is no fault
        abruf_.Liga = "tl1";
        abruf_.Saison = 2025;
    }
    void antwort(const std::string& name) {
        // overwrite_existing lets a test replace the answer between fetches; the next fetch gets
        // the new file.
        fs::copy_file(fs::path(KW_SOURCE_DIR) / "tests/net/openligadb" / name,
                      dir_ / "getmatchdata" / "tl1" / "2025", fs::copy_options::overwrite_existing);
    }
    // Returns the thrown Fehler's message in UTF-8, or a marker text when the fetch succeeds, so a
    // test can compare messages directly.
    std::string fehler_von(const OpenLigaDBAbruf& abruf) {
        try {
            LadeOpenLigaDB(abruf);
        } catch (const Fehler& f) {
            return u(f.what());
        }
        return "(kein Fehler)";
    }
    // Fetches, plans and applies, as the dialog does after "Übernehmen".
    Spielplanabgleich importiere(TTipprunde& r) {
        const Spielplan plan = LadeOpenLigaDB(abruf_);
        const Spielplanabgleich a = PlaneSpielplan(r, plan);
        // The comparison is returned even when not applied, so a test can check its notes and log.
        if (a.anwendbar()) UebernimmSpielplan(r, plan, a);
        return a;
    }

    static std::string basis(const HttpServer& s) {
        // Has no trailing slash; tests append their own paths to it.
        return "http://127.0.0.1:" + std::to_string(s.port());
    }

    // dir_ is declared before server_, so the server is destroyed before the directory object.
    TempDir dir_;
    std::unique_ptr<HttpServer> server_;
    OpenLigaDBAbruf abruf_;
};

TEST_F(OpenLigaDBServer, WholeSeasonIntoAnEmptyRound) {
    test::RundeBauer b;
    TTipprunde& r = b.runde();
    const Spielplanabgleich a = importiere(r);
    // The recorded season has 18 teams and 34 matchdays of 9 matches each, 306 matches in all.
    EXPECT_EQ(r.anzahl_teams(), 18);
    EXPECT_EQ(AnzahlSpieltage(r), 34);
    int spiele = 0;
    for (int d = 1; d <= 34; ++d) {
        EXPECT_EQ(r.Paarungen[d].size(), 9u) << d;
        spiele += static_cast<int>(r.Paarungen[d].size());
    }
    EXPECT_EQ(spiele, 306);
    // Matchdays 1 to 3 are complete. Matchday 4 has a result for only some matches, so it is the
    // last matchday with a result but not a complete one.
    EXPECT_EQ(LetzterKompletterSpieltag(r), 3);
    EXPECT_EQ(LetzterErgebnisSpieltag(r), 4);
    // Matchday 4: running, no final score, extra time only: no result.
    for (int m = 1; m <= 3; ++m) EXPECT_FALSE(resultat(r.Paarungen[4][m - 1], 4).vorhanden()) << m;
    EXPECT_TRUE(resultat(r.Paarungen[4][3], 4).vorhanden());
    // Each finished match without a final score gets one note and is not taken over, and a match
    // with only an extra-time score says so. The running match gives no note.
    ASSERT_EQ(a.Hinweise.size(), 2u);
    EXPECT_EQ(u(a.Hinweise[0]),
              "4. Spieltag, VfR Neuss - SpVgg Passau: beendet, aber ohne Endergebnis; nicht "
              "übernommen.");
    EXPECT_EQ(u(a.Hinweise[1]),
              "4. Spieltag, Viktoria Rostock - TSV München-Ost: beendet, aber ohne Endergebnis "
              "(nur „nach Verlängerung“); nicht übernommen.");
    // The first match: Friday evening, the others on Saturday and Sunday.
    const TPaarung& erstes = r.Paarungen[1][0];
    // Date and time are kept on the home team, indexed by matchday, as dd.mm.yy and hh:mm.
    EXPECT_EQ(erstes.Heim->SpielDatum[1], "22.08.25");
    EXPECT_EQ(erstes.Heim->SpielUhrzeit[1], "20:30");
    EXPECT_EQ(r.Paarungen[1][8].Heim->SpielDatum[1], "24.08.25");
    // Short names: at most five characters, from "shortName", one without.
    for (const auto& t : r.Teams) EXPECT_LE(t->KurzName.size(), 5u) << t->Name;
    EXPECT_EQ(u(r.team(FindTeam(r, W("Germania Görlitz"))).KurzName), "Görli");
    EXPECT_EQ(r.team(FindTeam(r, "SpVgg Passau")).KurzName, "SpVgg");
    // The import remembers its source league and season in the round.
    const Spielplanherkunft h = ErinnerteHerkunft(r, "OpenLigaDB");
    EXPECT_EQ(h.Liga, "tl1");
    EXPECT_EQ(h.Saison, 2025);
}

TEST_F(OpenLigaDBServer, AWeekLaterOnlyDatesAndResultsChange) {
    test::RundeBauer b;
    TTipprunde& r = b.runde();
    importiere(r);
    // The organiser sorted the teams and typed a result himself meanwhile.
    SortTeams(r);
    // Sorting changes the team order, yet the comparison still updates in place: Neuaufbau stays
    // false.
    r.Gespeichert = true;
    antwort("saison_verlegt.json");
    const Spielplan plan = LadeOpenLigaDB(abruf_);
    const Spielplanabgleich a = PlaneSpielplan(r, plan);
    ASSERT_TRUE(a.anwendbar());
    EXPECT_FALSE(a.Neuaufbau);
    std::vector<std::string> log;
    for (const auto& z : a.Protokoll) log.push_back(u(z));
    const std::vector<std::string> erwartet = {
        "2. Spieltag, SV Bochum 04 - Rot-Weiß Oldenburg: Ergebnis 4:1 (bisher 3:1)",
        "4. Spieltag, Rot-Weiß Oldenburg - FC Aachen-Nord: Ergebnis 3:1 (bisher -:-)",
        "4. Spieltag, VfR Neuss - SpVgg Passau: Ergebnis 2:0 (bisher -:-)",
        "4. Spieltag, Viktoria Rostock - TSV München-Ost: Ergebnis 1:2 (bisher -:-)",
        "5. Spieltag, FC Aachen-Nord - VfR Neuss: Termin 21.09.25 19:30 (bisher 19.09.25 20:30)",
    };
    // One log line per change, in matchday order, with the old value in brackets. A missing result
    // shows as -:-.
    EXPECT_EQ(log, erwartet);
    EXPECT_TRUE(a.Hinweise.empty());
    // Planning alone changes nothing, so Gespeichert stays true until UebernimmSpielplan runs.
    EXPECT_TRUE(r.Gespeichert) << "nothing changes before Übernehmen";
    UebernimmSpielplan(r, plan, a);
    // With the new results taken over, matchday 4 counts as complete.
    EXPECT_EQ(LetzterKompletterSpieltag(r), 4);
    EXPECT_EQ(r.Paarungen[5][0].Heim->SpielDatum[5], "21.09.25");
}

TEST_F(OpenLigaDBServer, BrokenAnswersChangeNothing) {
    test::RundeBauer b;
    TTipprunde& r = b.runde();
    importiere(r);
    r.Gespeichert = true;
    // SpaceString holds the round's extra entries, such as the remembered source; failed fetches
    // must leave it as it was.
    const std::string vorher = r.SpaceString;
    const struct {
        const char* datei;
        const char* anfang;
    } faelle[] = {
        {"abgeschnitten.json",
         "Die Antwort von OpenLigaDB bricht nach 138912 Bytes mitten im JSON ab"},
        {"falsche_typen.json",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 21. Spiel "
         "„matchResults[1].pointsTeam1“"},
    };
    for (const auto& f : faelle) {
        antwort(f.datei);
        // rfind with position 0 tests that the message begins with the expected text; the full
        // message is printed on failure. A cut answer names its byte count, and a wrong type names
        // the match and the JSON field.
        EXPECT_EQ(fehler_von(abruf_).rfind(f.anfang, 0), 0u) << fehler_von(abruf_);
    }
    // The fetch throws before any planning, so the round keeps its saved flag and its extras.
    EXPECT_TRUE(r.Gespeichert);
    EXPECT_EQ(r.SpaceString, vorher);
}

TEST_F(OpenLigaDBServer, UnknownLeagueNoServerAndACutConnection) {
    OpenLigaDBAbruf falsch = abruf_;
    falsch.Liga = "xx9";
    // A 404 names the full address that was asked for and asks whether league and season are
    // right.
    EXPECT_EQ(fehler_von(falsch), "OpenLigaDB kennt die Adresse " + basis(*server_) +
                                      "/getmatchdata/xx9/2025 nicht (HTTP 404). Stimmen Liga und "
                                      "Saison?");

    OpenLigaDBAbruf weg = abruf_;
    // A port that was free has no server behind it, so the connection fails.
    weg.Basis = "http://127.0.0.1:" + std::to_string(test::free_port());
    EXPECT_EQ(fehler_von(weg).rfind("Keine Verbindung zu OpenLigaDB unter " + weg.Basis, 0), 0u)
        << fehler_von(weg);

    // This server breaks off the connection before the answer is complete.
    HttpServer abbruch(dir_.path(), HttpServer::Art::Abbruch);
    OpenLigaDBAbruf abgebrochen = abruf_;
    abgebrochen.Basis = basis(abbruch);
    EXPECT_EQ(
        fehler_von(abgebrochen)
            .rfind("Die Verbindung zu OpenLigaDB brach ab, bevor die Antwort vollständig war", 0),
        0u)
        << fehler_von(abgebrochen);
}

// An answer without announced length (sent until the server closes, as a
// service may) is read whole; through a proxy and over TLS it arrives too.
TEST_F(OpenLigaDBServer, WithoutLengthThroughAProxyAndOverTls) {
    // This server sends the answer without a length and closes at the end; the whole body must
    // still be read.
    HttpServer ohne_laenge(dir_.path(), HttpServer::Art::OhneLaenge);
    OpenLigaDBAbruf a = abruf_;
    a.Basis = basis(ohne_laenge);
    EXPECT_EQ(LadeOpenLigaDB(a).Spiele.size(), 306u);

    HttpServer proxy(dir_.path(), HttpServer::Art::Proxy);
    OpenLigaDBAbruf b = abruf_;
    // Through the proxy, the request carries the full target URL, and exactly one request reaches
    // it.
    b.Proxy = proxy.host_port();
    EXPECT_EQ(LadeOpenLigaDB(b).Spiele.size(), 306u);
    ASSERT_EQ(proxy.anfragen().size(), 1u);
    EXPECT_EQ(proxy.anfragen()[0].pfad, basis(*server_) + "/getmatchdata/tl1/2025");
    // An invalid proxy is refused before connecting, with the same wording the downloader uses.
    b.Proxy = "proxy:nix";
    EXPECT_EQ(fehler_von(b), "Ungültige Proxy-Angabe: \"proxy:nix\"");

    HttpServer tls(dir_.path(), HttpServer::Art::Ordner, true);
    OpenLigaDBAbruf c = abruf_;
    c.Basis = "https://127.0.0.1:" + std::to_string(tls.port());
    // Without the test CA the TLS connection is refused; with CaDatei set to the server's CA file
    // it succeeds.
    EXPECT_EQ(
        fehler_von(c).rfind("Die verschlüsselte Verbindung zu OpenLigaDB unter " + c.Basis, 0), 0u)
        << fehler_von(c);
    c.CaDatei = tls.ca_file();
    EXPECT_EQ(LadeOpenLigaDB(c).Spiele.size(), 306u);
}

TEST(OpenLigaDBAddress, LeagueAndSeasonOfTheRoundBeforeTheSettings) {
    TEinstellungen e;
    e.OpenLigaDBURL = "http://127.0.0.1:9/";
    e.ProxyIP = "proxy.local";
    e.Port = 3128;
    test::RundeBauer b;
    // With nothing remembered in the round and no league or season in the settings, bl1 and the
    // current season are used. The address and proxy come from the settings.
    OpenLigaDBAbruf a = OpenLigaDBAbrufFuer(b.runde(), e);
    EXPECT_EQ(a.Liga, "bl1");
    EXPECT_EQ(a.Saison, AktuelleSaison());
    EXPECT_EQ(a.Basis, "http://127.0.0.1:9/");
    EXPECT_EQ(a.Proxy, "proxy.local");
    EXPECT_EQ(a.ProxyPort, 3128);
    EXPECT_FALSE(VonOpenLigaDB(b.runde()));
    e.OpenLigaDBLiga = "bl2";
    e.OpenLigaDBSaison = 2019;
    a = OpenLigaDBAbrufFuer(b.runde(), e);
    EXPECT_EQ(a.Liga, "bl2");
    EXPECT_EQ(a.Saison, 2019);
    Rundenzusatz z;
    z.setze("OpenLigaDB.Liga", "bl3");
    z.setze("OpenLigaDB.Saison", "2024");
    // League and season remembered in the round's extras win over the settings, and they make the
    // round count as one from OpenLigaDB.
    z.speichere_in(b.runde());
    a = OpenLigaDBAbrufFuer(b.runde(), e);
    EXPECT_EQ(a.Liga, "bl3");
    EXPECT_EQ(a.Saison, 2024);
    EXPECT_TRUE(VonOpenLigaDB(b.runde()));
}

TEST(OpenLigaDBAddress, IsCheckedBeforeAnythingIsFetched) {
    const struct {
        const char *basis, *liga;
        int saison;
        const char* ergebnis;  // the address, or the message
    } faelle[] = {
        {"https://api.openligadb.de", "bl1", 2025,
         "https://api.openligadb.de/getmatchdata/bl1/2025"},
        {" HTTP://host:8080// ", "bl2", 1999, "HTTP://host:8080/getmatchdata/bl2/1999"},
        {"ftp://host", "bl1", 2025,
         "Die Adresse von OpenLigaDB muss mit http:// oder https:// beginnen."},
        {"https://host/a b", "bl1", 2025,
         "Die Adresse von OpenLigaDB enthält Leerzeichen oder Sonderzeichen."},
        {"https://host", "", 2025, "Bitte geben Sie das Kürzel der Liga an (z.B. bl1)."},
        {"https://host", "bl1/../x", 2025,
         "Das Kürzel der Liga darf nur Buchstaben, Ziffern, _ und - enthalten."},
        {"https://host", "bl1", 25, "Die Saison ist das Jahr, in dem sie beginnt (z.B. 2025)."},
    };
    for (const auto& f : faelle) {
        OpenLigaDBAbruf a;
        a.Basis = f.basis;
        a.Liga = f.liga;
        a.Saison = f.saison;
        std::string ergebnis;
        try {
            // Builds the base address with getmatchdata, league and season appended, after
            // trimming blanks and trailing slashes; the scheme keeps its letter case. It throws
            // Fehler for a wrong scheme, a blank in the address, an empty league, a league with
            // characters other than letters, digits, _ and -, and a season such as 25 that is no
            // year.
            ergebnis = OpenLigaDBAdresse(a);
        } catch (const Fehler& e) {
            ergebnis = u(e.what());
        }
        EXPECT_EQ(ergebnis, f.ergebnis) << f.basis << " " << f.liga;
    }
    // The season is named by the year it begins: up to June it is the previous year, from July on
    // the current one.
    EXPECT_EQ(AktuelleSaison(2025, 6), 2024);
    EXPECT_EQ(AktuelleSaison(2025, 7), 2025);
}

}  // namespace
}  // namespace kw
