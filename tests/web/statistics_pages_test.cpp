// Statistics pages in the HTML export: the pages of all teams or tippers go
// into one picked folder (the "Tipp-Gemeinschaft" first), a single choice is
// offered in the save dialog, and a cancelled picker offers every page.
#include <gtest/gtest.h>

#include <filesystem>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "support/plain_painter.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "web/overview_export.h"
#include "web/overview_grids.h"
#include "web/png_file.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::enthaelt;
using test::flaeche;
using test::read_file;
using test::RundeBauer;
using test::TempDir;

// Same recording as in the overview tests, plus the folder picker. The picker records its title
// and returns gewaehlt, or an empty string for a cancel when gewaehlt is unset.
class Dialoge : public ExportDialoge {
  public:
    explicit Dialoge(fs::path ordner) : ordner_(std::move(ordner)) {}
    void meldung(const std::string& text) override { meldungen.push_back(cp1252_to_utf8(text)); }
    std::string speichern_unter(const std::string& vorschlag) override {
        angeboten.push_back(vorschlag);
        return vorschlag == abbrechen ? std::string() : (ordner_ / vorschlag).string();
    }
    void oeffnen(const fs::path& datei) override { geoeffnet.push_back(datei.filename()); }
    std::string ordner_waehlen(const std::string& titel, const std::string&) override {
        titel_.push_back(cp1252_to_utf8(titel));
        return gewaehlt.empty() ? std::string() : gewaehlt.string();
    }

    std::vector<std::string> meldungen, angeboten, titel_;
    std::vector<fs::path> geoeffnet;
    fs::path gewaehlt;
    std::string abbrechen;

  private:
    fs::path ordner_;
};

// Two teams, two matchdays of which only the first has a result, and two tippers with tips on
// matchday 1. Phone pages are off.
class Statistikexport : public ::testing::Test {
  protected:
    RundeBauer b;
    TempDir dir;
    TEinstellungen e;
    Dialoge dlg{dir.path()};

    Statistikexport() {
        b.teams({"1. FC Nordstadt", "Suedhafen"});
        b.spieltag(1, "1. FC Nordstadt-Suedhafen 2:1").spieltag(2, "Suedhafen-1. FC Nordstadt");
        b.tipper("Hans").tipper("Grete");
        b.tipps("Hans", 1, "2:1").tipps("Grete", 1, "0:0");
        b.bereich(1, 2);
        b->AktuellerSpieltag = 1;
        Auswerten(b.runde());
        e.MobilePages = false;  // as before the phone additions (tested on their own)
    }
    // A negative argument turns that statistic off. Otherwise the argument is an index into the
    // chooser's list. std::max keeps the index field at 0 when it is off.
    std::vector<fs::path> exportiere(int team, int tipper) {
        ExportAuswahl a = ExportAuswahlStart(b.runde(), e);
        a.Uebersicht = false;
        a.StatistikTeam = team >= 0;
        a.StatTeam = std::max(team, 0);
        a.StatistikTipper = tipper >= 0;
        a.StatTipper = std::max(tipper, 0);
        FensterUebersichten quelle(e);
        return HtmlExport(b.runde(), e, a, quelle, dlg, flaeche);
    }
};

// Choosing all tippers asks the folder picker once and offers no save dialog. It writes the
// community page first and then one page per tipper, opens only the last one, and remembers the
// picked folder in BrowseFolder.
TEST_F(Statistikexport, AllTippersGoIntoThePickedFolderCommunityFirst) {
    const fs::path ordner = dir.path() / "stat";
    fs::create_directories(ordner);
    dlg.gewaehlt = ordner;
    const auto dateien = exportiere(-1, kAlleTipper);
    EXPECT_EQ(dlg.titel_,
              std::vector<std::string>{
                  "In welchem Ordner sollen die Tipper-Statistiken gespeichert werden?"});
    EXPECT_EQ(dlg.angeboten, std::vector<std::string>{});
    // Three files: the community page plus one page per tipper.
    ASSERT_EQ(dateien.size(), 3u);
    EXPECT_EQ(dateien[0], ordner / "Tipp-Gemeinschaft.html");
    EXPECT_EQ(dateien[2], ordner / "Grete.html");
    EXPECT_EQ(dlg.geoeffnet, std::vector<fs::path>{"Grete.html"});
    EXPECT_EQ(e.BrowseFolder, ordner.string());
    const std::string alle = read_file(ordner / "Tipp-Gemeinschaft.html");
    EXPECT_TRUE(enthaelt(alle, "<h1>Statistik: Tipp-Gemeinschaft Punkteverteilung</h1>"));
    // The chart image lies beside its page and is linked by its bare file name. The img tag's
    // width of 370 matches the PNG written.
    EXPECT_TRUE(enthaelt(alle, "<img SRC=\"Tipp-Gemeinschaft.png\" height=200 width=370>"));
    EXPECT_EQ(LiesPng(ordner / "Tipp-Gemeinschaft.png").width, 370);
}

TEST_F(Statistikexport, OneChosenPageIsOfferedUnderItsName) {
    exportiere(1, 3);  // "1. FC Nordstadt"; entries 0 and 1 are the lists' "all" entries
    EXPECT_EQ(dlg.titel_, std::vector<std::string>{});
    // The team name "1. FC Nordstadt" loses its dots and spaces and becomes "1FCNordstadt.html".
    // Each single page goes through its own save dialog and is opened afterwards, with its chart
    // image written beside it.
    EXPECT_EQ(dlg.angeboten, (std::vector<std::string>{"1FCNordstadt.html", "Grete.html"}));
    EXPECT_EQ(dlg.geoeffnet, (std::vector<fs::path>{"1FCNordstadt.html", "Grete.html"}));
    const std::string team = read_file(dir.path() / "1FCNordstadt.html");
    EXPECT_TRUE(enthaelt(team, "<h1>Statistik: 1. FC Nordstadt Spieltage</h1>"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "1FCNordstadt.png"));
}

// With gewaehlt unset the picker counts as cancelled, so each team page is offered through the
// save dialog instead. The cancelled one is skipped without a message while the other is still
// written.
TEST_F(Statistikexport, ACancelledPickerOffersEveryPageAndACancelledSaveSkipsOne) {
    dlg.abbrechen = "Suedhafen.html";
    exportiere(kAlleTeams, -1);
    EXPECT_EQ(dlg.angeboten, (std::vector<std::string>{"1FCNordstadt.html", "Suedhafen.html"}));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "1FCNordstadt.html"));
    EXPECT_FALSE(fs::exists(dir.path() / "Suedhafen.html"));
    EXPECT_EQ(dlg.meldungen, std::vector<std::string>{});
}

}  // namespace
}  // namespace kw
