/*
 * Tests TippTextImport, the parser that turns text pasted from the clipboard or taken from a mail
 * into tips of a round. The fixture builds one round with a tipper who has a password and one who
 * has none; lies() converts a UTF-8 test text to Windows-1252, splits it with ZeilenAusText and
 * imports the lines into that round. Each TippImport carries Ergebnis, the reports as message-box
 * or log lines depending on Protokollmodus, whether anything was taken over, and on an unknown
 * name the name to ask about. The cases run through form mails in many layouts, answered
 * templates, refusals, table tips, sign-up blocks and the clipboard wrapper ZwischenablageImport.
 */
#include "intake/tip_parser.h"

#include <gtest/gtest.h>

#include "intake/clipboard_import.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/text_checks.h"

namespace kw {
namespace {

using test::berichte_text;
using test::tipps_text;

using test::RundeBauer;

// Three matches on matchday 1, two on matchday 2; Hans has a password, Kalle none.
class TippParser : public ::testing::Test {
  protected:
    // Rebuilt for each test, so changes to tips or rules in one test never reach another.
    RundeBauer b;
    TippParser() {
        b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda"})
            .team("Gro\xC3\x9F-Umstadt", "GRU")  // "Groß-Umstadt", name key "Gross-Umstadt"
            .spieltag(1, "Aachen-Bochum, Celle-Dessau, Essen-Fulda")
            .spieltag(2, "Bochum-Aachen, Dessau-Celle")
            .tipper("Hans", "hans@example.org", "geheim")
            .tipper("Kalle", "kalle@example.org", "");
        // Switching the joker rule on makes the parser store the joker field; the tip texts mark
        // the joker match with '*'.
        b->Regeln.Joker = 1;
    }
    TTipprunde& r() { return b.runde(); }
    TTipper& hans() { return b.tipper_named("Hans"); }
    TTipper& kalle() { return b.tipper_named("Kalle"); }

