// The mailbox client and the mailbox import against a real dovecot on
// 127.0.0.1: POP3 and IMAP4, plain and with implicit TLS.
#include "net/mailbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "intake/mailbox_import.h"
#include "model/text.h"
#include "support/cutting_proxy.h"
#include "support/dovecot_suite.h"
#include "support/round_builder.h"

namespace kw {
namespace {

// Wraps the shared test helper, so every mail delivered here is built the same way from a subject
// and a body.
std::string mail(const std::string& betreff, const std::string& text) {
    return test::textmail(betreff, text);
}

// Matches only a full header line: "m1" does not match "Subject: m10\r\n", because the subject
// must be followed directly by CR LF. The search covers the whole raw text, not just the header
// block.
bool hat_betreff(const std::string& roh, const std::string& betreff) {
    return roh.find("Subject: " + betreff + "\r\n") != std::string::npos;
}

class Dovecot : public test::MitDovecot<::testing::Test> {
  protected:
    // Called at the start of each transport loop, because the previous pass leaves mails behind.
    void leeren() { test::empty_inbox(server()); }

    // Picks one of the server's four ports by protocol and TLS. For example, IMAP4 with tls=true
    // takes imaps_port() and gets the CA file, while a plain account keeps CaDatei empty.
    Postfachkonto konto(Postfachart art, bool tls) {
        Postfachkonto k;
        k.Art = art;
        k.Server = "127.0.0.1";
        k.Benutzer = server().user();
        k.Passwort = server().password();
        k.TLS = tls;
        if (art == Postfachart::POP3)
            k.Port = tls ? server().pop3s_port() : server().pop3_port();
        else
            k.Port = tls ? server().imaps_port() : server().imap_port();
        if (tls) k.CaDatei = server().ca_file();
        // Gives each session a silence timeout of 10 seconds.
        k.StilleTimeoutSekunden = 10;
        return k;
    }
};

struct Zugang {
    Postfachart art;
    bool tls;
};
// Every transport in order. Index 0 is POP3, 1 is POP3+TLS, 2 is IMAP4 and 3 is IMAP4+TLS. Later
// tests pick entries by these indices.
const Zugang kZugaenge[] = {{Postfachart::POP3, false},
                            {Postfachart::POP3, true},
                            {Postfachart::IMAP4, false},
                            {Postfachart::IMAP4, true}};
// Gives, for example, "IMAP4+TLS" for {IMAP4, true}. The bare form also builds the expected
// "POP3-Server-Verbindung beendet." line in the import test.
std::string name(const Zugang& z) {
    return std::string(z.art == Postfachart::POP3 ? "POP3" : "IMAP4") + (z.tls ? "+TLS" : "");
}

// Runs one session per transport: retrieve messages 2 and 1, mark 3 and 1 for deletion, then end
// the session. Only "zwei" may remain afterwards.
TEST_F(Dovecot, FetchesAndDeletesOverEveryTransport) {
    for (const Zugang& z : kZugaenge) {
        SCOPED_TRACE(name(z));
        leeren();
        server().deliver(mail("eins", "Erster Text"));
        // The body has a line starting with a dot and a line holding only a dot. The check after
        // retrieval expects both back exactly as delivered, not taken as the end of the message.
        server().deliver(mail("zwei", ".Punkt am Zeilenanfang\r\n.\r\nEnde"));
        server().deliver(mail("drei", "Dritter Text"));
        {
            Postfach p(konto(z.art, z.tls));
            p.Anmelden();
            const Postfachstand stand = p.Oeffnen();
            EXPECT_EQ(stand.Gesamt, 3);
            ASSERT_EQ(p.Nachrichten().size(), 3u);
            // Hold the arguments of the last progress call. The callback returns true on every
            // call.
            long letzter = -1, gesamt = 0;
            const std::string zwei = p.Abrufen(2, [&](long jetzt, long g) {
                letzter = jetzt;
                gesamt = g;
                return true;
            });
            EXPECT_TRUE(hat_betreff(zwei, "zwei"));
            EXPECT_NE(zwei.find("\r\n.Punkt am Zeilenanfang\r\n.\r\nEnde"), std::string::npos);
            EXPECT_GT(gesamt, 0);
            // The last progress call must report the full length of the retrieved text.
            EXPECT_EQ(letzter, static_cast<long>(zwei.size()));
            EXPECT_TRUE(hat_betreff(p.Abrufen(1), "eins"));
            // Marks are made by the session's message numbers. The mailbox is only checked after
            // the Postfach leaves its scope.
            p.Loeschen(3);
            p.Loeschen(1);
            p.Beenden();
        }
        // The scope above has ended, so the session is closed when the server is asked for what is
        // left.
        const auto rest = server().mails();
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_TRUE(hat_betreff(rest[0], "zwei"));
    }
}

// A season's worth of mails in one folder: the listing must see them all.
TEST_F(Dovecot, ListsABigFolder) {
    // Delivered once and listed over the plain POP3 and plain IMAP4 transports only.
    for (int i = 1; i <= 600; ++i) server().deliver(mail("m" + std::to_string(i), "x"));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        Postfach p(konto(z.art, z.tls));
        p.Anmelden();
        EXPECT_EQ(p.Oeffnen().Gesamt, 600);
        ASSERT_EQ(p.Nachrichten().size(), 600u);
        // Retrieves both ends of the listing. The CR LF in hat_betreff keeps "m1" from matching
        // any of "m10" to "m199".
        EXPECT_TRUE(hat_betreff(p.Abrufen(600), "m600"));
        EXPECT_TRUE(hat_betreff(p.Abrufen(1), "m1"));
        p.Beenden();
    }
    // All of them deleted in one IMAP4 session.
    Postfach p(konto(Postfachart::IMAP4, false));
    p.Anmelden();
    p.Oeffnen();
    // Marks all 600 mails in a single session. The session end, which carries every deletion at
    // once, must not throw.
    for (const auto& m : p.Nachrichten()) p.Loeschen(m.Nummer);
    EXPECT_NO_THROW(p.Beenden());
    EXPECT_TRUE(server().mails().empty());
}

// Each pass marks message 1 and lets the Postfach be destroyed without Beenden. The one mail must
// survive both POP3 and IMAP4.
TEST_F(Dovecot, MarksWithoutAProperEndDeleteNothing) {
    server().deliver(mail("eins", "x"));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        Postfach p(konto(z.art, z.tls));
        p.Anmelden();
        p.Oeffnen();
        p.Loeschen(1);
        // no Beenden: the object goes away as after a failure
    }
    // IMAP4 keeps the \Deleted flag but without EXPUNGE the mail stays.
    EXPECT_EQ(server().mails().size(), 1u);
}

