// The download and the results update against Python's http.server on
// 127.0.0.1: plain, over TLS, through a proxy, and servers that misbehave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/container.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/http_download.h"
#include "net/results_update.h"
#include "net/update_wiring.h"
#include "support/http_server.h"
#include "support/random_bytes.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"

namespace kw::net {
namespace {

namespace fs = std::filesystem;

// Ausgang collects what one download reported through its callbacks: ok is the return value of
// Ausfuehren, fertig and fehler count the done and error calls, and fortschritt keeps every
// (total, read) pair in the order it arrived.
struct Ausgang {
    bool ok = false;
    int fertig = 0, fehler = 0;
    // Stays -1 when OnDoneFile is never called, so a failed download cannot be mistaken for a file
    // of zero bytes.
    int64_t groesse = -1;
    // Only the text of the last error is kept; the tests check fehler separately to make sure
    // there was exactly one.
    std::string grund;  // UTF-8
    std::vector<std::pair<int64_t, int64_t>> fortschritt;
};

// get is taken by value, and every lambda captures a by reference, which holds only because this
// copy of get ends together with the call, before a is returned.
Ausgang hole(THTTPGet get) {
    Ausgang a;
    get.OnProgress = [&](int64_t g, int64_t l) { a.fortschritt.emplace_back(g, l); };
    get.OnDoneFile = [&](const std::string&, int64_t n) {
        ++a.fertig;
        a.groesse = n;
    };
    get.OnError = [&](const std::string& g) {
        ++a.fehler;
        // The error text arrives in cp1252 and is converted so the tests can compare it with UTF-8
        // literals that contain umlauts, such as "Dateigröße".
        a.grund = cp1252_to_utf8(g);
    };
    a.ok = get.Ausfuehren();
    return a;
}

class HttpDownload : public ::testing::Test {
  protected:
    test::TempDir web_, ziel_;
    // The 70000 served bytes are the number every size check below expects; the broken-off server
    // in ServerFaultsAreErrorsWithReason reports 35000 of them.
    const std::string inhalt_ = test::random_bytes(70000, 1);
    // Runs before each test so every server started on web_ finds the file; the download target
    // ziel_ starts empty.
    void SetUp() override { test::write_file(web_ / "bundesliga.blexd", inhalt_); }
    THTTPGet download(const std::string& url) {
        THTTPGet get;
        get.URL = url;
        get.FileName = (ziel_ / "ziel").string();
        // Both timeouts are kept at five seconds so a download that goes wrong ends the test
        // instead of hanging it.
        get.VerbindungsTimeoutSek = 5;
        get.LeerlaufTimeoutSek = 5;
        return get;
    }
};

TEST_F(HttpDownload, FetchesWholeFileAndAsksForFreshCopy) {
    test::HttpServer server(web_.path());
    const auto a = hole(download(server.url("bundesliga.blexd")));
    ASSERT_TRUE(a.ok) << a.grund;
    EXPECT_EQ(a.fertig, 1);
    EXPECT_EQ(a.fehler, 0);
    EXPECT_EQ(a.groesse, 70000);
    EXPECT_EQ(test::read_file(ziel_ / "ziel"), inhalt_);
    ASSERT_FALSE(a.fortschritt.empty());
    EXPECT_EQ(a.fortschritt.back(), std::make_pair(int64_t{70000}, int64_t{70000}));
    // Each pair is (total, read) as hole records it, so every progress call must already know the
    // full size of 70000, not only the last one.
    for (const auto& [gesamt, gelesen] : a.fortschritt) EXPECT_EQ(gesamt, 70000);

    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].pfad, "/bundesliga.blexd");
    EXPECT_EQ(anfragen[0].agent, "Kugelwerk BL");
    EXPECT_EQ(anfragen[0].pragma, "no-cache");
    EXPECT_EQ(anfragen[0].version, "HTTP/1.0");
}

TEST_F(HttpDownload, AddressWithoutSchemeIsPlainHttp) {
    test::HttpServer server(web_.path());
    THTTPGet get = download("127.0.0.1:" + std::to_string(server.port()) + "/bundesliga.blexd");
    const auto a = hole(get);
    EXPECT_TRUE(a.ok) << a.grund;
    EXPECT_EQ(test::read_file(ziel_ / "ziel"), inhalt_);
}

