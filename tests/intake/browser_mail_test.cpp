// Mail forms as browsers put them into a mail, through the tip parser: the
// body Chromium 156 built for our mail form (recorded in
// mails/chromium_mailto_body.txt by tests/integration/mail_form_body_test.cpp),
// left percent-encoded or decoded once by the mail program, and Firefox's
// way (UTF-8 once, "&" encoded). "Jörg", his password "Blau&Weiß 100%" and
// the team "Blau&Weiß" arrive as typed; other texts stay as they are.
#include "intake/browser_mail.h"

#include <gtest/gtest.h>

#include "intake/text_lines.h"
#include "intake/tip_parser.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"

namespace kw {
namespace {

std::string aufgezeichnet() {
    std::string s = test::read_file(std::string(KW_SOURCE_DIR) +
                                    "/tests/intake/mails/chromium_mailto_body.txt");
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Every byte but letters and digits percent-encoded (UTF-8 text).
std::string prozent_kodiert(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

const char* const kFelder =
    "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
    "<=== von hier ab ===>\r\n"
    "Spieltag=1\r\n"
    "Tipp_1;Nordstadt=2\r\n"
    "Tipp_2;Blau&Weiss=1\r\n"
    "Tipp_3;Ostheim=0\r\n"
    "Tipp_4;Westdorf=3\r\n"
    "Joker=2\r\n"
    "Tipper=Jörg\r\n"
    "Code=Blau&Weiß 100%\r\n"
    "Abgeschickt=Senden\r\n"
    "<=== bis hier in die Zwischenablage kopieren ===>\r\n";

TEST(BrowserMail, BodiesOfChromiumAndFirefoxBecomeTheFormsFields) {
    const std::string chromium = aufgezeichnet();
    struct Fall {
        const char* wie;
        std::vector<std::string> zeilen;  // Windows-1252, as the mail decoder gives them
    } faelle[] = {
        {"Chromium, left percent-encoded", {chromium}},
        {"Chromium, left percent-encoded and wrapped by the mail program",
         {chromium.substr(0, 76), chromium.substr(76, 76), chromium.substr(152)}},
        {"Chromium, decoded once as UTF-8",
         ZeilenAusText(utf8_to_cp1252(test::prozent_dekodiert(chromium)))},
        {"Firefox, left percent-encoded", {prozent_kodiert(kFelder)}},
        {"Firefox, decoded", ZeilenAusText(utf8_to_cp1252(kFelder))},
    };
    const std::vector<std::string> erwartet = ZeilenAusText(utf8_to_cp1252(kFelder));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        std::vector<std::string> z = BrowserFormularZeilen(f.zeilen);
        z.erase(std::remove(z.begin(), z.end(), std::string()), z.end());
        EXPECT_EQ(z, erwartet);

        test::RundeBauer b;
        b.teams({"Nordstadt", "Blau&Weiß", "Ostheim", "Westdorf"})
            .spieltag(1, "Nordstadt-Blau&Weiß, Ostheim-Westdorf")
            .tipper("Jörg", "joerg@example.org", "Blau&Weiß 100%");
        b->Regeln.Joker = 1;
        TippImportParameter p;
        p.Protokollmodus = true;
        p.Nachricht = 1;
        std::vector<std::string> zeilen = f.zeilen;
        const TippImport erg = TippTextImport(b.runde(), zeilen, p);
        EXPECT_EQ(erg.Ergebnis, 2);
        ASSERT_FALSE(erg.Berichte.empty());
        EXPECT_EQ(cp1252_to_utf8(erg.Berichte.back().text),
                  "Nachricht #1: Tipps von Jörg für den 1. Spieltag importiert!");
        EXPECT_EQ(test::tipps_text(b.tipper_named("Jörg").Tipps[1]), "2:1 0:3*");
    }
}

TEST(BrowserMail, OtherTextsStayAsTheyAre) {
    const std::vector<std::vector<std::string>> texte = {
        // A web script's mail: no submit field of a mail form.
        ZeilenAusText("-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                      "Spieltag=1\r\n(1) Nordstadt - Ostheim: 2:1\r\nTipper=Hans\r\nCode=x\r\n"),
        // The one-line URL-encoded body: its "&" separate the fields.
        {"-=+Diese+Email+wurde+erzeugt+mit+einem+Formular=-&Spieltag=1&Tipp_1%3BA=2"},
        // A letter.
        ZeilenAusText("Hallo J\xC3\xB6rg,\r\nbis Samstag & viele Gr\xC3\xBC\xC3\x9F"
                      "e\r\n"),
    };
    for (const auto& t : texte) EXPECT_EQ(BrowserFormularZeilen(t), t);
}

}  // namespace
}  // namespace kw
