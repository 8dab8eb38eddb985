// The demo season's homepage on a phone: with "Seiten für Smartphones" (the
// default) every page of both structures, laid out in headless Chromium at a
// phone's 390 x 844, is no wider than the screen, shows no text below 14
// pixels and nothing to touch below 44 x 44 pixels (all measured from the
// rendered page, at the scale the phone shows it), and axe-core finds no
// critical or serious fault. At a desktop's 1280 x 800 the pages look as
// they do without the setting. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "support/chromium.h"
#include "support/link_checker.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "web/png_file.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::Chromium;
using test::read_file;
using test::TempDir;

const fs::path kDemo = fs::path(KW_SOURCE_DIR) / "data" / "demo.bltip";

// What the measurement in the page answers, in pixels as the screen shows
// them (CSS pixels times the page's scale).
struct Messung {
    double breite = 0;     // of the page, in CSS pixels
    double fenster = 0;    // of the layout viewport, in CSS pixels
    double massstab = 1;   // the page's scale on the screen
    double text = 0;       // the smallest visible text
    std::string text_wo;   // where it is
    double beruehren = 0;  // the smallest side of a visible link, field, list or button
    std::string beruehren_wo;
};

const char* const kMessung = R"JS(
(function() {
  const sichtbar = el => { const s = getComputedStyle(el), r = el.getBoundingClientRect();
    return s.display !== 'none' && s.visibility !== 'hidden' && r.width > 0 && r.height > 0; };
  const massstab = window.visualViewport ? window.visualViewport.scale : 1;
  let text = 1e9, text_wo = '';
  const gang = document.createTreeWalker(document.body || document.documentElement,
                                         NodeFilter.SHOW_TEXT);
  while (gang.nextNode()) {
    const t = gang.currentNode, el = t.parentElement;
    if (!t.textContent.trim() || !el || !sichtbar(el)) continue;
    if (['SCRIPT', 'STYLE', 'OPTION', 'NOFRAMES'].includes(el.tagName)) continue;
    const g = parseFloat(getComputedStyle(el).fontSize);
    if (g < text) { text = g; text_wo = el.tagName + ' ' + t.textContent.trim().slice(0, 30); }
  }
  let beruehren = 1e9, beruehren_wo = '';
  for (const el of document.querySelectorAll(
           'a[href], input:not([type=hidden]), select, button, textarea')) {
    if (!sichtbar(el)) continue;
    const r = el.getBoundingClientRect(), m = Math.min(r.width, r.height);
    if (m < beruehren) {
      beruehren = m;
      beruehren_wo = el.tagName + ' ' + (el.name || el.textContent.trim().slice(0, 30)) + ' ' +
                     Math.round(r.width) + 'x' + Math.round(r.height);
    }
  }
  return [document.documentElement.scrollWidth, window.innerWidth, massstab,
          text, text_wo, beruehren, beruehren_wo];
})())JS";

Messung miss(Chromium& c) {
    const auto j = c.auswerten(kMessung);
    Messung m;
    m.breite = j[0].get<double>();
    m.fenster = j[1].get<double>();
    m.massstab = j[2].get<double>();
    m.text = j[3].get<double>() * m.massstab;
    m.text_wo = j[4].get<std::string>();
    m.beruehren = j[5].get<double>() * m.massstab;
    m.beruehren_wo = j[6].get<std::string>();
    return m;
}

// axe-core's violations of the page as "rule (impact)" and the number of
// elements; axe is loaded into the page first.
std::map<std::string, int> axe_befunde(Chromium& c) {
    static const std::string axe = read_file(KW_AXE_JS);
    c.auswerten(axe + "\n;true");
    const auto j = c.auswerten_asynchron(
        "axe.run(document, {resultTypes: ['violations']}).then(r => r.violations.map("
        "v => [v.id + ' (' + v.impact + ')', v.nodes.length]))");
    std::map<std::string, int> befunde;
    for (const auto& v : j) befunde[v[0].get<std::string>()] += v[1].get<int>();
    return befunde;
}

bool schwer(const std::string& befund) {
    return befund.ends_with("(critical)") || befund.ends_with("(serious)");
}

std::string datei_url(const fs::path& p) {
    return "file://" + fs::absolute(p).string();
}

