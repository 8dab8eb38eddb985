/*
 * Checks the HTTP download addresses: splitting a URL into scheme, host, port and path, refusing
 * what cannot be fetched, and building the target URL with the scheme's port filled in and the
 * path percent-encoded. It also covers parsing the proxy setting and how THTTPGet and
 * THTTPGetThread report a download that fails. Failures reach the caller through the OnError
 * callback.
 */
#include <gtest/gtest.h>

#include "model/text.h"
#include "net/http_download.h"
#include "support/temp_dir.h"

namespace kw::net {
namespace {

TEST(Adresse, SplitsSchemeHostPortAndPath) {
    struct Fall {
        const char* url;
        bool https;
        const char* host;
        int port;
        const char* pfad;
    } faelle[] = {
        {"http://kugelwerk.example/daten/bundesliga.blexd", false, "kugelwerk.example", 0,
         "/daten/bundesliga.blexd"},
        {"HTTP://Kugelwerk.Example/a", false, "Kugelwerk.Example", 0, "/a"},
        {"https://kugelwerk.example/b.blexd", true, "kugelwerk.example", 0, "/b.blexd"},
        {"HttpS://h:8443/x", true, "h", 8443, "/x"},
        // Without a scheme the address is split into host and path directly.
        {"kugelwerk.example/daten/bl.blexd", false, "kugelwerk.example", 0, "/daten/bl.blexd"},
        {"127.0.0.1:8080/f?x=1&y=2", false, "127.0.0.1", 8080, "/f?x=1&y=2"},
        {"  http://host  ", false, "host", 0, "/"},
        {"http://[::1]:81/v6", false, "[::1]", 81, "/v6"},
    };
    // Port 0 means the address gave none; ZielURL fills in the scheme's port later. The scheme is
    // matched in any letter case while the host keeps its case. Without a scheme, HTTP is assumed.
    // Blanks around the address are trimmed, an empty path becomes "/", and an IPv6 host keeps its
    // brackets.
    for (const auto& f : faelle) {
        const auto a = ZerlegeAdresse(f.url);
        ASSERT_TRUE(a) << f.url;
        EXPECT_EQ(a->https, f.https) << f.url;
        EXPECT_EQ(a->host, f.host) << f.url;
        EXPECT_EQ(a->port, f.port) << f.url;
        EXPECT_EQ(a->pfad, f.pfad) << f.url;
    }
}

TEST(Adresse, RefusesWhatCannotBeFetched) {
    // Refused: empty text, no host, a scheme other than http or https, port 0, a port above 65535,
    // a port that is not numeric or is empty, a blank in the host, and user information before the
    // host.
    for (const char* url :
         {"", "http://", "https:///pfad", "ftp://host/datei", "http://h:0/", "http://h:65536/",
          "http://h:8x/", "http://h:/", "http://a b/", "file:///etc/passwd", "http://user@host/"})
        EXPECT_FALSE(ZerlegeAdresse(url)) << url;
}

TEST(Adresse, TargetUsesThePortOfTheAddressOrOfItsScheme) {
    struct Fall {
        const char* url;
        const char* ziel;
    } faelle[] = {
        {"http://h/a", "http://h:80/a"},
        {"h/a", "http://h:80/a"},
        {"http://h:81/a", "http://h:81/a"},
        {"https://h/a", "https://h:443/a"},
        {"https://h:8443/a", "https://h:8443/a"},
        {"http://h/Tipp Runde/Süd.blexd", "http://h:80/Tipp%20Runde/S%C3%BCd.blexd"},
        {"http://h/a%20b?c=d", "http://h:80/a%20b?c=d"},
    };
    // Per the cases, a path character outside the allowed set is percent-encoded from its UTF-8
    // bytes, a blank becoming %20. A %20 already present is left alone.
    for (const auto& f : faelle) {
        const auto a = ZerlegeAdresse(W(f.url));
        ASSERT_TRUE(a) << f.url;
        EXPECT_EQ(ZielURL(*a), f.ziel) << f.url;
    }
}

TEST(Adresse, PortSettingIsTheProxysUnlessTheProxyNamesOne) {
    struct Fall {
        const char* text;
        int einstellung;
        int port;
    } faelle[] = {
        {"proxy", 3128, 3128},
        {"proxy:8080", 3128, 8080},
        {"proxy", 0, 80},
        {"proxy", 70000, 80},
    };
    // The second argument is the port setting, used when the proxy text names no port. A setting
    // of 0 or 70000 falls back to 80, and a port in the text wins over the setting.
    for (const auto& f : faelle) {
        const auto p = ZerlegeProxy(f.text, f.einstellung);
        ASSERT_TRUE(p) << f.text;
        EXPECT_EQ(p->port, f.port) << f.text << " " << f.einstellung;
    }
}

TEST(Adresse, ProxyNameWithOptionalPort) {
    struct Fall {
        const char* text;
        const char* host;
        int port;
    } faelle[] = {
        {"proxy.firma.de", "proxy.firma.de", 80},
        {" 10.0.0.1:3128 ", "10.0.0.1", 3128},
        {"http://proxy:8080/", "proxy", 8080},
    };
    for (const auto& f : faelle) {
        const auto p = ZerlegeProxy(f.text);
        ASSERT_TRUE(p) << f.text;
        EXPECT_EQ(p->host, f.host);
        EXPECT_EQ(p->port, f.port);
    }
    // Empty text and a port that is not a number are refused.
    EXPECT_FALSE(ZerlegeProxy(""));
    EXPECT_FALSE(ZerlegeProxy("proxy:abc"));
}

// A download that cannot even begin reports exactly one error with its reason.
TEST(Download, FailsBeforeConnectingWithReason) {
    test::TempDir dir;
    struct Fall {
        std::string url, proxy, ziel, grund;
    } faelle[] = {
        {"ftp://h/x", "", (dir / "a").string(), "Ungültige Adresse: \"ftp://h/x\""},
        {"http://h/x", "proxy:xy", (dir / "b").string(), "Ungültige Proxy-Angabe: \"proxy:xy\""},
        {"http://h/x", "", (dir / "fehlt" / "c").string(), "kann nicht geschrieben werden"},
    };
    // Each case fails before any connection: a bad address, a bad proxy, and a target in a
    // directory that does not exist. OnError must fire exactly once and OnDoneFile never. The
    // reason only has to contain the expected text.
    for (const auto& f : faelle) {
        THTTPGet get;
        get.URL = f.url;
        get.Proxy = f.proxy;
        get.FileName = f.ziel;
        int fehler = 0, fertig = 0;
        std::string grund;
        get.OnError = [&](const std::string& g) {
            ++fehler;
            grund = cp1252_to_utf8(g);
        };
        get.OnDoneFile = [&](const std::string&, int64_t) { ++fertig; };
        EXPECT_FALSE(get.Ausfuehren()) << f.url;
        EXPECT_EQ(fehler, 1);
        EXPECT_EQ(fertig, 0);
        EXPECT_NE(grund.find(f.grund), std::string::npos) << grund;
    }
}

// Nothing listens on a port that was just free: the failure arrives through
// the queue on the pumping thread, not on the worker.
TEST(DownloadThread, HandsTheOutcomeToThePumpingThread) {
    test::TempDir dir;
    // Nothing is started on this port, so connecting to it is expected to be refused.
    const int port = test::free_port();
    std::atomic<int> geweckt{0};
    // The wake-up callback is counted; it runs at least once, when the worker has queued its
    // outcome.
    THTTPGetThread thread([&] { ++geweckt; });
    THTTPGet get;
    get.URL = "http://127.0.0.1:" + std::to_string(port) + "/x";
    get.FileName = (dir / "ziel").string();
    const auto pumpe = std::this_thread::get_id();
    std::thread::id gemeldet_auf;
    std::string grund;
    get.OnError = [&](const std::string& g) {
        gemeldet_auf = std::this_thread::get_id();
        grund = cp1252_to_utf8(g);
    };
    ASSERT_TRUE(thread.Starte(get));
    // WarteUndArbeiteAb waits and then runs the queued callbacks on this thread. OnError must
    // therefore see this thread's id and not the worker's.
    thread.WarteUndArbeiteAb();
    EXPECT_EQ(gemeldet_auf, pumpe);
    EXPECT_EQ(grund, "Keine Verbindung zum Server 127.0.0.1.");
    EXPECT_GE(geweckt.load(), 1);
    // Once done, the thread no longer runs and nothing is left to process.
    EXPECT_FALSE(thread.Laeuft());
    EXPECT_EQ(thread.Abarbeiten(), 0u);
}

}  // namespace
}  // namespace kw::net
