// Trust in exactly one certificate, for every client against real servers
// on 127.0.0.1 with certificates made for the run: the results download and
// OpenLigaDB over HTTPS, the mailbox over POP3 and IMAP4 with TLS (dovecot),
// FTPS (pyftpdlib) and SMTP with STARTTLS. The first connection fails and
// names the certificate's fingerprint; trusted by that fingerprint it
// succeeds; another certificate with the old fingerprint is refused again.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>

#include "intake/mailbox_import.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/ftp_sync.h"
#include "net/http_download.h"
#include "net/mailbox.h"
#include "net/openligadb.h"
#include "net/smtp.h"
#include "settings/settings.h"
#include "support/dovecot_suite.h"
#include "support/ftp_server.h"
#include "support/game_files.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "support/tls_cert.h"
#include "ui/settings_store_qt.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using net::FingerabdruckAusDatei;

// Substring test, because the messages and program output hold more than the part checked.
bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The fingerprint as a user might type it: small letters, no colons.
std::string getippt(std::string fp) {
    std::erase(fp, ':');
    // Going through unsigned char keeps tolower defined for bytes above 127; for example "AB:CD"
    // becomes "abcd".
    for (char& c : fp) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fp;
}

// A fingerprint of a certificate no server of the test uses.
std::string fremder_fingerabdruck() {
    test::TempDir dir;
    // The certificate's files vanish with dir at the end of the call; only the fingerprint string
    // is kept.
    return FingerabdruckAusDatei(test::make_self_signed_cert(dir.path()).cert);
}

struct Download {
    bool ok = false;
    std::string grund;          // UTF-8
    std::string fingerabdruck;  // of a refused certificate
};

// Each call downloads into a TempDir of its own; an empty ca gives the download no authority file.
Download lade(const std::string& url, std::vector<std::string> vertraut,
              const std::string& ca = "") {
    test::TempDir ziel;
    net::THTTPGet get;
    get.URL = url;
    get.FileName = (ziel / "datei").string();
    get.VertrauteZertifikate = std::move(vertraut);
    get.CAFile = ca;
    Download d;
    // OnError delivers CP1252 text, converted so it can be compared with UTF-8 literals.
    get.OnError = [&](const std::string& g) { d.grund = cp1252_to_utf8(g); };
    // OnZertifikat reports the fingerprint of a certificate the download refused.
    get.OnZertifikat = [&](const std::string& fp) { d.fingerabdruck = fp; };
    d.ok = get.Ausfuehren();
    return d;
}

TEST(VertrautesZertifikat, DownloadTrustsExactlyOneCertificate) {
    test::TempDir web;
    test::write_file(web / "bundesliga.blexd", std::string(2000, 'x'));
    // Both servers serve the same folder over TLS, each with a certificate made for it.
    test::HttpServer eigener(web.path(), test::HttpServer::Art::Ordner, true);
    test::HttpServer anderer(web.path(), test::HttpServer::Art::Ordner, true);
    const std::string fp = FingerabdruckAusDatei(eigener.ca_file());
    const std::string url = eigener.url("bundesliga.blexd");

    // With nothing trusted, the download fails and reports the fingerprint, in the callback and in
    // the reason.
    const Download abgelehnt = lade(url, {});
    EXPECT_FALSE(abgelehnt.ok);
    EXPECT_EQ(abgelehnt.fingerabdruck, fp);
    EXPECT_TRUE(enthaelt(abgelehnt.grund, "Fingerabdruck seines Zertifikats ist " + fp))
        << abgelehnt.grund;

    // The typed form, lowercase without colons, must match the fingerprint as
    // FingerabdruckAusDatei gives it.
    const Download vertraut = lade(url, {getippt(fp)});
    EXPECT_TRUE(vertraut.ok) << vertraut.grund;

    // Another self-signed certificate with the old fingerprint: refused, and
    // the message names the new one.
    const Download neu = lade(anderer.url("bundesliga.blexd"), {fp});
    EXPECT_FALSE(neu.ok);
    // The refusal reports the certificate actually presented, not the one trusted.
    EXPECT_EQ(neu.fingerabdruck, FingerabdruckAusDatei(anderer.ca_file()));
    EXPECT_NE(neu.fingerabdruck, fp);
}

