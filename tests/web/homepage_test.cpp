// The homepage generator over the window's grids: which files a run writes
// in both structures, that every link of the site finds its file, the pages'
// lines where organisers and participants see them, and that no name of a
// team or tipper can make the run write outside its folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "support/link_checker.h"
#include "support/plain_painter.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "web/homepage.h"
#include "web/homepage_frames.h"
#include "web/overview_grids.h"
#include "web/png_file.h"
#include "web/safe_file_name.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::anzahl;
using test::enthaelt;
using test::flaeche;
using test::read_file;
using test::RundeBauer;
using test::TempDir;

// The core paints nothing: a picture of the drawing's size in its background
// stands for the chart.
class Aufzeichnung : public ExportDialoge {
  public:
    // Stored as UTF-8, so the tests can compare messages with UTF-8 literals.
    void meldung(const std::string& text) override { meldungen.push_back(cp1252_to_utf8(text)); }
    // An empty result stands for a cancelled save dialog.
    std::string speichern_unter(const std::string&) override { return {}; }
    // Records each file the run opens; the tests expect the start page to be the last one.
    void oeffnen(const fs::path& datei) override { geoeffnet.push_back(datei); }
    void formulareinstellungen() override { ++einstellungen; }

    std::vector<std::string> meldungen;
    std::vector<fs::path> geoeffnet;
    int einstellungen = 0;
};

// Every file below `wurzel`, relative and sorted.
std::set<std::string> dateien_unter(const fs::path& wurzel) {
    // Paths are relative with forward slashes, so they compare directly with
    // "spieltag/Spieltag1.html"-style names.
    std::set<std::string> d;
    for (const auto& x : fs::recursive_directory_iterator(wurzel))
        if (x.is_regular_file()) d.insert(fs::relative(x.path(), wurzel).generic_string());
    return d;
}

// Sets all thirteen page flags listed here; alles_aus below clears the same thirteen.
void alles_an(TEinstellungen& e) {
    e.StartPage = e.Registration = e.Tipper = e.TipSubmit = e.FormInfo = e.TipTableForm =
        e.CurrentDay = e.Summary = e.TipTable = e.Season = e.TipperTable = e.LeagueTable =
            e.Impressum = true;
}

void alles_aus(TEinstellungen& e) {
    e.StartPage = e.Registration = e.Tipper = e.TipSubmit = e.FormInfo = e.TipTableForm =
        e.CurrentDay = e.Summary = e.TipTable = e.Season = e.TipperTable = e.LeagueTable =
            e.Impressum = false;
}

// Four teams over six matchdays with two alternating pairings, kick-off dates and results for
// matchdays 1 and 2, and two tippers, one with an & in the name to test escaping. Current matchday
// is 2.
class Homepage : public ::testing::Test {
  protected:
    RundeBauer b;
    TempDir dir;
    TEinstellungen e;
    Aufzeichnung dlg;
    // A subfolder of the temporary folder, so a test can check that nothing was written beside it.
    fs::path site = dir.path() / "site";

    Homepage() {
        b.teams({"1. FC Nordstadt", "Suedhafen", "Ostheim", "Westdorf"});
        for (int d = 1; d <= 6; ++d)
            b.spieltag(d, d % 2 ? "1. FC Nordstadt-Suedhafen, Ostheim-Westdorf"
                                : "Suedhafen-Ostheim, Westdorf-1. FC Nordstadt");
        b.termin(1, 1, "12.08.06", "15:30").termin(1, 2, "13.08.06", "17:30");
        b.termin(2, 1, "19.08.06", "15:30").termin(2, 2, "19.08.06", "18:30");
        b.ergebnis(1, 1, 2, 1).ergebnis(1, 2, 0, 0).ergebnis(2, 1, 1, 3).ergebnis(2, 2, 2, 2);
        b.tipper("Hans", "h@example.org", "geheim").tipper("Grete & Co", "g@example.org");
        b.tipps("Hans", 1, "2:1 1:1").tipps("Grete & Co", 1, "0:1 0:0");
        b.tipps("Hans", 2, "1:3 0:0").tipps("Grete & Co", 2, "2:2 2:2");
        // With six matchdays, the second half starts after matchday 3; the frame test shows the
        // first-half table-tip page following matchday 3.
        b->Rueckrundenversatz = 3;
        b.bereich(1, 6);
        b->AktuellerSpieltag = 2;
        e.HTMLEmail = "tipps@example.org";
        e.CGIThanksURL = "https://tipps.example.org/danke.html";
        e.MobilePages = false;  // as before the phone additions (tested on their own)
    }

