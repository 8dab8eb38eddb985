// Sessions against peers that answer ever so slowly, on 127.0.0.1: an HTTP
// server that trickles ten bytes a second, and dovecot, pyftpdlib and an SMTP
// sink behind a proxy that trickles what they send. None of them ever trips
// an idle check; the session's time limit ends each of them with its message,
// in bounded time.
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>

#include "model/text.h"
#include "net/ftp_sync.h"
#include "net/http_download.h"
#include "net/mailbox.h"
#include "net/openligadb.h"
#include "net/smtp.h"
#include "settings/settings.h"
#include "support/cutting_proxy.h"
#include "support/dovecot_suite.h"
#include "support/ftp_server.h"
#include "support/game_files.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "ui/settings_store_qt.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

// Far beyond the limits of these tests, far below a trickle's end.
constexpr auto kSpaetestens = std::chrono::seconds(30);

// Substring test, because the program's output carries more text around the message being checked.
bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// What a session said when it ended, and how long it took.
struct Ende {
    std::string meldung;  // UTF-8
    Uhr::duration dauer{};
};

// Times one session from just before it starts until its text has been converted, and returns that
// text as UTF-8, so the expected messages with umlauts can be written as plain UTF-8 literals.
Ende miss(const std::function<std::string()>& sitzung) {
    const auto start = Uhr::now();
    Ende e;
    // The session hands back CP1252 text; converting it here keeps every caller's comparison in
    // UTF-8.
    e.meldung = cp1252_to_utf8(sitzung());
    e.dauer = Uhr::now() - start;
    return e;
}

// Serves the files of web_ through an HttpServer in Tropfen mode; each test downloads from it into
// ziel_.
class TropfenderServer : public ::testing::Test {
  protected:
    void SetUp() override {
        // OpenLigaDB asks for getmatchdata/tl1/2025, so the file sits at that path below the
        // served folder.
        fs::create_directories(web_ / "getmatchdata" / "tl1");
        // "[" plus 3000 spaces plus "]" is 3002 bytes, a valid empty JSON array; at ten bytes a
        // second it would take about 300 s to arrive, ten times kSpaetestens, so only the
        // session's limit can end the read in time.
        test::write_file(web_ / "getmatchdata" / "tl1" / "2025",
                         "[" + std::string(3000, ' ') + "]");
        // 3000 bytes for the download: about 300 s at the trickle's rate, likewise far past the
        // time limit.
        test::write_file(web_ / "bundesliga.blexd", std::string(3000, 'x'));
    }
    // Declared before server_, so web_.path() already exists when server_ is built and the server
    // goes away before its folder.
    test::TempDir web_, ziel_;
    test::HttpServer server_{web_.path(), test::HttpServer::Art::Tropfen};
};

TEST_F(TropfenderServer, DownloadAndOpenLigaDBEndWithTheirLimit) {
    const Ende download = miss([&] {
        net::THTTPGet get;
        get.URL = server_.url("bundesliga.blexd");
        get.FileName = (ziel_ / "datei").string();
        // A limit of 2 seconds and a default-constructed deadline; the message must then report 2
        // seconds.
        get.Gesamtzeit = {2, {}};
        std::string grund;
        get.OnError = [&](const std::string& g) { grund = g; };
        // Ausfuehren reports failure by returning false; the reason only reaches the test through
        // OnError.
        EXPECT_FALSE(get.Ausfuehren());
        return grund;
    });
    EXPECT_EQ(download.meldung,
              "Zeitlimit überschritten: Der Download von 127.0.0.1 wurde nach 2 Sekunden "
              "abgebrochen.");
    EXPECT_LT(download.dauer, kSpaetestens);

    // The limit is 120 s, but the deadline 3 s from now is met first, and the expected message
    // reports 3 seconds, so the message names the end that actually struck.
    const Ende openligadb = miss([&] {
        OpenLigaDBAbruf abruf;
        abruf.Basis = "http://127.0.0.1:" + std::to_string(server_.port());
        abruf.Liga = "tl1";
        abruf.Saison = 2025;
        // The end of an unattended run comes first.
        abruf.Gesamtzeit = {120, Uhr::now() + std::chrono::seconds(3)};
        try {
            LadeOpenLigaDB(abruf);
        } catch (const Fehler& f) {
            // Returning the text of what() lets EXPECT_EQ show the message; "(geladen)" makes an
            // unexpected success fail with a readable value.
            return std::string(f.what());
        }
        return std::string("(geladen)");
    });
    // The message must also say that nothing was taken over.
    EXPECT_EQ(openligadb.meldung,
              "Zeitlimit überschritten: Der Abruf von OpenLigaDB wurde nach 3 Sekunden "
              "abgebrochen. Es wurde nichts übernommen.");
    EXPECT_LT(openligadb.dauer, kSpaetestens);
}