// A certificate an authority vouches for must name the host; the one
// certificate trusted as it is need not.
TEST(VertrautesZertifikat, HostNameChecksStayForVerifiedCertificates) {
    test::TempDir web;
    test::write_file(web / "bundesliga.blexd", std::string(2000, 'x'));
    test::HttpServer server(web.path(), test::HttpServer::Art::Ordner, true);
    const std::string fp = FingerabdruckAusDatei(server.ca_file());
    const std::string fremd = fremder_fingerabdruck();
    // The test certificate names 127.0.0.1 only.
    const std::string als_ip = server.url("bundesliga.blexd");
    // Same server and port, reached by a name its certificate does not carry.
    const std::string als_name =
        "https://localhost:" + std::to_string(server.port()) + "/bundesliga.blexd";
    const struct {
        const char* fall;
        std::string url;
        std::vector<std::string> vertraut;
        bool ok;
    } faelle[] = {
        {"verified, its name", als_ip, {}, true},
        {"verified, another name", als_name, {}, false},
        {"verified, its name, another certificate trusted", als_ip, {fremd}, true},
        {"verified, another name, another certificate trusted", als_name, {fremd}, false},
        {"trusted as it is, another name", als_name, {fp}, true},
    };
    // Every case passes the server's CA file, so authority verification is possible; trusting a
    // foreign fingerprint gives the same result as trusting none, and only the trusted certificate
    // itself skips the name check.
    for (const auto& f : faelle)
        EXPECT_EQ(lade(f.url, f.vertraut, server.ca_file()).ok, f.ok) << f.fall;
}

TEST(VertrautesZertifikat, OpenLigaDBTrustsExactlyOneCertificate) {
    test::TempDir web;
    fs::create_directories(web / "getmatchdata" / "tl1");
    // The JSON file is the season fixture from the source tree; 306 is the number of matches the
    // test expects from it.
    fs::copy_file(fs::path(KW_SOURCE_DIR) / "tests/net/openligadb/saison.json",
                  web / "getmatchdata" / "tl1" / "2025");
    test::HttpServer server(web.path(), test::HttpServer::Art::Ordner, true);
    const std::string fp = FingerabdruckAusDatei(server.ca_file());
    OpenLigaDBAbruf abruf;
    abruf.Basis = "https://127.0.0.1:" + std::to_string(server.port());
    abruf.Liga = "tl1";
    abruf.Saison = 2025;
    // The first load must throw a ZertifikatFehler that carries the fingerprint and names it in
    // its message.
    try {
        LadeOpenLigaDB(abruf);
        ADD_FAILURE() << "an unknown certificate taken";
    } catch (const net::ZertifikatFehler& f) {
        EXPECT_EQ(f.fingerabdruck(), fp);
        EXPECT_TRUE(enthaelt(f.what(), fp)) << f.what();
    }
    abruf.VertrauteZertifikate = {fp};
    EXPECT_EQ(LadeOpenLigaDB(abruf).Spiele.size(), 306u);
    // Trusting a different certificate still refuses this one.
    abruf.VertrauteZertifikate = {fremder_fingerabdruck()};
    EXPECT_THROW(LadeOpenLigaDB(abruf), net::ZertifikatFehler);
}

TEST(VertrautesZertifikat, FtpsTrustsExactlyOneCertificate) {
    test::FtpServer server(test::FtpServer::Art::TLS);
    test::TempDir hp;
    test::write_file(hp / "index.html", "<html></html>");
    net::FTPEinstellungen e;
    e.FTPServer = "127.0.0.1";
    e.FTPPort = server.port();
    e.FTPUser = server.user();
    e.Connection2 = server.password();
    e.FTPRemoteDir = "www";
    e.BrowseFolder = hp.path().string();
    const std::string fp = FingerabdruckAusDatei(server.ca_file());
    net::FTPSynchronisation sync;
    // Caps how long the FTP client waits for each answer, so a refused handshake does not stall
    // the test.
    sync.AntwortTimeoutSek = 10;

    const auto abgelehnt = sync.Ausfuehren(e);
    EXPECT_FALSE(abgelehnt.erfolgreich);
    EXPECT_EQ(abgelehnt.unbekanntes_zertifikat, fp);
    EXPECT_TRUE(enthaelt(abgelehnt.meldung, fp)) << abgelehnt.meldung;
    // The missing www folder shows that nothing was uploaded before the certificate was trusted.
    EXPECT_FALSE(fs::exists(server.root() / "www"));

    e.VertrauteZertifikate = {fremder_fingerabdruck()};
    EXPECT_EQ(sync.Ausfuehren(e).unbekanntes_zertifikat, fp);

    e.VertrauteZertifikate = {getippt(fp)};
    const auto lauf = sync.Ausfuehren(e);
    ASSERT_TRUE(lauf.erfolgreich) << lauf.meldung;
    // The successful run must report that it was encrypted, not that it fell back to plain FTP.
    EXPECT_TRUE(lauf.verschluesselt);
    EXPECT_EQ(test::read_file(server.root() / "www" / "index.html"), "<html></html>");
}