TEST_F(HttpDownload, HttpsWithVerifiedCertificate) {
    // The third argument makes the server use TLS; ca_file names the authority that signed its
    // certificate, and that file is handed to the download.
    test::HttpServer server(web_.path(), test::HttpServer::Art::Ordner, true);
    THTTPGet get = download(server.url("bundesliga.blexd"));
    get.CAFile = server.ca_file();
    const auto a = hole(get);
    ASSERT_TRUE(a.ok) << a.grund;
    EXPECT_EQ(test::read_file(ziel_ / "ziel"), inhalt_);

    // A certificate nobody vouches for is refused, not silently accepted; the
    // refusal names its fingerprint.
    const auto b = hole(download(server.url("bundesliga.blexd")));
    EXPECT_FALSE(b.ok);
    // The expected reason is the German sentence with the fingerprint sentence appended directly
    // after it; SatzFingerabdruck gives cp1252 text, so it is converted before the comparison.
    EXPECT_EQ(b.grund,
              "Das Zertifikat des Servers 127.0.0.1 ist ungültig oder nicht "
              "vertrauenswürdig." +
                  cp1252_to_utf8(SatzFingerabdruck(FingerabdruckAusDatei(server.ca_file()))));
}

TEST_F(HttpDownload, ThroughProxy) {
    test::HttpServer server(web_.path());
    test::TempDir leer;
    test::HttpServer proxy(leer.path(), test::HttpServer::Art::Proxy);
    THTTPGet get = download(server.url("bundesliga.blexd"));
    // As the update settings give it: the proxy's name, its port in "Port".
    get.Proxy = "127.0.0.1";
    // Port carries the proxy's port, not the server's; the server's own port stays inside the URL.
    get.Port = proxy.port();
    const auto a = hole(get);
    ASSERT_TRUE(a.ok) << a.grund;
    EXPECT_EQ(test::read_file(ziel_ / "ziel"), inhalt_);
    const auto ueber_proxy = proxy.anfragen();
    ASSERT_EQ(ueber_proxy.size(), 1u);
    // A proxy receives the absolute URL as its request target, which is why the recorded path
    // equals the whole server URL.
    EXPECT_EQ(ueber_proxy[0].pfad, server.url("bundesliga.blexd"));
    EXPECT_EQ(ueber_proxy[0].agent, "Kugelwerk BL");
    // The server still counts exactly one request, the one the proxy forwarded.
    EXPECT_EQ(server.anfragen().size(), 1u);
}

TEST_F(HttpDownload, ServerFaultsAreErrorsWithReason) {
    // Each case starts a new server that misbehaves in its own way: a missing file, a reply
    // without a length, or a connection cut off halfway through.
    struct Fall {
        test::HttpServer::Art art;
        std::string datei;
        std::string grund;
    } faelle[] = {
        {test::HttpServer::Art::Ordner, "fehlt.blexd",
         "Der Server antwortet mit dem HTTP-Status 404."},
        {test::HttpServer::Art::OhneLaenge, "bundesliga.blexd",
         "Der Server hat keine Dateigröße angegeben."},
        {test::HttpServer::Art::Abbruch, "bundesliga.blexd",
         "Die Verbindung wurde vor dem Ende der Datei unterbrochen (35000 von 70000 Bytes)."},
    };
    for (const auto& f : faelle) {
        test::HttpServer server(web_.path(), f.art);
        const auto a = hole(download(server.url(f.datei)));
        EXPECT_FALSE(a.ok);
        // On failure OnDoneFile is never called, and OnError is called exactly once with the
        // reason.
        EXPECT_EQ(a.fertig, 0);
        EXPECT_EQ(a.fehler, 1);
        EXPECT_EQ(a.grund, f.grund);
    }
    // free_port supplies a port that nothing listens on, so the connection is refused before any
    // HTTP is exchanged.
    const auto a = hole(download("http://127.0.0.1:" + std::to_string(test::free_port()) + "/x"));
    EXPECT_EQ(a.grund, "Keine Verbindung zum Server 127.0.0.1.");
}

