/*
 * Checks how the fields of the internet settings dialogs reach TEinstellungen: the leading-number
 * parse used for the proxy port, the update setup with its fingerprint check, and the FTP setup
 * with trimming and port validation. It also covers when FTP needs the settings dialog first, and
 * that the FTP account survives being written to a settings store and read back at start.
 */
#include "net/internet_settings.h"

#include "settings/memory_store.h"

#include <gtest/gtest.h>

namespace kw::net {
namespace {

TEST(PraefixZahl, ValidPrefixCounts) {
    struct Fall {
        const char* text;
        int32_t wert;
    } faelle[] = {
        {"80", 80},
        {"  8080", 8080},
        {"8080abc", 8080},
        {"-5x", -5},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"$1F", 31},
        {"$zz", 0},
        {"3.0.18", 3},
        {"99999999999", 999999999},  // stops before the value leaves 32 bits
    };
    // praefix_zahl reads the leading integer after blanks, with a sign, or a hex number after $.
    // Text with no digits gives 0, and "3.0.18" gives 3. It stops taking digits before the value
    // would leave 32 bits, so eleven nines give nine nines.
    for (const auto& f : faelle) EXPECT_EQ(praefix_zahl(f.text), f.wert) << f.text;
}

const std::string kFingerabdruck =
    "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:"
    "F0";

TEST(UpdateSetup, TakesFieldsAndPortPrefix) {
    TEinstellungen e;
    // The call returns nothing on success. The port takes the leading number of "8080a", which is
    // 8080.
    ASSERT_FALSE(UpdateSetupUebernehmen(e, "http://example.org/x.blexd", "proxy:3128", "8080a",
                                        kFingerabdruck, 45));
    EXPECT_EQ(e.UpdateURL, "http://example.org/x.blexd");
    EXPECT_EQ(e.ProxyIP, "proxy:3128");
    EXPECT_EQ(e.Port, 8080);
    EXPECT_EQ(e.UpdateFingerabdruck, kFingerabdruck);
    EXPECT_EQ(e.UpdateZeitlimit, 45);
    // "x" has no leading digits, so the port becomes 0, and the empty fingerprint clears the
    // stored one.
    ASSERT_FALSE(UpdateSetupUebernehmen(e, "u", "", "x", "", 45));
    EXPECT_EQ(e.Port, 0);
    EXPECT_EQ(e.UpdateFingerabdruck, "");
    // A trusted certificate that is no fingerprint: refused, nothing taken.
    EXPECT_TRUE(UpdateSetupUebernehmen(e, "v", "", "81", "12:34", 45));
    // A non-empty text that is no fingerprint is refused and nothing is taken: the URL stays "u"
    // from the previous call.
    EXPECT_EQ(e.UpdateURL, "u");
}

TEST(FTPSetup, TrimsFieldsAndKeepsPortUnlessWholeNumber) {
    struct Fall {
        const char* port;
        int32_t erwartet;
    } faelle[] = {{"2121", 2121}, {" 990 ", 990}, {"21a", 4711},   {"", 4711},
                  {"abc", 4711},  {"0", 4711},    {"70000", 4711}, {"-21", 4711}};
    // The port is taken only when the trimmed text is a whole positive number, like 2121 or 990. A
    // trailing letter, empty text, 0, a negative number or 70000 keeps the previous 4711. Every
    // text field is trimmed, and the remote directory keeps its backslashes.
    for (const auto& f : faelle) {
        TEinstellungen e;
        e.FTPPort = 4711;
        FTPSetupUebernehmen(e, " ftp.example.org ", " hans ", " pw ", f.port, " \\www\\tipp ",
                            " /home/hans/hp ", "", 60);
        EXPECT_EQ(e.FTPPort, f.erwartet) << f.port;
        EXPECT_EQ(e.FTPServer, "ftp.example.org");
        EXPECT_EQ(e.FTPUser, "hans");
        EXPECT_EQ(e.Connection2, "pw");
        EXPECT_EQ(e.FTPRemoteDir, "\\www\\tipp");
        EXPECT_EQ(e.BrowseFolder, "/home/hans/hp");
    }
}

TEST(FTPSetup, SettingsDialogFirstWhenServerUserOrPasswordMissing) {
    TEinstellungen e;
    e.FTPServer = "s";
    e.FTPUser = "u";
    e.Connection2 = "p";
    EXPECT_FALSE(FTPEinstellungenFehlen(e));
    // Each of server, user and password, emptied alone, must make the settings dialog necessary.
    for (std::string TEinstellungen::*feld :
         {&TEinstellungen::FTPServer, &TEinstellungen::FTPUser, &TEinstellungen::Connection2}) {
        TEinstellungen leer = e;
        leer.*feld = "";
        EXPECT_TRUE(FTPEinstellungenFehlen(leer));
    }
}

}  // namespace
}  // namespace kw::net

namespace kw::net {
namespace {

// What the FTP settings dialog took over reaches the next run through the
// store, the password scrambled there and in clear in the account.
TEST(FTPSetup, AccountSurvivesTheStore) {
    TEinstellungen e;
    // The old switch is set first, so the test can see that saving the FTP settings clears it.
    e.FTPZertifikatVertrauen = true;  // the old switch of earlier settings
    ASSERT_FALSE(FTPSetupUebernehmen(e, "ftp.example.org", "hans", "Geheim 42", "2121", "www/tipp",
                                     "/hp", kFingerabdruck, 900));
    MemorySettingsStore store;
    SchreibeInternetoptionen(store, e);
    SchreibeDateienUndAnsicht(store, e);
    // The stored password must not contain the clear text. value_or("Geheim") makes a missing
    // entry fail too.
    EXPECT_EQ(store.read("Internet", "Connection2").value_or("Geheim").find("Geheim"),
              std::string::npos);

    TEinstellungen gelesen;
    LiesEinstellungenBeimStart(store, gelesen);
    // Read back at start, the account has the password in clear, the fingerprint as its only
    // trusted certificate and the overall limit of 900 seconds.
    const FTPEinstellungen k = FTPKonto(gelesen);
    EXPECT_EQ(k.FTPServer, "ftp.example.org");
    EXPECT_EQ(k.FTPPort, 2121);
    EXPECT_EQ(k.FTPUser, "hans");
    EXPECT_EQ(k.Connection2, "Geheim 42");
    EXPECT_EQ(k.FTPRemoteDir, "www/tipp");
    EXPECT_EQ(k.BrowseFolder, "/hp");
    EXPECT_EQ(k.VertrauteZertifikate, std::vector<std::string>{kFingerabdruck});
    EXPECT_FALSE(k.ZertifikatVertrauen) << "saving the FTP settings ends the old switch";
    EXPECT_EQ(k.Gesamtzeit.Sekunden, 900);
}

}  // namespace
}  // namespace kw::net
