/*
 * Tests planning, writing and sending reminder mails for the coming matchday. PlaneErinnerung
 * picks the matchday and splits the tippers it counts as in arrears into reachable recipients and
 * names without a valid address; Erinnerungsvorschau renders that plan as lines, Erinnerungsmail
 * builds one AusgehendeMail from it, and SendeErinnerungen sends each through a callback and
 * records in the round that the matchday was reminded. Round texts are Windows-1252, so u()
 * converts them for comparison with UTF-8 literals. The reply test feeds a filled-in reminder back
 * through TippTextImport, so the mail text must stay readable by the tip parser.
 */
#include "intake/reminders.h"

#include <gtest/gtest.h>

#include "intake/tip_parser.h"
#include "model/error.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Expectations are written in UTF-8 while the round stores Windows-1252, hence this conversion.
std::string u(const std::string& cp1252) {
    return cp1252_to_utf8(cp1252);
}

// Matchday 1 played, matchday 2 coming; five tippers in all states.
RundeBauer runde() {
    // The second match of matchday 2 kicks off before the first, so the reminder must pick the
    // earliest date, not the first listed; one address has blanks around it and one has no '@'.
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
        .spieltag(2, "Bochum-Celle, Dessau-Aachen")
        .termin(2, 1, "30.08.25", "15:30")
        .termin(2, 2, "29.08.25", "20:30")
        .tipper("Hans", "hans@example.org")
        .tipper("Grete", "grete@example.org")
        .tipper("Jörg", "")
        .tipper("Kai", "kai at example.org")
        .tipper("Lena", " lena@example.org ")
        .tipps("Hans", 2, "1:0 2:2")  // complete
        .tipps("Grete", 2, "1:0 -")   // a hole
        .tipps("Lena", 2, "1:1");     // shorter than the matchday: not in arrears
    b->Rundenname = W("Bürotipp");
    return b;
}

TEST(Reminders, PlanListsTheTippersInArrears) {
    RundeBauer b = runde();
    const Erinnerung e = PlaneErinnerung(b.runde());
    EXPECT_EQ(e.Spieltag, 2);
    ASSERT_EQ(e.Empfaenger.size(), 1u);
    EXPECT_EQ(e.Empfaenger[0].Name, "Grete");
    EXPECT_EQ(e.Empfaenger[0].Email, "grete@example.org");
    ASSERT_EQ(e.OhneAdresse.size(), 2u);
    EXPECT_EQ(u(e.OhneAdresse[0]), "Jörg");
    EXPECT_EQ(e.OhneAdresse[1], "Kai");
    std::vector<std::string> vorschau;
    for (const auto& z : Erinnerungsvorschau(e)) vorschau.push_back(u(z));
    const std::vector<std::string> erwartet = {
        "Erinnerung an den 2. Spieltag: 1 Empfänger",
        "  Grete <grete@example.org>",
        "Ohne (gültige) E-Mail-Adresse, nicht erreichbar:",
        "  Jörg",
        "  Kai",
    };
    EXPECT_EQ(vorschau, erwartet);

    // A round without matchdays has nothing to remind of, so planning throws.
    RundeBauer leer;
    EXPECT_THROW(PlaneErinnerung(leer.runde()), Fehler);
}