fs::path ablage(const std::string& name) {
    const fs::path p = fs::path(KW_BINARY_DIR) / "screenshots" / ("phone-" + name + ".png");
    fs::create_directories(p.parent_path());
    return p;
}

class Smartphone : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!fs::is_regular_file(KW_AXE_JS))
            throw std::runtime_error(std::string("axe-core is missing: ") + KW_AXE_JS +
                                     " (tools/install-deps.sh installs it)");
        dir_ = std::make_unique<TempDir>();
        const std::string block = "[Internet]\nHTMLEmail=tipps@example.org\n";
        const std::string rahmen =
            "[Internet]\nHTMLEmail=tipps@example.org\nStyleSheet=1\n"
            "[HPGenerator]\nLayoutInt=0\nRegistration=1\n";
        erzeuge("block", block);
        erzeuge("rahmen", rahmen);
        erzeuge("block-ohne", block + "[Options]\nMobilePages=0\n");
        erzeuge("rahmen-ohne", rahmen + "[Options]\nMobilePages=0\n");
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static void erzeuge(const std::string& name, const std::string& ini) {
        const auto lauf =
            test::erzeuge_homepage(KW_CLI, kDemo.string(), (dir_->path() / name).string(), ini);
        ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
    }
    static fs::path site(const std::string& name) { return dir_->path() / name; }

    static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> Smartphone::dir_;

TEST_F(Smartphone, EveryPageFitsThePhoneAndAxeFindsNothingSerious) {
    Chromium c;
    c.bildschirm(390, 844, true);
    for (const char* name : {"block", "rahmen"}) {
        std::map<std::string, int> befunde;
        double breiteste = 0, kleinster_text = 1e9, kleinstes_ziel = 1e9;
        int seiten = 0;
        for (const fs::path& seite : test::html_seiten(site(name))) {
            // The frameset itself sends a phone to its navigation page (below).
            if (std::string(name) == "rahmen" && seite.filename() == "index.html") continue;
            const std::string rel = fs::relative(seite, site(name)).string();
            SCOPED_TRACE(std::string(name) + "/" + rel);
            c.oeffnen(datei_url(seite));
            const Messung m = miss(c);
            EXPECT_LE(m.breite, 390) << "wider than the screen";
            EXPECT_EQ(m.fenster, 390) << "laid out for another width";
            EXPECT_GE(m.text, 14) << m.text_wo;
            EXPECT_GE(m.beruehren, 44) << m.beruehren_wo;
            for (const auto& [befund, anzahl] : axe_befunde(c)) {
                befunde[befund] += anzahl;
                EXPECT_FALSE(schwer(befund)) << befund << " x" << anzahl;
            }
            breiteste = std::max(breiteste, m.breite);
            kleinster_text = std::min(kleinster_text, m.text);
            kleinstes_ziel = std::min(kleinstes_ziel, m.beruehren);
            ++seiten;
        }
        EXPECT_GT(seiten, 100);
        std::cout << name << ": " << seiten << " pages, widest " << breiteste
                  << " px, smallest text " << kleinster_text << " px, smallest target "
                  << kleinstes_ziel << " px; axe:";
        for (const auto& [befund, anzahl] : befunde) std::cout << " " << befund << " x" << anzahl;
        std::cout << "\n";
        EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
    }
}

// Without the setting the phone shows the 980 pixels of a desktop page
// shrunk: the figures the setting mends.
TEST_F(Smartphone, WithoutTheSettingThePhoneShrinksTheDesktopPage) {
    Chromium c;
    c.bildschirm(390, 844, true);
    c.oeffnen(datei_url(site("block-ohne") / "spieltag" / "Spieltag17.html"));
    const Messung m = miss(c);
    std::cout << "without the setting: page " << m.breite << " px wide at scale " << m.massstab
              << ", smallest text " << m.text << " px, smallest target " << m.beruehren << " px\n";
    EXPECT_GT(m.breite, 900);
    EXPECT_LT(m.massstab, 0.5);
    EXPECT_LT(m.text, 8);
    std::map<std::string, int> befunde = axe_befunde(c);
    EXPECT_EQ(befunde.count("html-has-lang (serious)"), 1u);
}