// Each account differs from a working one in a single setting. The refusal must come from Anmelden
// as a PostfachFehler of the listed kind.
TEST_F(Dovecot, RefusalsGiveTheirKind) {
    using A = PostfachFehler::Art;
    struct Fall {
        const char* name;
        Postfachkonto konto;
        A art;
    };
    Postfachkonto falsches_passwort = konto(Postfachart::IMAP4, false);
    falsches_passwort.Passwort = "falsch";
    Postfachkonto pop_falsch = konto(Postfachart::POP3, true);
    pop_falsch.Passwort = "falsch";
    Postfachkonto ohne_ca = konto(Postfachart::IMAP4, true);
    // With an empty CaDatei, the server's own certificate cannot be verified.
    ohne_ca.CaDatei.clear();  // the system's authorities do not know the test certificate
    Postfachkonto pop_ohne_ca = konto(Postfachart::POP3, true);
    pop_ohne_ca.CaDatei.clear();
    Postfachkonto geschlossen = konto(Postfachart::POP3, false);
    // A port that nothing listens on, so the refusal is a connection failure rather than a login
    // failure.
    geschlossen.Port = test::free_port();
    Fall faelle[] = {
        {"wrong password IMAP4", falsches_passwort, A::Anmeldung},
        {"wrong password POP3+TLS", pop_falsch, A::Anmeldung},
        {"unknown certificate IMAP4", ohne_ca, A::Zertifikat},
        {"unknown certificate POP3", pop_ohne_ca, A::Zertifikat},
        {"closed port", geschlossen, A::Verbindung},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Postfach p(f.konto);
        try {
            p.Anmelden();
            // Reached only if Anmelden returned without throwing.
            ADD_FAILURE() << "no refusal";
        } catch (const PostfachFehler& e) {
            // Compared as int so that a mismatch prints plain numbers.
            EXPECT_EQ(static_cast<int>(e.art()), static_cast<int>(f.art)) << e.what();
        }
    }
    // Trusting the self-signed certificate explicitly lets the session in.
    Postfachkonto vertraut = ohne_ca;
    vertraut.ZertifikatVertrauen = true;
    Postfach p(vertraut);
    EXPECT_NO_THROW(p.Anmelden());
}

