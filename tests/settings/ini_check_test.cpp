/*
 * Tests PruefeIniText and MeldungEinstellungenBeschaedigt. PruefeIniText checks a settings text
 * line by line and returns each damaged line, with its number, section, key and reason, plus the
 * text with those lines removed. MeldungEinstellungenBeschaedigt turns that damage list into a
 * user message. Reasons and messages come back in CP1252 and are converted to UTF-8 for
 * comparison.
 */
#include "settings/ini_check.h"

#include <gtest/gtest.h>

#include "model/text.h"

namespace kw {
namespace {

// A settings file as the store writes it, with what hand editing adds:
// comments, blanks, quoted values with escapes, a ";" in quotes.
const std::string kGesund =
    "[LastFiles]\n"
    "0=/home/otto/Saison 2024.bltip\n"
    "\n"
    "[Options]\n"
    "; von Hand\n"
    "SortRule=1\n"
    "  HTMLFontName = \"Arial, Narrow\"\n"
    "ExactStr=\\xf7\n"
    "\n"
    "[Internet]\n"
    "UpdateURL=https://www.kugelwerk.example/update/bundesliga.blexd\n"
    "Connection2=\"A\\\"b;c\"\n"
    "FTPUser=fred\r\n"
    "[HPGenerator]\n"
    "HPTitle=Tipprunde M\xC3\xBC"
    "ller\n";

TEST(Einstellungsdatei, AFileAsTheStoreWritesItIsClean) {
    const IniPruefung p = PruefeIniText(kGesund);
    EXPECT_TRUE(p.schaeden.empty());
    // A sound text comes back byte for byte, including the CRLF line and blank lines. An empty
    // text yields no damage.
    EXPECT_EQ(p.bereinigt, kGesund);
    EXPECT_TRUE(PruefeIniText("").schaeden.empty());
}

// Each kind of damage costs its own line and nothing else: the text without
// it is the file less that line, so every other setting reads as it stood.
TEST(Einstellungsdatei, EachDamagedLineIsFoundAndTakenOutAlone) {
    const std::string vorn = "[LastFiles]\n0=/home/otto/a.bltip\n\n[Options]\nSortRuleSaison=1\n";
    const std::string hinten =
        "TipTendency=1\n\n[Internet]\nUpdateURL=http://x.example/y.blexd\nFTPUser=fred\n\n"
        "[HPGenerator]\nHPTitle=Meine Runde\n";
    struct Fall {
        const char* was;
        std::string zeile;  // put between `vorn` and `hinten`
        std::string schluessel;
        std::string grund;
    } faelle[] = {
        {"stray quote", "SortRule=\"; von Hand bearbeitet\n", "SortRule",
         "ein Anführungszeichen ohne Gegenstück"},
        {"binary garbage", std::string("\x01\x02\xFF\xFE\x00=abc\n", 10), "",
         "enthält unlesbare Zeichen"},
        {"invalid UTF-8", "SortRule=\xE4\xF6\n", "", "enthält unlesbare Zeichen"},
        {"key line without =", "SortRule 1\n", "", "Zeile ohne \"=\""},
        {"line joined to the next", "SortRule=1\\\n", "SortRule", "endet mit \"\\\""},
    };
    // The garbage line is built with length 10 so its NUL byte is kept. The key is empty whenever
    // the line is unreadable or has no "=".
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const IniPruefung p = PruefeIniText(vorn + f.zeile + hinten);
        ASSERT_EQ(p.schaeden.size(), 1u);
        EXPECT_EQ(p.schaeden[0].zeile, 6);
        EXPECT_EQ(p.schaeden[0].abschnitt, "Options");
        EXPECT_EQ(p.schaeden[0].schluessel, f.schluessel);
        EXPECT_EQ(cp1252_to_utf8(p.schaeden[0].grund), f.grund);
        EXPECT_EQ(p.bereinigt, vorn + hinten);
    }
}

// A last line without a newline counts as cut off. Its key is still recognised, and only that line
// is removed.
TEST(Einstellungsdatei, ACutOffLastLineIsDamaged) {
    const IniPruefung p = PruefeIniText("[HPGenerator]\nHPTitle=Meine Runde\nHPWelcome=Hal");
    ASSERT_EQ(p.schaeden.size(), 1u);
    EXPECT_EQ(p.schaeden[0].zeile, 3);
    EXPECT_EQ(p.schaeden[0].schluessel, "HPWelcome");
    EXPECT_EQ(p.bereinigt, "[HPGenerator]\nHPTitle=Meine Runde\n");
}

// Below a header without "]" nobody knows the section: its lines go too, up
// to the next sound header.
TEST(Einstellungsdatei, LinesUnderAHeaderWithoutBracketGoWithIt) {
    const IniPruefung p = PruefeIniText(
        "[Options]\nSortRule=1\n[Internet\nUpdateURL=http://x.example/\nFTPUser=fred\n"
        "[HPGenerator]\nHPTitle=T\n");
    ASSERT_EQ(p.schaeden.size(), 3u);
    EXPECT_EQ(p.schaeden[0].zeile, 3);
    EXPECT_EQ(cp1252_to_utf8(p.schaeden[0].grund), "Abschnittskopf ohne \"]\"");
    EXPECT_EQ(p.schaeden[1].schluessel, "UpdateURL");
    EXPECT_EQ(p.schaeden[1].abschnitt, "Internet?");
    EXPECT_EQ(cp1252_to_utf8(p.schaeden[2].grund),
              "steht unter dem beschädigten Abschnittskopf in Zeile 3");
    EXPECT_EQ(p.bereinigt, "[Options]\nSortRule=1\n[HPGenerator]\nHPTitle=T\n");
}

TEST(Einstellungsdatei, TheMessageNamesEachLineAndWhereTheOriginalIs) {
    const IniPruefung p =
        PruefeIniText("[Options]\nSortRule=\"; von Hand\nTipTendency=1\n\x01\x02\n");
    EXPECT_EQ(cp1252_to_utf8(MeldungEinstellungenBeschaedigt("/home/otto/kw.conf", p.schaeden,
                                                             "/home/otto/kw.conf.defekt", "")),
              "Die Einstellungsdatei /home/otto/kw.conf war beschädigt. Diese Einstellungen "
              "konnten nicht gelesen werden und haben ihre Standardwerte:\r"
              "Zeile 2 ([Options] SortRule): ein Anführungszeichen ohne Gegenstück\r"
              "Zeile 4 (Abschnitt [Options]): enthält unlesbare Zeichen\r"
              "Die Datei, wie sie war, liegt unverändert unter /home/otto/kw.conf.defekt.");
}

}  // namespace
}  // namespace kw