// A progress handler that throws ends the download with its text as the
// one error, instead of unwinding through libcurl.
TEST_F(HttpDownload, ThrowingProgressHandlerBecomesTheError) {
    test::HttpServer server(web_.path());
    THTTPGet get = download(server.url("bundesliga.blexd"));
    int fertig = 0, fehler = 0;
    std::string grund;
    // The handler throws on its first call, so the download ends before OnDoneFile can be reached.
    get.OnProgress = [](int64_t, int64_t) { throw std::runtime_error("genug"); };
    get.OnDoneFile = [&](const std::string&, int64_t) { ++fertig; };
    get.OnError = [&](const std::string& g) {
        ++fehler;
        grund = g;
    };
    EXPECT_FALSE(get.Ausfuehren());
    EXPECT_EQ(fertig, 0);
    EXPECT_EQ(fehler, 1);
    // The exception's message becomes the reason unchanged; it is plain ASCII, so it needs no
    // cp1252 conversion.
    EXPECT_EQ(grund, "genug");
}

TEST_F(HttpDownload, SilentServerEndsInTimeout) {
    test::HttpServer server(web_.path(), test::HttpServer::Art::Stumm);
    THTTPGet get = download(server.url("bundesliga.blexd"));
    // Only the idle timeout is cut to one second, because the silent server never sends a byte and
    // that wait is the one that expires.
    get.LeerlaufTimeoutSek = 1;
    const auto a = hole(get);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.grund, "Zeitüberschreitung: Der Server 127.0.0.1 antwortet nicht.");
}

TEST_F(HttpDownload, RefusesAnnouncedSizeBeyondLimit) {
    test::HttpServer server(web_.path());
    THTTPGet get = download(server.url("bundesliga.blexd"));
    // The limit of 1000 is below the 70000 the server announces, and the expected message names
    // the announced size.
    get.MaxGroesse = 1000;
    const auto a = hole(get);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.grund, "Die Datei ist zu groß (70000 Bytes).");
}

// The results update as the dialog drives it: worker thread, events pumped on
// this thread, then the merge after the dialog closed.
class HttpUpdate : public HttpDownload {
  protected:
    // Only UpdateURL is set; every other setting keeps its default.
    static TEinstellungen einstellungen(const test::HttpServer& server, const std::string& datei) {
        TEinstellungen e;
        e.UpdateURL = server.url(datei);
        return e;
    }
    // The merge with the reader standing in for the exchange reader.
    int gelesen_ = 0;
    // Runs the merge with a stub reader that counts its calls in gelesen_ and always reports
    // success, so a test can tell whether the merge ever reached the reader.
    UpdateErgebnis uebernimm(ErgebnisUpdate& u, TEinstellungen& e) {
        test::RundeBauer b;
        return u.Uebernehmen(b.runde(), e, kopierer(),
                             [this](TTipprunde&, const std::string&, bool, bool) {
                                 ++gelesen_;
                                 return LeseBefund{true, {}};
                             });
    }
    // Stands in for deciphering: it copies the downloaded file to the output path unchanged,
    // overwriting any file already there, and always reports success.
    static Entschluessler kopierer() {
        return [](const std::string& ein, const std::string& aus) {
            fs::copy_file(ein, aus, fs::copy_options::overwrite_existing);
            return true;
        };
    }
};