// Two mails go through a cutting proxy. The small one must come through and the large one must be
// broken off, with exactly one cut per pass.
TEST_F(Dovecot, ConnectionCutDuringRetrievalIsABreak) {
    server().deliver(mail("klein", "x"));
    server().deliver(mail("gross", std::string(200000, 'a')));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        Postfachkonto k = konto(z.art, z.tls);
        // Relays to the real server port. The account is then pointed at the proxy's own port.
        test::CuttingProxy proxy(k.Port, 60000);
        k.Port = proxy.port();
        Postfach p(k);
        p.Anmelden();
        p.Oeffnen();
        EXPECT_TRUE(hat_betreff(p.Abrufen(1), "klein"));
        // Marked before the break. The final count of two mails shows the mark is lost with the
        // broken session.
        p.Loeschen(1);
        try {
            const std::string teil = p.Abrufen(2);
            ADD_FAILURE() << "no break, " << teil.size() << " bytes";
        } catch (const PostfachFehler& e) {
            EXPECT_EQ(e.art(), PostfachFehler::Art::Abbruch) << e.what();
        }
        // After the break, ending the session fails too.
        EXPECT_THROW(p.Beenden(), PostfachFehler);
        EXPECT_EQ(proxy.cuts(), 1);
    }
    EXPECT_EQ(server().mails().size(), 2u);
}

// Reads a stored sample mail from the source tree's tests/intake/mails folder.
std::string mail_datei(const std::string& name) {
    return test::read_file(std::string(KW_SOURCE_DIR) + "/tests/intake/mails/" + name);
}

// Builds a tip form from Hans with six tips and a joker for the given matchday. The fixture stores
// "geheim" as his code, so any other code gives the wrong-password protocol line.
std::string hans_formular(const std::string& betreff, int spieltag, const std::string& code) {
    return mail(betreff,
                "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                "<=== von hier ab ===>\r\nSpieltag=" +
                    std::to_string(spieltag) +
                    "\r\nTipp_1;Aachen=1\r\nTipp_2;Bochum=1\r\nTipp_3;Celle=2\r\n"
                    "Tipp_4;Dessau=2\r\nTipp_5;Essen=3\r\nTipp_6;Fulda=3\r\nJoker=1\r\n"
                    "Tipper=Hans\r\nCode=" +
                    code +
                    "\r\nAbgeschickt=Senden\r\n"
                    "<=== bis hier in die Zwischenablage kopieren ===>");
}

// Builds a table-tip form from Hans with his correct code. The import is expected to refuse it.
std::string tabellen_formular() {
    return mail("Tabelle",
                "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                "<=== von hier ab ===>\r\nTabellentipp=Tabellentipp\r\nTabpos.1;=Essen\r\n"
                "Tipper=Hans\r\nCode=geheim\r\nAbgeschickt=Senden\r\n"
                "<=== bis hier in die Zwischenablage kopieren ===>");
}