    // Sets a table-tip points rule so the table-tip pages are written. halbrunden picks one set of
    // pages or separate ones per half of the season.
    void tabellentipps(bool halbrunden) {
        b->Regeln.TippMeisterPunkte[0][1] = 5;
        b->Regeln.MeisterHalbrunden() = halbrunden ? 1 : 0;
    }

    HomepageAuswahl auswahl(int aktuell, int von, int bis, int form_von, int form_bis) const {
        HomepageAuswahl a;
        a.Ordner = site;
        a.Aktuell = aktuell;
        a.AuswertungVon = von;
        a.AuswertungBis = bis;
        a.FormVon = form_von;
        a.FormBis = form_bis;
        a.Verwalter = "Otto Organisator";
        return a;
    }

    // Evaluates the round before every run and builds a fresh FensterUebersichten from e, so
    // settings changed between calls reach the grids.
    HomepageErgebnis erzeuge(const HomepageAuswahl& a) {
        Auswerten(b.runde());
        FensterUebersichten quelle(e);
        return ErzeugeHomepage(b.runde(), e, a, quelle, dlg, flaeche);
    }
    // The same choice HomepageAuswahlStart proposes for this round: current 2, evaluation 1 to 2,
    // forms 3 to 6.
    HomepageErgebnis erzeuge() { return erzeuge(auswahl(2, 1, 2, 3, 6)); }

    std::string seite(const std::string& rel) const { return read_file(site / rel); }
};

