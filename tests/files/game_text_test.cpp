/*
 * Checks the game text format on its own, without files: spieltext writes a round in the current
 * or the older layout, and LadeSpieltext reads a text into a round that Programmstart has set up.
 * The tests compare exact bytes, round trips, lenient encodings of values, conversions of old
 * versions and rejected input. A wrong first line reports kopf_passt false and reads nothing; a
 * damaged text throws Fehler with a line-numbered message, and in both cases the round open before
 * stays as it was. Overlong values are cut at fixed limits and reported in hinweise, one note per
 * cut.
 */
#include "files/game_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "files/line_reader.h"
#include "model/error.h"
#include "model/limits.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/sample_round.h"

namespace kw {
namespace {

using test::BeispielRunde;
using test::RundeBauer;
using test::spieltext;

// n list entries of value v, each followed by ";".
std::string L(int n, int v = 0) {
    std::string s;
    // For example L(3, -1) gives "-1;-1;-1;".
    for (int i = 0; i < n; ++i) s += std::to_string(v) + ";";
    return s;
}

// Reads a text into a fresh program-start round; returns it.
std::unique_ptr<TTipprunde> lies(const std::string& text, Layout layout = Layout::Aktuell) {
    auto r = std::make_unique<TTipprunde>();
    // Programmstart supplies the defaults that entries missing from the text keep; kopf_passt
    // checks only the header, since damage throws instead.
    Programmstart(*r);
    const Lesebefund b = LadeSpieltext(text, layout, *r);
    EXPECT_TRUE(b.kopf_passt);
    return r;
}

std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
    const auto p = text.find(alt);
    // A missing piece fails the test, but the text comes back unchanged so the remaining cases
    // still run.
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos) text.replace(p, alt.size(), neu);
    return text;
}

TEST(GameText, WritesEveryLineInOrder) {
    RundeBauer b;
    b.team("A", "AA").tipper("P", "p@x.de", "pw").bereich(1, 1);
    b->team(0).Spielpaarung[1] = 1;
    b->Rundenname = "R";
    b->tipper(0).Tipps[1] = {TTipp{.Spiel = 1, .Heim = 2, .Gast = 1, .Joker = 3}};
    b->tipper(0).AnzahlTipps = 99;  // recounted by the writer

    // The expected bytes spell out the format: CRLF line ends, sections in fixed order, 201
    // per-matchday entries (Spielpaarung is "0;1;" plus 199 zeros), 151 table-tip entries, 251
    // bonus entries, and each tip as six numbers closed by "#".
    std::string erwartet =
        "[Kugelwerk-BL]\r\nVersion=4.5.10\r\n\r\nRundenname=R\r\n[Teams]\r\nAnzahl=1\r\n"
        "TeamNummer=0\r\nName=A\r\nKurzName=AA\r\nSpielpaarung=0;1;" +
        L(199) + "\r\n" + "SpielDatum=" + std::string(201, ';') +
        "\r\nSpielUhrzeit=" + std::string(201, ';') + "\r\nGueltig=" + L(201) +
        "\r\nTore=" + L(201, -1) + "\r\nGegenTore=" + L(201, -1) + "\r\nMPunkte=" + L(201) +
        "\r\nMGegenPunkte=" + L(201) + "\r\nMTore=" + L(201) + "\r\nMGegenTore=" + L(201) + "\r\n" +
        "\r\n[Tipper]\r\nAnzahl=1\r\nTipperNummer=0\r\nName=P\r\nTipps=1;" + L(201) + "\r\n" +
        "Tipps [1]=1;2;1;0;3;0;#\r\nManipulationPunkte=" + L(201) +
        "\r\nManipulationKonto=" + L(201) + "\r\nMeisterTipp[0]=" + L(151) +
        "\r\nMeisterTipp[1]=" + L(151) + "\r\n" +
        "\r\n[Regeln]\r\nSiegPunkte=3\r\nUnentschiedenPunkte=1\r\nNiederlagePunkte=0\r\n"
        "BeiGleichheit=0\r\nJoker=0\r\nGueltigkeit=0\r\nToto=0\r\nTippExaktPunkte=0;0;0;\r\n"
        "TippDifferenzPunkte=0;0;0;\r\nTippTendenzPunkte=0;0;0;\r\nTippJokerPunkte=0;0;0;\r\n"
        "TippMeisterPunkte[0]=" +
        L(151) + "\r\nTippMeisterKlasse[0]=" + L(151) + "\r\nTippMeisterPunkte[1]=" + L(151) +
        "\r\nTippMeisterKlasse[1]=" + L(151) +
        "\r\nWaehrung=Eur\r\nGebuehrProSaison=0\r\nGebuehrProSpieltag=0\r\nAusKasse=0\r\n"
        "ProDifferenzPunkt=0\r\nBonusJedenSpieltag=" +
        L(251) + "\r\nBonusBesondererSpieltag=" + L(251) + "\r\nBesondererSpieltag=0\r\n" +
        "\r\n[Einstellungen]\r\nAktuellerSpieltag=1\r\nDual=0\r\nSpaceInt=0\r\nSpaceString=\r\n"
        "SpaceFloat=0\r\nSpaceArray=" +
        L(93) + "1;1;" + L(4) + "1;1;\r\n" +
        "\r\n\r\n[Zusatzinfos]\r\nTipperNummer=0\r\nEmail=p@x.de\r\nPasswort=pw\r\n\r\n";
    // The writer counts the tip lines itself, so AnzahlTipps goes from 99 to 1.
    EXPECT_EQ(spieltext(b.runde()), erwartet);
    EXPECT_EQ(b->tipper(0).AnzahlTipps, 1);
}

