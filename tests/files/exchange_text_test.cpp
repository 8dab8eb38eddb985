/*
 * Tests the exchange text: SchreibeAustauschtext writes one tipper's block (id is a tipper index)
 * or the team blocks (id kErgebnisModus, written as ID=-1), and LeseAustauschtext reads such text
 * back into a round. Most tests build a round with RundeBauer, turn it into text with austausch,
 * sometimes edit that text with ersetze, then read it into another round. AufzeichnendeDialoge
 * answers questions from its queued antworten and records every question and message, so tests can
 * check both. A read either returns false for a wrong first line, merges into the target, or
 * throws Fehler and leaves the target as it was.
 */
#include "files/exchange_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/error.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/round_builder.h"
#include "support/sample_round.h"

namespace kw {
namespace {

using test::AufzeichnendeDialoge;
using test::BeispielRunde;
using test::RundeBauer;

// Writes the round into a string stream and returns the text; the default is the current layout,
// so only the old-layout checks pass a layout.
std::string austausch(const TTipprunde& r, int id, Layout layout = Layout::Aktuell) {
    std::ostringstream out;
    SchreibeAustauschtext(out, r, layout, id);
    return out.str();
}

// Replaces only the first match. If alt is missing, it records a non-fatal failure naming alt and
// returns the text unchanged, so the rest of the test still runs.
std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
    const auto p = text.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos) text.replace(p, alt.size(), neu);
    return text;
}

// Builds n copies of "v;", for example L(3) is "0;0;0;". This matches how the writer spells the
// 201- and 151-entry lists, each entry closed by a semicolon.
std::string L(int n, int v = 0) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(v) + ";";
    return s;
}

// Tipper "P" is index 1, so the file carries TipperNummer=1 and Anzahl=2 for the whole round.
// Tipps=2 counts the written matchday lines, not AnzahlTipps. Each tip is six semicolon-closed
// fields ended by '#'.
TEST(ExchangeText, TipperModeLinesAndTheRecountedTipCount) {
    RundeBauer b;
    b.tipper("Erster").tipper("P").tipps("P", 3, "1:0 2:2*").tipps("P", 5, "0:1");
    b->tipper(1).AnzahlTipps = 7;  // what the evaluation counted; the file needs the lines
    const std::string text = austausch(b.runde(), 1);
    const std::string erwartet =
        "[Kugelwerk-BL]\r\nVersion=4.5.10\r\n\r\n\r\n[ETP]\r\nID=1\r\n[Tipper]\r\nAnzahl=2\r\n"
        "TipperNummer=1\r\nName=P\r\nTipps=2\r\nTipps [3]=1;1;0;0;0;0;#2;2;2;0;2;0;#\r\n"
        "Tipps [5]=1;0;1;0;0;0;#\r\nManipulationPunkte=" +
        L(201) + "\r\nManipulationKonto=" + L(201) + "\r\nMeisterTipp[0]=" + L(151) +
        "\r\nMeisterTipp[1]=" + L(151) + "\r\n\r\nSpaceInt=0\r\nSpaceString=\r\nSpaceFloat=0\r\n";
    EXPECT_EQ(text, erwartet);
    // The older layout differs only in its first line.
    EXPECT_EQ(austausch(b.runde(), 1, Layout::Alt),
              "[Kugelwerk]" + erwartet.substr(std::string("[Kugelwerk-BL]").size()));
    // Writing must not touch the tipper's own count.
    EXPECT_EQ(b->tipper(1).AnzahlTipps, 7);
}

TEST(ExchangeText, ResultsModeCarriesTheTeamBlocks) {
    auto r = BeispielRunde();
    // This value is written as Dual=17 near the end of the results text.
    r->Rueckrundenversatz = 17;
    const std::string text = austausch(*r, kErgebnisModus);
    // rfind with position 0 only matches at the start, so this checks a prefix.
    EXPECT_EQ(
        text.rfind("[Kugelwerk-BL]\r\nVersion=4.5.10\r\n\r\n\r\n[ETP]\r\nID=-1\r\nAnzahl=4\r\n"
                   "TeamNummer=0\r\nName=",
                   0),
        0u);
    // SpaceInt=7 and "frei;text" come from the sample round; the semicolon in the string is
    // written as it stands.
    EXPECT_TRUE(
        text.ends_with(";\r\nDual=17\r\nSpaceInt=7\r\nSpaceString=frei;text\r\n"
                       "SpaceFloat=0\r\n"));
    // The old layout carries no match dates.
    EXPECT_EQ(austausch(*r, kErgebnisModus, Layout::Alt).find("SpielDatum="), std::string::npos);
}