TEST_F(Homepage, EveryStructureWritesALinkCleanSite) {
    struct Fall {
        int layout;
        bool halbrunden;
        bool stylesheet;
        std::vector<std::string> erwartet;
    };
    // File names come from the sanitised names: "1. FC Nordstadt" becomes 1FCNordstadt, and "Grete
    // & Co" becomes Grete&Co.
    const std::vector<std::string> gemeinsam = {"index.html",
                                                "liga.html",
                                                "impressum.html",
                                                "ueberblick.html",
                                                "anmeldung.html",
                                                "auswertungen.html",
                                                "abgabe.html",
                                                "tippertabelle.html",
                                                "tipper.html",
                                                "danke.html",
                                                "bilder/logo.png",
                                                "fotos/kein_foto_vorhanden.png",
                                                "spieltag/Spieltag1.html",
                                                "spieltag/Spieltag2.html",
                                                "formular/Formular3.html",
                                                "formular/Formular6.html",
                                                "stats/1FCNordstadt.html",
                                                "stats/1FCNordstadt.png",
                                                "stats/Grete&Co.html",
                                                "stats/Grete&Co.png",
                                                "spielplan.ics"};
    // A style sheet adds kugelwerkbl.css, the frame structure adds its four frame pages, and
    // halves split the table-tip pages; their names differ between the two structures.
    const std::vector<Fall> faelle = {
        {TEinstellungen::BlockElemente,
         false,
         false,
         {"spieltag/tabellentippauswertung.html", "formular/tabellentippformular.html"}},
        {TEinstellungen::BlockElemente,
         true,
         true,
         {"kugelwerkbl.css", "spieltag/tabellentippauswertung.html",
          "spieltag/tabellentippauswertungrueckrunde.html", "formular/tabellentippformular.html",
          "formular/tabellentippformularrueckrunde.html"}},
        {TEinstellungen::Rahmen,
         false,
         true,
         {"kugelwerkbl.css", "navigation.html", "oben.html", "logo.html", "begruessung.html",
          "spieltag/tabellentippauswertung.html", "formular/tabellentippformular.html"}},
        {TEinstellungen::Rahmen,
         true,
         false,
         {"navigation.html", "oben.html", "logo.html", "begruessung.html",
          "spieltag/tabellentippauswertunghinrunde.html",
          "formular/tabellentippformularhinrunde.html"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "layout " << f.layout << ", halves " << f.halbrunden);
        // Each case starts from an empty site and a clean message list, so files or messages from
        // the previous case cannot make it pass.
        fs::remove_all(site);
        dlg.meldungen.clear();
        tabellentipps(f.halbrunden);
        alles_an(e);
        e.LayoutInt = f.layout;
        e.StyleSheet = f.stylesheet;
        // The forms of matchday 1 show the first half's table-tip form.
        const HomepageErgebnis r = erzeuge(auswahl(2, 1, 2, 1, 6));
        EXPECT_EQ(dlg.meldungen, std::vector<std::string>{});
        EXPECT_EQ(r.Fehler, 0);
        const auto dateien = dateien_unter(site);
        for (const auto& liste : {gemeinsam, f.erwartet})
            for (const std::string& d : liste) EXPECT_TRUE(dateien.contains(d)) << d;
        for (const fs::path& p : r.Dateien) EXPECT_TRUE(fs::is_regular_file(p)) << p;
        // The site never gets a stats page under this name; the file-name test shows it taken by a
        // team only with a _2 suffix.
        EXPECT_FALSE(dateien.contains("stats/Tipp-Gemeinschaft.html"));
        // tote_links lists every link whose target file is missing, so an empty list means every
        // link resolves.
        EXPECT_EQ(test::tote_links(site), std::vector<std::string>{});
        ASSERT_FALSE(dlg.geoeffnet.empty());
        EXPECT_EQ(dlg.geoeffnet.back(), site / "index.html");
        // The block structure frames its pages; the frame structure never does.
        const bool block = f.layout == TEinstellungen::BlockElemente;
        EXPECT_EQ(enthaelt(seite("liga.html"), "<div id=\"title\">"), block);
        EXPECT_EQ(enthaelt(seite("spieltag/Spieltag1.html"), "src=\"../bilder/logo.png\""), block);
        EXPECT_EQ(enthaelt(seite("index.html"), "<frameset"), !block);
    }
}

// With every page flag off and CGI on, only the start page, the confirmation page, the pictures
// and the calendar are written, yet all five folders are still created.
TEST_F(Homepage, AStartPageAloneStillMakesTheFoldersAndPictures) {
    alles_aus(e);
    e.CGI = true;
    erzeuge();
    EXPECT_EQ(dlg.meldungen, std::vector<std::string>{});
    EXPECT_EQ(dateien_unter(site),
              (std::set<std::string>{"index.html", "danke.html", "bilder/logo.png",
                                     "fotos/kein_foto_vorhanden.png", "spielplan.ics"}));
    for (const char* u : {"bilder", "formular", "spieltag", "stats", "fotos"})
        EXPECT_TRUE(fs::is_directory(site / u)) << u;
    const std::string start = seite("index.html");
    EXPECT_TRUE(enthaelt(start, "<a href=\"spielplan.ics\">"));
    EXPECT_TRUE(enthaelt(start, "Zuletzt aktualisiert am "));
    // No menu entry leads to a page that was not written.
    EXPECT_FALSE(enthaelt(start, "anmeldung.html"));
    EXPECT_EQ(test::tote_links(site), std::vector<std::string>{});
}

// Without tippers the run stops with this message before it creates the site folder.
TEST_F(Homepage, ARoundWithoutTippersWritesNothing) {
    RundeBauer leer;
    leer.teams({"A", "B"});
    FensterUebersichten quelle(e);
    ErzeugeHomepage(leer.runde(), e, auswahl(1, 1, 1, 1, 1), quelle, dlg, flaeche);
    EXPECT_EQ(dlg.meldungen, std::vector<std::string>{"Zur Erzeugung einer Tipp-Homepage wird "
                                                      "mind. ein Team und mind. ein Tipper "
                                                      "benötigt!"});
    EXPECT_FALSE(fs::exists(site));
}

TEST_F(Homepage, TablesLinkEveryTeamAndTipperToItsStatistics) {
    erzeuge();
    const std::string liga = seite("liga.html");
    // The link target uses the sanitised file name, while the link text is the escaped display
    // name.
    EXPECT_TRUE(enthaelt(liga, "<a href=\"stats/1FCNordstadt.html\">1. FC Nordstadt</a>"));
    const std::string tipper = seite("tippertabelle.html");
    EXPECT_TRUE(enthaelt(tipper, "<a href=\"stats/Grete&amp;Co.html\">Grete &amp; Co</a>"));
    EXPECT_TRUE(enthaelt(tipper, "Tippertabelle vom 2. Spieltag"));
    // Each statistics page carries its chart in the size the page states.
    const std::string team = seite("stats/1FCNordstadt.html");
    // The height and width attributes must match the chart the page refers to.
    EXPECT_TRUE(enthaelt(team, "<img SRC=\"1FCNordstadt.png\" height=175 width=336>"));
    EXPECT_TRUE(enthaelt(team, "<h1>Statistik: 1. FC Nordstadt Ergebnish&auml;ufigkeit</h1>"));
    const Bild kurve = LiesPng(site / "stats" / "Hans.png");
    // The flaeche painter writes a picture the size of the drawing, so these dimensions give the
    // size of a tipper chart.
    EXPECT_EQ(kurve.width, 370);
    EXPECT_EQ(kurve.height, 200);
    EXPECT_TRUE(enthaelt(seite("stats/Hans.html"),
                         "<h1>Statistik: Sortierung nach Punktelieferanten f&uuml;r Hans</h1>"));
}

TEST_F(Homepage, GalleryShowsPhotosRanksAndWonMatchdays) {
    fs::create_directories(site / "fotos");
    // A photo stored under the tipper's name before the run; the gallery is expected to use it
    // instead of the default picture.
    test::write_file(site / "fotos" / "Hans.jpg", "\xFF\xD8\xFF");
    erzeuge();
    const std::string g = seite("tipper.html");
    EXPECT_TRUE(enthaelt(g,
                         "<img src=\"fotos/Hans.jpg\" alt=\"Bild von Hans\" width=\"150\" "
                         "height=\"200\"><br>"));
    EXPECT_TRUE(enthaelt(g,
                         "<img src=\"fotos/kein_foto_vorhanden.png\" alt=\"Bild von Grete "
                         "&amp; Co\""));
    EXPECT_TRUE(enthaelt(g, "<a href=\"mailto:h@example.org\">Hans</a><br>"));
    EXPECT_TRUE(enthaelt(g, "<a href=\"stats/Hans.html\"><img src=\"stats/Hans.png\""));
    EXPECT_TRUE(enthaelt(g, "<font size=\"-2\">Tabellenposition: "));

    // With NoEMailExport on, the gallery shows the plain name without a mailto link.
    e.NoEMailExport = true;
    erzeuge();
    EXPECT_FALSE(enthaelt(seite("tipper.html"), "mailto:"));
    EXPECT_TRUE(enthaelt(seite("tipper.html"), "\nHans<br>\n"));
}

TEST_F(Homepage, WonMatchdaysAreListedAsTheGalleryWritesThem) {
    RundeBauer r;
    r.teams({"A", "B"});
    for (int d = 1; d <= 12; ++d) r.spieltag(d, "A-B 1:0");
    r.tipper("T");
    TTipper& t = r.tipper_named("T");
    const auto siege = [&](std::initializer_list<int> tage) {
        // Every matchday starts as second place with points; only the listed days are then set to
        // first place. The arrays are indexed by matchday number.
        t.TagesPlatz.fill(2);
        t.Punkte.fill(3);
        for (int d : tage) t.TagesPlatz[static_cast<std::size_t>(d)] = 1;
        return Siegertage(r.runde(), t);
    };
    EXPECT_EQ(siege({3, 12}), "3. und 12.");
    EXPECT_EQ(siege({5}), "5.");
    EXPECT_EQ(siege({3, 7, 12}), "3., 7. und 12.");
    EXPECT_EQ(siege({}), "");
    // First place without points is no win.
    t.TagesPlatz.fill(1);
    t.Punkte.fill(0);
    EXPECT_EQ(Siegertage(r.runde(), t), "");
}

TEST_F(Homepage, MatchdayDatesAndEvaluationRange) {
    // The first and last kick-off dates as day.month; a single date when all matches fall on one
    // day; empty when the matchday has no dates.
    EXPECT_EQ(SpieltagDaten(b.runde(), 1), "12.08.-13.08.");
    EXPECT_EQ(SpieltagDaten(b.runde(), 2), "19.08.");
    EXPECT_EQ(SpieltagDaten(b.runde(), 3), "");

    // The dialog proposes the matchdays after the last played one for the forms.
    const HomepageAuswahl start = HomepageAuswahlStart(b.runde());
    EXPECT_EQ(start.Aktuell, 2);
    EXPECT_EQ(start.AuswertungVon, 1);
    EXPECT_EQ(start.AuswertungBis, 2);
    EXPECT_EQ(start.FormVon, 3);
    EXPECT_EQ(start.FormBis, 6);

    struct Fall {
        int von, bis, aktuell;
        std::vector<int> tage;
    };
    // A reversed range yields descending days; 0 to 0 falls back to the current matchday; a
    // current matchday beyond the range extends it, so 1 to 3 with current 5 gives 1 to 5.
    for (const Fall& f : std::vector<Fall>{{1, 3, 5, {1, 2, 3, 4, 5}},
                                           {5, 3, 4, {5, 4, 3}},
                                           {0, 0, 1, {1}},
                                           {2, 6, 4, {2, 3, 4, 5, 6}}})
        EXPECT_EQ(Auswertungstage(f.von, f.bis, f.aktuell), f.tage) << f.von << ".." << f.bis;

    // From 3 down to 1, so the evaluation list starts with matchday 3.
    erzeuge(auswahl(2, 3, 1, 3, 6));
    const std::string liste = seite("auswertungen.html");
    EXPECT_LT(liste.find("Spieltag3.html"), liste.find("Spieltag1.html"));
    EXPECT_TRUE(enthaelt(liste,
                         "<a href=spieltag/Spieltag1.html>1. Spieltag</a> "
                         "(12.08.-13.08.)<br>"));
    // Matchday 3 has no kick-off dates, so the parentheses stay empty.
    EXPECT_TRUE(
        enthaelt(seite("abgabe.html"), "<a href=formular/Formular3.html>3. Spieltag</a> ()"));
}

TEST_F(Homepage, SeasonOverviewIsSplitAtTheSeventeenthMatchday) {
    RundeBauer r;
    r.teams({"A", "B", "C", "D"});
    for (int d = 1; d <= 34; ++d) r.spieltag(d, d % 2 ? "A-B 1:0, C-D 2:2" : "B-C 0:1, D-A 3:1");
    r.tipper("T");
    for (int d = 1; d <= 34; ++d) r.tipps("T", d, "1:0 1:1");
    r.bereich(1, 34);
    alles_aus(e);
    e.Season = true;
    const auto tabellen = [&](int aktuell, int bis) {
        fs::remove_all(site);
        Auswerten(r.runde());
        FensterUebersichten quelle(e);
        ErzeugeHomepage(r.runde(), e, auswahl(aktuell, 1, bis, 1, 1), quelle, dlg, flaeche);
        const std::string s = seite("ueberblick.html");
        EXPECT_TRUE(enthaelt(s, "Saison&uuml;berblick"));
        return anzahl(s, "<table");
    };
    // Current 30 yields one more table on the overview page than current 12.
    const auto zwei = tabellen(30, 30);
    const auto eine = tabellen(12, 12);
    EXPECT_EQ(zwei, eine + 1);
    // The standings range is the same afterwards.
    EXPECT_EQ(r->TipperVon, 1);
    EXPECT_EQ(r->TipperBis, 34);
}

TEST_F(Homepage, CurrentMatchdayIsTheChosenOneAfterTheRun) {
    b->AktuellerSpieltag = 5;
    erzeuge(auswahl(2, 1, 2, 3, 6));
    // The run leaves the chosen current matchday in the round.
    EXPECT_EQ(b->AktuellerSpieltag, 2);
    // The menu's current matchday has its page even outside the evaluation range.
    e.Summary = false;
    fs::remove_all(site);
    // Matchday 4 lies outside the evaluation range 1 to 2 and Summary is off, yet its page is
    // written because the menu links it.
    erzeuge(auswahl(4, 1, 2, 3, 6));
    EXPECT_TRUE(fs::is_regular_file(site / "spieltag" / "Spieltag4.html"));
    EXPECT_EQ(test::tote_links(site), std::vector<std::string>{});
}

TEST_F(Homepage, AWriteProtectedLegalNoticeStaysTheOrganisers) {
    fs::create_directories(site);
    const fs::path impressum = site / "impressum.html";
    test::write_file(impressum, "<p>Mein Impressum</p>");
    // Read-only: the run must keep this file without writing it and without a message.
    fs::permissions(impressum,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    erzeuge();
    EXPECT_EQ(read_file(impressum), "<p>Mein Impressum</p>");
    EXPECT_EQ(dlg.meldungen, std::vector<std::string>{});
    // Write permission is given back so the file can be removed below and the temporary folder
    // cleaned up.
    fs::permissions(impressum, fs::perms::owner_write, fs::perm_options::add);

    fs::remove(impressum);
    // With the file gone, the run writes its own legal notice from Verwalter and HTMLEmail.
    erzeuge();
    const std::string neu = seite("impressum.html");
    EXPECT_TRUE(enthaelt(neu, "<p>Otto Organisator<br>"));
    EXPECT_TRUE(
        enthaelt(neu, "E-Mail: <a href=\"mailto:tipps@example.org\">tipps@example.org</a>"));
}

TEST_F(Homepage, FilesThatCannotBeWrittenAreReportedAndTheRunGoesOn) {
    // Files where the run wants its folders.
    fs::create_directories(site);
    // Plain files where the run wants its folders, so every write into those folders fails.
    test::write_file(site / "spieltag", "");
    test::write_file(site / "bilder", "");
    erzeuge();
    const auto gemeldet = [&](const std::string& teil) {
        return std::any_of(dlg.meldungen.begin(), dlg.meldungen.end(),
                           [&](const std::string& m) { return enthaelt(m, teil); });
    };
    // Pages and pictures report failures with different texts; both carry the full path.
    EXPECT_TRUE(gemeldet("Kann Datei " + (site / "spieltag" / "Spieltag1.html").string() +
                         " nicht erzeugen!"));
    EXPECT_TRUE(gemeldet("Konnte folgende Datei nicht speichern:\r" +
                         (site / "bilder" / "logo.png").string()));
    // Everything else is there.
    EXPECT_TRUE(fs::is_regular_file(site / "tipper.html"));
    EXPECT_TRUE(fs::is_regular_file(site / "stats" / "Hans.png"));
    EXPECT_TRUE(fs::is_regular_file(site / "formular" / "Formular6.html"));
}

// The confirmation page takes its name from the address the form script
// sends to; a name of one of the site's own pages (the start page above all)
// or one that is no file name makes it "okay.html" instead, and says so.
TEST_F(Homepage, TheConfirmationPageNeverReplacesAPageOfTheSite) {
    // With CGI on, the run writes a confirmation page named after the last part of CGIThanksURL.
    e.CGI = true;
    struct Fall {
        const char* url;
        const char* name;
        const char* grund;
    } faelle[] = {
        {"https://tipps.example.org/index.html", "index.html",
         "ist schon der Name einer Seite der Homepage"},
        {"https://tipps.example.org/Liga.HTML", "Liga.HTML",
         "ist schon der Name einer Seite der Homepage"},
        {"https://tipps.example.org/stats", "stats", "ist schon der Name einer Seite der Homepage"},
        {"https://tipps.example.org/CON", "CON", "taugt nicht als Dateiname"},
        {"https://tipps.example.org/a>b", "a>b", "taugt nicht als Dateiname"},
    };
    // Both structures must fall back to okay.html in the same way.
    for (const int layout : {TEinstellungen::BlockElemente, TEinstellungen::Rahmen}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.url);
            fs::remove_all(site);
            dlg.meldungen.clear();
            e.LayoutInt = layout;
            e.CGIThanksURL = f.url;
            erzeuge();
            EXPECT_FALSE(enthaelt(seite("index.html"), "Ihre Daten wurden"));
            EXPECT_TRUE(enthaelt(seite("okay.html"), "Ihre Daten wurden &uuml;bermittelt"));
            EXPECT_TRUE(fs::is_directory(site / "stats"));
            // The rejected names never appear as files in the site.
            EXPECT_FALSE(fs::exists(site / "a>b"));
            EXPECT_FALSE(fs::exists(site / "CON"));
            EXPECT_EQ(dlg.meldungen,
                      std::vector<std::string>{
                          std::string("Die Bestätigungsseite wurde als \"okay.html\" gespeichert: "
                                      "\"") +
                          f.name + "\" aus der URL zur Bestätigungsseite " + f.grund +
                          ". Passen Sie die URL in den HTML-Formulareinstellungen an."});
        }
    }
    // A name of its own stays, without a word.
    fs::remove_all(site);
    dlg.meldungen.clear();
    e.LayoutInt = TEinstellungen::BlockElemente;
    // The query string is dropped, so the page is saved as danke.html and no message is sent.
    e.CGIThanksURL = "https://tipps.example.org/danke.html?runde=2";
    erzeuge();
    EXPECT_TRUE(enthaelt(seite("danke.html"), "Ihre Daten wurden &uuml;bermittelt"));
    EXPECT_EQ(dlg.meldungen, std::vector<std::string>{});
}