TEST(VertrautesZertifikat, SmtpWithStartTlsTrustsExactlyOneCertificate) {
    // A sink that requires login as orga with password geheim, and offers STARTTLS.
    test::SmtpSenke senke("orga", "geheim", true);
    SmtpKonto k;
    k.Server = "127.0.0.1";
    k.Port = senke.port();
    k.Sicherheit = SmtpSicherheit::STARTTLS;
    k.Benutzer = "orga";
    k.Passwort = "geheim";
    AusgehendeMail m;
    m.Absender = "tipps@example.org";
    m.Empfaenger = "grete@example.org";
    m.Betreff = "Erinnerung";
    m.Text = "Bitte tippen.";
    const std::string fp = FingerabdruckAusDatei(senke.ca_file());
    // Each call builds a new SmtpVersand from k with the given trust list, and returns the refused
    // fingerprint or "(gesendet)".
    auto sende = [&](std::vector<std::string> vertraut) -> std::string {
        k.VertrauteZertifikate = std::move(vertraut);
        SmtpVersand versand(k);
        try {
            versand.Sende(m);
        } catch (const SmtpFehler& f) {
            EXPECT_EQ(f.art(), SmtpFehler::Art::Zertifikat) << f.what();
            // The message must contain the same fingerprint the error carries.
            EXPECT_TRUE(enthaelt(f.what(), f.fingerabdruck())) << f.what();
            return f.fingerabdruck();
        }
        return "(gesendet)";
    };
    EXPECT_EQ(sende({}), fp);
    EXPECT_EQ(sende({fremder_fingerabdruck()}), fp);
    EXPECT_TRUE(senke.mails().empty()) << "no login before the certificate is trusted";
    // On failure, the sink's log shows the conversation.
    EXPECT_EQ(sende({fp}), "(gesendet)") << senke.log();
    ASSERT_EQ(senke.mails().size(), 1u);
    // The test expects the stored mail to contain "X-Auth: True", the sign that login took place.
    EXPECT_TRUE(enthaelt(senke.mails()[0], "X-Auth: True"));
}

class VertrautesPostfach : public test::MitDovecot<::testing::Test> {
  protected:
    // Uses the TLS ports and sets TLS, but trusts no certificate; each test adds its own trust
    // list.
    Postfachkonto konto(Postfachart art) {
        Postfachkonto k;
        k.Art = art;
        k.Server = "127.0.0.1";
        k.Port = art == Postfachart::POP3 ? server().pop3s_port() : server().imaps_port();
        k.Benutzer = server().user();
        k.Passwort = server().password();
        k.TLS = true;
        return k;
    }
    std::string ini() const { return (dir_ / "kugelwerk.ini").string(); }
    test::TempDir dir_;
};