TEST_F(HttpUpdate, DialogFlowOverWorkerThread) {
    // The same flow runs once over plain HTTP and once over TLS; ca_file is handed over in both
    // runs.
    for (bool https : {false, true}) {
        test::HttpServer server(web_.path(), test::HttpServer::Art::Ordner, https);
        ErgebnisUpdate u;
        u.CAFile = server.ca_file();
        TEinstellungen e = einstellungen(server, "bundesliga.blexd");
        THTTPGetThread thread;
        // The result of BeimZeigen is passed as the box argument of Starte, keeping the order in
        // which the dialog first shows and then starts.
        const bool box = u.BeimZeigen(e);
        ASSERT_TRUE(u.Starte(thread, e, box));
        // Waits for the worker and then handles its queued events on this thread; the log and
        // Fortschritt are only filled after this call.
        thread.WarteUndArbeiteAb();
        EXPECT_EQ(cp1252_to_utf8(u.Ereignisprotokoll.at(0)), "Dateigröße: 70000 Bytes");
        EXPECT_EQ(cp1252_to_utf8(u.Ereignisprotokoll.at(1)),
                  "Bundesliga-Ergebnisupdate abgeschlossen!");
        EXPECT_EQ(u.Fortschritt, 100);
        const std::string datei = u.HeruntergeladeneDatei();
        EXPECT_EQ(test::read_file(datei), inhalt_);
        // rfind with start 0 is a prefix test, so the temporary file's name has to begin with
        // "~bundesliga".
        EXPECT_EQ(fs::path(datei).filename().string().rfind("~bundesliga", 0), 0u);

        std::string gelesen;
        test::RundeBauer b;
        // The reader gets the path of the deciphered copy; its content matching inhalt_ shows that
        // the bytes went through download and kopierer unchanged.
        const auto r = u.Uebernehmen(b.runde(), e, kopierer(),
                                     [&](TTipprunde&, const std::string& pfad, bool, bool) {
                                         gelesen = test::read_file(pfad);
                                         return LeseBefund{true, {}};
                                     });
        EXPECT_TRUE(r.meldungen.empty());
        EXPECT_EQ(gelesen, inhalt_);
        // The merge removes the downloaded temporary file.
        EXPECT_FALSE(fs::exists(datei));
    }
}

