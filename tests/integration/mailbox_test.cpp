// The mailbox client and the mailbox import against a real dovecot on
// 127.0.0.1: POP3 and IMAP4, plain and with implicit TLS.
#include "net/mailbox.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/cutting_proxy.h"
#include "support/dovecot_server.h"

namespace kw {
namespace {

using test::DovecotServer;

std::string mail(const std::string& betreff, const std::string& text) {
    return "From: Hans <hans@example.org>\r\nTo: tipps@example.org\r\nSubject: " + betreff +
           "\r\nMessage-ID: <" + betreff +
           "@example.org>\r\nContent-Type: text/plain; "
           "charset=utf-8\r\n\r\n" +
           text + "\r\n";
}

bool hat_betreff(const std::string& roh, const std::string& betreff) {
    return roh.find("Subject: " + betreff + "\r\n") != std::string::npos;
}

// One server for the whole program: starting dovecot takes a moment.
class Dovecot : public ::testing::Test {
  protected:
    static DovecotServer* server_;
    static std::string fehler_;
    static void SetUpTestSuite() {
        try {
            server_ = new DovecotServer();
        } catch (const std::exception& e) {
            fehler_ = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(server_, nullptr) << "dovecot could not start: " << fehler_;
        leeren();
    }
    DovecotServer& server() { return *server_; }

    // Removes whatever an earlier test left in the mailbox.
    void leeren() {
        Postfach p(konto(Postfachart::IMAP4, false));
        p.Anmelden();
        p.Oeffnen();
        for (const auto& m : p.Nachrichten()) p.Loeschen(m.Nummer);
        p.Beenden();
        ASSERT_TRUE(server().mails().empty());
    }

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
        k.StilleTimeoutSekunden = 10;
        return k;
    }
};
DovecotServer* Dovecot::server_ = nullptr;
std::string Dovecot::fehler_;

struct Zugang {
    Postfachart art;
    bool tls;
};
const Zugang kZugaenge[] = {{Postfachart::POP3, false},
                            {Postfachart::POP3, true},
                            {Postfachart::IMAP4, false},
                            {Postfachart::IMAP4, true}};
std::string name(const Zugang& z) {
    return std::string(z.art == Postfachart::POP3 ? "POP3" : "IMAP4") + (z.tls ? "+TLS" : "");
}

TEST_F(Dovecot, FetchesAndDeletesOverEveryTransport) {
    for (const Zugang& z : kZugaenge) {
        SCOPED_TRACE(name(z));
        leeren();
        server().deliver(mail("eins", "Erster Text"));
        server().deliver(mail("zwei", ".Punkt am Zeilenanfang\r\n.\r\nEnde"));
        server().deliver(mail("drei", "Dritter Text"));
        {
            Postfach p(konto(z.art, z.tls));
            p.Anmelden();
            const Postfachstand stand = p.Oeffnen();
            EXPECT_EQ(stand.Gesamt, 3);
            ASSERT_EQ(p.Nachrichten().size(), 3u);
            long letzter = -1, gesamt = 0;
            const std::string zwei = p.Abrufen(2, [&](long jetzt, long g) {
                letzter = jetzt;
                gesamt = g;
                return true;
            });
            EXPECT_TRUE(hat_betreff(zwei, "zwei"));
            EXPECT_NE(zwei.find("\r\n.Punkt am Zeilenanfang\r\n.\r\nEnde"), std::string::npos);
            EXPECT_GT(gesamt, 0);
            EXPECT_EQ(letzter, static_cast<long>(zwei.size()));
            EXPECT_TRUE(hat_betreff(p.Abrufen(1), "eins"));
            p.Loeschen(3);
            p.Loeschen(1);
            p.Beenden();
        }
        const auto rest = server().mails();
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_TRUE(hat_betreff(rest[0], "zwei"));
    }
}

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
    ohne_ca.CaDatei.clear();  // the system's authorities do not know the test certificate
    Postfachkonto pop_ohne_ca = konto(Postfachart::POP3, true);
    pop_ohne_ca.CaDatei.clear();
    Postfachkonto geschlossen = konto(Postfachart::POP3, false);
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
            ADD_FAILURE() << "no refusal";
        } catch (const PostfachFehler& e) {
            EXPECT_EQ(static_cast<int>(e.art()), static_cast<int>(f.art)) << e.what();
        }
    }
    // Trusting the self-signed certificate explicitly lets the session in.
    Postfachkonto vertraut = ohne_ca;
    vertraut.ZertifikatVertrauen = true;
    Postfach p(vertraut);
    EXPECT_NO_THROW(p.Anmelden());
}

TEST_F(Dovecot, ConnectionCutDuringRetrievalIsABreak) {
    server().deliver(mail("klein", "x"));
    server().deliver(mail("gross", std::string(200000, 'a')));
    for (const Zugang& z : {kZugaenge[0], kZugaenge[2]}) {
        SCOPED_TRACE(name(z));
        Postfachkonto k = konto(z.art, z.tls);
        test::CuttingProxy proxy(k.Port, 60000);
        k.Port = proxy.port();
        Postfach p(k);
        p.Anmelden();
        p.Oeffnen();
        EXPECT_TRUE(hat_betreff(p.Abrufen(1), "klein"));
        p.Loeschen(1);
        try {
            const std::string teil = p.Abrufen(2);
            ADD_FAILURE() << "no break, " << teil.size() << " bytes";
        } catch (const PostfachFehler& e) {
            EXPECT_EQ(e.art(), PostfachFehler::Art::Abbruch) << e.what();
        }
        EXPECT_THROW(p.Beenden(), PostfachFehler);
        EXPECT_EQ(proxy.cuts(), 1);
    }
    EXPECT_EQ(server().mails().size(), 2u);
}

}  // namespace
}  // namespace kw