TEST(GameText, LegacyLayoutLeavesOutDatesAndTableTips) {
    auto r = BeispielRunde();
    // The older layout starts with its own header but the same version.
    const std::string alt = spieltext(*r, Layout::Alt);
    EXPECT_EQ(alt.rfind("[Kugelwerk]\r\nVersion=4.5.10\r\n", 0), 0u);
    for (const char* fehlt :
         {"SpielDatum=", "SpielUhrzeit=", "MeisterTipp[", "TippMeisterPunkte", "TippMeisterKlasse"})
        EXPECT_EQ(alt.find(fehlt), std::string::npos) << fehlt;
    // Everything else is the same text, line for line.
    std::string aktuell = spieltext(*r, Layout::Aktuell);
    std::istringstream a(aktuell);
    std::string zeile, ohne;
    // getline splits on LF only, so each line keeps its CR on both sides and the comparison stays
    // byte-exact apart from the removed lines.
    while (std::getline(a, zeile))
        if (zeile.find("SpielDatum=") != 0 && zeile.find("SpielUhrzeit=") != 0 &&
            zeile.find("MeisterTipp[") != 0 && zeile.find("TippMeister") != 0)
            ohne += zeile + "\n";
    // Swaps the header, the one line that differs between the layouts.
    ohne.replace(0, std::string("[Kugelwerk-BL]").size(), "[Kugelwerk]");
    std::string alt_lf;
    std::istringstream b(alt);
    while (std::getline(b, zeile)) alt_lf += zeile + "\n";
    EXPECT_EQ(alt_lf, ohne);
}

TEST(GameText, CurrentLayoutRoundTripKeepsEveryStoredValue) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r);
    auto g = lies(text);
    // Writing what was read gives the same bytes, so every field read is also written.
    EXPECT_EQ(spieltext(*g), text);  // byte for byte

    EXPECT_EQ(g->Rundenname, r->Rundenname);
    ASSERT_EQ(g->anzahl_teams(), 4);
    // A team name with "=" in it reads back whole.
    EXPECT_EQ(g->team(1).Name, "SV Eintracht=Au");
    EXPECT_EQ(g->team(0).Name, W("Borussia Mönchfeld"));
    EXPECT_EQ(g->team(0).SpielDatum[1], "14.08.24");
    EXPECT_EQ(g->team(3).SpielUhrzeit[2], "20:30");
    EXPECT_EQ(g->team(2).MGegenPunkte[1], -1);
    EXPECT_EQ(g->team(0).MPunkte[1], -3);
    ASSERT_EQ(g->anzahl_tipper(), 3);
    const TTipper& hans = g->tipper(0);
    ASSERT_EQ(hans.Tipps[1].size(), 2u);
    EXPECT_EQ(hans.Tipps[1][0].Joker, 1);
    EXPECT_EQ(hans.Tipps[1][0].Spieltagtore, 4);
    EXPECT_EQ(hans.Tipps[1][0].Wertung, 0x13);
    EXPECT_EQ(hans.Tipps[2][1].Heim, -1);
    EXPECT_EQ(hans.Bezahlt[1], 1);
    EXPECT_EQ(hans.ManipulationKonto[1], -250);
    EXPECT_EQ(hans.MeisterTipp[1][4], 3);
    EXPECT_EQ(hans.Email, "hans@example.org");
    EXPECT_EQ(hans.Passwort, "geheim");
    EXPECT_TRUE(g->tipper(2).Tipps[1].empty());
    EXPECT_EQ(g->Regeln.TippJokerPunkte, (std::array<int32_t, 3>{7, 8, 9}));
    EXPECT_EQ(g->Regeln.Waehrung, W("€"));
    EXPECT_EQ(g->Regeln.BonusJedenSpieltag[3], -100);
    EXPECT_EQ(g->Regeln.Vergessen(), 1);
    EXPECT_EQ(g->Regeln.DiffPunktAbzug, 2);
    EXPECT_EQ(g->SpaceString, "frei;text");
    EXPECT_EQ(g->SpaceInt, 7);
    EXPECT_EQ(g->AktuellerSpieltag, 2);
    EXPECT_EQ(g->TipperBis, 2);
    EXPECT_TRUE(g->Gespeichert);
    // The match lists are rebuilt from the pairing bytes.
    ASSERT_EQ(g->Paarungen[2].size(), 2u);
    // The rebuilt match lists point at the teams of the new round, not at the source round's.
    EXPECT_EQ(g->Paarungen[2][1].Gast, &g->team(0));
}