// What the import dialog would show, in UTF-8.
struct Mitschrift {
    // Every callback string is converted from CP1252 to UTF-8, so the expectations can be written
    // in UTF-8.
    std::vector<std::string> log, protokoll, meldungen;
    // Returned by the password prompt. When left empty, it stands for a cancelled prompt.
    std::optional<std::string> passwort;
    PostfachImportRueckrufe rueckrufe() {
        PostfachImportRueckrufe r;
        r.Log = [this](const std::string& s) { log.push_back(cp1252_to_utf8(s)); };
        // Overwrites the newest log line, so a progress line ends up as one entry holding its
        // final state. An example is "Empfange Nachricht #9;Fortschritt: 100%;abgeschlossen".
        r.LogErsetzen = [this](const std::string& s) { log.back() = cp1252_to_utf8(s); };
        r.Protokoll = [this](const std::string& s) { protokoll.push_back(cp1252_to_utf8(s)); };
        r.Meldung = [this](const std::string& s) { meldungen.push_back(cp1252_to_utf8(s)); };
        r.Passwort = [this] { return passwort; };
        return r;
    }
    // Looks for an exact whole-line match, not a substring.
    bool im_log(const std::string& s) const {
        return std::find(log.begin(), log.end(), s) != log.end();
    }
};

// A round with six teams, two matchdays and two tippers, each with an address and a code. Jörg's
// code is "Straße"; Hans's is "geheim".
class PostfachImportTest : public Dovecot {
  protected:
    test::RundeBauer b;
    PostfachImportTest() {
        b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau, Essen-Fulda")
            .spieltag(2, "Bochum-Aachen, Dessau-Celle, Fulda-Essen")
            .tipper("Jörg Müller", "joerg@example.org", "Straße")
            .tipper("Hans", "hans@example.org", "geheim");
        // Hans's forms carry the line Joker=1.
        b->Regeln.Joker = 1;
    }
    // Accepts matchdays 1 to 2 only, so the matchday-3 form is out of range. Imported mails are
    // deleted, and table tips are not accepted.
    PostfachImportEinstellungen einstellungen(const Zugang& z) {
        PostfachImportEinstellungen e;
        e.Konto = konto(z.art, z.tls);
        e.Von = 1;
        e.Bis = 2;
        e.MasterAccept = false;
        e.Loeschen = true;
        return e;
    }
    // The mix of an ordinary matchday in the organiser's mailbox.
    void postfach_fuellen() {
        // The delivery order fixes the message numbers that kProtokoll and Nummern() expect.
        server().deliver(mail_datei("form_cp1252_8bit.eml"));      // 1 tips of Jörg
        server().deliver(hans_formular("Falsch", 1, "falsch"));    // 2 wrong password
        server().deliver(mail_datei("no_tips.eml"));               // 3 a question
        server().deliver(hans_formular("Zukunft", 3, "geheim"));   // 4 matchday out of range
        server().deliver(mail_datei("broken_base64.eml"));         // 5 damaged
        server().deliver(mail_datei("alternative_qp_utf8.eml"));   // 6 tips of Jörg again
        server().deliver(mail_datei("template_reply_mixed.eml"));  // 7 answered template
        server().deliver(mail_datei("html_only_latin9.eml"));      // 8 tips of Jörg as HTML
        server().deliver(tabellen_formular());                     // 9 table tips, not accepted
    }
    // The subjects of the mails still on the server, in mailbox order.
    std::vector<std::string> betreffs() { return server().subjects(); }
};

// One line per message in delivery order. Message 4 takes an empty line plus two lines of its own.
const std::vector<std::string> kProtokoll = {
    "Nachricht #1: Tipps von Jörg Müller für den 1. Spieltag importiert!",
    "Nachricht #2: Falsches Passwort für Hans",
    "Nachricht #3: Keine Tipps erkannt!",
    "",
    "In Nachricht 4 wurden Tipps für Spieltag 3 abgegeben!",
    "=> Außerhalb des zulässigen Bereichs - Tipps nicht übernommen!",
    "Nachricht #5: Die E-Mail ist beschädigt und kann nicht gelesen werden: Base64-Inhalt mit "
    "fremden Zeichen",
    "Nachricht #6: Tipps von Jörg Müller für den 1. Spieltag importiert!",
    "Nachricht #7: Keine Tipps erkannt!",
    "Nachricht #8: Tipps von Jörg Müller für den 1. Spieltag importiert!",
    "Nachricht #9: Import der Tabellentipps von Hans nicht zulässig (Option nicht gewählt)!",
};
// The subjects that stay once the three imported mails (1, 6 and 8) are deleted.
const std::vector<std::string> kUebrig = {
    "Falsch", "Frage", "Zukunft", "Kaputt", "Re: Tipps für den 1. Spieltag", "Tabelle"};

