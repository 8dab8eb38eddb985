/*
 * Tests how the update and FTP settings fields are read. praefix_zahl parses a leading integer.
 * UpdateSetupUebernehmen stores URL and proxy and takes the port from praefix_zahl.
 * FTPSetupUebernehmen trims every field and changes the port only for a whole number.
 * FTPEinstellungenFehlen reports when server, user or password is empty.
 */
#include "net/update_settings.h"

#include <gtest/gtest.h>

namespace kw::net {
namespace {

// Leading spaces and a sign are accepted, "$" switches to hex, and reading stops at the first
// non-digit. No digits at all gives 0. "99999999999" stops after nine digits, since a tenth would
// leave 32 bits.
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
    for (const auto& f : faelle) EXPECT_EQ(praefix_zahl(f.text), f.wert) << f.text;
}

TEST(UpdateSetup, TakesFieldsAndPortPrefix) {
    UpdateEinstellungen e;
    EXPECT_EQ(e.UpdateURL, "https://kugelwerk.example/daten/bundesliga.blexd");
    EXPECT_EQ(e.Port, 80);
    UpdateSetupUebernehmen(e, "http://example.org/x.blexd", "proxy:3128", "8080a");
    EXPECT_EQ(e.UpdateURL, "http://example.org/x.blexd");
    EXPECT_EQ(e.ProxyIP, "proxy:3128");
    EXPECT_EQ(e.Port, 8080);
    // "x" has no leading digits, so the port becomes 0, unlike the FTP port below, which keeps its
    // old value.
    UpdateSetupUebernehmen(e, "u", "", "x");
    EXPECT_EQ(e.Port, 0);
}

TEST(FTPSetup, TrimsFieldsAndKeepsPortUnlessWholeNumber) {
    struct Fall {
        const char* port;
        int32_t erwartet;
    } faelle[] = {{"2121", 2121}, {" 990 ", 990}, {"21a", 4711}, {"", 4711}, {"abc", 4711}};
    for (const auto& f : faelle) {
        FTPEinstellungen e;
        e.FTPPort = 4711;
        FTPSetupUebernehmen(e, " ftp.example.org ", " hans ", " pw ", f.port, " \\www\\tipp ",
                            " /home/hans/hp ");
        EXPECT_EQ(e.FTPPort, f.erwartet) << f.port;
        EXPECT_EQ(e.FTPServer, "ftp.example.org");
        EXPECT_EQ(e.FTPUser, "hans");
        EXPECT_EQ(e.Connection2, "pw");
        EXPECT_EQ(e.FTPRemoteDir, "\\www\\tipp");
        EXPECT_EQ(e.BrowseFolder, "/home/hans/hp");
    }
}

TEST(FTPSetup, SettingsDialogFirstWhenServerUserOrPasswordMissing) {
    FTPEinstellungen e;
    e.FTPServer = "s";
    e.FTPUser = "u";
    e.Connection2 = "p";
    EXPECT_FALSE(FTPEinstellungenFehlen(e));
    // Emptying any one of the three fields alone is enough.
    for (std::string FTPEinstellungen::*feld :
         {&FTPEinstellungen::FTPServer, &FTPEinstellungen::FTPUser,
          &FTPEinstellungen::Connection2}) {
        FTPEinstellungen leer = e;
        leer.*feld = "";
        EXPECT_TRUE(FTPEinstellungenFehlen(leer));
    }
}

}  // namespace
}  // namespace kw::net