// A round with 20 teams whose results and fixtures differ from the sample's.
std::unique_ptr<TTipprunde> zwanzig_teams() {
    // Matchday 1 pairs teams 0 and 1 and teams 19 and 18, so a target with fewer than 20 teams
    // sees only part of it. Setting MGegenPunkte[1] to -2 for every team gives later tests a known
    // file value.
    RundeBauer b;
    for (int i = 0; i < 20; ++i) b.team("Neu " + std::to_string(i), "N" + std::to_string(i));
    b.spieltag(1, "Neu 0-Neu 1 4:0, Neu 19-Neu 18 1:1");
    b.termin(1, 1, "01.09.24", "18:00");
    for (auto& t : b->Teams) t->MGegenPunkte[1] = -2;
    return b.release();
}

// The target has 18 teams and a fixture only on matchday 2. Reading overwrites the first 18 teams
// from the file, replaces their fixtures and clears Gespeichert.
TEST(ExchangeText, ResultsIntoASmallerRoundUpdateTheTeamsBothHave) {
    auto quelle = zwanzig_teams();
    RundeBauer ziel_b;
    for (int i = 0; i < 18; ++i) ziel_b.team("Alt " + std::to_string(i));
    ziel_b.spieltag(2, "Alt 0-Alt 5 1:2");
    auto ziel = ziel_b.release();
    // Set so the test can see that a successful read marks the round as changed.
    ziel->Gespeichert = true;

    AufzeichnendeDialoge dlg;
    ASSERT_TRUE(
        LeseAustauschtext(austausch(*quelle, kErgebnisModus), Layout::Aktuell, *ziel, true, dlg));
    EXPECT_TRUE(dlg.meldungen.empty());
    EXPECT_TRUE(dlg.fragen.empty());
    ASSERT_EQ(ziel->anzahl_teams(), 18);
    EXPECT_EQ(ziel->team(0).Name, "Neu 0");
    EXPECT_EQ(ziel->team(17).Name, "Neu 17");
    EXPECT_EQ(ziel->team(0).Tore[1], 4);
    EXPECT_EQ(ziel->team(0).SpielDatum[1], "01.09.24");
    EXPECT_EQ(ziel->team(0).Spielpaarung[2], 0);  // the file's fixtures replace the old ones
    EXPECT_EQ(ziel->team(0).MGegenPunkte[1], -2);
    EXPECT_FALSE(ziel->Gespeichert);
    // The match lists follow the new pairing bytes.
    ASSERT_EQ(ziel->Paarungen[1].size(), 1u);  // 18 and 19 are not in this round
    EXPECT_EQ(ziel->Paarungen[1][0].Heim, &ziel->team(0));
    EXPECT_TRUE(ziel->Paarungen[2].empty());
}

// The MGegenPunkte value read into a target that held -3: a current file with importieren set
// takes the file's -2. An older version 3.0.17 with importieren set yields 0. Without importieren
// the -3 is kept in both versions.
TEST(ExchangeText, ValidityCodesFollowTheImportFlagAndOldVersions) {
    struct Fall {
        const char* version;
        bool importieren;
        int erwartet;
    };
    const Fall faelle[] = {
        {"4.5.10", true, -2}, {"4.5.10", false, -3}, {"3.0.17", true, 0}, {"3.0.17", false, -3}};
    auto quelle = zwanzig_teams();
    for (const Fall& f : faelle) {
        auto ziel = zwanzig_teams();
        // -3 differs from the file's -2 and from 0, so each of the three outcomes can be told
        // apart.
        for (auto& t : ziel->Teams) t->MGegenPunkte[1] = -3;
        const std::string text = ersetze(austausch(*quelle, kErgebnisModus), "Version=4.5.10",
                                         std::string("Version=") + f.version);
        AufzeichnendeDialoge dlg;
        ASSERT_TRUE(LeseAustauschtext(text, Layout::Aktuell, *ziel, f.importieren, dlg));
        EXPECT_EQ(ziel->team(4).MGegenPunkte[1], f.erwartet) << f.version << f.importieren;
    }
}

