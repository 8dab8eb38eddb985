// The homepage of the demo season, written by kugelwerkbl-cli in both
// structures, as participants see it: every link finds its file, every page
// renders in headless Chromium without a JavaScript error, the frame
// structure's navigation and drop-down lists load the chosen page into the
// main frame, and the charts are small palette pictures of their size.
#include <gtest/gtest.h>

#include <png.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "raster/chart_image.h"
#include "support/chromium.h"
#include "support/http_server.h"
#include "support/link_checker.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "views/form_curves.h"
#include "web/chart_picture.h"
#include "web/html_text.h"
#include "web/png_file.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::Chromium;
using test::HttpServer;
using test::read_file;
using test::TempDir;

const fs::path kDemo = fs::path(KW_SOURCE_DIR) / "data" / "demo.bltip";

// The two sites are written once for all tests of the suite.
class DemoHomepage : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        erzeuge("block", "[Internet]\nHTMLEmail=tipps@example.org\n");
        erzeuge("rahmen",
                "[Internet]\nHTMLEmail=tipps@example.org\nStyleSheet=1\n"
                "CGIThanksURL=https://tipps.example.org/okay.html\n"
                "[HPGenerator]\nLayoutInt=0\nRegistration=1\n");
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static void erzeuge(const std::string& name, const std::string& ini) {
        const auto lauf =
            test::erzeuge_homepage(KW_CLI, kDemo.string(), (dir_->path() / name).string(), ini);
        ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
        ASSERT_NE(lauf.out.find(" Dateien nach "), std::string::npos) << lauf.out;
    }
    static fs::path site(const std::string& name) { return dir_->path() / name; }

    static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> DemoHomepage::dir_;

std::string datei_url(const fs::path& p) {
    return "file://" + fs::absolute(p).string();
}