TEST(Reminders, TheMailIsTheTipRequestWithTheNameFilledIn) {
    RundeBauer b = runde();
    const Erinnerung e = PlaneErinnerung(b.runde());
    // The organiser address is both sender and reply-to, so answers come back to the tip mailbox;
    // the display name is the round name.
    const AusgehendeMail m = Erinnerungsmail(b.runde(), e, e.Empfaenger[0], "tipps@example.org");
    EXPECT_EQ(m.Absender, "tipps@example.org");
    EXPECT_EQ(m.AntwortAn, "tipps@example.org");
    EXPECT_EQ(m.Empfaenger, "grete@example.org");
    EXPECT_EQ(u(m.AbsenderName), "Bürotipp");
    EXPECT_EQ(u(m.Betreff), "Erinnerung: Tipps für den 2. Spieltag");
    const std::string text = u(m.Text);
    EXPECT_EQ(text.rfind("Hallo Grete!\n\nfür den 2. Spieltag fehlen noch Tipps von Ihnen. Das "
                         "erste Spiel beginnt am 29.08.25 um 20:30 Uhr.\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("Name des Tippers:Grete\nTipps für den Spieltag:2\n"), std::string::npos);
    // The rows are padded in the template layout the tip parser reads back.
    EXPECT_NE(text.find("(1  ) Bochum"), std::string::npos);
    // The personal greeting replaces the general one of the plain tip request.
    EXPECT_EQ(text.find("Hallo liebe Tipper!"), std::string::npos);

    // Filled in, the part between the marks goes through the clipboard import.
    const std::string ende = "<--- bis hier in die Zwischenablage kopieren --->\n";
    const auto von = m.Text.find(W("<--- Für den Tipp-Verwalter"));
    // Cuts from the start mark to the end of the end-mark line, which is the part a tipper pastes
    // back.
    std::string antwort = m.Text.substr(von, m.Text.find(ende) + ende.size() - von);
    // Each empty score " =  :" is five characters; replacing the first two in order sets the first
    // match to 2:1 and the second to 0:3.
    const auto p1 = antwort.find(" =  :");
    antwort.replace(p1, 5, " = 2:1");
    const auto p2 = antwort.find(" =  :");
    antwort.replace(p2, 5, " = 0:3");
    TTipprunde& r = b.runde();
    std::vector<std::string> zeilen;
    // Splits on LF; because p may equal the size, a text ending in a line break yields a final
    // empty piece.
    for (std::size_t p = 0, e; p <= antwort.size(); p = e + 1) {
        e = std::min(antwort.find('\n', p), antwort.size());
        zeilen.push_back(antwort.substr(p, e - p));
    }
    // Ergebnis 1 is the outcome of a template import; tipper(1) is the second tipper added to the
    // round.
    EXPECT_EQ(TippTextImport(r, zeilen, {}).Ergebnis, 1);
    const auto& tipps = r.tipper(1).Tipps[2];
    ASSERT_EQ(tipps.size(), 2u);
    EXPECT_EQ(tipps[0].Heim, 2);
    EXPECT_EQ(tipps[1].Gast, 3);
}

TEST(Reminders, SendingGoesOnAfterARefusalAndStopsWhenTheAccountFails) {
    RundeBauer b = runde();
    // Two more tippers without tips, so the plan now has three recipients; the fake sender refuses
    // any address starting with "abgelehnt".
    b.tipper("Mia", "abgelehnt@example.org").tipper("Nils", "nils@example.org");
    TTipprunde& r = b.runde();
    // Set beforehand so the test can see that recording the reminder marks the round as changed.
    r.Gespeichert = true;
    const Erinnerung e = PlaneErinnerung(r);
    ASSERT_EQ(e.Empfaenger.size(), 3u);

    std::vector<std::string> gesendet;
    const Versandbericht bericht =
        SendeErinnerungen(r, e, "tipps@example.org", [&](const AusgehendeMail& m) {
            // A refused recipient only costs that one mail: it is counted as not sent, its server
            // text is logged, and sending goes on.
            if (m.Empfaenger.rfind("abgelehnt", 0) == 0)
                throw SmtpFehler(SmtpFehler::Art::Abgelehnt, "550 nein");
            gesendet.push_back(m.Empfaenger);
        });
    EXPECT_EQ(gesendet, (std::vector<std::string>{"grete@example.org", "nils@example.org"}));
    EXPECT_EQ(bericht.Gesendet, 2);
    EXPECT_EQ(bericht.NichtGesendet, 1);
    EXPECT_EQ(bericht.Protokoll[1], "Mia <abgelehnt@example.org>: 550 nein");
    EXPECT_EQ(bericht.Protokoll.back(), "2 Erinnerungen gesendet, 1 nicht gesendet.");
    // Only the sent matchday counts as reminded, and a new plan for it reports SchonErinnert.
    EXPECT_TRUE(ErinnerungVersandt(r, 2));
    EXPECT_FALSE(ErinnerungVersandt(r, 3));
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_TRUE(PlaneErinnerung(r).SchonErinnert);
    // A new season in the same round ("Neu" keeps the reserved text): its
    // matchday 2 is another one and has not been reminded of.
    r.Paarungen[2][1].Heim->SpielDatum[2] = "15.08.26";
    // The reminder record is tied to the match date, so a changed date of that matchday makes it
    // count as not reminded.
    EXPECT_FALSE(ErinnerungVersandt(r, 2));

    // A refused login: nothing more is tried, nothing is remembered.
    RundeBauer c = runde();
    c.tipper("Nils", "nils@example.org");
    int versuche = 0;
    // A login failure stops after the first attempt: every planned recipient is counted as not
    // sent and no reminder is recorded.
    const Versandbericht b2 = SendeErinnerungen(
        c.runde(), PlaneErinnerung(c.runde()), "tipps@example.org", [&](const AusgehendeMail&) {
            ++versuche;
            throw SmtpFehler(SmtpFehler::Art::Anmeldung, "Anmeldung abgelehnt");
        });
    EXPECT_EQ(versuche, 1);
    EXPECT_EQ(b2.Gesendet, 0);
    EXPECT_EQ(b2.NichtGesendet, 2);
    EXPECT_EQ(b2.Protokoll[1], "Nils <nils@example.org>: nicht gesendet");
    EXPECT_FALSE(ErinnerungVersandt(c.runde(), 2));

    // Without a sender of his own the organiser is told first.
    EXPECT_THROW(SendeErinnerungen(r, e, "", [](const AusgehendeMail&) {}), Fehler);
}

// Valid means one '@' with a non-empty part on each side and no blanks, angle brackets or line
// breaks.
TEST(Reminders, Addresses) {
    const struct {
        const char* adresse;
        bool gueltig;
    } faelle[] = {
        {"a@b.de", true},    {"vorname.nachname+tipp@example.org", true},
        {"", false},         {"ohne-at.de", false},
        {"@b.de", false},    {"a@", false},
        {"a b@c.de", false}, {"a@b.de\r\nRCPT TO:<x@y>", false},
        {"<a@b.de>", false}, {"a@b@c.de", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(GueltigeMailadresse(f.adresse), f.gueltig) << f.adresse;
}

}  // namespace
}  // namespace kw