TEST(GameText, LegacyRoundTripAndWhatTheOlderLayoutCannotHold) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r, Layout::Alt);

    // The round open before has its own table-tip rules; they stay.
    auto g = std::make_unique<TTipprunde>();
    Programmstart(*g);
    // The older layout holds no table-tip rules, so reading it keeps those of the round open
    // before, while dates and the tippers' table tips come out empty.
    g->Regeln.TippMeisterPunkte[1][5] = 777;
    ASSERT_TRUE(LadeSpieltext(text, Layout::Alt, *g).kopf_passt);
    EXPECT_EQ(g->Regeln.TippMeisterPunkte[1][5], 777);
    EXPECT_EQ(g->Regeln.TippMeisterPunkte[0][1], 0);
    EXPECT_EQ(g->team(0).SpielDatum[1], "");
    EXPECT_EQ(g->tipper(0).MeisterTipp[0][1], 0);
    EXPECT_EQ(g->tipper(0).Tipps[1].size(), 2u);
    // The older text written again is the same bytes.
    EXPECT_EQ(spieltext(*g, Layout::Alt), text);
}

TEST(GameText, LayoutFollowsTheFileName) {
    // In these cases writing picks the older layout only for .kgwk, and reading picks the current
    // layout for .bltip and its .bak and the older one for anything else.
    EXPECT_EQ(LayoutZumSchreiben("/a/saison.kgwk"), Layout::Alt);
    EXPECT_EQ(LayoutZumSchreiben("/a/saison.bltip"), Layout::Aktuell);
    EXPECT_EQ(LayoutZumSchreiben("/a/saison"), Layout::Aktuell);
    EXPECT_EQ(LayoutZumLesen("/a/saison.bltip.bak"), Layout::Aktuell);
    EXPECT_EQ(LayoutZumLesen("/a/saison.kgwk"), Layout::Alt);
    EXPECT_EQ(LayoutZumLesen("/a/saison.txt"), Layout::Alt);
}

TEST(GameText, EmptyRoundAndTipperWithoutTips) {
    TTipprunde leer;
    Programmstart(leer);
    const std::string text = spieltext(leer);
    EXPECT_NE(text.find("[Teams]\r\nAnzahl=0\r\n\r\n[Tipper]\r\n"), std::string::npos);
    auto g = lies(text);
    EXPECT_EQ(g->anzahl_teams(), 0);
    EXPECT_EQ(g->TipperBis, 0);  // no matchday in the schedule

    RundeBauer b;
    b.tipper("Leer");
    const std::string t2 = spieltext(b.runde());
    // A tipper without tips writes count 0 and 201 payment zeros, then no tip line before the next
    // key.
    EXPECT_NE(t2.find("Name=Leer\r\nTipps=0;" + L(201) + "\r\nManipulationPunkte="),
              std::string::npos);
    auto g2 = lies(t2);
    for (const auto& liste : g2->tipper(0).Tipps) EXPECT_TRUE(liste.empty());
}

// A text of the sample round with one line changed.
struct Aenderung {
    const char* alt;
    const char* neu;
};