TEST_F(Homepage, NamesCannotLeadOutOfTheFolder) {
    // Names with relative paths, backslashes, an absolute path and a device name; the team ".." is
    // the fifth team.
    b.tipper("../evil").tipper("..\\..\\boese").tipper("/etc/passwd").tipper("CON");
    b.team("..");
    alles_an(e);
    fs::create_directories(site);
    erzeuge();
    // Nothing beside the site, nothing outside its folders.
    std::set<std::string> neben;
    for (const auto& x : fs::directory_iterator(dir.path()))
        neben.insert(x.path().filename().string());
    EXPECT_EQ(neben, std::set<std::string>{"site"});
    const auto dateien = dateien_unter(site);
    for (const std::string& d : dateien) EXPECT_EQ(d.find(".."), std::string::npos) << d;
    // Separators become "_", CON gets a "_" suffix, and the team that sanitises to nothing falls
    // back to Team5, after its position.
    for (const char* d : {"stats/_evil.html", "stats/__boese.html", "stats/_etc_passwd.html",
                          "stats/CON_.html", "stats/Team5.html"})
        EXPECT_TRUE(dateien.contains(d)) << d;
    EXPECT_EQ(test::tote_links(site), std::vector<std::string>{});
}

TEST(SichererDateiname, KeepsHarmlessKeysAndReplacesTheRest) {
    struct Fall {
        const char* name;
        const char* stamm;
    };
    for (const Fall& f : std::vector<Fall>{
             {"1. FC Nordstadt", "1FCNordstadt"},
             {"Müller-Lüdenscheidt", "Mueller-Luedenscheidt"},
             {"../evil", "_evil"},
             {"..", "Ersatz"},
             {"", "Ersatz"},
             {"a/b\\c", "a_b_c"},
             {"<script>?*|\"", "_script_____"},
             {"CON", "CON_"},
             {"lpt1", "lpt1_"},
             {"LPT", "LPT"},
             {"José", "Jose"},
         })
        EXPECT_EQ(SichererDateiname(W(f.name), "Ersatz"), f.stamm) << f.name;
    // A long name is cut to 100 characters.
    EXPECT_EQ(SichererDateiname(std::string(300, 'x'), "E").size(), 100u);
}