TEST_F(PostfachImportTest, PlainImportTakesTipsAndDeletesOnlyThoseMails) {
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        leeren();
        postfach_fuellen();
        // Clears Jörg's matchday-1 tips, so the size check below proves they came from this
        // import.
        b.tipper_named("Jörg Müller").Tipps[1].clear();
        Mitschrift m;
        PostfachImport import(b.runde(), m.rueckrufe());
        const PostfachImportErgebnis erg = import.Abrufen(einstellungen(z));
        EXPECT_EQ(erg.Empfangen, 9);
        EXPECT_EQ(erg.Uebernommen, 3);
        EXPECT_EQ(erg.Geloescht, 3);
        std::vector<std::string> protokoll = kProtokoll;
        // The deletion lines follow the message protocol, working from the highest number down: 8,
        // 6, then 1.
        for (const char* s :
             {"", "Bereite Löschung der Nachrichten vor.", "Lösche Nachricht #8",
              "Lösche Nachricht #6", "Lösche Nachricht #1", "Löschen der E-Mails beendet."})
            protokoll.push_back(s);
        EXPECT_EQ(m.protokoll, protokoll);
        EXPECT_TRUE(m.meldungen.empty());
        EXPECT_EQ(m.log.front(), "Bitte einen Moment warten...");
        EXPECT_TRUE(m.im_log("Empfange Nachricht #9;Fortschritt: 100%;abgeschlossen"));
        EXPECT_TRUE(m.im_log("Fertig. 9 Nachrichten empfangen."));
        EXPECT_EQ(m.log.back(), name(z) + "-Server-Verbindung beendet.");
        EXPECT_EQ(b.tipper_named("Jörg Müller").Tipps[1].size(), 3u);
        EXPECT_TRUE(b.tipper_named("Hans").Tipps[1].empty());
        // The six messages that were not imported stay available for single-message editing.
        EXPECT_EQ(import.Nummern(), (std::vector<int>{2, 3, 4, 5, 7, 9}));
        EXPECT_EQ(betreffs(), kUebrig);
    }
}

TEST_F(PostfachImportTest, EncryptedImport) {
    // The same mix over POP3+TLS and IMAP4+TLS. Jörg's tips are not cleared here, yet every form
    // is still reported as imported.
    for (const Zugang& z : {kZugaenge[1], kZugaenge[3]}) {
        SCOPED_TRACE(name(z));
        leeren();
        postfach_fuellen();
        Mitschrift m;
        PostfachImport import(b.runde(), m.rueckrufe());
        const PostfachImportErgebnis erg = import.Abrufen(einstellungen(z));
        EXPECT_EQ(erg.Empfangen, 9);
        EXPECT_EQ(erg.Uebernommen, 3);
        EXPECT_EQ(m.protokoll, kProtokoll);
        EXPECT_EQ(m.log.front(), "TLS-Verbindung...");
        EXPECT_TRUE(m.im_log("Sie haben 9 Nachrichten "));
        EXPECT_TRUE(m.im_log("Tipps als HTML von Jörg Müller <joerg@example.org>"));
        EXPECT_TRUE(import.Nummern().empty());  // nothing kept for single-message editing
        if (z.art == Postfachart::POP3) {
            EXPECT_TRUE(m.im_log("Nachricht 8 gelöscht!"));
            EXPECT_EQ(m.log.back(), "POP3-Server-Verbindung beendet.");
            EXPECT_EQ(betreffs(), kUebrig);
        } else {
            EXPECT_TRUE(m.im_log("Verbunden"));
            // Over IMAP4+TLS, all nine mails are still there after the import.
            EXPECT_EQ(server().mails().size(), 9u);  // IMAP4 over TLS deletes nothing
        }
    }
}