TEST(GameText, LenientValueEncodingsOfTheFormat) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r);
    // A "Tipps=" line with only a count: payments 0, the tip lines still follow.
    auto g = lies(ersetze(text, "Tipps=2;0;1;" + L(199), "Tipps=2"));
    EXPECT_EQ(g->tipper(0).Bezahlt[1], 0);
    EXPECT_EQ(g->tipper(0).Tipps[2].size(), 2u);

    // Two tips on one line; leading blanks and "$" hex numbers; a short list
    // leaves the remaining entries at their defaults; surplus entries are ignored.
    g = lies(ersetze(text, "Tipps [2]=1;1;0;0;0;0;#2;-1;-1;0;0;0;#",
                     "Tipps [7]=3;2;1;0;3;0;#5;0;0;0;0;0;#"));
    ASSERT_EQ(g->tipper(0).Tipps[7].size(), 2u);
    EXPECT_EQ(g->tipper(0).Tipps[7][0].Spiel, 3);
    EXPECT_EQ(g->tipper(0).Tipps[7][0].Joker, 3);
    EXPECT_EQ(g->tipper(0).Tipps[7][1].Spiel, 5);
    EXPECT_TRUE(g->tipper(0).Tipps[2].empty());

    // "$1F" is hex for 31, read after the leading blanks.
    g = lies(ersetze(text, "SiegPunkte=3", "SiegPunkte=  $1F"));
    EXPECT_EQ(g->Regeln.SiegPunkte, 31);
    g = lies(ersetze(text, "TippExaktPunkte=3;4;3;", "TippExaktPunkte=9;"));
    EXPECT_EQ(g->Regeln.TippExaktPunkte, (std::array<int32_t, 3>{9, 0, 0}));  // from the round open
    g = lies(ersetze(text, "TippTendenzPunkte=1;1;1;", "TippTendenzPunkte=5;6;7;8;9;"));
    // Only the first three of the five entries are kept.
    EXPECT_EQ(g->Regeln.TippTendenzPunkte, (std::array<int32_t, 3>{5, 6, 7}));
    // An empty first entry keeps its default; index 1 reads 4 and index 2, absent from the line,
    // is 0.
    g = lies(ersetze(text, "MTore=" + L(201), "MTore=;4;"));
    EXPECT_EQ(g->team(0).MTore[1], 4);
    EXPECT_EQ(g->team(0).MTore[2], 0);
    // LF line ends read as well.
    std::string lf;
    // Every CR removed; the text read must still write back with CRLF as before.
    for (char c : text)
        if (c != '\r') lf += c;
    EXPECT_EQ(spieltext(*lies(lf)), text);
}

TEST(GameText, CurrentMatchdayAndRangesAreRestoredSafely) {
    struct Fall {
        std::string aenderung_alt, aenderung_neu;
        int spieltag, tipper_von, tipper_bis;
    };
    auto r = BeispielRunde();
    r->TipperVon = 1;
    r->TipperBis = 2;
    const std::string text = spieltext(*r);
    const std::string slots = "1;2;" + L(4) + "1;2;\r\n";  // 93, 94 ... 99, 100
    // Matchdays outside 1..200 are clamped; the range in the last two slots falls back to 1 and
    // the schedule's last matchday where a value lies outside them, but a start after the end is
    // kept as written.
    const std::vector<Fall> faelle = {
        {"AktuellerSpieltag=2", "AktuellerSpieltag=0", 1, 1, 2},
        {"AktuellerSpieltag=2", "AktuellerSpieltag=-4", 1, 1, 2},
        {"AktuellerSpieltag=2", "AktuellerSpieltag=999", 200, 1, 2},
        {slots, "1;2;" + L(4) + "0;0;\r\n", 2, 1, 2},    // 0 = start 1, end the last matchday
        {slots, "1;2;" + L(4) + "2;40;\r\n", 2, 2, 2},   // beyond the schedule
        {slots, "1;2;" + L(4) + "-5;-1;\r\n", 2, 1, 2},  // nothing the writer produces
        {slots, "1;2;" + L(4) + "2;1;\r\n", 2, 2, 1},
    };
    for (const Fall& f : faelle) {
        auto g = lies(ersetze(text, f.aenderung_alt, f.aenderung_neu));
        EXPECT_EQ(g->AktuellerSpieltag, f.spieltag) << f.aenderung_neu;
        EXPECT_EQ(g->TipperVon, f.tipper_von) << f.aenderung_neu;
        EXPECT_EQ(g->TipperBis, f.tipper_bis) << f.aenderung_neu;
    }
}