TEST(SichererDateiname, EveryPageOfARoundHasItsOwnFile) {
    RundeBauer b;
    b.teams({"Hans", "Tipp-Gemeinschaft"});
    b.tipper("hans").tipper("Hans.").tipper("");
    const Statistikdateien s = StatistikDateinamen(b.runde());
    // Tipp-Gemeinschaft gets _2 although no other team shares it, so that stem already counts as
    // taken.
    EXPECT_EQ(s.Teams, (std::vector<std::string>{"Hans", "Tipp-Gemeinschaft_2"}));
    // Names that clash, ignoring case and after sanitising, get numbered suffixes: hans clashes
    // with the team Hans, and "Hans." sanitises to Hans. The empty name falls back to Tipper3.
    EXPECT_EQ(s.Tipper, (std::vector<std::string>{"hans_2", "Hans_3", "Tipper3"}));
}

// ---- The frame structure's pages ----

TEST(Rahmen, NavigationHoldsOneRowPerChosenEntry) {
    TEinstellungen e;
    e.MobilePages = false;  // as before the phone additions (tested on their own)
    alles_aus(e);
    e.LeagueTable = e.Impressum = true;
    // The argument 7 is the current matchday, used for the matchday link.
    auto z = Navigationszeilen(e, 7);
    std::string text;
    for (const auto& s : z) text += s + "\n";
    // Two chosen entries give exactly two table rows.
    EXPECT_EQ(anzahl(text, "<tr>"), 2u);
    EXPECT_EQ(anzahl(text, "</tr>"), 2u);
    EXPECT_TRUE(text.ends_with("  </tbody>\n</table>\n<br>\n<br>\n"));
    EXPECT_TRUE(enthaelt(text, " href=\"liga.html\" target=\"mainFrame\">Liga</a><br>"));
    // With only Liga and the legal notice chosen, the main frame opens on the league table.
    EXPECT_EQ(ErsteHauptseite(e, 7), "liga.html");

    e.CurrentDay = e.Summary = true;
    z = Navigationszeilen(e, 7);
    // Each attribute stands on a line of its own, so whole lines can be compared.
    EXPECT_NE(std::find(z.begin(), z.end(), "href=\"spieltag/Spieltag7.html\""), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), " href=\"auswertungen.html\""), z.end());
    // Once CurrentDay is on, the current matchday's page comes before Liga as the first main page.
    EXPECT_EQ(ErsteHauptseite(e, 7), "spieltag/Spieltag7.html");

    alles_aus(e);
    EXPECT_EQ(ErsteHauptseite(e, 7), "");
    z = Navigationszeilen(e, 7);
    EXPECT_EQ(std::count(z.begin(), z.end(), "    <tr>"), 0);
    const auto f = Framesetzeilen(e, 7);
    // With nothing chosen, the main frame's src stays empty.
    EXPECT_NE(std::find(f.begin(), f.end(), "<frame name=\"mainFrame\" src=\"\">"), f.end());
}