// The commands of one step take the limit of the settings.
TEST_F(TropfenderServer, CommandsEndWithTheLimitOfTheSettings) {
    const std::string ini = (ziel_ / "kugelwerk.ini").string();
    {
        ui::QtSettingsStore store(QString::fromStdString(ini));
        TEinstellungen e;
        e.UpdateURL = server_.url("bundesliga.blexd");
        // Both limits are 2 seconds, the figure each expected message names.
        e.UpdateZeitlimit = 2;
        e.OpenLigaDBURL = "http://127.0.0.1:" + std::to_string(server_.port());
        e.OpenLigaDBZeitlimit = 2;
        SchreibeInternetoptionen(store, e);
    }
    // The commands need a game file to work on; two teams and one match are enough.
    test::RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum");
    const std::string datei = (ziel_ / "runde.bltip").string();
    test::speichere_spieldatei(b.runde(), datei);
    const struct {
        std::vector<std::string> args;
        const char* meldung;
    } faelle[] = {
        {{"ergebnisse", datei, "--einstellungen", ini},
         "Zeitlimit überschritten: Der Download von 127.0.0.1 wurde nach 2 Sekunden "
         "abgebrochen."},
        {{"openligadb", datei, "--liga", "tl1", "--saison", "2025", "--einstellungen", ini},
         "Zeitlimit überschritten: Der Abruf von OpenLigaDB wurde nach 2 Sekunden "
         "abgebrochen."},
    };
    for (const auto& f : faelle) {
        const auto start = Uhr::now();
        // Each command runs as its own process against the trickling server, using the limits from
        // the ini file.
        const auto lauf = test::run_program(KW_CLI, f.args);
        EXPECT_LT(Uhr::now() - start, kSpaetestens) << f.args[0];
        // Exit code 1 for a session ended by its limit.
        EXPECT_EQ(lauf.exit_code, 1) << f.args[0];
        // Either output stream may carry the message, so both are searched.
        EXPECT_TRUE(enthaelt(lauf.out + lauf.err, f.meldung)) << lauf.out << lauf.err;
    }
}

class LangsamerPartner : public test::MitDovecot<::testing::Test> {};