    // The round holds Windows-1252 text, so the UTF-8 test text is converted before splitting,
    // else umlauts in names and marks would not match.
    TippImport lies(std::string_view utf8, TippImportParameter p = {}) {
        auto zeilen = ZeilenAusText(utf8_to_cp1252(utf8));
        return TippTextImport(r(), zeilen, p);
    }
    // Log mode reporting as message number nachricht, accepting matchdays von to bis; the default
    // bound of 200 is far above the two matchdays of this round.
    static TippImportParameter protokoll(int nachricht, int von = 1, int bis = 200) {
        TippImportParameter p;
        p.Protokollmodus = true;
        p.Nachricht = nachricht;
        p.Von = von;
        p.Bis = bis;
        return p;
    }
};

// Tipp fields pair up by match: Aachen=2 and Bochum=1 give 2:1, Celle=0 and Dessau=0 give 0:0, the
// empty Essen field and Fulda=3 give -:3, and Joker=2 stars the second match, so the expected text
// is "2:1 0:0* -:3".
const char* const kFormular =
    "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
    "<=== von hier ab ===>\r\n"
    "Spieltag=1\r\n"
    "Tipp_1;Aachen=2\r\n"
    "Tipp_2;Bochum=1\r\n"
    "Tipp_3;Celle=0\r\n"
    "Tipp_4;Dessau=0\r\n"
    "Tipp_5;Essen=\r\n"
    "Tipp_6;Fulda=3\r\n"
    "Joker=2\r\n"
    "Spieltagtore=7\r\n"
    "Tipper=Hans;hans@example.org;5ebe2294ecd0e0f08eab7690d2a6ee69\r\n"
    "Code=geheim\r\n"
    "Abgeschickt=Senden\r\n"
    "<=== bis hier in die Zwischenablage kopieren ===>\r\n";

// The many layouts the tips of one matchday arrive in, and what becomes of them.
TEST_F(TippParser, FormLayoutsImportTheSameTips) {
    // In the field-name layouts the joker number picks the starred match (Joker: 3 stars the
    // third), while Joker=0 or no joker field gives no star; the quoted line of the clipboard copy
    // before Spieltag is ignored.
    struct Fall {
        const char* name;
        std::string text;
        std::string tipps;
    } faelle[] = {
        {"browser form", kFormular, "2:1 0:0* -:3"},
        {"form with LF and blanks around lines",
         "  -= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-  \n\n"
         "<=== von hier ab ===>\nSpieltag=1\nTipp_1;Aachen=2\nTipp_2;Bochum=1\n"
         "Tipp_3;Celle=0\nTipp_4;Dessau=0\nTipp_5;Essen=\nTipp_6;Fulda=3\nJoker=2\n"
         "Tipper=Hans\nCode=geheim\nAbgeschickt=Senden\n",
         "2:1 0:0* -:3"},
        {"one URL-encoded line",
         "-=+Diese+Email+wurde+erzeugt+mit+einem+Formular+von+Kugelwerk+BL+%3D-&Spieltag=1&"
         "Tipp_1%3BAachen=2&Tipp_2%3BBochum=1&Tipp_3%3BCelle=0&Tipp_4%3BDessau=0&"
         "Tipp_5%3BEssen=&Tipp_6%3BFulda=3&Joker=2&Tipper=Hans%3Bhans%40example.org&"
         "Code=geheim&Abgeschickt=Senden",
         "2:1 0:0* -:3"},
        {"colons and blanks in field names",
         "Spieltag: 1\nTipp 1;Aachen: 2\nTipp 2;Bochum: 1\n"
         "Tipp 3;Celle: 0\nTipp 4;Dessau: 0\nTipp 5;Essen: 4\nTipp 6;Fulda: 3\n"
         "Joker: 3\nTipper: Hans\nCode: geheim\n",
         "2:1 0:0 4:3*"},
        {"bracketed lines of a web script",
         "Spieltag: 1\n(1) Aachen - Bochum: 2:1\n(2) Celle - Dessau: 0 : 0\n"
         "(3) Essen - Fulda: 1:3\nJoker: 1\nTipper: Hans\nCode: geheim\n",
         "2:1* 0:0 1:3"},
        {"clipboard copy with its own start line",
         "------------------ von hier ab ------------------\nHallo, hier meine Tipps\n"
         "Spieltag=1\nTipp_1;Aachen=1\nTipp_2;Bochum=1\nTipp_3;Celle=2\nTipp_4;Dessau=0\n"
         "Tipp_5;Essen=0\nTipp_6;Fulda=0\nJoker=0\nTipper=Hans\nCode=geheim\nGruss Hans\n",
         "1:1 2:0 0:0"},
        {"form older than the third match: missing fields count as 0",
         "<=== von hier ab ===>\nSpieltag=1\nTipp_1;Aachen=2\nTipp_2;Bochum=1\n"
         "Tipp_3;Celle=0\nTipp_4;Dessau=0\nJoker=0\nTipper=Hans\nCode=geheim\n",
         "2:1 0:0 0:0"},
        {"form without a joker field",
         "<===von hier ab ===>\nSpieltag=1\nTipp_1;Aachen=2\nTipp_2;Bochum=1\n"
         "Tipp_3;Celle=0\nTipp_4;Dessau=0\nTipp_5;Essen=1\nTipp_6;Fulda=1\nTipper=Hans\n"
         "Code=geheim\n",
         "2:1 0:0 1:1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each layout starts from no tips and a saved round, so the clear unsaved flag afterwards
        // proves that this import changed the round.
        hans().Tipps[1].clear();
        r().Gespeichert = true;
        const TippImport e = lies(f.text);
        EXPECT_EQ(e.Ergebnis, 2) << berichte_text(e.Berichte);
        EXPECT_TRUE(e.Uebernommen);
        EXPECT_EQ(tipps_text(hans().Tipps[1]), f.tipps);
        EXPECT_EQ(berichte_text(e.Berichte),
                  "[box] Tipps von Hans für den 1. Spieltag importiert!\n");
        EXPECT_FALSE(r().Gespeichert);
    }
}

// The mail headers before the start mark and the signature after the end mark must not disturb the
// form; log mode puts the message number in front of the report.
TEST_F(TippParser, FormInLogModeNamesTheMessageAndCutsMailText) {
    const std::string mail = std::string("Von: Hans\nBetreff: Tipps\n") + kFormular + "--\nHans\n";
    const TippImport e = lies(mail, protokoll(4));
    EXPECT_EQ(e.Ergebnis, 2);
    EXPECT_EQ(tipps_text(hans().Tipps[1]), "2:1 0:0* -:3");
    EXPECT_EQ(berichte_text(e.Berichte),
              "[log] Nachricht #4: Tipps von Hans für den 1. Spieltag importiert!\n");
}

// With matchday goals scored, the form's Spieltagtore=7 is stored on the first tip only, and the
// other tips hold 0.
TEST_F(TippParser, MatchdayGoalsAndTheirAutomaticSum) {
    r().Regeln.SpieltagTorePunkte() = 2;
    lies(kFormular);
    ASSERT_EQ(hans().Tipps[1].size(), 3u);
    EXPECT_EQ(hans().Tipps[1][0].Spieltagtore, 7);
    EXPECT_EQ(hans().Tipps[1][1].Spieltagtore, 0);

    // With the automatic rule the number in the form is ignored in favour of the sum of the
    // complete tips.
    r().Regeln.AutoSpieltagTore() = 1;
    lies(kFormular);
    EXPECT_EQ(hans().Tipps[1][0].Spieltagtore, 3);  // 2+1 + 0+0; the half tip -:3 counts not

    r().Regeln.SpieltagTorePunkte() = 0;
    r().Regeln.AutoSpieltagTore() = 0;
    lies(kFormular);
    EXPECT_EQ(hans().Tipps[1][0].Spieltagtore, 0);  // no matchday-goals rule, nothing stored
}

// Tipp_5 is not a number and Tipp_6 is empty, so only the second match gets a full score, 1:1.
TEST_F(TippParser, PartialFormKeepsEarlierTipsOnlyWhenAsked) {
    const char* teil =
        "<=== von hier ab ===>\nSpieltag=1\nTipp_1;Aachen=\nTipp_2;Bochum=\nTipp_3;Celle=1\n"
        "Tipp_4;Dessau=1\nTipp_5;Essen=x\nTipp_6;Fulda=\nJoker=0\nTipper=Hans\nCode=geheim\n";
    // Without PartAccept the holes stay empty; with it they are filled from the earlier tips at
    // the same place, 3:3 and 5:5, but only where an earlier tip existed.
    struct Fall {
        bool part_accept;
        std::string vorher, nachher;
    } faelle[] = {
        {false, "3:3 4:4 5:5", "-:- 1:1 -:-"},
        {true, "3:3 4:4 5:5", "3:3 1:1 5:5"},
        {true, "- 4:4", "-:- 1:1 -:-"},  // an earlier non-tip supplies nothing
    };
    for (const auto& f : faelle) {
        b.tipps("Hans", 1, f.vorher);
        TippImportParameter p;
        p.PartAccept = f.part_accept;
        lies(teil, p);
        EXPECT_EQ(tipps_text(hans().Tipps[1]), f.nachher) << f.vorher;
    }
}

// The template belongs to the tipper without a password, so it needs no Code line; the empty
// second row gives -:- and the joker number 3 stars the third match.
TEST_F(TippParser, AnsweredTemplates) {
    const std::string vorlage =
        "<--- Für den Tipp-Verwalter: Von hier ab --->\n"
        "Name des Tippers:Kalle\n"
        "Tipps für den Spieltag:1\n"
        "(Nr.) Heim                      : Gast                     \n"
        "(1  ) Aachen                    : Bochum                    = 2:1\n"
        "(2  ) Celle                     : Dessau                    =  :\n"
        "(3  ) Essen                     : Fulda                     = 0:3\n"
        "Nummer des Jokerspiels:3\n"
        "Anzahl der Tore des Spieltags:6\n"
        "<--- bis hier in die Zwischenablage kopieren --->\n";
    // Prefixes every line with "> " as a mail program does in a reply.
    auto quoted = [](const std::string& s) {
        std::string out;
        for (const auto& z : ZeilenAusText(s)) out += "> " + z + "\n";
        return out;
    };
    // Replaces the first occurrence only; a must occur in s, since a missing one makes replace
    // throw std::out_of_range.
    auto ersetze = [](std::string s, const std::string& a, const std::string& b) {
        s.replace(s.find(a), a.size(), b);
        return s;
    };
    // The expected texts show that "2-1" gives -:2, while "2 : 1" and "2x:1" are both read as 2:1;
    // without the joker and goals lines no match is starred.
    struct Fall {
        const char* name;
        std::string text;
        std::string tipps;
    } faelle[] = {
        {"as sent", vorlage, "2:1 -:- 0:3*"},
        {"quoted reply", quoted(vorlage), "2:1 -:- 0:3*"},
        {"name ends with a semicolon", ersetze(vorlage, "Kalle", "Kalle;"), "2:1 -:- 0:3*"},
        {"hyphen, blanks and a stray letter",
         ersetze(ersetze(ersetze(vorlage, "= 2:1", "= 2-1"), "=  :", "= 2 : 1"), "= 0:3", "= 2x:1"),
         "-:2 2:1 2:1*"},
        {"no joker and no goals lines",
         ersetze(ersetze(vorlage, "Nummer des Jokerspiels:3\n", ""),
                 "Anzahl der Tore des Spieltags:6\n", ""),
         "2:1 -:- 0:3"},
        // What a mail carries after the end mark is no part of the tips.
        {"greetings after the end mark", vorlage + "Viele Grüße\nKalle\n-- \nGesendet: 12:30\n",
         "2:1 -:- 0:3*"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Four empty tips for a three-match day; the expected texts list three, so the import
        // leaves the list at the matchday's size.
        kalle().Tipps[1] = {TTipp{}, TTipp{}, TTipp{}, TTipp{}};
        const TippImport e = lies(f.text);
        EXPECT_EQ(e.Ergebnis, 1) << berichte_text(e.Berichte);
        EXPECT_EQ(tipps_text(kalle().Tipps[1]), f.tipps);
        EXPECT_EQ(berichte_text(e.Berichte),
                  "[box] Tipps von Kalle für den 1. Spieltag importiert!\n");
    }
}

TEST_F(TippParser, TemplateTipperComesFromNameChoiceOrPage) {
    const std::string ohne_name =
        "Tipps für den Spieltag:2\n(Nr.) Heim : Gast\n(1) Bochum : Aachen = 1:0\n"
        "(2) Dessau : Celle = 2:2\n";
    TippImportParameter p;
    // A template without a name line and no tipper chosen in the dialog is refused with a box.
    TippImport e = lies(ohne_name, p);
    EXPECT_EQ(e.Ergebnis, 0);
    EXPECT_EQ(berichte_text(e.Berichte), "[box] Fehler! Kein Tipper ausgewählt.\n");

    // AktuellerTipper is an index: 1 is the second tipper, the one without a password.
    p.AktuellerTipper = 1;
    e = lies(ohne_name, p);
    EXPECT_EQ(e.Ergebnis, 1);
    EXPECT_EQ(tipps_text(kalle().Tipps[2]), "1:0 2:2");

    // Names are matched exactly: "hans" is nobody, so the user is asked.
    const std::string fremd = "Name des Tippers: hans\n" + ohne_name;
    // An unknown name stops the import before anything is stored and returns the name, so the
    // caller can ask which tipper is meant.
    e = lies(fremd);
    EXPECT_TRUE(e.TipperwahlNoetig);
    EXPECT_EQ(e.Ergebnis, 0);
    EXPECT_EQ(e.Tippername, "hans");
    EXPECT_TRUE(hans().Tipps[2].empty());

    TippImportParameter abbruch;
    // Tipperwahl -1 is the cancelled choice: nothing is stored and nothing is reported.
    abbruch.Tipperwahl = -1;
    e = lies(fremd, abbruch);
    EXPECT_EQ(e.Ergebnis, 0);
    EXPECT_TRUE(e.Berichte.empty());
    EXPECT_TRUE(hans().Tipps[2].empty());

    TippImportParameter wahl;
    // Tipperwahl 0 assigns the tips to the first tipper although the text names someone else.
    wahl.Tipperwahl = 0;
    e = lies(fremd, wahl);
    EXPECT_EQ(e.Ergebnis, 1);
    EXPECT_EQ(tipps_text(hans().Tipps[2]), "1:0 2:2");
}

TEST_F(TippParser, TemplateOutsideTheRangeIsRefused) {
    const std::string text =
        "Name des Tippers:Kalle\nTipps für den Spieltag:2\nkopf\n(1) a : b = 1:1\n";
    // Matchday 2 outside 1 to 1 gets the box error; outside 3 to 200 in log mode it gets an empty
    // log line; either way nothing is stored.
    struct Fall {
        int von, bis;
        bool log;
        std::string berichte;
    } faelle[] = {
        {1, 1, false, "[box] Fehler! Kein gültiger Spieltag.\n"},
        {3, 200, true, "[log] \n"},
    };
    for (const auto& f : faelle) {
        TippImportParameter p = f.log ? protokoll(1, f.von, f.bis) : TippImportParameter{};
        // Set again because the box-mode parameters carry no range of their own.
        p.Von = f.von;
        p.Bis = f.bis;
        const TippImport e = lies(text, p);
        EXPECT_EQ(e.Ergebnis, 0);
        EXPECT_EQ(berichte_text(e.Berichte), f.berichte);
        EXPECT_TRUE(kalle().Tipps[2].empty());
    }
    // Matchday 3 does not exist in this round, so the template is refused even with the default
    // range.
    EXPECT_EQ(lies("Name des Tippers:Kalle\nTipps für den Spieltag:3\nkopf\n").Ergebnis, 0);
}

// Every way a form text is refused, with its reports in both modes.
TEST_F(TippParser, FormRefusals) {
    const std::string koerper =
        "Tipp_1;Aachen=2\nTipp_2;Bochum=1\nTipp_3;Celle=0\nTipp_4;Dessau=0\nTipp_5;Essen=1\n"
        "Tipp_6;Fulda=3\nJoker=2\n";
    // Ergebnis is the negated matchday when the matchday lies outside the range, -9 or -2, and 0
    // for the other refusals; a missing tipper line is refused without any report.
    struct Fall {
        const char* name;
        std::string text;
        bool log;
        int ergebnis;
        std::string berichte;
    } faelle[] = {
        {"wrong password (box)",
         "<=== von hier ab ===>\nSpieltag=1\n" + koerper + "Tipper=Hans\nCode=falsch\n", false, 0,
         "[box] Falsches Passwort\n"},
        {"wrong password (log)",
         "<=== von hier ab ===>\nSpieltag=1\n" + koerper + "Tipper=Hans\nCode=falsch\n", true, 0,
         "[log] Nachricht #7: Falsches Passwort für Hans\n"},
        {"unknown tipper",
         "<=== von hier ab ===>\nSpieltag=1\n" + koerper + "Tipper=Hansi;h@x.de\nCode=geheim\n",
         true, 0, "[log] Unbekannter Tipper! Hansi\n"},
        {"no tipper line", "<=== von hier ab ===>\nSpieltag=1\n" + koerper + "Code=geheim\n", false,
         0, ""},
        {"matchday out of range (box)",
         "<=== von hier ab ===>\nSpieltag=9\n" + koerper + "Tipper=Hans\nCode=geheim\n", false, -9,
         "[box] Fehler! Kein gültiger Spieltag.\n"},
        {"matchday out of range (log)",
         "<=== von hier ab ===>\nSpieltag=2\n" + koerper + "Tipper=Hans\nCode=geheim\n", true, -2,
         "[log] \n"},
        {"matchday 0", "<=== von hier ab ===>\nSpieltag=0\nTipper=Hans\nCode=geheim\n", false, 0,
         "[box] Fehler! Kein gültiger Spieltag.\n"},
        {"one pair too many",
         "<=== von hier ab ===>\nSpieltag=1\n" + koerper.substr(0, koerper.find("Joker")) +
             "Tipp_7;Gro=1\nTipp_8;Aachen=1\nJoker=2\nTipper=Hans\nCode=geheim\n",
         false, 0, "[box] Tipps von Hans für den 1. Spieltag sind fehlerhaft!\n"},
        {"one pair too many (log)",
         "<=== von hier ab ===>\nSpieltag=1\n" + koerper.substr(0, koerper.find("Joker")) +
             "Tipp_7;Gro=1\nTipp_8;Aachen=1\nJoker=2\nTipper=Hans\nCode=geheim\n",
         true, 0,
         "[log] Nachricht #7 von Hans für den 1. Spieltag ist fehlerhaft -> Bearbeiten!\n"},
        {"start mark without end mark",
         "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\n"
         "<=== von hier ab ===>\nSpieltag=1\n" +
             koerper + "Tipper=Hans\n",
         false, 0, "[box] Falscher Zwischenablageinhalt ab Zeile Nummer 3!\n"},
        {"no mark at all", "Hallo Hans,\nwie geht's?\nGruss", false, 0,
         "[box] Sie haben noch keine Kugelwerk-Daten in die Zwischenablage kopiert.\n"},
        {"empty text", "", false, 0,
         "[box] Sie haben noch keine Kugelwerk-Daten in die Zwischenablage kopiert.\n"},
        {"start mark but no matchday line",
         "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\nFoo=1\nBar=2\n"
         "Code=x\n",
         false, 0,
         "[box] -++Kein Spieltag gefunden:Code=x:\n[box] Fehler! Kein gültiger Spieltag.\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case starts from the same earlier tips, which must come through each refusal
        // unchanged.
        b.tipps("Hans", 1, "5:5 5:5 5:5");
        TippImportParameter p = f.log ? protokoll(7) : TippImportParameter{};
        // In log mode the range ends at matchday 1, so the Spieltag=2 case lies outside it.
        if (f.log) p.Bis = 1;
        const TippImport e = lies(f.text, p);
        EXPECT_EQ(e.Ergebnis, f.ergebnis);
        EXPECT_FALSE(e.Uebernommen);
        EXPECT_EQ(berichte_text(e.Berichte), f.berichte);
        EXPECT_EQ(tipps_text(hans().Tipps[1]), "5:5 5:5 5:5");
    }
}

// The tipper without a password is accepted with a Code field of blanks, so the field is compared
// after trimming; matchday 2 has two matches, so four Tipp fields give 1:1 and 0:2.
TEST_F(TippParser, EmptyPasswordMatchesEmptyField) {
    const std::string text =
        "<=== von hier ab ===>\nSpieltag=2\nTipp_1;Bochum=1\nTipp_2;Aachen=1\nTipp_3;Dessau=0\n"
        "Tipp_4;Celle=2\nTipper=Kalle\nCode=  \n";
    EXPECT_EQ(lies(text).Ergebnis, 2);
    EXPECT_EQ(tipps_text(kalle().Tipps[2]), "1:1 0:2");
}

// Each Tabpos line sets that table place to the position of the named team in the round, counted
// from 1: Fulda is the sixth team, so place 1 becomes 6, and the name key of the seventh team
// makes place 2 7.
TEST_F(TippParser, TableTips) {
    const std::string tabelle =
        "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\n"
        "<=== von hier ab ===>\n"
        "Tabellentipp=TabellentippRueckrunde\n"
        "Tabpos.1;=Fulda\n"
        "Tabpos.2;=Gross-Umstadt\n"  // the name key of "Groß-Umstadt"
        "Tabpos.3;=-- kein Team gesetzt --\n"
        "Tabpos.200;=Aachen\n"
        "(4)=Essen\n"
        "Tipper=Hans\n"
        "Code=geheim\n"
        "Abgeschickt=Senden\n"
        "<=== bis hier in die Zwischenablage kopieren ===>\n";
    // Place 3 is set beforehand so the test can see that the placeholder team leaves it alone.
    hans().MeisterTipp[1][3] = 5;
    TippImport e = lies(tabelle);
    EXPECT_EQ(e.Ergebnis, 2);
    EXPECT_EQ(berichte_text(e.Berichte), "[box] Tabellentipp von Hans importiert\n");
    EXPECT_EQ(hans().MeisterTipp[1][1], 6);
    EXPECT_EQ(hans().MeisterTipp[1][2], 7);
    EXPECT_EQ(hans().MeisterTipp[1][3], 5);  // not set in the text: kept
    EXPECT_EQ(hans().MeisterTipp[1][4], 5);  // "(4)=Essen"
    // The Rueckrunde tip goes to the second table, index 1, so the first table stays untouched.
    EXPECT_EQ(hans().MeisterTipp[0][1], 0);

    std::string hinrunde = tabelle;
    // 22 is the length of "TabellentippRueckrunde"; the Hinrunde tip fills the first table.
    hinrunde.replace(hinrunde.find("TabellentippRueckrunde"), 22, "TabellentippHinrunde");
    lies(hinrunde);
    EXPECT_EQ(hans().MeisterTipp[0][1], 6);

    // Table tips belong to the last matchday: a range that ends before it refuses them.
    TippImportParameter p = protokoll(2, 1, 1);
    e = lies(tabelle, p);
    // As with form matchdays out of range, the refusal is the negated matchday, here the last one,
    // 2.
    EXPECT_EQ(e.Ergebnis, -2);

    p = protokoll(2);
    // Without MasterAccept the table tips are recognised, so Ergebnis is still 2, but nothing is
    // taken over and the log says why.
    p.MasterAccept = false;
    hans().MeisterTipp[1][1] = 0;
    e = lies(tabelle, p);
    EXPECT_EQ(e.Ergebnis, 2);
    EXPECT_FALSE(e.Uebernommen);
    EXPECT_EQ(hans().MeisterTipp[1][1], 0);
    EXPECT_EQ(berichte_text(e.Berichte),
              "[log] Nachricht #2: Import der Tabellentipps von Hans nicht zulässig (Option "
              "nicht gewählt)!\n");
    p.Protokollmodus = false;
    EXPECT_EQ(berichte_text(lies(tabelle, p).Berichte),
              "[box] Import der Tabellentipps von Hans nicht zulässig!\n");
}

// A sign-up block gives Ergebnis 3 and fills Anmeldung instead of tips; the password keeps
// everything after the first colon, colons included.
TEST_F(TippParser, SignUpBlock) {
    struct Fall {
        std::string text;
        std::string name, email, passwort;
    } faelle[] = {
        {"------ Anmeldung von hier ab ------\nNeue Anmeldung\nTipper: Jörg Müller\n"
         "E-Mail: joerg@example.org\nKennwort: ball:rund\nDanke",
         "Jörg Müller", "joerg@example.org", "ball:rund"},
        {"------ Anmeldung von hier ab ------\nTipper: Ede\nE-Mail: ede@example.org\n", "", "",
         ""},  // the line right after the mark is not examined
        {"------ Anmeldung von hier ab ------\nx\nTipper: Ede\nE-Mail: ede@example.org\n", "Ede",
         "ede@example.org", ""},
        {"------ Anmeldung von hier ab ------\nkein Name\n", "", "", ""},
    };
    for (const auto& f : faelle) {
        const TippImport e = lies(f.text);
        EXPECT_EQ(e.Ergebnis, 3);
        EXPECT_FALSE(e.Uebernommen);
        EXPECT_EQ(cp1252_to_utf8(e.Anmeldung.Name), f.name);
        EXPECT_EQ(e.Anmeldung.Email, f.email);
        EXPECT_EQ(e.Anmeldung.Passwort, f.passwort);
    }
}

TEST_F(TippParser, ClipboardImportSwitchesAcceptOptionsOn) {
    // The switches are passed in and the test reads them back afterwards: the clipboard import
    // turns both accept options on before parsing.
    ImportSchalter s;
    s.MasterAccept = false;
    s.PartAccept = false;
    b.tipps("Hans", 1, "3:3 4:4 5:5");
    const std::string text =
        "<=== von hier ab ===>\r\nSpieltag=1\r\nTipp_1;Aachen=\r\nTipp_2;Bochum=\r\n"
        "Tipp_3;Celle=1\r\nTipp_4;Dessau=1\r\nTipp_5;Essen=0\r\nTipp_6;Fulda=0\r\n"
        "Tipper=Hans\r\nCode=geheim\r\n";
    // With PartAccept now on, the empty first match keeps its earlier 3:3 while the other two take
    // the new 1:1 and 0:0.
    const TippImport e = ZwischenablageImport(r(), text, -1, std::nullopt, s);
    EXPECT_TRUE(s.MasterAccept);
    EXPECT_TRUE(s.PartAccept);
    EXPECT_EQ(e.Ergebnis, 2);
    EXPECT_EQ(tipps_text(hans().Tipps[1]), "3:3 1:1 0:0");
}

// CRLF, LF and a lone CR each end a line; a final line break adds no empty line, an empty line in
// between is kept, and empty text gives no lines.
TEST(TippParserText, LinesFromText) {
    EXPECT_EQ(ZeilenAusText("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ZeilenAusText("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(ZeilenAusText("").empty());
}

}  // namespace
}  // namespace kw