TEST(Rahmen, JumpListsPlaceTheTableTipsBesideTheirMatchdays) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"});
    for (int d = 1; d <= 6; ++d) b.spieltag(d, "A-B, C-D");
    b->Rueckrundenversatz = 3;
    TEinstellungen e;
    e.TipTable = e.TipTableForm = e.TipSubmit = true;
    const auto optionen = [](const std::vector<std::string>& z) {
        std::vector<std::string> o;
        for (const std::string& s : z)
            if (s.starts_with("<option value=")) o.push_back(s.substr(15, s.find('"', 15) - 15));
        return o;
    };
    // Without halves, going down: the table tip stands first.
    EXPECT_EQ(
        optionen(AuswertungsSprungliste(b.runde(), e, {5, 4, 3})),
        (std::vector<std::string>{"spieltag/tabellentippauswertung.html", "spieltag/Spieltag5.html",
                                  "spieltag/Spieltag4.html", "spieltag/Spieltag3.html"}));
    EXPECT_EQ(optionen(AbgabeSprungliste(b.runde(), e, 2, 3)),
              (std::vector<std::string>{"formular/tabellentippformular.html",
                                        "formular/Formular2.html", "formular/Formular3.html"}));
    b->Regeln.MeisterHalbrunden() = 1;
    EXPECT_EQ(optionen(AuswertungsSprungliste(b.runde(), e, {2, 3, 4})),
              (std::vector<std::string>{"spieltag/Spieltag2.html", "spieltag/Spieltag3.html",
                                        "spieltag/tabellentippauswertunghinrunde.html",
                                        "spieltag/Spieltag4.html",
                                        "spieltag/tabellentippauswertungrueckrunde.html"}));
    EXPECT_EQ(optionen(AbgabeSprungliste(b.runde(), e, 1, 5)),
              (std::vector<std::string>{"formular/tabellentippformularhinrunde.html",
                                        "formular/Formular1.html", "formular/Formular2.html",
                                        "formular/Formular3.html",
                                        "formular/tabellentippformularrueckrunde.html",
                                        "formular/Formular4.html", "formular/Formular5.html"}));
}

}  // namespace
}  // namespace kw