// A list in the file shorter than 201 entries only overwrites the entries it has. Here index 0
// becomes 1 and index 5 keeps the target's 9.
TEST(ExchangeText, ShortListsInResultsKeepTheOpenValues) {
    auto quelle = zwanzig_teams();
    auto ziel = zwanzig_teams();
    ziel->team(0).MTore[5] = 9;
    const std::string text =
        ersetze(austausch(*quelle, kErgebnisModus), "MTore=" + L(201), "MTore=1;");
    AufzeichnendeDialoge dlg;
    ASSERT_TRUE(LeseAustauschtext(text, Layout::Aktuell, *ziel, true, dlg));
    EXPECT_EQ(ziel->team(0).MTore[0], 1);
    EXPECT_EQ(ziel->team(0).MTore[5], 9);
}

// The organiser's round: tipper "P" with tips on matchdays 1 and 3.
std::unique_ptr<TTipprunde> organisator() {
    // "P" is index 1, and "-" is a tip without goals. Payment, email, manipulation values and a
    // table tip are set so the merge tests can see which of them a tipper file overwrites.
    RundeBauer b;
    b.tipper("A").tipper("P").tipps("P", 1, "2:1 1:1").tipps("P", 3, "1:0 - 0:0");
    b->tipper(1).Bezahlt[1] = 1;
    b->tipper(1).Email = "p@x.de";
    b->tipper(1).ManipulationKonto[4] = 300;
    b->tipper(1).ManipulationPunkte[4] = 2;
    b->tipper(1).MeisterTipp[0][1] = 5;
    return b.release();
}

// The text of tipper "P" with the given tip lists.
std::string tipperdatei(std::initializer_list<std::pair<int, const char*>> tage,
                        Layout layout = Layout::Aktuell) {
    // The file's own tipper is index 0. Its ManipulationPunkte[2] of 7 and table tip
    // MeisterTipp[1][3] of 4 show up in the target only when the whole block is taken over.
    RundeBauer b;
    b.tipper("P");
    for (const auto& [d, liste] : tage) b.tipps("P", d, liste);
    b->tipper(0).ManipulationPunkte[2] = 7;
    b->tipper(0).MeisterTipp[1][3] = 4;
    return austausch(b.runde(), 0, layout);
}

// The name is not in the organiser's round, so the tipper is appended as index 2 without any
// question. Tips and table tips are taken over, but payment and email are not.
TEST(ExchangeText, NewTipperIsAddedWithoutAQuestion) {
    auto r = organisator();
    RundeBauer b;
    b.tipper("Neuling").tipps("Neuling", 2, "3:3 1:2*");
    b->tipper(0).Bezahlt[2] = 1;
    b->tipper(0).MeisterTipp[0][1] = 2;
    AufzeichnendeDialoge dlg;
    ASSERT_TRUE(LeseAustauschtext(austausch(b.runde(), 0), Layout::Aktuell, *r, true, dlg));
    EXPECT_TRUE(dlg.fragen.empty());
    ASSERT_EQ(r->anzahl_tipper(), 3);
    const TTipper& n = r->tipper(2);
    EXPECT_EQ(n.Name, "Neuling");
    ASSERT_EQ(n.Tipps[2].size(), 2u);
    EXPECT_EQ(n.Tipps[2][1].Joker, 2);
    EXPECT_EQ(n.Bezahlt[2], 0);  // payments never travel
    EXPECT_EQ(n.MeisterTipp[0][1], 2);
    EXPECT_EQ(n.Email, "");
}