TEST_F(HttpUpdate, StopDuringSlowDownloadMergesNothing) {
    // 100000 bytes from the slow server keep the transfer running long enough for a stop to arrive
    // while it is still under way.
    test::write_file(web_ / "langsam.blexd", std::string(100000, 'x'));
    test::HttpServer server(web_.path(), test::HttpServer::Art::Langsam);
    // The update's temporary files go into a folder of this test only.
    test::TempDir tmp;
    // TMPDIR is saved here and restored at the end, so only this test sees the private temporary
    // folder.
    const char* vorher = std::getenv("TMPDIR");
    const std::string alt = vorher ? vorher : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);
    ErgebnisUpdate u;
    TEinstellungen e = einstellungen(server, "langsam.blexd");
    THTTPGetThread thread;
    ASSERT_TRUE(u.Starte(thread, e, u.BeimZeigen(e)));
    while (server.anfragen().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Only one download at a time.
    EXPECT_FALSE(u.Starte(thread, e, false));
    // After the stop, WarteUndArbeiteAb lets the worker end and handles its remaining events
    // before the checks.
    u.BeiStop(&thread);
    thread.WarteUndArbeiteAb();
    // A stopped download leaves no file to merge and no log lines.
    EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
    EXPECT_TRUE(u.Ereignisprotokoll.empty());
    const auto r = uebernimm(u, e);
    EXPECT_EQ(gelesen_, 0);
    EXPECT_TRUE(r.meldungen.empty());
    // Every file still present under tmp is reported as its own failure.
    for (const std::string& datei : test::dateien_unter(tmp.path()))
        ADD_FAILURE() << datei << " left behind";
    if (vorher)
        setenv("TMPDIR", alt.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST_F(HttpUpdate, ShortFileIsNotMerged) {
    // 599 bytes is one below the 600 that the other tests require for a file to be judged by its
    // content.
    test::write_file(web_ / "kurz.blexd", std::string(599, 'k'));
    test::HttpServer server(web_.path());
    ErgebnisUpdate u;
    TEinstellungen e = einstellungen(server, "kurz.blexd");
    // LadeHerunter downloads on this thread without a worker; the download succeeds and only
    // ZuKurz marks the file as too short.
    ASSERT_TRUE(u.LadeHerunter(e, u.BeimZeigen(e)));
    EXPECT_TRUE(u.ZuKurz);
    const auto r = uebernimm(u, e);
    EXPECT_EQ(gelesen_, 0);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(cp1252_to_utf8(r.meldungen[0]), "Datei nicht korrekt empfangen!");
}

TEST_F(HttpUpdate, VersionCheckDownloadsQuietly) {
    // A plain-text version file, padded with 1000 newlines so its size does not decide; kopierer
    // passes it through without deciphering.
    test::write_file(web_ / "version.blexd",
                     "[Kugelwerk-BL]\r\nVersion=4.6.0\r\n" + std::string(1000, '\n'));
    test::HttpServer server(web_.path(), test::HttpServer::Art::Ordner, true);
    ErgebnisUpdate u;
    u.CAFile = server.ca_file();
    TEinstellungen e = einstellungen(server, "version.blexd");
    // The running version is 4.5.10 and the file says 4.6.0, so exactly one message about a newer
    // version is expected.
    const auto meldungen = Versionspruefung(u, e, kopierer(), Version{4, 5, 10});
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(cp1252_to_utf8(meldungen[0]),
              "Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue "
              "Programmversion kostenlos unter\rhttps://www.kugelwerk.example/download");
    EXPECT_EQ(u.Ereignisprotokoll.size(), 1u);  // the size line, no completion line
    // The check leaves Still false and no downloaded file behind.
    EXPECT_FALSE(u.Still);
    EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
}

// The version check end to end: files enciphered by the program's container,
// fetched over HTTPS, deciphered by the program's Kompressor.
TEST_F(HttpUpdate, VersionCheckWithProgramContainer) {
    TKgwkCryptLib kompressor;
    // Configured the same way the program configures its Kompressor, so its containers are ones
    // the program's deciphering accepts.
    KonfiguriereKompressor(kompressor);
    auto container = [&](const std::string& klartext) { return kompressor.EncryptData(klartext); };
    // Lines that do not compress away, so every container passes the size check.
    std::string fuellung;
    for (unsigned char c : test::random_bytes(3000, 9))
        fuellung += fuellung.size() % 62 == 60 ? '\n' : static_cast<char>('a' + c % 26);
    const std::string neuer =
        "Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue Programmversion "
        "kostenlos unter\rhttps://www.kugelwerk.example/download";
    const std::string keine = "Es gibt zur Zeit keine neuere Version von Kugelwerk BL!";
    TKgwkCryptLib fremd;
    KonfiguriereKompressor(fremd);
    // Same configuration but a different password, so its container must be rejected as not
    // received correctly.
    fremd.SetPassword("anderes");
    struct Fall {
        std::string name, inhalt;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"gleich", container("[Kugelwerk-BL]\r\nVersion=4.5.10\r\n" + fuellung), {keine}},
        {"release", container("[Kugelwerk-BL]\r\nVersion=4.5.11\r\n" + fuellung), {neuer}},
        {"minor", container("[Kugelwerk-BL]\r\nVersion=4.6.0\r\n" + fuellung), {neuer}},
        {"aelter", container("[Kugelwerk-BL]\r\nVersion=4.5.9\r\n" + fuellung), {keine}},
        {"alt", container("[Kugelwerk]\r\nVersion=4.6.0\r\n" + fuellung), {"Lesefehler!"}},
        {"fremd",
         fremd.EncryptData("[Kugelwerk-BL]\r\nVersion=9.0.0\r\n" + fuellung),
         {"Datei nicht korrekt empfangen!"}},
        {"kein Container", fuellung, {"Datei nicht korrekt empfangen!"}},
    };
    // All files are written before the server starts, and one server then serves every case.
    for (const auto& f : faelle) test::write_file(web_ / (f.name + ".blexd"), f.inhalt);
    test::HttpServer server(web_.path(), test::HttpServer::Art::Ordner, true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_GE(f.inhalt.size(), 600u);  // only the deciphering decides here
        ErgebnisUpdate u;
        u.CAFile = server.ca_file();
        TEinstellungen e = einstellungen(server, f.name + ".blexd");
        std::vector<std::string> meldungen;
        // KompressorEntschluessler deciphers with the program's own Kompressor; the file's version
        // is compared with kProgrammVersion, which "gleich" shows to be 4.5.10, while "alt" lacks
        // the expected section and gives a read error.
        for (const auto& m :
             Versionspruefung(u, e, KompressorEntschluessler(kompressor), kProgrammVersion))
            meldungen.push_back(cp1252_to_utf8(m));
        EXPECT_EQ(meldungen, f.meldungen);
    }
}

}  // namespace
}  // namespace kw::net