// Asks the page until the expression is true (frames load on their own time).
bool warte_bis(Chromium& c, const std::string& ausdruck) {
    for (int i = 0; i < 100; ++i) {
        if (c.auswerten(ausdruck) == true) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A screenshot that shows something (more than one colour), kept in the
// build folder for a look.
void screenshot(Chromium& c, const std::string& name) {
    const fs::path ablage = fs::path(KW_BINARY_DIR) / "screenshots" / ("homepage-" + name + ".png");
    fs::create_directories(ablage.parent_path());
    test::write_file(ablage, c.screenshot());
    const Bild b = LiesPng(ablage);
    bool bunt = false;
    for (const Rgb& p : b.pixels) bunt = bunt || !(p == b.pixels.front());
    EXPECT_TRUE(bunt) << name;
}

TEST_F(DemoHomepage, EveryLinkAndPictureFindsItsFile) {
    for (const char* name : {"block", "rahmen"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::tote_links(site(name)), std::vector<std::string>{});
        EXPECT_GT(test::html_seiten(site(name)).size(), 100u);
        for (const char* u : {"bilder", "formular", "spieltag", "stats", "fotos"})
            EXPECT_TRUE(fs::is_directory(site(name) / u)) << u;
    }
    EXPECT_TRUE(fs::is_regular_file(site("rahmen") / "navigation.html"));
    EXPECT_TRUE(fs::is_regular_file(site("rahmen") / "kugelwerkbl.css"));
    EXPECT_NE(read_file(site("block") / "index.html").find("<a href=\"spielplan.ics\">"),
              std::string::npos);
    EXPECT_NE(read_file(site("block") / "spielplan.ics").find("BEGIN:VCALENDAR"),
              std::string::npos);
}

TEST_F(DemoHomepage, EveryPageRendersWithoutJavaScriptErrors) {
    Chromium c;
    for (const char* name : {"block", "rahmen"}) {
        for (const fs::path& seite : test::html_seiten(site(name))) {
            c.oeffnen(datei_url(seite));
            ASSERT_TRUE(c.fehler().empty()) << seite << ": " << c.fehler().front();
        }
    }
    // The pages of the screenshots in docs/screenshots.
    const fs::path b = site("block");
    c.oeffnen(datei_url(b / "index.html"));
    screenshot(c, "startseite");
    c.oeffnen(datei_url(b / "spieltag" / "Spieltag17.html"));
    screenshot(c, "spieltag");
    c.oeffnen(datei_url(b / "tippertabelle.html"));
    screenshot(c, "tippertabelle");
    c.oeffnen(datei_url(b / "tipper.html"));
    screenshot(c, "tipper");
    c.oeffnen(datei_url(b / "stats" / "AnkeBroesel.html"));
    c.auswerten("document.querySelector('img[src=\"AnkeBroesel.png\"]').scrollIntoView(), true");
    screenshot(c, "statistik");
    c.oeffnen(datei_url(site("rahmen") / "index.html"));
    screenshot(c, "rahmen");
}

// "Zeilenumbruch bei langen Zelleninhalten" is off: in both structures no
// cell of a matchday table breaks its tip, points and marks over two lines,
// so every cell is as high as it is with wrapping forbidden outright.
TEST_F(DemoHomepage, CellsDoNotWrapWhenWrappingIsOff) {
    Chromium c;
    for (const char* name : {"block", "rahmen"}) {
        for (const char* seite : {"spieltag/Spieltag17.html", "ueberblick.html"}) {
            SCOPED_TRACE(std::string(name) + "/" + seite);
            c.oeffnen(datei_url(site(name) / seite));
            const auto zellen = c.auswerten(R"JS(
                (function() {
                  const zellen = Array.from(document.querySelectorAll('td'));
                  const hoehe = zellen.map(z => z.getBoundingClientRect().height);
                  zellen.forEach(z => z.style.whiteSpace = 'nowrap');
                  const umbrochen = zellen.filter(
                      (z, i) => z.getBoundingClientRect().height < hoehe[i] - 0.5).length;
                  return [zellen.length, umbrochen];
                })())JS");
            EXPECT_GT(zellen[0].get<int>(), 100);
            EXPECT_EQ(zellen[1].get<int>(), 0);
        }
    }
}

TEST_F(DemoHomepage, FrameNavigationLoadsTheChosenPage) {
    // Served over HTTP: frames of one origin may look into each other.
    HttpServer server(site("rahmen"));
    Chromium c;
    c.oeffnen(server.url("index.html"));
    const std::string haupt = "window.frames['mainFrame'].location.pathname";
    ASSERT_TRUE(warte_bis(c, haupt + ".endsWith('/begruessung.html')"));

    // A link of the navigation frame.
    ASSERT_TRUE(warte_bis(c,
                          "!!window.frames['leftFrame'].document.querySelector("
                          "'a[href=\"liga.html\"]')"));
    c.auswerten(
        "window.frames['leftFrame'].document.querySelector('a[href=\"liga.html\"]')"
        ".click(), true");
    EXPECT_TRUE(warte_bis(c, haupt + ".endsWith('/liga.html')"));

    // The drop-down lists of the evaluation pages and the tip forms, as a
    // participant uses them.
    const auto waehle = [&](const std::string& liste, const std::string& wahl) {
        c.auswerten("window.frames['leftFrame'].document.querySelector('a[href=\"" + liste +
                    "\"]').click(), true");
        ASSERT_TRUE(warte_bis(c, haupt + ".endsWith('/" + liste +
                                     "') && !!window.frames['mainFrame'].document.forms[0]"));
        c.auswerten(R"JS(
            (function(wahl) {
              const sel = window.frames['mainFrame'].document.forms[0].select;
              for (let i = 0; i < sel.options.length; ++i)
                if (sel.options[i].value === wahl) sel.selectedIndex = i;
              sel.dispatchEvent(new Event('change'));
              return true;
            }))JS" + std::string("('") +
                    wahl + "')");
        EXPECT_TRUE(warte_bis(c, haupt + ".endsWith('/" + wahl + "')")) << wahl;
    };
    waehle("auswertungen.html", "spieltag/Spieltag5.html");
    waehle("abgabe.html", "formular/Formular34.html");
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
}

// What a PNG file says about itself.
struct PngKopf {
    int breite = 0, hoehe = 0, tiefe = 0, farbtyp = -1;
    std::vector<Rgb> palette;
};

PngKopf png_kopf(const fs::path& p) {
    PngKopf k;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return k;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_read_info(png, info);
        k.breite = static_cast<int>(png_get_image_width(png, info));
        k.hoehe = static_cast<int>(png_get_image_height(png, info));
        k.tiefe = png_get_bit_depth(png, info);
        k.farbtyp = png_get_color_type(png, info);
        png_colorp farben = nullptr;
        int anzahl = 0;
        if (png_get_PLTE(png, info, &farben, &anzahl) & PNG_INFO_PLTE)
            for (int i = 0; i < anzahl; ++i)
                k.palette.push_back({farben[i].red, farben[i].green, farben[i].blue});
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return k;
}

TEST_F(DemoHomepage, ChartsArePalettePicturesOfTheirSize) {
    int teams = 0, tipper = 0;
    for (const auto& x : fs::directory_iterator(site("block") / "stats")) {
        if (x.path().extension() != ".png") continue;
        const PngKopf k = png_kopf(x.path());
        EXPECT_EQ(k.tiefe, 4) << x.path();
        EXPECT_EQ(k.farbtyp, PNG_COLOR_TYPE_PALETTE) << x.path();
        EXPECT_LE(k.palette.size(), 16u);
        const Bild b = LiesPng(x.path());
        ASSERT_EQ(b.pixels.size(), static_cast<std::size_t>(k.breite * k.hoehe));
        if (k.breite == kTeamkurveBreite && k.hoehe == kTeamkurveHoehe) ++teams;
        if (k.breite == kTipperkurveBreite && k.hoehe == kTipperkurveHoehe) ++tipper;
    }
    // The demo season: 18 teams and 12 tippers, no page of all tippers.
    EXPECT_EQ(teams, 18);
    EXPECT_EQ(tipper, 12);
    EXPECT_FALSE(fs::exists(site("block") / "stats" / "Tipp-Gemeinschaft.png"));
}

// Six matchdays of four teams, with every tipper named tipping all of them.
void kurvenrunde(test::RundeBauer& b,
                 const std::vector<std::pair<const char*, const char*>>& tipper) {
    b.teams({"Nordstadt", "Suedhafen", "Ostheim", "Westdorf"});
    for (int d = 1; d <= 6; ++d)
        b.spieltag(d, d % 2 ? "Nordstadt-Suedhafen 2:1, Ostheim-Westdorf 0:0"
                            : "Suedhafen-Ostheim 1:3, Westdorf-Nordstadt 2:2");
    for (const auto& [name, tipps] : tipper) {
        b.tipper(name);
        for (int d = 1; d <= 6; ++d) b.tipps(name, d, tipps);
    }
    b.bereich(1, 6);
    b->LigaVon = 1;
    b->LigaBis = 6;
}

TEST(ChartPng, ThePaletteHoldsTheChartsColours) {
    test::RundeBauer b;
    kurvenrunde(b, {{"Hans", "2:1 1:1"}});
    OffscreenAnwendung();
    TempDir dir;
    for (const bool team : {true, false}) {
        const Drawing z = team ? TeamFormkurve(b.runde(), &b.team_named("Nordstadt"))
                               : TipperFormkurve(b.runde(), &b.tipper_named("Hans"));
        const fs::path p = dir / (team ? "team.png" : "tipper.png");
        SchreibeBild(p, z, RasterBild);
        const PngKopf k = png_kopf(p);
        EXPECT_EQ(k.breite, team ? kTeamkurveBreite : kTipperkurveBreite);
        EXPECT_EQ(k.hoehe, team ? kTeamkurveHoehe : kTipperkurveHoehe);
        EXPECT_EQ(k.tiefe, 4);
        ASSERT_EQ(k.farbtyp, PNG_COLOR_TYPE_PALETTE);
        // Anti-aliased text brings many shades; the background and every
        // line, mark and bar of the chart keep their exact colour all the same.
        const Bild gemalt = RasterBild(z);
        std::vector<Rgb> farben;
        for (const Shape& s : z.shapes) {
            if (const auto* l = std::get_if<PolylineShape>(&s)) farben.push_back(l->pen);
            if (const auto* l = std::get_if<LineShape>(&s)) farben.push_back(l->pen);
            if (const auto* c = std::get_if<CircleShape>(&s)) farben.push_back(c->fill);
            if (const auto* r = std::get_if<RectShape>(&s)) farben.push_back(r->fill);
        }
        ASSERT_GT(farben.size(), 3u);
        farben.push_back(z.background);
        const auto gemalt_in = [&](Rgb f) {
            return std::find(gemalt.pixels.begin(), gemalt.pixels.end(), f) != gemalt.pixels.end();
        };
        for (const Rgb& f : farben) {
            if (!gemalt_in(f)) continue;  // drawn over entirely
            EXPECT_NE(std::find(k.palette.begin(), k.palette.end(), f), k.palette.end())
                << (team ? "team " : "tipper ") << int(f.r) << "," << int(f.g) << "," << int(f.b);
        }
    }
}

// Whatever shades the anti-aliasing brings, every colour a chart's drawing
// names (the background, the frame, every label, curve, mark and bar) is in
// the palette of its PNG and shows in its pixels: "Pos" stays blue also in
// the chart of the "Tipp-Gemeinschaft", where it is the only blue there is.
TEST(ChartPng, EveryColourTheDrawingNamesIsInThePaletteAndThePixels) {
    test::RundeBauer b;
    kurvenrunde(b, {{"Hans", "2:1 1:1"}, {"Grete", "0:0 1:2"}});
    // Won and lost money: green and red bars.
    b->Regeln.GebuehrProSpieltag = 100;
    b->Regeln.BonusJedenSpieltag[0] = 150;
    OffscreenAnwendung();
    Auswerten(b.runde());
    struct Fall {
        const char* name;
        Drawing zeichnung;
    };
    const Fall faelle[] = {
        {"Tipp-Gemeinschaft", TipperFormkurve(b.runde(), nullptr)},
        {"alle Teams", TeamFormkurve(b.runde(), nullptr)},
        {"Hans", TipperFormkurve(b.runde(), &b.tipper_named("Hans"))},
        {"Grete", TipperFormkurve(b.runde(), &b.tipper_named("Grete"))},
        {"Nordstadt", TeamFormkurve(b.runde(), &b.team_named("Nordstadt"))},
    };
    TempDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path p = dir / (std::string(f.name) + ".png");
        SchreibeBild(p, f.zeichnung, RasterBild);
        const PngKopf k = png_kopf(p);
        EXPECT_EQ(k.tiefe, 4);
        ASSERT_EQ(k.farbtyp, PNG_COLOR_TYPE_PALETTE);
        const Bild gelesen = LiesPng(p);
        for (const Rgb& c : Zeichnungsfarben(f.zeichnung)) {
            const std::string farbe = HTMLColor(c);
            EXPECT_NE(std::find(k.palette.begin(), k.palette.end(), c), k.palette.end()) << farbe;
            EXPECT_NE(std::find(gelesen.pixels.begin(), gelesen.pixels.end(), c),
                      gelesen.pixels.end())
                << farbe;
        }
    }
}

}  // namespace
}  // namespace kw