// Fixes Hans's code in one kept message, checks it again and deletes only that message. Each
// transport gets a separate pass over the same two mails.
TEST_F(PostfachImportTest, SingleMessageEditingRecheckAndDelete) {
    server().deliver(hans_formular("Falsch", 1, "falsch"));
    server().deliver(mail_datei("no_tips.eml"));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        Mitschrift m;
        PostfachImport import(b.runde(), m.rueckrufe());
        PostfachImportEinstellungen e = einstellungen(z);
        // Nothing is deleted in the first run, so both mails stay listed as 1 and 2.
        e.Loeschen = false;
        import.Abrufen(e);
        ASSERT_EQ(import.Nummern(), (std::vector<int>{1, 2}));
        // The first run leaves "Frage" in front of the newly delivered "Falsch".
        const int k = z.art == Postfachart::POP3 ? 1 : 2;
        // The stored text is CP1252. An absent text becomes empty and fails the check below.
        std::string text = cp1252_to_utf8(import.Text(k).value_or(""));
        ASSERT_NE(text.find("Code=falsch"), std::string::npos);
        // 11 is the length of "Code=falsch". The replacement is Hans's stored code.
        text.replace(text.find("Code=falsch"), 11, "Code=geheim");
        import.TextErsetzen(k, utf8_to_cp1252(text));
        // Cleared so that only the recheck's output is compared.
        m.protokoll.clear();
        import.ErneutPruefen(k, e);
        EXPECT_EQ(m.protokoll,
                  (std::vector<std::string>{"Nachricht #" + std::to_string(k) +
                                            ": Tipps von Hans für den 1. Spieltag importiert!"}));
        import.Loeschen(k, e);
        EXPECT_EQ(m.meldungen,
                  (std::vector<std::string>{"Nachricht " + std::to_string(k) + " gelöscht"}));
        // The other message's number remains: 3 - 1 = 2 in the POP3 pass and 3 - 2 = 1 in the
        // IMAP4 pass.
        EXPECT_EQ(import.Nummern(), (std::vector<int>{3 - k}));
        EXPECT_EQ(betreffs(), (std::vector<std::string>{"Frage"}));
        // Sets up the IMAP4 pass, putting "Falsch" behind "Frage".
        server().deliver(hans_formular("Falsch", 1, "falsch"));
    }
}

TEST_F(PostfachImportTest, PasswordIsAskedWhenNoneIsStored) {
    server().deliver(mail_datei("form_cp1252_8bit.eml"));
    PostfachImportEinstellungen e = einstellungen(kZugaenge[0]);
    // With no stored password, the import has to use the Passwort callback.
    e.Konto.Passwort.clear();
    Mitschrift abbruch;
    PostfachImport(b.runde(), abbruch.rueckrufe()).Abrufen(e);
    // The empty optional answers the prompt as cancelled.
    EXPECT_TRUE(abbruch.log.empty());  // cancelled: nothing happens

    Mitschrift m;
    m.passwort = server().password();
    const PostfachImportErgebnis erg = PostfachImport(b.runde(), m.rueckrufe()).Abrufen(e);
    EXPECT_EQ(erg.Uebernommen, 1);

    // The successful run deleted the first mail, so a second one is delivered. The final count of
    // 1 shows the wrong password deleted nothing.
    server().deliver(mail_datei("form_cp1252_8bit.eml"));
    Mitschrift falsch;
    falsch.passwort = "falsch";
    PostfachImport(b.runde(), falsch.rueckrufe()).Abrufen(e);
    EXPECT_EQ(falsch.meldungen,
              (std::vector<std::string>{
                  "Unberechtigter Zugriff. Überprüfen Sie Serveradresse, Login und Passwort!"}));
    EXPECT_EQ(server().mails().size(), 1u);
}

