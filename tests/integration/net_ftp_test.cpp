// The FTP synchronisation against pyftpdlib on 127.0.0.1, with and without
// TLS, and against a server that hangs up during an upload.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/ftp_sync.h"
#include "settings/settings.h"
#include "support/ftp_server.h"
#include "support/random_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "ui/settings_store_qt.h"

namespace kw::net {
namespace {

namespace fs = std::filesystem;

// A small homepage folder: pages with CR LF, binary pictures, sub-folders
// and an empty photo folder.
struct Homepage {
    test::TempDir dir;
    // Relative path and content of each file. The CR LF endings and the random binary pictures
    // show any change in transfer. Only entries listed here are counted by bytes() and checked on
    // arrival.
    std::vector<std::pair<std::string, std::string>> dateien = {
        {"index.html", "<html>\r\n<body>Tipprunde</body>\r\n</html>\r\n"},
        {"kugelwerkbl.css", "body { color: black; }\n"},
        {"bilder/logo.png", test::random_bytes(5000, 2)},
        {"spieltag/Spieltag1.html", std::string(3000, 'a') + "\r\n"},
        {"stats/chart1.png", test::random_bytes(20000, 3)},
    };
    // Creates each file's parent folders before writing it. The photo folder is left empty, so an
    // empty directory has to arrive as well.
    Homepage() {
        for (const auto& [name, inhalt] : dateien) {
            fs::create_directories((dir / name).parent_path());
            test::write_file(dir / name, inhalt);
        }
        fs::create_directories(dir / "fotos");
    }
    // The sum of the listed contents: 41 + 23 + 5000 + 3001 + 20000 = 28065 bytes for the default
    // entries. Files added to dateien later are included; files written only to disk are not.
    uint64_t bytes() const {
        uint64_t n = 0;
        for (const auto& d : dateien) n += d.second.size();
        return n;
    }
};

struct Lauf {
    FTPErgebnis ergebnis;
    std::vector<std::string> log;  // UTF-8
};

// Runs one synchronisation with a 5 s connect timeout and a 10 s reply timeout. Each log line is
// collected as UTF-8.
Lauf synchronisiere(const FTPEinstellungen& e) {
    Lauf lauf;
    FTPSynchronisation sync;
    sync.VerbindungsTimeoutSek = 5;
    sync.AntwortTimeoutSek = 10;
    sync.OnLog = [&](const std::string& zeile) { lauf.log.push_back(cp1252_to_utf8(zeile)); };
    lauf.ergebnis = sync.Ausfuehren(e);
    return lauf;
}

// Connection2 carries the password. The local folder is passed in CP1252. The server's CA file is
// set, so its own certificate is accepted.
FTPEinstellungen einstellungen(const test::FtpServer& server, const Homepage& hp,
                               const std::string& remote_dir) {
    FTPEinstellungen e;
    e.FTPServer = "127.0.0.1";
    e.FTPPort = server.port();
    e.FTPUser = server.user();
    e.Connection2 = server.password();
    e.FTPRemoteDir = remote_dir;
    e.BrowseFolder = utf8_to_cp1252(hp.dir.path().string());
    e.CAFile = server.ca_file();
    return e;
}

// Checks every listed file exists with identical bytes, and that the empty photo folder exists. A
// failed ASSERT leaves only this helper, not the calling test.
void erwarte_angekommen(const Homepage& hp, const fs::path& ziel) {
    for (const auto& [name, inhalt] : hp.dateien) {
        ASSERT_TRUE(fs::exists(ziel / name)) << name;
        EXPECT_EQ(test::read_file(ziel / name), inhalt) << name << " arrived changed";
    }
    EXPECT_TRUE(fs::is_directory(ziel / "fotos"));
}

// Substring search over all lines, unlike an exact line match.
bool enthaelt(const std::vector<std::string>& log, const std::string& text) {
    for (const auto& zeile : log)
        if (zeile.find(text) != std::string::npos) return true;
    return false;
}

TEST(FtpSync, UploadsFolderTreeByteIdenticalWithAndWithoutTls) {
    for (auto art : {test::FtpServer::Art::Klar, test::FtpServer::Art::TLS}) {
        const bool tls = art == test::FtpServer::Art::TLS;
        SCOPED_TRACE(tls ? "TLS" : "plain");
        test::FtpServer server(art);
        Homepage hp;
        // A leading backslash and a backslash between two folders.
        const auto lauf = synchronisiere(einstellungen(server, hp, "\\www\\tipp"));
        ASSERT_TRUE(lauf.ergebnis.erfolgreich) << cp1252_to_utf8(lauf.ergebnis.meldung);
        EXPECT_EQ(lauf.ergebnis.verschluesselt, tls);
        EXPECT_EQ(lauf.ergebnis.bytes, hp.bytes());
        erwarte_angekommen(hp, server.root() / "www" / "tipp");

        // Local folder prefix, so the upload lines show full local paths.
        const std::string L = hp.dir.path().string() + "/";
        // Names are taken in sorted order, with folders and files interleaved. Each folder is
        // created and then entered; the empty photo folder is only created and entered. The total
        // line uses the sum from bytes().
        const std::vector<std::string> erwartet = {
            "FTP-Übertragung wird gestartet.",
            tls ? "Die Verbindung ist mit TLS verschlüsselt."
                : "Der Server bietet kein TLS an: Die Übertragung erfolgt unverschlüsselt.",
            "Wechsel in den Ordner: www/tipp/",
            "Erzeuge Verzeichnis:www",
            "Erzeuge Verzeichnis:tipp",
            "Erzeuge Verzeichnis:bilder",
            "Wechsel Ordner nach bilder",
            "Übertrage:" + L + "bilder/logo.png",
            "Erzeuge Verzeichnis:fotos",
            "Wechsel Ordner nach fotos",
            "Übertrage:" + L + "index.html",
            "Übertrage:" + L + "kugelwerkbl.css",
            "Erzeuge Verzeichnis:spieltag",
            "Wechsel Ordner nach spieltag",
            "Übertrage:" + L + "spieltag/Spieltag1.html",
            "Erzeuge Verzeichnis:stats",
            "Wechsel Ordner nach stats",
            "Übertrage:" + L + "stats/chart1.png",
            "Insgesamt " + std::to_string(hp.bytes()) + " Bytes hochgeladen.",
            "FTP-Übertragung erfolgreich beendet.",
        };
        EXPECT_EQ(lauf.log, erwartet);
        // The password must not appear anywhere in the log.
        EXPECT_FALSE(enthaelt(lauf.log, server.password()));

        // A second run uploads again into the existing folders without error.
        test::write_file(hp.dir / "index.html", "neu");
        hp.dateien[0].second = "neu";
        const auto zweiter = synchronisiere(einstellungen(server, hp, "\\www\\tipp"));
        ASSERT_TRUE(zweiter.ergebnis.erfolgreich) << cp1252_to_utf8(zweiter.ergebnis.meldung);
        EXPECT_FALSE(enthaelt(zweiter.log, "Erzeuge Verzeichnis:"));
        erwarte_angekommen(hp, server.root() / "www" / "tipp");
    }
}

// The test server's certificate is its own: refused unless the user trusts
// it explicitly, and then the transfer is still encrypted. Here the trust is
// the old switch of earlier settings, which still works.
TEST(FtpSync, OwnCertificateOnlyWithExplicitTrust) {
    test::FtpServer server(test::FtpServer::Art::TLS);
    Homepage hp;
    FTPEinstellungen e = einstellungen(server, hp, "www");
    // Without a CA file, the server's own certificate is unknown.
    e.CAFile.clear();
    const auto abgelehnt = synchronisiere(e);
    EXPECT_FALSE(abgelehnt.ergebnis.erfolgreich);
    // The refusal message ends with the fingerprint sentence. The same fingerprint is returned as
    // unbekanntes_zertifikat.
    const std::string fingerabdruck = FingerabdruckAusDatei(server.ca_file());
    EXPECT_EQ(cp1252_to_utf8(abgelehnt.ergebnis.meldung),
              "Das Zertifikat des FTP-Servers 127.0.0.1 ist ungültig oder nicht "
              "vertrauenswürdig." +
                  cp1252_to_utf8(SatzFingerabdruck(fingerabdruck)));
    EXPECT_EQ(abgelehnt.ergebnis.unbekanntes_zertifikat, fingerabdruck);
    // A refused connection uploads nothing, not even the remote folder.
    EXPECT_FALSE(fs::exists(server.root() / "www"));

    e.ZertifikatVertrauen = true;
    const auto lauf = synchronisiere(e);
    ASSERT_TRUE(lauf.ergebnis.erfolgreich) << cp1252_to_utf8(lauf.ergebnis.meldung);
    EXPECT_TRUE(lauf.ergebnis.verschluesselt);
    erwarte_angekommen(hp, server.root() / "www");
}

// With an empty remote folder there is no folder change, and everything lands in the login
// directory.
TEST(FtpSync, EmptyRemoteDirUploadsIntoLoginDirectory) {
    test::FtpServer server(test::FtpServer::Art::Klar);
    Homepage hp;
    // A photo whose name needs escaping on the way.
    hp.dateien.emplace_back("fotos/Hans Müller #1.jpg", test::random_bytes(3000, 7));
    // Written separately, because the Homepage constructor ran before this entry was added.
    test::write_file(hp.dir / hp.dateien.back().first, hp.dateien.back().second);
    const auto lauf = synchronisiere(einstellungen(server, hp, ""));
    ASSERT_TRUE(lauf.ergebnis.erfolgreich) << cp1252_to_utf8(lauf.ergebnis.meldung);
    EXPECT_FALSE(enthaelt(lauf.log, "Wechsel in den Ordner"));
    erwarte_angekommen(hp, server.root());
}

// Folders that already exist as "WWW/Bilder" must be reused for "www" and "bilder" instead of
// being created beside them.
TEST(FtpSync, ExistingFoldersDifferingInCaseAreUsed) {
    test::FtpServer server(test::FtpServer::Art::Klar);
    fs::create_directories(server.root() / "WWW" / "Bilder");
    Homepage hp;
    const auto lauf = synchronisiere(einstellungen(server, hp, "/www/"));
    ASSERT_TRUE(lauf.ergebnis.erfolgreich) << cp1252_to_utf8(lauf.ergebnis.meldung);
    EXPECT_FALSE(enthaelt(lauf.log, "Erzeuge Verzeichnis:www"));
    EXPECT_FALSE(enthaelt(lauf.log, "Erzeuge Verzeichnis:bilder"));
    EXPECT_FALSE(fs::exists(server.root() / "www"));
    // hp.dateien[2] is bilder/logo.png.
    EXPECT_EQ(test::read_file(server.root() / "WWW" / "Bilder" / "logo.png"), hp.dateien[2].second);
}

// Each case changes one setting. Its message must start with the listed text and must not contain
// the password that was used.
TEST(FtpSync, FailuresGiveGermanMessageWithoutPassword) {
    test::FtpServer server(test::FtpServer::Art::Klar);
    Homepage hp;
    struct Fall {
        const char* name;
        std::function<void(FTPEinstellungen&)> aendere;
        std::string meldung;
    } faelle[] = {
        {"falsches Kennwort", [](FTPEinstellungen& e) { e.Connection2 = "falsch#99"; },
         "Anmeldung am FTP-Server fehlgeschlagen: Benutzername oder Kennwort falsch."},
        {"kein Server", [](FTPEinstellungen& e) { e.FTPPort = test::free_port(); },
         "Keine Verbindung zum FTP-Server 127.0.0.1 (Port "},
        {"kein Ordner", [](FTPEinstellungen& e) { e.BrowseFolder = "/gibt/es/nicht"; },
         "Der Ordner \"/gibt/es/nicht\" existiert nicht."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        FTPEinstellungen e = einstellungen(server, hp, "www");
        f.aendere(e);
        const auto lauf = synchronisiere(e);
        EXPECT_FALSE(lauf.ergebnis.erfolgreich);
        const std::string meldung = cp1252_to_utf8(lauf.ergebnis.meldung);
        // rfind with position 0 tests for a prefix. For the missing server, the prefix stops
        // before the port number, which changes from run to run.
        EXPECT_EQ(meldung.rfind(f.meldung, 0), 0u) << meldung;
        // In the wrong-password case this is the changed password; otherwise it is the server's
        // own.
        EXPECT_EQ(meldung.find(e.Connection2), std::string::npos);
        EXPECT_FALSE(enthaelt(lauf.log, e.Connection2));
        EXPECT_FALSE(enthaelt(lauf.log, "erfolgreich beendet"));
    }
}

// This server kind hangs up during an upload. The 3 MB file sorts after chart1.png in the stats
// folder.
TEST(FtpSync, ServerDroppingConnectionMidUpload) {
    test::FtpServer server(test::FtpServer::Art::Abbruch);
    Homepage hp;
    test::write_file(hp.dir / "stats" / "z_gross.bin", test::random_bytes(3'000'000, 4));
    const auto lauf = synchronisiere(einstellungen(server, hp, "www"));
    EXPECT_FALSE(lauf.ergebnis.erfolgreich);
    const std::string meldung = cp1252_to_utf8(lauf.ergebnis.meldung);
    EXPECT_EQ(meldung.rfind("Die Verbindung zum FTP-Server wurde beim Hochladen von ", 0), 0u)
        << meldung;
    EXPECT_EQ(lauf.log.back(), "FTP-Übertragung abgebrochen.");
    // What arrived before the break stays on the server.
    EXPECT_EQ(test::read_file(server.root() / "www" / "bilder" / "logo.png"), hp.dateien[2].second);
}

// Zwischendurch turns false once two uploads have been logged. The count must stay at 2, so no
// further upload starts after that.
TEST(FtpSync, StopsWhenWindowCancels) {
    test::FtpServer server(test::FtpServer::Art::Klar);
    Homepage hp;
    FTPSynchronisation sync;
    int dateien = 0;
    sync.OnLog = [&](const std::string& zeile) {
        if (cp1252_to_utf8(zeile).rfind("Übertrage:", 0) == 0) ++dateien;
    };
    sync.Zwischendurch = [&] { return dateien < 2; };
    const auto ergebnis = sync.Ausfuehren(einstellungen(server, hp, ""));
    EXPECT_FALSE(ergebnis.erfolgreich);
    EXPECT_EQ(cp1252_to_utf8(ergebnis.meldung), "Die FTP-Übertragung wurde abgebrochen.");
    EXPECT_EQ(dateien, 2);
}

TEST(FtpSync, CommandLineNeedsPasswordAndRefusesUntrustedCertificate) {
    test::FtpServer server(test::FtpServer::Art::TLS);
    Homepage hp;
    // An empty folder for a settings file, so the account comes from the options alone.
    test::TempDir leer;  // no stored account: everything from the options
    const std::vector<std::string> args = {"ftp",
                                           hp.dir.path().string(),
                                           "--server",
                                           "127.0.0.1",
                                           "--port",
                                           std::to_string(server.port()),
                                           "--benutzer",
                                           server.user(),
                                           "--verzeichnis",
                                           "www",
                                           "--einstellungen",
                                           (leer / "kugelwerk.ini").string()};
    // Unset first, so no password leaks in from the environment. The refusal must name the
    // variable.
    unsetenv("KUGELWERK_FTP_KENNWORT");
    const auto ohne = test::run_program(KW_CLI, args);
    EXPECT_NE(ohne.exit_code, 0);
    EXPECT_NE(ohne.err.find("KUGELWERK_FTP_KENNWORT"), std::string::npos);

    // The test server's certificate is its own: the command must refuse it
    // rather than fall back to plain FTP.
    setenv("KUGELWERK_FTP_KENNWORT", server.password().c_str(), 1);
    // The password is set this time. The server's own certificate must still be refused, and
    // nothing uploaded.
    const auto lauf = test::run_program(KW_CLI, args);
    // Unset after each run, so later runs and tests do not inherit it.
    unsetenv("KUGELWERK_FTP_KENNWORT");
    EXPECT_NE(lauf.exit_code, 0);
    EXPECT_NE(lauf.err.find("Das Zertifikat des FTP-Servers 127.0.0.1 ist ungültig"),
              std::string::npos)
        << lauf.err;
    EXPECT_EQ(lauf.out.find(server.password()), std::string::npos);
    EXPECT_EQ(lauf.err.find(server.password()), std::string::npos);
    EXPECT_FALSE(fs::exists(server.root() / "www" / "index.html"));

    // The old switch is gone from the command line: it says what to use.
    auto alt = args;
    alt.push_back("--zertifikat-vertrauen");
    const auto alter_schalter = test::run_program(KW_CLI, alt);
    // The removed option ends with exit code 1 and a hint about the replacement options.
    EXPECT_EQ(alter_schalter.exit_code, 1);
    EXPECT_NE(alter_schalter.err.find("--zertifikat-vertrauen gibt es nicht mehr: vertrauen Sie "
                                      "genau dem Zertifikat Ihres Servers mit --fingerabdruck "
                                      "SHA256 oder --zertifikat DATEI."),
              std::string::npos)
        << alter_schalter.err;

    // Trusted explicitly, the same certificate is taken and the upload runs.
    auto vertrauen = args;
    // Trusting the server's certificate file by its path lets the same TLS upload succeed.
    vertrauen.insert(vertrauen.end(), {"--zertifikat", server.ca_file()});
    setenv("KUGELWERK_FTP_KENNWORT", server.password().c_str(), 1);
    const auto getraut = test::run_program(KW_CLI, vertrauen);
    unsetenv("KUGELWERK_FTP_KENNWORT");
    EXPECT_EQ(getraut.exit_code, 0) << getraut.err;
    EXPECT_NE(getraut.out.find("Die Verbindung ist mit TLS verschlüsselt."), std::string::npos);
    erwarte_angekommen(hp, server.root() / "www");
}

TEST(FtpSync, CommandLineUploadsWithTheStoredAccount) {
    test::FtpServer server(test::FtpServer::Art::Klar);
    Homepage hp;
    // The account as the FTP settings dialog stores it.
    test::TempDir einstellungen;
    const std::string ini = (einstellungen / "kugelwerk.ini").string();
    {
        // The store lives in its own scope, so it is gone before the command reads the file.
        ui::QtSettingsStore store(QString::fromStdString(ini));
        TEinstellungen e;
        e.FTPServer = "127.0.0.1";
        e.FTPPort = server.port();
        e.FTPUser = server.user();
        e.Connection2 = server.password();
        e.FTPRemoteDir = "www";
        e.BrowseFolder = hp.dir.path().string();
        // Both write functions get the same settings, with the password kept in Connection2.
        SchreibeInternetoptionen(store, e);
        SchreibeDateienUndAnsicht(store, e);
    }
    // With the variable unset, the password can only come from the stored account.
    unsetenv("KUGELWERK_FTP_KENNWORT");
    const auto lauf = test::run_program(KW_CLI, {"ftp", "--einstellungen", ini});
    EXPECT_EQ(lauf.exit_code, 0) << lauf.err;
    EXPECT_NE(lauf.out.find("FTP-Übertragung erfolgreich beendet."), std::string::npos);
    erwarte_angekommen(hp, server.root() / "www");
}

}  // namespace
}  // namespace kw::net