// A frameset squeezes a phone's screen: there the navigation page is the
// start page, and its links and drop-down lists open their pages whole.
TEST_F(Smartphone, FrameStructureLeadsAPhoneToItsNavigation) {
    Chromium c;
    c.bildschirm(1280, 800, false);
    c.oeffnen(datei_url(site("rahmen") / "index.html"));
    for (const auto& [befund, anzahl] : axe_befunde(c))
        EXPECT_FALSE(schwer(befund)) << "frameset: " << befund << " x" << anzahl;
    EXPECT_EQ(c.auswerten("document.querySelectorAll('frame:not([title])').length"), 0);

    c.bildschirm(390, 844, true);
    c.oeffnen(datei_url(site("rahmen") / "index.html"));
    const auto seite = [&] { return c.auswerten("location.pathname").get<std::string>(); };
    for (int i = 0; i < 100 && !seite().ends_with("/navigation.html"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(seite().ends_with("/navigation.html")) << seite();
    test::write_file(ablage("rahmen-navigation"), c.screenshot());
    c.auswerten_und_warten("document.querySelector('a[href=\"abgabe.html\"]').click(), true");
    EXPECT_TRUE(seite().ends_with("/abgabe.html")) << seite();
    c.auswerten_und_warten(R"JS(
        (function() {
          const sel = document.forms[0].select;
          sel.selectedIndex = sel.options.length - 1;
          sel.dispatchEvent(new Event('change'));
          return true;
        })())JS");
    EXPECT_TRUE(seite().ends_with("/formular/Formular34.html")) << seite();
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
}

// At a desktop's size the pages are the pages without the setting, pixel for
// pixel; the forms keep their frame and table.
TEST_F(Smartphone, DesktopPagesLookAsWithoutTheSetting) {
    Chromium c;
    c.bildschirm(1280, 800, false);
    const auto bild = [&](const std::string& site_name, const std::string& seite) {
        c.oeffnen(datei_url(site(site_name) / seite));
        // The sites were written a moment apart.
        c.auswerten(
            "document.body.innerHTML = document.body.innerHTML.replace("
            "/Zuletzt aktualisiert am [^<]*Uhr/, 'Zuletzt aktualisiert'), true");
        std::string name = site_name + "-" + seite;
        std::replace(name.begin(), name.end(), '/', '-');
        const fs::path p = ablage("desktop-" + name);
        test::write_file(p, c.screenshot());
        return LiesPng(p).pixels;
    };
    for (const char* struktur : {"block", "rahmen"}) {
        // The frameset's start page (with the time of the run) in its frame.
        const std::string start =
            struktur == std::string("block") ? "index.html" : "begruessung.html";
        for (const std::string& seite :
             {start, std::string("liga.html"), std::string("tippertabelle.html"),
              std::string("tipper.html"), std::string("ueberblick.html"),
              std::string("spieltag/Spieltag17.html"), std::string("stats/AnkeBroesel.html"),
              std::string("auswertungen.html")}) {
            SCOPED_TRACE(std::string(struktur) + "/" + seite);
            EXPECT_TRUE(bild(struktur, seite) == bild(std::string(struktur) + "-ohne", seite));
        }
    }
    const auto tabelle = [&](const std::string& site_name) {
        c.oeffnen(datei_url(site(site_name) / "formular" / "Formular34.html"));
        return c.auswerten(
            "(function() { const r = document.querySelector('form table').getBoundingClientRect();"
            " return [Math.round(r.left), Math.round(r.width)]; })()");
    };
    EXPECT_EQ(tabelle("block"), tabelle("block-ohne"));
    bild("block", "formular/Formular34.html");
    bild("block-ohne", "formular/Formular34.html");
}

// Screenshots of the phone's view for a look.
TEST_F(Smartphone, ScreenshotsOfThePhonesView) {
    Chromium c;
    c.bildschirm(390, 844, true);
    for (const char* seite :
         {"index.html", "spieltag/Spieltag17.html", "tippertabelle.html",
          "formular/Formular34.html", "tipper.html", "stats/AnkeBroesel.html"}) {
        for (const char* struktur : {"block", "block-ohne"}) {
            c.oeffnen(datei_url(site(struktur) / seite));
            std::string name = std::string(struktur) + "-" + seite;
            std::replace(name.begin(), name.end(), '/', '-');
            test::write_file(ablage(name), c.screenshot());
        }
    }
    c.oeffnen(datei_url(site("rahmen") / "anmeldung.html"));
    test::write_file(ablage("rahmen-anmeldung.html"), c.screenshot());
}

}  // namespace
}  // namespace kw