TEST_F(PostfachImportTest, UntrustedCertificateIsNamedInTheLog) {
    // POP3+TLS without a CA file. The second log line reports the failed connection and the third
    // mentions the certificate.
    PostfachImportEinstellungen e = einstellungen(kZugaenge[1]);
    e.Konto.CaDatei.clear();
    Mitschrift m;
    PostfachImport(b.runde(), m.rueckrufe()).Abrufen(e);
    ASSERT_GE(m.log.size(), 3u);
    EXPECT_EQ(m.log[1], "Nicht verbunden");
    EXPECT_NE(m.log[2].find("Zertifikat"), std::string::npos) << m.log[2];
}

// Through the cutting proxy, the first mail's tips are taken. Deletion is then switched off, so
// neither mail leaves the server.
TEST_F(PostfachImportTest, BrokenRetrievalDeletesNothing) {
    server().deliver(mail_datei("form_cp1252_8bit.eml"));
    server().deliver(mail("gross", std::string(200000, 'a')));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        // Cleared in each pass, so the size check proves this pass imported the tips.
        b.tipper_named("Jörg Müller").Tipps[1].clear();
        PostfachImportEinstellungen e = einstellungen(z);
        test::CuttingProxy proxy(e.Konto.Port, 60000);
        e.Konto.Port = proxy.port();
        Mitschrift m;
        const PostfachImportErgebnis erg = PostfachImport(b.runde(), m.rueckrufe()).Abrufen(e);
        EXPECT_TRUE(erg.LoeschenAbgeschaltet);
        EXPECT_EQ(erg.Empfangen, 1);
        EXPECT_EQ(erg.Geloescht, 0);
        ASSERT_FALSE(m.meldungen.empty());
        EXPECT_EQ(m.meldungen.back(),
                  "Störung im Postfach. Kann nicht alle Nachrichten empfangen!");
        // The tips of the first mail are in, but it stays on the server.
        EXPECT_EQ(b.tipper_named("Jörg Müller").Tipps[1].size(), 3u);
        EXPECT_EQ(server().mails().size(), 2u);
    }
}

TEST_F(PostfachImportTest, CancelStopsAndDeletesNothing) {
    server().deliver(mail_datei("form_cp1252_8bit.eml"));
    server().deliver(mail_datei("html_only_latin9.eml"));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[3]}) {
        SCOPED_TRACE(name(z));
        Mitschrift m;
        PostfachImportRueckrufe r = m.rueckrufe();
        // The user cancels once the first mail is in.
        r.Abbrechen = [&] {
            // Either line counts, since the two transports under test log the first mail
            // differently. The callback is polled with the log as it grows.
            return m.im_log("Empfange Nachricht #2;Fortschritt 0%") ||
                   m.im_log("Tipps 1. Spieltag von Jörg Müller <joerg@example.org>");
        };
        const PostfachImportErgebnis erg = PostfachImport(b.runde(), r).Abrufen(einstellungen(z));
        // One mail is taken before the cancel. No message box appears, and both mails remain.
        EXPECT_EQ(erg.Empfangen, 1);
        EXPECT_TRUE(erg.LoeschenAbgeschaltet);
        EXPECT_TRUE(m.meldungen.empty());
        EXPECT_TRUE(m.im_log("Der Abruf wurde abgebrochen."));
        EXPECT_EQ(server().mails().size(), 2u);
    }
}

// With no mails, the protocol holds only the frame of the deletion phase.
TEST_F(PostfachImportTest, EmptyMailbox) {
    Mitschrift m;
    PostfachImport(b.runde(), m.rueckrufe()).Abrufen(einstellungen(kZugaenge[0]));
    EXPECT_TRUE(m.im_log("Sie haben 0 neue Nachrichten von 0"));
    EXPECT_TRUE(m.im_log("Fertig. 0 Nachrichten empfangen."));
    EXPECT_EQ(m.protokoll, (std::vector<std::string>{"", "Bereite Löschung der Nachrichten vor.",
                                                     "Löschen der E-Mails beendet."}));
}

}  // namespace
}  // namespace kw