TEST(GameText, OptionalTailKeepsExtensionBlockAndClearsAddresses) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r);
    // Cut before the SpaceArray line, after it before the address block, and before it followed by
    // empty lines.
    const std::string bis_float = text.substr(0, text.find("SpaceArray="));
    const std::string bis_array = text.substr(0, text.find("\r\n\r\n[Zusatzinfos]") + 2);

    for (const std::string& gekuerzt : {bis_float, bis_array, bis_float + "\r\n\r\n"}) {
        auto g = std::make_unique<TTipprunde>();
        Programmstart(*g);
        g->Regeln.SpaceArray[24] = 42;  // VielePunkte of the round open before
        ASSERT_TRUE(LadeSpieltext(gekuerzt, Layout::Aktuell, *g).kopf_passt);
        // The missing address block means addresses and passwords are cleared, not kept from the
        // round open before.
        EXPECT_EQ(g->tipper(0).Email, "");
        EXPECT_EQ(g->tipper(0).Passwort, "");
        const bool mit_array = gekuerzt == bis_array;
        // Slot 24 keeps 42 only when SpaceArray is missing; with it the file's entries replace the
        // whole array.
        EXPECT_EQ(g->Regeln.VielePunkte(), mit_array ? 0 : 42);
        EXPECT_EQ(g->Regeln.Vergessen(), mit_array ? 1 : 0);
    }
}

TEST(GameText, OldVersionsAreConvertedOnce) {
    // 4.1.5: the placement class moves into the second byte of the points.
    RundeBauer b;
    // 18 teams: the conversion covers entries 0 to 18, one more than the teams, and leaves entry
    // 19 alone.
    for (int i = 0; i < 18; ++i) b.team("T" + std::to_string(i));
    b->Regeln.TippMeisterPunkte[0][0] = 3;
    std::string text = ersetze(spieltext(b.runde()), "Version=4.5.10", "Version=4.1.5");
    auto g = lies(text);
    for (int i = 0; i <= 18; ++i) {
        // The class i + 1 moves into the second byte, so entry 0 with 3 becomes 256 + 3 = 259 and
        // entry 1 becomes 512.
        EXPECT_EQ(g->Regeln.TippMeisterPunkte[0][i], (i + 1) * 256 + (i == 0 ? 3 : 0)) << i;
        EXPECT_EQ(g->Regeln.TippMeisterPunkte[1][i], (i + 1) * 256) << i;
    }
    EXPECT_EQ(g->Regeln.TippMeisterPunkte[0][19], 0);
    auto wieder = lies(spieltext(*g));  // now carries 4.5.10
    // Reading the converted text again changes nothing, because it now carries the current
    // version.
    EXPECT_EQ(wieder->Regeln.TippMeisterPunkte, g->Regeln.TippMeisterPunkte);

    // Before 3.0.18 the validity codes meant something else: both layouts reset them.
    auto r = BeispielRunde();
    for (Layout layout : {Layout::Aktuell, Layout::Alt}) {
        // 3.0.17 resets team 2's -1 to 0; 3.0.18 keeps it, in both layouts.
        auto alt = lies(ersetze(spieltext(*r, layout), "Version=4.5.10", "Version=3.0.17"), layout);
        EXPECT_EQ(alt->team(2).MGegenPunkte[1], 0);
        auto neu = lies(ersetze(spieltext(*r, layout), "Version=4.5.10", "Version=3.0.18"), layout);
        EXPECT_EQ(neu->team(2).MGegenPunkte[1], -1);
    }
}

TEST(GameText, LegacyVersionConversionsOfTheSpecialRules) {
    struct Fall {
        const char* version;
        int slot_an;   // rule switched on in the file
        int slot_neu;  // slot that gets set
        int wert;
        bool umgewandelt;
    };
    // Each pair straddles a change: the older version moves the switched-on rule into the new slot
    // with wert, the next version does not; for example 3.2.16 sets slot 15 to 1 and 3.2.17 leaves
    // it 0.
    const Fall faelle[] = {
        {"3.2.16", 3, 15, 1, true},  {"3.2.17", 3, 15, 1, false}, {"3.3.1", 12, 17, 1, true},
        {"3.3.2", 12, 17, 1, false}, {"3.2.20", 6, 16, 1, true},  {"3.2.21", 6, 16, 1, false},
        {"3.4.1", 14, 27, 3, true},  {"3.4.2", 14, 27, 3, false},
    };
    for (const Fall& f : faelle) {
        TTipprunde r;
        Programmstart(r);
        r.Regeln.SpaceArray[f.slot_an] = 2;
        const std::string text = ersetze(spieltext(r, Layout::Alt), "Version=4.5.10",
                                         std::string("Version=") + f.version);
        auto g = lies(text, Layout::Alt);
        EXPECT_EQ(g->Regeln.SpaceArray[f.slot_neu], f.umgewandelt ? f.wert : 0) << f.version;
        // The current layout knows none of these.
        auto c = lies(ersetze(spieltext(r), "Version=4.5.10", std::string("Version=") + f.version));
        EXPECT_EQ(c->Regeln.SpaceArray[f.slot_neu], 0) << f.version;
    }
}

