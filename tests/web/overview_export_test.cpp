// The export run over the window's grids: which pages it offers under which
// names, what they hold, and how it reacts to cancelled dialogs, missing
// settings and pages that cannot be created.
#include <gtest/gtest.h>

#include <filesystem>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "web/overview_export.h"
#include "web/overview_grids.h"

namespace kw {
namespace {

using test::anzahl;

namespace fs = std::filesystem;
using test::read_file;
using test::RundeBauer;
using test::TempDir;

// Records every call the export makes on its dialogs so the tests can compare offered names,
// messages, opened files and settings requests afterwards. Save requests are answered with a path
// inside the given folder, except for the one name held in abbrechen.
class Aufzeichnung : public ExportDialoge {
  public:
    explicit Aufzeichnung(fs::path ordner) : ordner_(std::move(ordner)) {}
    // Messages are converted from CP1252 to UTF-8, so expectations can be written as UTF-8
    // literals with umlauts.
    void meldung(const std::string& text) override { meldungen.push_back(cp1252_to_utf8(text)); }
    std::string speichern_unter(const std::string& vorschlag) override {
        angeboten.push_back(vorschlag);
        // An empty answer is how the export learns that the save dialog was cancelled; it then
        // skips that page.
        if (vorschlag == abbrechen) return {};
        return (ordner_ / vorschlag).string();
    }
    // Only the file name is kept, so expected lists need not contain the temporary folder.
    void oeffnen(const fs::path& datei) override { geoeffnet.push_back(datei.filename()); }
    // Counts the requests for the form settings dialog; the forms test expects exactly one.
    void formulareinstellungen() override { ++einstellungen; }

    std::vector<std::string> meldungen, angeboten;
    std::vector<fs::path> geoeffnet;
    // Page name whose save dialog is answered as cancelled.
    std::string abbrechen;
    int einstellungen = 0;

  private:
    fs::path ordner_;
};

// Round used by every test: four teams, five matchdays with two matches each, two tippers with
// tips on matchday 1, range 1 to 5, evaluated before any export.
class Export : public ::testing::Test {
  protected:
    RundeBauer b;
    TempDir dir;
    TEinstellungen e;
    Aufzeichnung dlg{dir.path()};