// Each case reads a file for "P" into a fresh organiser round and checks the tips on matchdays 1
// to 4 afterwards. A question comes only when the file changes a tip that already exists. Extra
// tips and tips in a list not yet held merge silently, and a "-" tip is filled from the file. In
// the "no" case, matchday 2 is merged before matchday 3 is refused, and matchday 4 and the
// manipulation and table-tip values stay as they were.
TEST(ExchangeText, MergeCasesAndTheManipulationQuestion) {
    struct Fall {
        const char* was;
        std::vector<std::pair<int, const char*>> tage;
        std::deque<bool> antworten;
        std::vector<int> gefragt;  // matchdays named in the questions
        const char* tag1;          // P's tips afterwards, matchdays 1 to 4
        const char* tag2;
        const char* tag3;
        const char* tag4;
        bool ganz;  // manipulations and table tips taken over
    };
    const std::vector<Fall> faelle = {
        {"only new matchdays",
         {{2, "1:1"}, {4, "0:3"}},
         {},
         {},
         "2:1 1:1",
         "1:1",
         "1:0 - 0:0",
         "0:3",
         true},
        {"same tips",
         {{1, "2:1 1:1"}, {3, "1:0 - 0:0"}},
         {},
         {},
         "2:1 1:1",
         "",
         "1:0 - 0:0",
         "",
         true},
        {"a tip without goals is filled in",
         {{3, "1:0 2:2"}},
         {},
         {},
         "2:1 1:1",
         "",
         "1:0 2:2 0:0",
         "",
         true},
        {"more tips than before are appended",
         {{1, "2:1 1:1 4:4"}},
         {},
         {},
         "2:1 1:1 4:4",
         "",
         "1:0 - 0:0",
         "",
         true},
        {"yes asks once",
         {{1, "2:0 1:1"}, {3, "0:0"}},
         {true},
         {1},
         "2:0 1:1",
         "",
         "0:0 - 0:0",
         "",
         true},
        {"no keeps what came before",
         {{2, "5:5"}, {3, "1:1"}, {4, "0:3"}},
         {false},
         {3},
         "2:1 1:1",
         "5:5",
         "1:0 - 0:0",
         "",
         false},
    };
    // Renders a tip list as "H:G" words joined by single spaces, with "-" for a tip that is not
    // valid; an empty list gives "".
    auto text_von = [](const std::vector<TTipp>& l) {
        std::string s;
        for (const TTipp& t : l)
            s += (s.empty() ? "" : " ") +
                 (t.gueltig() ? std::to_string(t.Heim) + ":" + std::to_string(t.Gast) : "-");
        return s;
    };
    for (const Fall& f : faelle) {
        auto r = organisator();
        RundeBauer b;
        b.tipper("P");
        // The same file as tipperdatei builds, rebuilt here because each case needs its own tip
        // lists.
        for (const auto& [d, liste] : f.tage) b.tipps("P", d, liste);
        b->tipper(0).ManipulationPunkte[2] = 7;
        b->tipper(0).MeisterTipp[1][3] = 4;
        AufzeichnendeDialoge dlg;
        dlg.antworten = f.antworten;
        ASSERT_TRUE(LeseAustauschtext(austausch(b.runde(), 0), Layout::Aktuell, *r, true, dlg));
        std::vector<std::string> erwartet;
        // Each expected question names one matchday; the message parts are split by '\r'.
        for (int d : f.gefragt)
            erwartet.push_back(
                "Manipulationsgefahr! Die importierten Daten ändern auch ältere "
                "Tipps am Spieltag " +
                std::to_string(d) + "\rMöchten Sie trotzdem fortfahren?");
        // The "yes" case expects one question for day 1 even though day 3 also changes, so one yes
        // covers the whole file.
        EXPECT_EQ(dlg.fragen, erwartet) << f.was;
        ASSERT_EQ(r->anzahl_tipper(), 2) << f.was;
        const TTipper& p = r->tipper(1);
        EXPECT_EQ(text_von(p.Tipps[1]), f.tag1) << f.was;
        EXPECT_EQ(text_von(p.Tipps[2]), f.tag2) << f.was;
        EXPECT_EQ(text_von(p.Tipps[3]), f.tag3) << f.was;
        EXPECT_EQ(text_von(p.Tipps[4]), f.tag4) << f.was;
        EXPECT_EQ(p.ManipulationPunkte[2], f.ganz ? 7 : 0) << f.was;
        EXPECT_EQ(p.ManipulationPunkte[4], f.ganz ? 0 : 2) << f.was;
        EXPECT_EQ(p.ManipulationKonto[4], f.ganz ? 0 : 300) << f.was;
        EXPECT_EQ(p.MeisterTipp[0][1], f.ganz ? 0 : 5) << f.was;
        EXPECT_EQ(p.MeisterTipp[1][3], f.ganz ? 4 : 0) << f.was;
        // Payment and email survive every case, and Gespeichert is cleared even when the merge
        // stopped at a "no".
        EXPECT_EQ(p.Bezahlt[1], 1) << f.was;
        EXPECT_EQ(p.Email, "p@x.de") << f.was;
        EXPECT_FALSE(r->Gespeichert) << f.was;
    }
}