TEST(GameText, WrongFirstLineReadsNothing) {
    auto r = BeispielRunde();
    auto offen = BeispielRunde();
    offen->Rundenname = "vorher";
    for (const std::string& text :
         {spieltext(*r, Layout::Alt), std::string(""), std::string("garbage\r\n")}) {
        // The older-layout text read as current, an empty text and garbage all report a wrong
        // header and leave the round untouched.
        const Lesebefund b = LadeSpieltext(text, Layout::Aktuell, *offen);
        EXPECT_FALSE(b.kopf_passt);
        EXPECT_EQ(offen->Rundenname, "vorher");
        EXPECT_EQ(offen->anzahl_teams(), 4);
    }
    // The current text read as the older layout fails the same way.
    EXPECT_FALSE(LadeSpieltext(spieltext(*r), Layout::Alt, *offen).kopf_passt);
}

TEST(GameText, DamagedTextIsRejectedAndTheOpenRoundStays) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r);
    struct Fall {
        std::string alt, neu, meldung;
    };
    // Each case changes one piece of the sample text; the count cases work because the reader then
    // meets the following line where it expects another team, tipper or tip line.
    const std::vector<Fall> faelle = {
        {"Tipps [1]=", "Tipps [201]=", "Spieltag \"201\" liegt nicht zwischen 0 und 200"},
        {"Tipps [1]=", "Tipps [-1]=", "Spieltag \"-1\""},
        {"Tipps [1]=", "Tipps 1=", "\"Tipps [Spieltag]=\" erwartet"},
        {"[Teams]\r\nAnzahl=4", "[Teams]\r\nAnzahl=151",
         "Anzahl 151 liegt nicht zwischen 0 und 150"},
        {"[Tipper]\r\nAnzahl=3", "[Tipper]\r\nAnzahl=251",
         "Anzahl 251 liegt nicht zwischen 0 und 250"},
        {"[Teams]\r\nAnzahl=4", "[Teams]\r\nAnzahl=5", "\"TeamNummer=\" erwartet"},
        {"[Tipper]\r\nAnzahl=3", "[Tipper]\r\nAnzahl=2", "Leerzeile erwartet"},
        {"Tipps=2;", "Tipps=3;", "\"Tipps [Spieltag]=\" erwartet"},
        {"Tipps=2;", "Tipps=202;", "Anzahl der Tippzeilen 202"},
        {"Tipps=2;", "Tipps=2x", W("ungültige Anzahl der Tippzeilen")},
        {"SiegPunkte=3", "SiegPunkte=drei", W("\"drei\" ist keine gültige Zahl")},
        {"SiegPunkte=3", "SiegPunkte=99999999999", "ist keine"},
        {"Spielpaarung=0;1;", "Spielpaarung=0;256;", "Bytewert 256"},
        {"1;2;1;4;1;19;#", "1;2;1;4;1;#", "Tipp mit 5 statt 6 Zahlen"},
        {"1;2;1;4;1;19;#", "1;2;1;4;1;19;1;#", "Tipp mit 7 statt 6 Zahlen"},
        {"1;2;1;4;1;19;#", "1;2;1;4;1;300;#", "Bytewert 300"},
        {"2;0;0;0;2;0;#", "2;0;0;0;2;0;", W("unvollständiger Tipp")},
        {"[Regeln]", "[Regel]", "\"[Regeln]\" erwartet"},
        {"Dual=0", "Dual=201", "Dual 201"},
        {"SpaceFloat=0", "SpaceFloat=nan", "ist keine"},
        {"TippExaktPunkte=3;4;3;", "TippExaktPunkte=3;4;3", W("unvollständiger Listeneintrag")},
        {"Rundenname=", "Rundename=", "\"Rundenname=\" erwartet"},
        {"Email=ohne@example.org\r\nPasswort=\r\n\r\n",
         "Email=ohne@example.org\r\nPasswort=\r\n\r\nnoch was\r\n", "unerwartete Daten"},
    };
    for (const Fall& f : faelle) {
        auto offen = BeispielRunde();
        offen->Rundenname = "vorher";
        const std::string kaputt = ersetze(text, f.alt, f.neu);
        try {
            LadeSpieltext(kaputt, Layout::Aktuell, *offen);
            ADD_FAILURE() << "gelesen: " << f.neu;
        } catch (const Fehler& e) {
            // Every message starts with the damage note and its line number and then names the
            // fault.
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos)
                << cp1252_to_utf8(e.what()) << " / " << f.meldung;
            EXPECT_EQ(std::string(e.what()).rfind(W("Die Datei ist beschädigt (Zeile "), 0), 0u);
        }
        // Nothing is applied before the whole text has been read, so the open round keeps its
        // name, four teams and three tippers.
        EXPECT_EQ(offen->Rundenname, "vorher");
        EXPECT_EQ(offen->anzahl_teams(), 4);
        EXPECT_EQ(offen->anzahl_tipper(), 3);
    }
}

