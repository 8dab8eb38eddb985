// A mail form (CGI off) sent from headless Chromium: the browser hands a
// "mailto:" address with the body to the mail program. The body is recorded
// as Chromium builds it (percent-encoded, the page's text encoded twice as
// UTF-8, every "&" a line break) and goes through the import as it arrives:
// left percent-encoded by the mail program, or decoded once. "Jörg" and his
// password "Blau&Weiß 100%" arrive intact, and so does a team with an "&".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "intake/mail_decoder.h"
#include "intake/text_lines.h"
#include "intake/tip_parser.h"
#include "model/text.h"
#include "support/chromium.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "views/results_grid.h"
#include "web/html_page.h"
#include "web/tip_form.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

TEST(Mailformular, BodiesAsChromiumSendsThemReachTheRound) {
    test::RundeBauer b;
    b.teams({"Nordstadt", "Blau&Weiß", "Ostheim", "Westdorf"})
        .spieltag(1, "Nordstadt-Blau&Weiß, Ostheim-Westdorf")
        .tipper("Jörg", "joerg@example.org", "Blau&Weiß 100%")
        .tipper("Anna", "anna@example.org", "");
    b->Regeln.Joker = 1;
    TEinstellungen e;
    e.HTMLEmail = "tipps@example.org";
    e.CGI = false;
    test::TempDir dir;
    HtmlLauf lauf(e);
    const fs::path form = dir / "Formular1.html";
    TippFormular(lauf, b.runde(), 1, SpielplanGrid(b.runde(), 1, Tabellenfarben{}), form, {});

    test::Chromium c;
    c.oeffnen("file://" + form.string());
    c.auswerten(R"JS(
        (function() {
          const set = (n, v) => { document.getElementsByName(n)[0].value = v; };
          set('Tipp_1;Nordstadt', '2'); set('Tipp_2;Blau&Weiss', '1');
          set('Tipp_3;Ostheim', '0'); set('Tipp_4;Westdorf', '3');
          set('Joker', '2');
          set('Code', 'Blau&Weiß 100%');
          const sel = document.getElementsByName('Tipper')[0];
          for (const o of sel.options) if (o.text === 'Jörg') o.selected = true;
          document.querySelector('input[type=submit]').click();
          return true;
        })())JS");
    std::string mailto;
    for (int i = 0; i < 100 && mailto.empty(); ++i) {
        for (const std::string& n : c.navigationen())
            if (n.starts_with("mailto:")) mailto = n;
        if (mailto.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            c.auswerten("true");  // lets the browser's events in
        }
    }
    ASSERT_FALSE(mailto.empty()) << "no mailto: address";
    EXPECT_TRUE(mailto.starts_with("mailto:tipps@example.org?subject=1.Spieltag&body=")) << mailto;
    const std::string body = mailto.substr(mailto.find("&body=") + 6);
    // Kept for a look (tests/intake/mails holds the one recorded for the unit tests).
    test::write_file(fs::path(KW_BINARY_DIR) / "chromium-mailto-body.txt", body + "\n");
    // What makes the body hard: "ö" encoded twice, "&" a line break.
    EXPECT_NE(body.find("Tipper%3DJ%C3%83%C2%B6rg%0D%0A"), std::string::npos) << body;
    EXPECT_NE(body.find("Code%3DBlau%0D%0AWei"), std::string::npos) << body;

    const struct {
        const char* wie;
        std::string mail;
    } faelle[] = {
        {"left percent-encoded",
         "From: joerg@example.org\r\nTo: tipps@example.org\r\nSubject: 1.Spieltag\r\n"
         "Date: Sat, 24 Aug 2024 10:00:00 +0200\r\nMIME-Version: 1.0\r\n"
         "Content-Type: text/plain; charset=UTF-8\r\n\r\n" +
             body + "\r\n"},
        {"decoded once as UTF-8",
         "From: joerg@example.org\r\nTo: tipps@example.org\r\nSubject: 1.Spieltag\r\n"
         "Date: Sat, 24 Aug 2024 10:00:00 +0200\r\nMIME-Version: 1.0\r\n"
         "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" +
             test::prozent_dekodiert(body)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wie);
        b.tipper_named("Jörg").Tipps[1].clear();
        Mail mail = DecodiereMail(f.mail);
        TippImportParameter p;
        p.Protokollmodus = true;
        p.Nachricht = 1;
        std::vector<std::string> zeilen = mail.Zeilen;
        const TippImport erg = TippTextImport(b.runde(), zeilen, p);
        std::string berichte;
        for (const Bericht& x : erg.Berichte) berichte += cp1252_to_utf8(x.text) + "\n";
        EXPECT_EQ(erg.Ergebnis, 2) << berichte;
        EXPECT_EQ(test::tipps_text(b.tipper_named("Jörg").Tipps[1]), "2:1 0:3*") << berichte;
    }
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
}

}  // namespace
}  // namespace kw