// Adding a joker to an existing tip raises the manipulation question only when the round's joker
// rule is non-zero. In both runs the tip ends with Joker 1.
TEST(ExchangeText, JokerChangesCountOnlyWithTheJokerRule) {
    for (int joker : {0, 2}) {
        auto r = organisator();
        r->Regeln.Joker = joker;
        AufzeichnendeDialoge dlg;
        ASSERT_TRUE(
            LeseAustauschtext(tipperdatei({{1, "2:1* 1:1"}}), Layout::Aktuell, *r, true, dlg));
        EXPECT_EQ(dlg.fragen.size(), joker ? 1u : 0u);
        EXPECT_EQ(r->tipper(1).Tipps[1][0].Joker, 1);
    }
}

TEST(ExchangeText, NoAnswerForANewMatchdayListAndNoNewTipper) {
    // "No" on a tipper who is new is never asked: there is nothing to change.
    // For an existing tipper, "No" at the first matchday merges nothing.
    auto r = organisator();
    AufzeichnendeDialoge dlg;
    dlg.antworten = {false};
    // The file changes the existing 2:1 on matchday 1. The "no" answer stops the merge there, so
    // Heim stays 2 and the file's table tip is not taken.
    ASSERT_TRUE(LeseAustauschtext(tipperdatei({{1, "0:0"}}), Layout::Aktuell, *r, true, dlg));
    EXPECT_EQ(r->tipper(1).Tipps[1][0].Heim, 2);
    EXPECT_EQ(r->tipper(1).MeisterTipp[1][3], 0);
}

TEST(ExchangeText, OlderTipperFileWithoutTableTips) {
    auto r = organisator();
    std::string text = tipperdatei({{2, "1:1"}}, Layout::Alt);
    const auto von = text.find("MeisterTipp[0]=");
    const auto bis = text.find("\r\n\r\nSpaceInt");
    // Erases from "MeisterTipp[0]=" up to and including the first CRLF of the blank line. The
    // second CRLF stays, so the blank line before SpaceInt is still there.
    text.erase(von, bis + 2 - von);
    AufzeichnendeDialoge dlg;
    ASSERT_TRUE(LeseAustauschtext(text, Layout::Alt, *r, true, dlg));
    // With no table-tip lines in the file, the organiser's 5 becomes 0.
    EXPECT_EQ(r->tipper(1).MeisterTipp[0][1], 0);
    EXPECT_EQ(r->tipper(1).Tipps[2].size(), 1u);
}

TEST(ExchangeText, WrongFirstLineAndNewerVersion) {
    auto r = organisator();
    AufzeichnendeDialoge dlg;
    // Each read sees the other layout's first line, so it returns false after one message and
    // changes nothing.
    EXPECT_FALSE(
        LeseAustauschtext(tipperdatei({{2, "1:1"}}, Layout::Alt), Layout::Aktuell, *r, true, dlg));
    EXPECT_FALSE(LeseAustauschtext(tipperdatei({{2, "1:1"}}), Layout::Alt, *r, true, dlg));
    EXPECT_EQ(dlg.meldungen,
              (std::vector<std::string>{"Keine Kugelwerk BL-Datei!", "Keine Kugelwerk-Datei!"}));
    EXPECT_TRUE(r->tipper(1).Tipps[2].empty());

    dlg.meldungen.clear();
    // A newer version in the text only adds a notice; the tips are still read.
    const std::string neuer = ersetze(tipperdatei({{2, "1:1"}}), "Version=4.5.10", "Version=4.6.0");
    ASSERT_TRUE(LeseAustauschtext(neuer, Layout::Aktuell, *r, true, dlg));
    EXPECT_EQ(dlg.meldungen,
              (std::vector<std::string>{
                  "Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue "
                  "Programmversion kostenlos unter\rhttps://www.kugelwerk.example/download"}));
    EXPECT_EQ(r->tipper(1).Tipps[2].size(), 1u);
}