    Export() {
        b.teams({"Nordstadt", "Suedhafen", "Ostheim", "Westdorf"});
        // Odd matchdays get the first pairing and even ones the second, so days 1, 3 and 5 share
        // the same matches.
        for (int d = 1; d <= 5; ++d)
            b.spieltag(d, d % 2 ? "Nordstadt-Suedhafen, Ostheim-Westdorf"
                                : "Suedhafen-Ostheim, Westdorf-Nordstadt");
        b.ergebnis(1, 1, 2, 1).ergebnis(1, 2, 0, 0).ergebnis(2, 1, 1, 3).ergebnis(2, 2, 2, 2);
        b.tipper("Hans", "h@example.org", "geheim").tipper("Grete & Co");
        b.tipps("Hans", 1, "2:1 1:1").tipps("Grete & Co", 1, "0:1 0:0");
        b.bereich(1, 5);
        // The current matchday 3 picks the default overview page "Spieltag3.html" and the league
        // table's title; several tests check that the export leaves it at 3.
        b->AktuellerSpieltag = 3;
        Auswerten(b.runde());
    }
    // A fresh FensterUebersichten is built from e on each call, so settings changed in a test
    // before the call are used. The call returns the files written.
    std::vector<fs::path> exportiere(const ExportAuswahl& a) {
        FensterUebersichten quelle(e);
        return HtmlExport(b.runde(), e, a, quelle, dlg);
    }
    // Starts from the default selection and turns on all six page kinds at once.
    ExportAuswahl alles() {
        ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
        a.Ergebnisse = a.Ligatabelle = a.Tippertabelle = a.Uebersicht = a.Tabellentippauswertung =
            a.Saison = true;
        return a;
    }
};

// With half rounds off the table-tip evaluation is one page, six offers in all; with half rounds
// on it splits into a first-half and a second-half page, seven offers. Both orders are fixed, and
// every offered page must come back as a written file without any message.
TEST_F(Export, OnePagePerOverviewOffersEachPageInTurn) {
    struct Fall {
        bool halbrunden;
        std::vector<std::string> namen;
    } faelle[] = {
        {false,
         {"ergebnisse.html", "liga.html", "tippertabelle.html", "Spieltag3.html",
          "tabellentippauswertung.html", "ueberblick.html"}},
        {true,
         {"ergebnisse.html", "liga.html", "tippertabelle.html", "Spieltag3.html",
          "tabellentippauswertunghinrunde.html", "tabellentippauswertungrueckrunde.html",
          "ueberblick.html"}},
    };
    // Both cases write into the same folder, so the second-half page read after the loop can only
    // come from the second case.
    for (const Fall& f : faelle) {
        b->Regeln.MeisterHalbrunden() = f.halbrunden;
        dlg.angeboten.clear();
        const auto dateien = exportiere(alles());
        EXPECT_EQ(dlg.angeboten, f.namen);
        EXPECT_EQ(dateien.size(), f.namen.size());
        EXPECT_TRUE(dlg.meldungen.empty());
    }
    const std::string liga = read_file(dir / "liga.html");
    EXPECT_NE(liga.find("<h1>Ligatabelle vom 3. Spieltag</h1>"), std::string::npos);
    EXPECT_NE(liga.find("<tr class=\"type0\">"), std::string::npos);
    EXPECT_NE(liga.find("<td>Nordstadt</td>"), std::string::npos);
    const std::string rueck = read_file(dir / "tabellentippauswertungrueckrunde.html");
    EXPECT_NE(rueck.find("<h1>Auswertung des Tabellentipps: R&uuml;ckrunde</h1>"),
              std::string::npos);
    // The tipper's name with "&" is escaped, and the heading has no space after the colon.
    EXPECT_NE(rueck.find("<h2>Tabellentipp:Grete &amp; Co</h2>"), std::string::npos);
    EXPECT_EQ(b->AktuellerSpieltag, 3);
}

// With Einzeln off, matchdays 3 to 5 go onto one page named after the range, with one heading and
// one table per matchday.
TEST_F(Export, CombinedPageHoldsEveryMatchdayUnderItsHeading) {
    ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
    a.Einzeln = false;
    a.UebersichtVon = 3;
    a.UebersichtBis = 5;
    exportiere(a);
    EXPECT_EQ(dlg.angeboten, std::vector<std::string>{"Spieltag3-5.html"});
    const std::string s = read_file(dir / "Spieltag3-5.html");
    for (int d = 3; d <= 5; ++d)
        EXPECT_NE(s.find("<h1>Spieltag&uuml;bersicht: " + std::to_string(d) + ". Spieltag</h1>"),
                  std::string::npos);
    // Three tables for three matchdays, so the combined page adds no table of its own.
    EXPECT_EQ(anzahl(s, "<table"), 3u);
    EXPECT_NE(s.find("Grete &amp; Co"), std::string::npos);
}

// NoAccount drops the account column from both the tipper table and the matchday overview. The
// second pass overwrites the first pass's files before they are read again.
TEST_F(Export, AccountColumnsAreLeftOutOnlyOnThePages) {
    ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
    a.Tippertabelle = true;
    for (bool ohne : {false, true}) {
        e.NoAccount = ohne;
        exportiere(a);
        for (const char* seite : {"tippertabelle.html", "Spieltag3.html"})
            EXPECT_EQ(read_file(dir / seite).find(">Konto<") == std::string::npos, ohne) << seite;
    }
}

TEST_F(Export, RasterOffMakesEveryDataRowPlain) {
    ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
    a.Uebersicht = false;
    a.Ligatabelle = true;
    e.UseRasterColor = false;
    exportiere(a);
    const std::string liga = read_file(dir / "liga.html");
    // One data row per team, four in all. With the raster off none alternates to type2.
    EXPECT_EQ(anzahl(liga, "<tr class=\"type1\">"), 4u);
    EXPECT_EQ(anzahl(liga, "<tr class=\"type2\">"), 0u);
}

// Each pass exports a single matchday. Day 1 has no back link, day 5 has no forward link, and day
// 3 has both, so links follow the range 1 to 5.
TEST_F(Export, NavigationLinksStopAtTheFirstAndTheLastMatchday) {
    ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
    a.Navigation = true;
    struct Fall {
        int tag;
        bool zurueck, weiter;
    } faelle[] = {{1, false, true}, {3, true, true}, {5, true, false}};
    for (const Fall& f : faelle) {
        a.UebersichtVon = a.UebersichtBis = f.tag;
        exportiere(a);
        const std::string s = read_file(dir / ("Spieltag" + std::to_string(f.tag) + ".html"));
        EXPECT_EQ(s.find("<a href=\"Spieltag" + std::to_string(f.tag - 1) +
                         ".html\">Zur&uuml;ck</a>") != std::string::npos,
                  f.zurueck);
        EXPECT_EQ(s.find("<a href=\"Spieltag" + std::to_string(f.tag + 1) + ".html\">Weiter</a>") !=
                      std::string::npos,
                  f.weiter);
    }
}

// The first run cancels only the league page, so five of six pages are written. The second run
// places a non-empty folder at the tipper table's path; that page fails, and the run stops there
// with one message.
TEST_F(Export, CancelledDialogSkipsOnePageAndAFailedPageEndsTheRun) {
    dlg.abbrechen = "liga.html";
    auto dateien = exportiere(alles());
    EXPECT_EQ(dateien.size(), 5u);
    EXPECT_FALSE(fs::exists(dir / "liga.html"));

    // The tipper table written by the first run must go before a folder can take its name.
    fs::remove(dir / "tippertabelle.html");
    fs::create_directory(dir / "tippertabelle.html");  // a folder where the page should go
    fs::create_directory(dir / "tippertabelle.html" / "x");
    dlg.abbrechen.clear();
    dlg.angeboten.clear();
    dateien = exportiere(alles());
    EXPECT_EQ(dlg.angeboten,
              (std::vector<std::string>{"ergebnisse.html", "liga.html", "tippertabelle.html"}));
    ASSERT_EQ(dlg.meldungen.size(), 1u);
    EXPECT_EQ(dlg.meldungen[0],
              "Kann Datei " + (dir / "tippertabelle.html").string() + " nicht erzeugen!");
    // Even a run that ends on a failure leaves the current matchday unchanged.
    EXPECT_EQ(b->AktuellerSpieltag, 3);
}

// The first run has neither address nor table-tip points. The confirmation page's missing address
// gives a message and opens the settings dialog once. The missing points give a second message,
// and the table-tip form page is not offered. Forms for days 2 and 3 and the confirmation page
// follow, and only the last form and the confirmation page are opened.
TEST_F(Export, FormsWarnAboutMissingSettingsAndWriteTheirPages) {
    e.HomepageScript = false;  // a script elsewhere needs the confirmation page's address
    ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
    a.Uebersicht = false;
    a.Formular = true;
    a.FormVon = 2;
    a.FormBis = 3;
    a.Bestaetigung = true;
    a.Statistik = true;
    a.TabellentippFormular = true;
    exportiere(a);
    EXPECT_EQ(dlg.meldungen,
              (std::vector<std::string>{
                  "Sie haben noch keine E-Mail-Adresse und URL der Bestätigungsseite für den "
                  "Formularversand festgelegt!\rBitte tragen Sie dies im folgenden Dialog ein.",
                  "Sie haben noch keine Punkte für den Tabellentipp festgelegt!"}));
    EXPECT_EQ(dlg.einstellungen, 1);
    EXPECT_EQ(dlg.angeboten,
              (std::vector<std::string>{"Formular2.html", "Formular3.html", "okay.html"}));
    EXPECT_EQ(dlg.geoeffnet, (std::vector<fs::path>{"Formular3.html", "okay.html"}));
    // The statistics popups of matchday 3 lie beside its form.
    EXPECT_TRUE(fs::exists(dir / "Nordstadt_Suedhafen.html"));
    EXPECT_NE(read_file(dir / "Nordstadt_Suedhafen.html").find("Tabellenposition"),
              std::string::npos);

    // The second run sets the missing points and address and turns off forms and confirmation. No
    // message appears, and the table-tip form is split into two pages because half rounds are on.
    b->Regeln.TippMeisterPunkte[0][1] = 5;
    b->Regeln.MeisterHalbrunden() = 1;
    e.HTMLEmail = "tipps@example.org";
    e.CGI = false;
    a.Formular = false;
    a.Bestaetigung = false;
    dlg.meldungen.clear();
    dlg.angeboten.clear();
    exportiere(a);
    EXPECT_TRUE(dlg.meldungen.empty());
    EXPECT_EQ(dlg.angeboten, (std::vector<std::string>{"tabellentippformularhinrunde.html",
                                                       "tabellentippformularrueckrunde.html"}));
    EXPECT_NE(read_file(dir / "tabellentippformularhinrunde.html").find("name=\"Tabpos.1;\""),
              std::string::npos);
}

}  // namespace
}  // namespace kw