TEST_F(LangsamerPartner, MailboxFtpAndSmtpSessionsEndWithTheirLimit) {
    test::FtpServer ftp(test::FtpServer::Art::Klar);
    test::SmtpSenke smtp;
    // Each proxy stands in front of one server; the clients connect to the proxy's port, never to
    // the server itself.
    const auto pop3 = test::CuttingProxy::trickling(server().pop3_port(), 0, 5);
    const auto ftp_langsam = test::CuttingProxy::trickling(ftp.port(), 0, 5);
    const auto smtp_langsam = test::CuttingProxy::trickling(smtp.port(), 0, 5);
    // hp is the local folder the FTP session would upload; index.html gives it something to send.
    test::TempDir hp;
    test::write_file(hp / "index.html", "<html></html>");

    const struct {
        const char* partner;
        std::function<std::string()> sitzung;
        std::string meldung;
    } faelle[] = {
        {"POP3",
         [&] {
             Postfachkonto k;
             k.Server = "127.0.0.1";
             k.Port = pop3->port();
             k.Benutzer = server().user();
             k.Passwort = server().password();
             // A 2-second limit with no deadline, as in each of the three cases.
             k.Gesamtzeit = {2, {}};
             Postfach p(k);
             try {
                 p.Anmelden();
             } catch (const PostfachFehler& f) {
                 EXPECT_EQ(f.art(), PostfachFehler::Art::Zeitlimit);
                 return std::string(f.what());
             }
             // A marker that fails the comparison if login unexpectedly succeeds.
             return std::string("(angemeldet)");
         },
         "Zeitlimit überschritten: Die Verbindung zum Mail-Server 127.0.0.1:" +
             std::to_string(pop3->port()) + " wurde nach 2 Sekunden abgebrochen."},
        {"FTP",
         [&] {
             net::FTPEinstellungen e;
             e.FTPServer = "127.0.0.1";
             e.FTPPort = ftp_langsam->port();
             e.FTPUser = ftp.user();
             e.Connection2 = ftp.password();
             e.BrowseFolder = hp.path().string();
             e.Gesamtzeit = {2, {}};
             // The FTP session does not throw; its result's meldung carries the message.
             return net::FTPSynchronisation().Ausfuehren(e).meldung;
         },
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 2 Sekunden abgebrochen."},
        {"SMTP",
         [&] {
             SmtpKonto k;
             k.Server = "127.0.0.1";
             k.Port = smtp_langsam->port();
             k.Sicherheit = SmtpSicherheit::Keine;
             k.Gesamtzeit = {2, {}};
             AusgehendeMail m;
             m.Absender = "tipps@example.org";
             m.Empfaenger = "grete@example.org";
             m.Text = "Bitte tippen.";
             SmtpVersand versand(k);
             try {
                 versand.Sende(m);
             } catch (const SmtpFehler& f) {
                 EXPECT_EQ(f.art(), SmtpFehler::Art::Zeitlimit);
                 // Besides the kind, the test expects betrifft_alle() to be true for this timeout.
                 EXPECT_TRUE(f.betrifft_alle());
                 return std::string(f.what());
             }
             return std::string("(gesendet)");
         },
         "Zeitlimit überschritten: Der Versand über den Mail-Server 127.0.0.1:" +
             std::to_string(smtp_langsam->port()) + " wurde nach 2 Sekunden abgebrochen."},
    };
    for (const auto& f : faelle) {
        // The session's end (its goodbye to the server included) is measured.
        const Ende e = miss(f.sitzung);
        EXPECT_EQ(e.meldung, f.meldung) << f.partner;
        EXPECT_LT(e.dauer, kSpaetestens) << f.partner;
    }
    // No mail may have reached the sink through the slow session.
    EXPECT_TRUE(smtp.mails().empty());
}

// A mail that trickles in after a quick login: the session ends, and marks
// made before delete nothing.
TEST_F(LangsamerPartner, MailboxThatTricklesAMailDeletesNothing) {
    // The small mail can pass the proxy within the limit; the one of 20000 bytes cannot.
    server().deliver(test::textmail("klein", "x"));
    server().deliver(test::textmail("gross", std::string(20000, 'a')));
    Postfachkonto k;
    k.Server = "127.0.0.1";
    k.Benutzer = server().user();
    k.Passwort = server().password();
    // k is reused; Art, Port and Gesamtzeit are set afresh for each protocol, and the proxy of the
    // previous round is released when the round ends.
    for (const Postfachart art : {Postfachart::POP3, Postfachart::IMAP4}) {
        SCOPED_TRACE(art == Postfachart::POP3 ? "POP3" : "IMAP4");
        k.Art = art;
        const auto proxy = test::CuttingProxy::trickling(
            art == Postfachart::POP3 ? server().pop3_port() : server().imap_port(), 3000, 20);
        k.Port = proxy->port();
        // A limit of 3 seconds for the whole session, login and first mail included.
        k.Gesamtzeit = {3, {}};
        const auto start = Uhr::now();
        {
            Postfach p(k);
            p.Anmelden();
            p.Oeffnen();
            p.Abrufen(1);
            // Marks mail 1 as deleted; the mark only takes effect if the session ends properly.
            p.Loeschen(1);
            try {
                p.Abrufen(2);
                ADD_FAILURE() << "the trickled mail arrived within the limit";
            } catch (const PostfachFehler& f) {
                EXPECT_EQ(f.art(), PostfachFehler::Art::Zeitlimit) << f.what();
            }
            // Once the limit has struck, ending the session throws too, so the delete mark is
            // never committed.
            EXPECT_THROW(p.Beenden(), PostfachFehler);
        }
        EXPECT_LT(Uhr::now() - start, kSpaetestens);
        // Both mails are still there: the deletion of mail 1 was dropped.
        EXPECT_EQ(server().mails().size(), 2u);
    }
}

}  // namespace
}  // namespace kw