// Each case makes one edit to a valid text. The read must throw Fehler with the given fragment in
// its message, and the target must look the same afterwards: two tippers, matchday 2 empty, team 0
// named "Alt 0" and Gespeichert still set.
TEST(ExchangeText, DamagedTextChangesNothing) {
    const std::string tipper = tipperdatei({{2, "1:1"}, {3, "4:4"}});
    const std::string ergebnisse = austausch(*zwanzig_teams(), kErgebnisModus);
    struct Fall {
        const std::string* text;
        std::string alt, neu, meldung;
    };
    const std::vector<Fall> faelle = {
        {&tipper, "Tipps [3]", "Tipps [300]", "Spieltag \"300\""},
        {&tipper, "Tipps=2", "Tipps=3", "\"Tipps [Spieltag]=\" erwartet"},
        {&tipper, "Anzahl=1", "Anzahl=0", W("enthält keinen Tipper")},
        {&tipper, "Name=P", "Name=", "keinen Namen"},
        {&tipper, "[ETP]", "[ETX]", "\"[ETP]\" erwartet"},
        {&tipper, "\r\n\r\nSpaceInt", "\r\nSpaceInt", "Leerzeile erwartet"},
        {&tipper, "SpaceFloat=0\r\n", "SpaceFloat=0\r\nmehr\r\n", "unerwartete Daten"},
        {&tipper, "SpaceFloat=0\r\n", "", "endet vorzeitig"},
        {&ergebnisse, "Anzahl=20", "Anzahl=151", "Anzahl 151"},
        {&ergebnisse, "Anzahl=20", "Anzahl=21", "\"TeamNummer=\" erwartet"},
        {&ergebnisse, "Gueltig=0;", "Gueltig=999;", "Bytewert 999"},
        {&ergebnisse, "MGegenTore=", "MGegenToreX=", "\"MGegenTore=\" erwartet"},
    };
    for (const Fall& f : faelle) {
        auto r = organisator();
        RundeBauer b;
        for (int i = 0; i < 18; ++i) b.team("Alt " + std::to_string(i));
        // Moves 18 teams into the organiser's round, so a results read that got as far as the
        // teams would rename team 0.
        for (auto& t : b->Teams) r->Teams.push_back(std::move(t));
        r->Gespeichert = true;
        AufzeichnendeDialoge dlg;
        try {
            // A read that returns instead of throwing is a failure, whatever it returns.
            LeseAustauschtext(ersetze(*f.text, f.alt, f.neu), Layout::Aktuell, *r, true, dlg);
            ADD_FAILURE() << "gelesen: " << f.neu;
        } catch (const Fehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos)
                << cp1252_to_utf8(e.what()) << " / " << f.meldung;
        }
        EXPECT_EQ(r->anzahl_tipper(), 2);
        EXPECT_TRUE(r->tipper(1).Tipps[2].empty());
        EXPECT_EQ(r->team(0).Name, "Alt 0");
        EXPECT_TRUE(r->Gespeichert);
    }
}

