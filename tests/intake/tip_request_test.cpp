/*
 * Tests the mail template for a matchday's tip request, its mailto link and confirmation message,
 * and the address lists of all tippers and of tippers in arrears. The fixture builds a four-team
 * round with two matchdays and three tippers, one of them without an address. It turns on the
 * joker and matchday-goals rules, so templates carry both extra fields. Every template is
 * converted to UTF-8 before it is compared. One test copies the filled-in part of a template back
 * through the clipboard import, so both sides must agree on the format.
 */
#include "intake/tip_request.h"

#include <gtest/gtest.h>

#include "intake/clipboard_import.h"
#include "intake/text_lines.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

// Templates and messages come back in Windows-1252, so each line is converted to let the
// expectations be written as UTF-8 literals with umlauts.
std::vector<std::string> utf8(const std::vector<std::string>& zeilen) {
    std::vector<std::string> out;
    for (const auto& z : zeilen) out.push_back(cp1252_to_utf8(z));
    return out;
}

class TippAnfrage : public ::testing::Test {
  protected:
    test::RundeBauer b;
    TippAnfrage() {
        // The second team's 36-character name is wider than the padded name column (26
        // characters), and the expected rows show it overrunning the column uncut. Matchday 1 gets
        // results and matchday 2 has none. Kalle's empty address keeps him out of the address
        // texts.
        b.teams({"Aachen", "Borussia Mönchengladbach Rheydt 1900", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Borussia Mönchengladbach Rheydt 1900 2:1, Celle-Dessau 0:0")
            .spieltag(2, "Borussia Mönchengladbach Rheydt 1900-Aachen, Dessau-Celle")
            .tipper("Hans", "hans@example.org")
            .tipper("Kalle", "")
            .tipper("Jörg", "joerg@example.org");
        // Both rules on make the template add the joker-number and matchday-goals lines that the
        // first expectation lists.
        b->Regeln.Joker = 1;
        b->Regeln.SpieltagTorePunkte() = 1;
    }
};

TEST_F(TippAnfrage, BlankTemplate) {
    // Tipper index -1 asks for the blank template, with the organiser's greeting and empty name
    // and tip fields.
    const auto d = VorlagenDatenAusRunde(b.runde(), 2, -1);
    EXPECT_EQ(utf8(EMailVorlage(b->Regeln, d)),
              (std::vector<std::string>{
                  "Hallo liebe Tipper!",
                  "",
                  "Bitte senden Sie mir diese EMail ausgefüllt mit Ihren Ergebnisprognosen an "
                  "mich zurück.",
                  "",
                  "<--- Für den Tipp-Verwalter: Von hier ab --->",
                  "Name des Tippers:",
                  "Tipps für den Spieltag:2",
                  "(Nr.) Heim                      : Gast                     ",
                  "(1  ) Borussia Mönchengladbach Rheydt 1900 : Aachen                    =  :",
                  "(2  ) Dessau                    : Celle                     =  :",
                  "Nummer des Jokerspiels:",
                  "Anzahl der Tore des Spieltags:",
                  "<--- bis hier in die Zwischenablage kopieren --->",
                  "",
                  "Viel Glück und wenig Punkte wünscht,",
                  "Ihr Tipp-Verwalter.",
              }));
    // With both rules off the two lines drop out: 16 lines become 14, and the end mark moves from
    // index 12 to index 10.
    b->Regeln.Joker = 0;
    b->Regeln.SpieltagTorePunkte() = 0;
    const auto ohne = utf8(EMailVorlage(b->Regeln, d));
    EXPECT_EQ(ohne.size(), 14u);
    EXPECT_EQ(ohne[10], "<--- bis hier in die Zwischenablage kopieren --->");
}

TEST_F(TippAnfrage, TipperTemplateGoesBackThroughTheClipboardImport) {
    // "-" leaves match 1 untipped and "*" puts the joker on match 2's 1:3, which the template
    // shows as joker number 2.
    b.tipps("Hans", 2, "- 1:3*", {.spieltagtore = 9});
    // Tipper index 0 is Hans: the template is filled with his name and tips and signed with his
    // name.
    const auto d = VorlagenDatenAusRunde(b.runde(), 2, 0);
    const auto zeilen = EMailVorlage(b->Regeln, d);
    EXPECT_EQ(utf8(zeilen),
              (std::vector<std::string>{
                  "Hallo Tipprunde,",
                  "",
                  "anbei meine Tipps für den 2. Spieltag.",
                  "",
                  "<--- Für den Tipp-Verwalter: Von hier ab --->",
                  "Name des Tippers:Hans",
                  "Tipps für den Spieltag:2",
                  "(Nr.) Heim                      : Gast                     ",
                  "(1  ) Borussia Mönchengladbach Rheydt 1900 : Aachen                    =  :",
                  "(2  ) Dessau                    : Celle                     = 1:3",
                  "Nummer des Jokerspiels:2",
                  "Anzahl der Tore des Spieltags:9",
                  "<--- bis hier in die Zwischenablage kopieren --->",
                  "",
                  "Schöne Grüße,",
                  "Hans",
              }));

    // The organiser copies the part between the marks; the tips come back.
    b->Tipper[0]->Tipps[2].clear();
    // Indexes 4 to 12 are the start mark through the end mark inclusive, which is what the
    // organiser would copy.
    std::vector<std::string> teil(zeilen.begin() + 4, zeilen.begin() + 13);
    ImportSchalter s;
    const TippImport e = ZwischenablageImport(b.runde(), TextAusZeilen(teil), -1, {}, s);
    EXPECT_EQ(e.Ergebnis, 1);
    const auto& t = b.tipper_named("Hans").Tipps[2];
    ASSERT_EQ(t.size(), 2u);
    // The untipped match comes back with -1 home goals.
    EXPECT_EQ(t[0].Heim, -1);
    EXPECT_EQ(t[1].Heim, 1);
    EXPECT_EQ(t[1].Gast, 3);
    // The joker is stored on match 2's tip as match number 2, while the matchday goals sit on the
    // first tip.
    EXPECT_EQ(t[1].Joker, 2);
    EXPECT_EQ(t[0].Spieltagtore, 9);
}

TEST_F(TippAnfrage, GoalsFieldSumsTheTipsWhenAutomatic) {
    // In automatic mode the goals field is the sum of Hans's tips, 2+1 = 3, and the stored 40 is
    // ignored; Kalle has no tips and gets an empty field.
    b->Regeln.AutoSpieltagTore() = 1;
    b.tipps("Hans", 2, "2:1 - ", {.spieltagtore = 40});
    EXPECT_EQ(VorlagenDatenAusRunde(b.runde(), 2, 0).ToreFeld, "3");
    EXPECT_EQ(VorlagenDatenAusRunde(b.runde(), 2, 1).ToreFeld, "");  // Kalle has no tips
}

TEST_F(TippAnfrage, MailtoAddress) {
    // The subject is percent-encoded UTF-8: blanks become %20 and "ü" becomes %C3%BC.
    EXPECT_EQ(EMailVorlageAdresse("tipps@example.org", 7),
              "mailto:tipps@example.org?subject=Tipps%20f%C3%BCr%20den%207.%20Spieltag");
    EXPECT_EQ(EMailVorlageAdresse("", 1), "mailto:?subject=Tipps%20f%C3%BCr%20den%201.%20Spieltag");
    // The address is encoded as well: the blank becomes %20 and "&" becomes %26, while "@" stays
    // as it is.
    EXPECT_EQ(EMailVorlageAdresse("a b&c@x.de", 1).substr(0, 22), "mailto:a%20b%26c@x.de?");
    EXPECT_EQ(cp1252_to_utf8(meldung_vorlage_kopiert(7)),
              "Die EMail-Vorlage für den 7. Spieltag wurde in die Zwischenablage kopiert.\r"
              "Fügen Sie den Text jetzt in Ihre Email ein, indem Sie in Ihrem Email-Programm "
              "\"STRG+V\" oder \"Bearbeiten->Einfügen\" wählen");
}

TEST_F(TippAnfrage, AddressesOfAllTippers) {
    // The separator follows every address, the last one included. Kalle's empty address is
    // skipped, so two addresses remain.
    const Adressliste a = AdressenAllerTipper(b.runde(), ",");
    EXPECT_EQ(a.Text, "hans@example.org,joerg@example.org,");
    EXPECT_EQ(cp1252_to_utf8(a.Meldung),
              "Die E-Mail-Adressen aller Tipper wurden in die Zwischenablage kopiert.\r"
              "Fügen Sie die Adressen in die Empfängerzeile Ihres E-Mailprogrammes\r"
              "z.B. mit \"STRG+V\" ein.");
}

TEST_F(TippAnfrage, AddressesOfTippersInArrears) {
    // Each case changes the shared fixture; the two cleanup lines at the end of the loop restore
    // it before the next case runs.
    struct Fall {
        const char* name;
        std::function<void(test::RundeBauer&)> vorher;
        int spieltag, anzahl;
        std::string text;
    } faelle[] = {
        {"nobody tipped matchday 2", [](test::RundeBauer&) {}, 2, 3,
         "hans@example.org;joerg@example.org;"},
        {"complete, short and gap lists",
         [](test::RundeBauer& r) {
             r.tipps("Hans", 2, "1:1 2:2");
             r.tipps("Kalle", 2, "1:1");  // shorter than the matchday: not in arrears
             // A "-" entry counts as untipped, so Jörg is in arrears while Kalle's shorter list is
             // not.
             r.tipps("Jörg", 2, "1:1 -");
         },
         2, 1, "joerg@example.org;"},
        {"before any result: matchday 1",
         [](test::RundeBauer& r) {
             // With both of matchday 1's results set to -1:-1, matchday 1 is the one asked about.
             // Hans tipped it, so Kalle and Jörg count, and only Jörg has an address.
             r.ergebnis(1, 1, -1, -1).ergebnis(1, 2, -1, -1);
             r.tipps("Hans", 1, "1:1 2:2");
         },
         1, 2, "joerg@example.org;"},
        {"after the last matchday: the last one",
         [](test::RundeBauer& r) {
             // One result on matchday 2 makes the last matchday the one asked about; Kalle and
             // Jörg have not tipped it.
             r.ergebnis(2, 1, 1, 1);
             r.tipps("Hans", 2, "1:1 2:2");
         },
         2, 2, "joerg@example.org;"},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::RundeBauer& r = b;
        f.vorher(r);
        const Adressliste a = AdressenRueckstaendigerTipper(b.runde(), ";");
        EXPECT_EQ(a.Spieltag, f.spieltag);
        EXPECT_EQ(a.Anzahl, f.anzahl);
        EXPECT_EQ(a.Text, f.text);
        EXPECT_EQ(cp1252_to_utf8(a.Meldung),
                  "Die E-Mail-Adressen von " + std::to_string(f.anzahl) + " Tippern, die den " +
                      std::to_string(f.spieltag) +
                      ".Spieltag\rnoch nicht getippt haben, wurden in die Zwischenablage "
                      "kopiert.\rFügen Sie die Adressen in die Empfängerzeile Ihres "
                      "E-Mailprogrammes\rz.B. mit \"STRG+V\" ein.");
        // Clears all tips and restores matchday 1's results (2:1 and 0:0) and matchday 2's missing
        // first result, so the next case starts from the fixture's round.
        for (auto& t : b->Tipper) t->Tipps = {};
        b.ergebnis(1, 1, 2, 1).ergebnis(1, 2, 0, 0).ergebnis(2, 1, -1, -1);
    }
}

}  // namespace
}  // namespace kw
