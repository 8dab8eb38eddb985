// The frame of every page: head, style (file or inline, both variants), body
// colours, foot, and the escaping of texts from the round and the settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/error.h"
#include "model/text.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "web/block_frame.h"
#include "web/grid_table.h"
#include "web/html_page.h"
#include "web/html_text.h"
#include "web/stylesheet.h"

namespace kw {
namespace {

using test::enthaelt;

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::write_file;

// Markup characters, the apostrophe included, become entities. German letters and the non-breaking
// space use named entities, any other non-ASCII character becomes its decimal code point, and
// plain ASCII passes unchanged.
TEST(HtmlText, EscapesMarkupAndWritesEveryNonAsciiCharacterAsReference) {
    struct Fall {
        const char* utf8;
        const char* html;
    } faelle[] = {
        {"<b>Hans & \"Grete\"</b>", "&lt;b&gt;Hans &amp; &quot;Grete&quot;&lt;/b&gt;"},
        {"O'Neill", "O&#39;Neill"},
        {"Jürgen Öß Ä Ü ö ä", "J&uuml;rgen &Ouml;&szlig; &Auml; &Uuml; &ouml; &auml;"},
        {"10 €", "10 &#8364;"},
        {"a\u00A0b", "a&nbsp;b"},
        {"é", "&#233;"},
        {"plain 1:2", "plain 1:2"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(html_text(W(f.utf8)), f.html) << f.utf8;
}

// Only a newline, which becomes "<br>", and a matched <SUB>…</SUB> pair, written in lower case,
// survive. Everything else is escaped, even tags inside the pair, and an unclosed <SUB> stays
// escaped text.
TEST(HtmlText, CellTextKeepsLineBreaksAndSubscriptsButNothingElse) {
    EXPECT_EQ(html_zelle("2:1\n(1:0)"), "2:1<br>(1:0)");
    EXPECT_EQ(html_zelle("2:1<SUB>3</SUB>"), "2:1<sub>3</sub>");
    EXPECT_EQ(html_zelle("<SUB><i></SUB> <script>"), "<sub>&lt;i&gt;</sub> &lt;script&gt;");
    EXPECT_EQ(html_zelle("x<SUB>unclosed"), "x&lt;SUB&gt;unclosed");
}

// The pages as they were before the phone additions (tested on their own).
TEinstellungen ohne_smartphone() {
    // Only MobilePages differs from the defaults.
    TEinstellungen e;
    e.MobilePages = false;
    return e;
}

// The output is "#" followed by two upper-case hex digits each for red, green and blue, so {0xff,
// 0x24, 0x0a} becomes "#FF240A".
TEST(HtmlText, ColourNotationIsUpperCaseRedGreenBlue) {
    EXPECT_EQ(HTMLColor(Rgb::from_hex(0xE5E5DC)), "#E5E5DC");
    EXPECT_EQ(HTMLColor(Rgb::from_hex(0x00C400)), "#00C400");
    EXPECT_EQ(HTMLColor(Rgb{0xff, 0x24, 0x0a}), "#FF240A");
}

// With the defaults the plain stylesheet holds nowrap cells and no type3 or type4 rules. TDWrap
// removes every white-space rule, and TableColorMark adds type3 and type4 rules for both rows and
// cells.
TEST(Stylesheet, PlainVariantFollowsTheSettings) {
    TEinstellungen e;
    e.MobilePages = false;  // the narrow screens' part has white-space rules of its own
    std::string css = StyleSheetText(e, Stilvariante::Schlicht);
    EXPECT_TRUE(enthaelt(css, "body {\n  text-align:left;\n"));
    EXPECT_TRUE(enthaelt(css, "  color: #000000; /* Textfarbe */\n"));
    EXPECT_TRUE(enthaelt(css, "  background-color: #E5E5DC; /* Hintergrundfarbe alternativ */"));
    EXPECT_TRUE(enthaelt(css, "  font-size: 10pt;"));
    EXPECT_TRUE(enthaelt(css, "h1 {\n  font-size: 14pt;\n  font-family: Verdana, sans-serif;"));
    EXPECT_TRUE(enthaelt(css, "white-space: nowrap"));
    EXPECT_TRUE(enthaelt(css, "tr.type0 {\n  background-color: #E5E5DC;\n  font-weight:bold;"));
    EXPECT_TRUE(enthaelt(css, "tr.type2 {\n  color: #000000;\n  background-color: #F5F5F5;"));
    EXPECT_FALSE(enthaelt(css, "type3"));
    EXPECT_FALSE(enthaelt(css, "type4"));

    e.TDWrap = true;
    e.TableColorMark = true;
    e.HTMLFontName = "Times; } body { color: red";
    css = StyleSheetText(e, Stilvariante::Schlicht);
    EXPECT_FALSE(enthaelt(css, "white-space"));
    EXPECT_TRUE(
        enthaelt(css, "tr.type3, td.type3 {\n  color: #000000;\n  background-color: #00C400;"));
    EXPECT_TRUE(
        enthaelt(css, "tr.type4, td.type4 {\n  color: #000000;\n  background-color: #FF2424;"));
    // The font name cannot end a rule.
    EXPECT_TRUE(enthaelt(css, "  font-family: Times  body  color: red, sans-serif;\n"));

    // The inline variant leaves out the body rules but keeps the row classes.
    const std::string inline_ = StyleSheetText(e, Stilvariante::SchlichtInline);
    EXPECT_FALSE(enthaelt(inline_, "body {"));
    EXPECT_FALSE(enthaelt(inline_, "body.type1"));
    EXPECT_TRUE(enthaelt(inline_, "tr.type1"));
}

// With default settings the block variant contains the frame's ids, menu classes and the h0 title
// rule.
TEST(Stylesheet, BlockVariantStylesTheFrameOfTheHomepage) {
    TEinstellungen e;
    const std::string css = StyleSheetText(e, Stilvariante::Block);
    for (const char* teil :
         {"#title {", "#left {", "#content {", ".menucontainer {", ".menutitle {", "a.menu {",
          "h0 {", "tr.type0 {", "margin:0px; /* background-image:url() */",
          "border:1px solid #FFFFFF;"})
        EXPECT_TRUE(enthaelt(css, teil)) << teil;
}

// Wrapping off keeps the homepage's cells on one line as it keeps the plain
// pages' cells.
TEST(Stylesheet, BlockVariantWrapsCellsOnlyWhenChosen) {
    TEinstellungen e;
    e.MobilePages = false;  // the narrow screens' part has white-space rules of its own
    // Cell wrapping in the block variant follows TDWrap just as in the plain variant, with nowrap
    // only while TDWrap is off.
    EXPECT_TRUE(enthaelt(StyleSheetText(e, Stilvariante::Block),
                         "td {\n  font-family:Verdana, sans-serif;\n  font-size:12px;\n"
                         "  white-space:nowrap;\n}"));
    e.TDWrap = true;
    EXPECT_FALSE(enthaelt(StyleSheetText(e, Stilvariante::Block), "white-space"));
}

// Collects the run's messages through the Meldung callback instead of showing them.
struct Kopf : ::testing::Test {
    TempDir dir;
    TEinstellungen e = ohne_smartphone();
    std::vector<std::string> meldungen;

    // Writes a head, one content line and a foot, saves, and reads the file back. The run is
    // passed by reference, so run state such as StylesheetGeschrieben carries over to later pages
    // of the same run.
    std::string seite(HtmlLauf& lauf, const fs::path& pfad, Koerperstil stil, bool popup) {
        HtmlSeite s(pfad);
        PageHead(lauf, s, stil, popup);
        s.zeile("INHALT");
        PageFoot(lauf, s);
        s.speichern();
        return read_file(pfad);
    }
    HtmlLauf lauf() {
        HtmlLauf l(e);
        l.Meldung = [this](const std::string& t) { meldungen.push_back(t); };
        return l;
    }
};

// With default settings the style sits inline inside comment markers, and the body takes its
// attributes from the colours. Without popup no script is written, and no stylesheet file is
// created.
TEST_F(Kopf, FullPageWithInlineStyleAndEscapedTitle) {
    e.HPTitle = W("<Tipp> & Co");
    HtmlLauf l = lauf();
    const std::string p = seite(l, dir / "a.html", Koerperstil::Schlicht, false);
    // rfind with start 0 can only match at position 0, so this checks that the page starts with
    // the expected prefix.
    EXPECT_EQ(p.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n"
                      "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=iso-8859-1\">\n<LINK REV=made href=\"",
                      0),
              0u);
    EXPECT_TRUE(enthaelt(p, "<meta name=\"generator\" content=\"https://"));
    EXPECT_TRUE(enthaelt(p, " Version "));
    EXPECT_TRUE(enthaelt(p, "<title>&lt;Tipp&gt; &amp; Co</title>"));
    EXPECT_TRUE(enthaelt(p, "<style type=\"text/css\">\n<!--\np {"));
    EXPECT_TRUE(
        enthaelt(p,
                 "}\n//-->\n</style>\n</head>\n<body text=\"#000000\" "
                 "bgcolor=\"#FFFFFF\" link=\"#000000\" vlink=\"#000000\" "
                 "alink=\"#000000\">\n<font face=\"Verdana, sans-serif\">\nINHALT\n</font>\n"
                 "</body>\n</html>\n"));
    EXPECT_FALSE(enthaelt(p, "<script"));
    EXPECT_FALSE(fs::exists(dir / "kugelwerkbl.css"));
}

// Alternativ gives the body class type1 and the alternative background, and popup adds the popup()
// script. MitRaendern adds the margin attributes, and Keiner writes no body tag at all.
TEST_F(Kopf, BodyStylesAndPopupScript) {
    e.StyleSheet = true;
    HtmlLauf l = lauf();
    std::string p = seite(l, dir / "a.html", Koerperstil::Alternativ, true);
    EXPECT_TRUE(enthaelt(p, "<body class=\"type1\" text=\"#000000\" bgcolor=\"#E5E5DC\""));
    EXPECT_TRUE(enthaelt(p, "function popup(obj,w,h) {"));
    EXPECT_TRUE(enthaelt(p, "window.open(url,'','width=820,height=300,resizable,scrollbars')"));
    p = seite(l, dir / "b.html", Koerperstil::MitRaendern, false);
    EXPECT_TRUE(enthaelt(p,
                         "alink=\"#000000\" marginwidth=\"0\" marginheight=\"5\" "
                         "leftmargin=\"0\" topmargin=\"5\">"));
    p = seite(l, dir / "c.html", Koerperstil::Keiner, false);
    EXPECT_FALSE(enthaelt(p, "<body"));
}

// With NewStyleSheet off an existing file is linked but left untouched. With it on, the first page
// of a run writes the file and sets StylesheetGeschrieben, so a second page of that run does not
// write it again.
TEST_F(Kopf, StylesheetFileIsWrittenOncePerRunAndKeptUnlessOverwritingIsAsked) {
    e.StyleSheet = true;
    e.NewStyleSheet = false;
    write_file(dir / "kugelwerkbl.css", "/* meine Farben */");
    HtmlLauf l = lauf();
    const std::string p = seite(l, dir / "a.html", Koerperstil::Schlicht, false);
    EXPECT_TRUE(
        enthaelt(p, "<link rel=\"stylesheet\" type=\"text/css\" href=\"kugelwerkbl.css\">"));
    EXPECT_FALSE(enthaelt(p, "<style"));
    EXPECT_EQ(read_file(dir / "kugelwerkbl.css"), "/* meine Farben */");

    e.NewStyleSheet = true;
    HtmlLauf l2 = lauf();
    seite(l2, dir / "a.html", Koerperstil::Schlicht, false);
    EXPECT_TRUE(l2.StylesheetGeschrieben);
    EXPECT_TRUE(enthaelt(read_file(dir / "kugelwerkbl.css"), "tr.type0"));
    // Edited between two pages of the same run: the second page leaves it.
    write_file(dir / "kugelwerkbl.css", "/* neu */");
    seite(l2, dir / "b.html", Koerperstil::Schlicht, false);
    EXPECT_EQ(read_file(dir / "kugelwerkbl.css"), "/* neu */");
}

// A folder at the stylesheet's path gives exactly one message, built from the folder path with its
// trailing separator and the file name. The head then ends right after the link tag, and the
// content follows directly.
TEST_F(Kopf, StylesheetThatCannotBeWrittenIsReportedAndEndsTheHead) {
    e.StyleSheet = true;
    fs::create_directory(dir / "kugelwerkbl.css");  // a folder in the way
    fs::create_directory(dir / "kugelwerkbl.css" / "x");
    HtmlLauf l = lauf();
    const std::string p = seite(l, dir / "a.html", Koerperstil::Schlicht, true);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0],
              "Kann Datei " + (dir / "").string() + "kugelwerkbl.css nicht erzeugen!");
    EXPECT_TRUE(enthaelt(p, "href=\"kugelwerkbl.css\">\nINHALT"));
}

// With NoHeadFooter set, head, style and foot are all left out, and the file holds only the
// content line.
TEST_F(Kopf, NoHeadFooterWritesTheContentAlone) {
    e.NoHeadFooter = true;
    HtmlLauf l = lauf();
    EXPECT_EQ(seite(l, dir / "a.html", Koerperstil::Schlicht, true), "INHALT\n");
}

// With Block set, the menu links the current matchday from Spieltag, the escaped title goes into
// h0, and Registration off leaves out the registration link. A Praefix of "../" is put before the
// stylesheet, logo and index links of a page in a subfolder. The stylesheet stays in the top
// folder only.
TEST_F(Kopf, BlockLayoutFramesThePageAndLinksTheStylesheetFromSubfolders) {
    e.StyleSheet = true;
    e.HPTitle = W("Büro & Co");
    e.Registration = false;
    fs::create_directory(dir / "spieltag");
    HtmlLauf l = lauf();
    l.Block = true;
    l.Spieltag = 7;
    std::string p = seite(l, dir / "index.html", Koerperstil::Schlicht, false);
    EXPECT_TRUE(enthaelt(read_file(dir / "kugelwerkbl.css"), "#title {"));
    EXPECT_TRUE(enthaelt(p, "<center><h0>B&uuml;ro &amp; Co</h0></center>"));
    EXPECT_TRUE(
        enthaelt(p, "<a class=\"menu\" href=\"spieltag/Spieltag7.html\">Aktueller Spieltag</a>"));
    EXPECT_FALSE(enthaelt(p, "anmeldung.html"));
    EXPECT_TRUE(enthaelt(p,
                         "<div id=\"content\">\nINHALT\n</div>\n<br style=\"clear: both;\">\n"
                         "</div>\n</font>"));

    l.Praefix = "../";
    p = seite(l, dir / "spieltag" / "Spieltag7.html", Koerperstil::Schlicht, false);
    EXPECT_TRUE(enthaelt(p, "href=\"../kugelwerkbl.css\""));
    EXPECT_TRUE(enthaelt(p, "src=\"../bilder/logo.png\""));
    EXPECT_TRUE(enthaelt(p, "href=\"../index.html\""));
    EXPECT_FALSE(fs::exists(dir / "spieltag" / "kugelwerkbl.css"));
}

// Only the first link of each own menu line gets the prefix. Lines without a link are copied as
// they are, and the content div follows them.
TEST_F(Kopf, OwnMenuLinesGetThePrefixBeforeTheirFirstLink) {
    e.OwnMenu = true;
    e.Menu = {"<a href=\"index.html\">Start</a> <a href=\"x.html\">X</a>", "<p>Text</p>"};
    HtmlSeite s(dir / "a.html");
    BlockRahmen(e, 1, "../", s);
    EXPECT_TRUE(enthaelt(s.inhalt(),
                         "<a href=\"../index.html\">Start</a> <a href=\"x.html\">X</a>\n"
                         "<p>Text</p>\n<div id=\"content\">"));
}

// Saving into a folder that does not exist throws Fehler with the page's path in the message. FAIL
// is reached only if nothing was thrown.
TEST_F(Kopf, PageThatCannotBeCreatedGivesTheMessage) {
    HtmlSeite s(dir / "fehlt" / "a.html");
    s.zeile("x");
    try {
        s.speichern();
        FAIL();
    } catch (const Fehler& f) {
        EXPECT_EQ(std::string(f.what()),
                  "Kann Datei " + (dir / "fehlt" / "a.html").string() + " nicht erzeugen!");
    }
}

}  // namespace
}  // namespace kw