// The results are the team blocks; "Dual=" and the reserved values after them
// are the writer's and not read, whatever stands there.
TEST(ExchangeText, ResultsAfterTheTeamBlocksAreNotRead) {
    const std::string ganz = austausch(*zwanzig_teams(), kErgebnisModus);
    const std::size_t schluss = ganz.find("Dual=");
    ASSERT_NE(schluss, std::string::npos);
    // Everything before "Dual=", that is the team blocks with their final CRLF.
    const std::string teams = ganz.substr(0, schluss);
    struct Fall {
        const char* name;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {"ohne Schlusszeilen", teams},
        {"ohne Zeilenende am Schluss", teams.substr(0, teams.size() - 2)},
        {"nur Dual", teams + "Dual=0\r\n"},
        {"SpaceFloat mit Komma", ersetze(ganz, "SpaceFloat=0", "SpaceFloat=2,5")},
        {"Dual kein Wert", ersetze(ganz, "Dual=0", "Dual=x")},
        {"SpaceInt kein Wert", ersetze(ganz, "SpaceInt=0", "SpaceInt=viel")},
        {"mehr danach", ganz + "noch etwas\r\n"},
        {"Zeilenenden CR",
         [&] {
             std::string t = ganz;
             // Removes every LF, leaving lines ended by CR alone; the reader must still find the
             // team blocks.
             std::erase(t, '\n');
             return t;
         }()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RundeBauer b;
        for (int i = 0; i < 18; ++i) b.team("Alt " + std::to_string(i));
        auto ziel = b.release();
        // These values would change if Dual= or SpaceFloat= were read, so they prove that the
        // trailing lines are skipped.
        ziel->Rueckrundenversatz = 0;
        ziel->SpaceFloat = 1.5;
        AufzeichnendeDialoge dlg;
        ASSERT_TRUE(LeseAustauschtext(f.text, Layout::Aktuell, *ziel, true, dlg));
        EXPECT_TRUE(dlg.meldungen.empty());
        EXPECT_EQ(ziel->team(17).Name, "Neu 17");
        EXPECT_EQ(ziel->team(0).Tore[1], 4);
        // Compared with a freshly built source, since the target's own value started at the
        // builder's default.
        EXPECT_EQ(ziel->team(0).MGegenTore, zwanzig_teams()->team(0).MGegenTore);
        EXPECT_EQ(ziel->SpaceFloat, 1.5);
        EXPECT_EQ(ziel->Rueckrundenversatz, 0);
    }
}

// A round already holding kMaxTipper tippers cannot take the new "P". The read throws and the
// count stays the same.
TEST(ExchangeText, FullRoundRefusesANewTipper) {
    auto r = std::make_unique<TTipprunde>();
    for (int i = 0; i < kMaxTipper; ++i) AddTipper(*r, "T" + std::to_string(i), "", "");
    AufzeichnendeDialoge dlg;
    EXPECT_THROW(LeseAustauschtext(tipperdatei({{2, "1:1"}}), Layout::Aktuell, *r, true, dlg),
                 Fehler);
    EXPECT_EQ(r->anzahl_tipper(), kMaxTipper);
}

TEST(ExchangeText, TipperRoundTripBetweenTwoRounds) {
    auto quelle = BeispielRunde();
    RundeBauer leer;
    auto ziel = leer.release();
    AufzeichnendeDialoge dlg;
    // Tipper 0 of the sample round is written and read into an empty round, where it is new and
    // added without questions.
    ASSERT_TRUE(LeseAustauschtext(austausch(*quelle, 0), Layout::Aktuell, *ziel, true, dlg));
    const TTipper& a = quelle->tipper(0);
    const TTipper& b = ziel->tipper(0);
    EXPECT_EQ(b.Name, a.Name);
    // Compares every matchday list entry by entry, covering goals, joker and matchday goals.
    for (int d = 0; d < kTage; ++d) {
        ASSERT_EQ(b.Tipps[d].size(), a.Tipps[d].size()) << d;
        for (std::size_t i = 0; i < a.Tipps[d].size(); ++i) {
            EXPECT_EQ(b.Tipps[d][i].Heim, a.Tipps[d][i].Heim);
            EXPECT_EQ(b.Tipps[d][i].Joker, a.Tipps[d][i].Joker);
            EXPECT_EQ(b.Tipps[d][i].Spieltagtore, a.Tipps[d][i].Spieltagtore);
        }
    }
    EXPECT_EQ(b.ManipulationKonto, a.ManipulationKonto);
    EXPECT_EQ(b.MeisterTipp, a.MeisterTipp);
}

TEST(ExchangeText, ProposedFileNames) {
    auto r = BeispielRunde();
    r->Rundenname = W("Tippspiel Süd: 2024");
    // The umlaut becomes "ue", the space is dropped, and ": " turns into one underscore.
    EXPECT_EQ(VorschlagAustauschdatei(*r, 0, false), "TippspielSued_2024.blexd");
    EXPECT_EQ(VorschlagAustauschdatei(*r, 0, true), "TippspielSued_2024.kexd");
    // A tipper name keeps its space and umlaut.
    EXPECT_EQ(VorschlagAustauschdatei(*r, 1, false), W("Hans Müller.blexd"));
    r->tipper(1).Name = "Ina/Uwe";
    // A slash, which cannot stand in a file name, becomes an underscore.
    EXPECT_EQ(VorschlagAustauschdatei(*r, 2, true), "Ina_Uwe.kexd");
}

}  // namespace
}  // namespace kw