TEST(GameText, TooManyTipsOnOneMatchdayAreRejected) {
    RundeBauer b;
    b.tipper("P");
    // kMaxSpiele tips on one matchday is the most that still reads.
    std::vector<TTipp> viele(kMaxSpiele);
    b->tipper(0).Tipps[3] = viele;
    const std::string text = spieltext(b.runde());
    EXPECT_NO_THROW(lies(text));
    // A second line for the same matchday adds up.
    const std::string doppelt = ersetze(ersetze(text, "Tipps=1;", "Tipps=2;"), "ManipulationPunkte",
                                        "Tipps [3]=1;0;0;0;0;0;#\r\nManipulationPunkte");
    TTipprunde r;
    EXPECT_THROW(LadeSpieltext(doppelt, Layout::Aktuell, r), Fehler);
}

TEST(GameText, EveryTruncationFailsCleanlyOrReadsTheOptionalTail) {
    auto r = BeispielRunde();
    const std::string text = spieltext(*r);
    // Ends of the SpaceFloat and SpaceArray lines, after which the optional tail may stop.
    const std::size_t float_ende = text.find("\r\n", text.find("SpaceFloat=")) + 2;
    const std::size_t array_ende = text.find("\r\n", text.find("SpaceArray=")) + 2;
    // A text that ends after one of the optional parts, or in the empty lines after it.
    auto darf_enden = [&](std::size_t schnitt) {
        for (std::size_t ende : {float_ende, array_ende})
            if (schnitt >= ende &&
                text.substr(ende, schnitt - ende).find_first_not_of("\r\n") == std::string::npos)
                return true;
        return false;
    };
    int gelesen = 0;
    // Cuts at each line start and three bytes into that line; a text that reads must end after an
    // optional part, and any other must fail and leave the round.
    for (std::size_t p = 0; p < text.size(); p = text.find('\n', p) + 1) {
        for (std::size_t schnitt : {p, p + 3}) {  // after a line, and inside the next one
            if (schnitt >= text.size()) continue;
            auto offen = BeispielRunde();
            offen->Rundenname = "vorher";
            try {
                if (LadeSpieltext(text.substr(0, schnitt), Layout::Aktuell, *offen).kopf_passt) {
                    ++gelesen;
                    EXPECT_TRUE(darf_enden(schnitt)) << "gelesen bei " << schnitt;
                    continue;
                }
            } catch (const Fehler&) {
            }
            EXPECT_EQ(offen->Rundenname, "vorher") << schnitt;
            EXPECT_EQ(offen->anzahl_teams(), 4) << schnitt;
        }
    }
    // At least two cuts must read, so the optional tail is really exercised.
    EXPECT_GE(gelesen, 2);
}

// The line number (from 1) of the first line that begins with `anfang`.
int zeile_von(const std::string& text, const std::string& anfang) {
    int n = 1;
    // Lines are counted by LF; p steps past each one, and the final find returning npos wraps p to
    // 0 only after the last line.
    for (std::size_t p = 0; p < text.size(); p = text.find('\n', p) + 1, ++n)
        if (text.compare(p, anfang.size(), anfang) == 0) return n;
    ADD_FAILURE() << anfang;
    return 0;
}