TEST_F(VertrautesPostfach, MailboxOverTlsTrustsExactlyOneCertificate) {
    const std::string fp = FingerabdruckAusDatei(server().ca_file());
    const std::string fremd = fremder_fingerabdruck();
    server().deliver(test::textmail("eins", "Hallo"));
    for (const Postfachart art : {Postfachart::POP3, Postfachart::IMAP4}) {
        SCOPED_TRACE(art == Postfachart::POP3 ? "POP3" : "IMAP4");
        // An empty list and a foreign fingerprint must both be refused with the server's
        // fingerprint.
        for (const auto& vertraut : {std::vector<std::string>{}, std::vector<std::string>{fremd}}) {
            Postfachkonto k = konto(art);
            k.VertrauteZertifikate = vertraut;
            Postfach p(k);
            try {
                p.Anmelden();
                ADD_FAILURE() << "an unknown certificate taken";
            } catch (const PostfachFehler& f) {
                EXPECT_EQ(f.art(), PostfachFehler::Art::Zertifikat) << f.what();
                EXPECT_EQ(f.fingerabdruck(), fp);
                EXPECT_TRUE(enthaelt(f.what(), fp)) << f.what();
            }
        }
        Postfachkonto k = konto(art);
        // The typed form is accepted for both protocols.
        k.VertrauteZertifikate = {getippt(fp)};
        Postfach p(k);
        ASSERT_NO_THROW(p.Anmelden());
        // One mail was delivered, so the opened mailbox counts one.
        EXPECT_EQ(p.Oeffnen().Gesamt, 1);
        p.Beenden();
    }

    // The import hands the refused certificate on, for the dialog's offer.
    PostfachImportEinstellungen e;
    // No trusted certificate, so the import must fail at the certificate.
    e.Konto = konto(Postfachart::IMAP4);
    TTipprunde runde;
    std::vector<std::string> log;
    PostfachImportRueckrufe r;
    r.Log = [&](const std::string& s) { log.push_back(s); };
    PostfachImport import(runde, r);
    const PostfachImportErgebnis erg = import.Abrufen(e);
    // A refused certificate makes the import incomplete and hands its fingerprint on.
    EXPECT_FALSE(erg.Vollstaendig);
    EXPECT_EQ(erg.UnbekanntesZertifikat, fp);
    EXPECT_TRUE(enthaelt(erg.Grund, fp)) << erg.Grund;
    ASSERT_FALSE(log.empty());
    // The first log line shows the import had begun the TLS connection.
    EXPECT_EQ(log.front(), "TLS-Verbindung...");
}

// The commands take the fingerprint or the certificate file; a value that is
// neither is refused before anything connects.
TEST_F(VertrautesPostfach, CommandLineTakesFingerprintOrCertificateFile) {
    {
        // The account in the ini file is IMAP over TLS on the server's IMAPS port, with no trusted
        // certificate.
        ui::QtSettingsStore store(QString::fromStdString(ini()));
        TEinstellungen e;
        e.EType = TEinstellungen::IMAP;
        e.PopServer = "127.0.0.1";
        e.IMapPort = server().imaps_port();
        e.TLSEncrypted = true;
        e.Account = server().user();
        e.MailKennwortEingegeben(server().password());
        SchreibeInternetoptionen(store, e);
    }
    test::RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum").tipper("Hans");
    const std::string datei = (dir_ / "runde.bltip").string();
    test::speichere_spieldatei(b.runde(), datei);
    // A mail without a tip, enough for the command to receive something.
    server().deliver(test::textmail("Hallo", "kein Tipp"));
    // Runs the postfach command on the game file and settings, with extra arguments appended.
    auto postfach = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"postfach", datei, "--einstellungen", ini()};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::run_program(KW_CLI, args);
    };
    const std::string fp = FingerabdruckAusDatei(server().ca_file());

    // Without trust, the run fails with exit code 1 and names the fingerprint on stderr.
    const auto ohne = postfach({});
    EXPECT_EQ(ohne.exit_code, 1);
    EXPECT_TRUE(enthaelt(ohne.err, "Der SHA-256-Fingerabdruck seines Zertifikats ist " + fp))
        << ohne.err;
    for (const auto& extra : {std::vector<std::string>{"--fingerabdruck", getippt(fp)},
                              std::vector<std::string>{"--zertifikat", server().ca_file()}}) {
        // Both runs expect the same single delivered mail to be reported as received.
        const auto lauf = postfach(extra);
        EXPECT_EQ(lauf.exit_code, 0) << extra[0] << "\n" << lauf.err;
        EXPECT_TRUE(enthaelt(lauf.out, "1 Nachrichten empfangen")) << lauf.out;
    }
    const auto falsch = postfach({"--fingerabdruck", "AB:CD"});
    // Exit code 2 for a malformed value, and the message states the expected form.
    EXPECT_EQ(falsch.exit_code, 2);
    EXPECT_TRUE(enthaelt(falsch.err,
                         "'AB:CD' ist kein SHA-256-Fingerabdruck (64 Hexadezimalziffern, mit "
                         "oder ohne Doppelpunkte)."))
        << falsch.err;
    const auto keine_datei = postfach({"--zertifikat", (dir_ / "fehlt.pem").string()});
    // A certificate file that cannot be read also ends with exit code 2.
    EXPECT_EQ(keine_datei.exit_code, 2);
    EXPECT_TRUE(enthaelt(keine_datei.err, "kann nicht gelesen werden.")) << keine_datei.err;
}

}  // namespace
}  // namespace kw