// Texts the format leaves unbounded are kept up to a generous length, and a
// line beyond the reader's limit is read up to it: a file with a field of
// 100 MB neither fills the memory nor stalls the program. Each cut is told,
// naming the field; what fits is read as it stands.
TEST(Spieltext, OverlongTextsAndLinesAreCutAndTold) {
    const auto name_an = [](TTipprunde& r, std::size_t n) { r.Rundenname.assign(n, 'R'); };
    const auto waehrung_an = [](TTipprunde& r, std::size_t n) { r.Regeln.Waehrung.assign(n, 'W'); };
    const auto space_an = [](TTipprunde& r, std::size_t n) { r.SpaceString.assign(n, 'S'); };
    const auto datum_an = [](TTipprunde& r, std::size_t n) {
        r.team(1).SpielDatum[3].assign(n, 'D');
    };
    struct Fall {
        const char* was;
        std::function<void(TTipprunde&, std::size_t)> setze;
        std::size_t grenze;
        std::string zeile;    // the line's key
        std::string hinweis;  // the note, "%z" for the line number
        std::function<std::size_t(const TTipprunde&)> gelesen;
    } faelle[] = {
        {"Rundenname", name_an, kMaxRundenname, "Rundenname=",
         "Der Name der Tipprunde (Zeile %z) war 1001 Zeichen lang und wurde auf 1000 Zeichen "
         "gekürzt.",
         [](const TTipprunde& r) { return r.Rundenname.size(); }},
        {"Waehrung", waehrung_an, kMaxWaehrung, "Waehrung=",
         "Die Währung (Zeile %z) war 101 Zeichen lang und wurde auf 100 Zeichen gekürzt.",
         [](const TTipprunde& r) { return r.Regeln.Waehrung.size(); }},
        {"SpaceString", space_an, kMaxSpaceString, "SpaceString=",
         "Der Eintrag \"SpaceString\" (Zeile %z) war 4097 Zeichen lang und wurde auf 4096 "
         "Zeichen gekürzt.",
         [](const TTipprunde& r) { return r.SpaceString.size(); }},
        {"SpielDatum", datum_an, kMaxSpielzeitText, "SpielDatum=",
         "Die Spieldaten von Team \"SV Eintracht=Au\" (Zeile %z): ein Eintrag war 101 Zeichen lang "
         "und "
         "wurde auf 100 Zeichen gekürzt.",
         [](const TTipprunde& r) { return r.team(1).SpielDatum[3].size(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // At the limit nothing is cut or told; one character over, the value is cut to the limit
        // and exactly one note names its line.
        for (const std::size_t laenge : {f.grenze, f.grenze + 1}) {
            auto r = BeispielRunde();
            f.setze(*r, laenge);
            const std::string text = spieltext(*r);
            auto g = std::make_unique<TTipprunde>();
            Programmstart(*g);
            const Lesebefund b = LadeSpieltext(text, Layout::Aktuell, *g);
            ASSERT_TRUE(b.kopf_passt);
            EXPECT_EQ(f.gelesen(*g), f.grenze);
            if (laenge == f.grenze) {
                EXPECT_EQ(b.hinweise, std::vector<std::string>{});
                continue;
            }
            std::string hinweis = f.hinweis;
            hinweis.replace(
                hinweis.find("%z"), 2,
                std::to_string(zeile_von(text, f.zeile) + (f.zeile == "SpielDatum=" ? 13 : 0)));
            EXPECT_EQ(b.hinweise, std::vector<std::string>{W(hinweis)});
        }
    }

    // A list line of 3 MB: its 201 entries come first, the surplus the
    // format ignores anyway is passed over.
    auto r = BeispielRunde();
    r->team(0).Tore[5] = 4;
    std::string text = spieltext(*r);
    const std::size_t tore = text.find("Tore=");
    const std::size_t ende = text.find('\r', tore);
    // 3 << 20 is 3145728 bytes of '7', inserted before the CR of team 0's Tore line.
    text.insert(ende, std::string(3u << 20, '7'));
    auto g = lies(text);
    // The leading entries still read, and the next line, GegenTore, is unharmed.
    EXPECT_EQ(g->team(0).Tore[5], 4);
    EXPECT_EQ(g->team(0).GegenTore, r->team(0).GegenTore);
    Zeilenleser leser(text);
    while (!leser.naechste_hat("Tore")) leser.zeile();
    leser.zeile();
    EXPECT_TRUE(leser.gekuerzt());
    // The reader reports the line's full length while no line it keeps exceeds kMaxZeile.
    EXPECT_EQ(leser.laenge(), ende - tore + (3u << 20));
    EXPECT_LE(leser.groesste_zeile(), Zeilenleser::kMaxZeile);
}

}  // namespace
}  // namespace kw
