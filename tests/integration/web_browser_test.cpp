// Generated pages in a real browser: headless Chromium renders them without
// JavaScript errors, and a tip typed into a generated form travels through
// the browser, a local recording server and our parser into the round.
#include <gtest/gtest.h>

#include <filesystem>

#include "intake/mail_decoder.h"
#include "intake/text_lines.h"
#include "intake/tip_parser.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/chromium.h"
#include "support/form_mail_server.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "views/results_grid.h"
#include "web/confirmation_page.h"
#include "web/grid_table.h"
#include "web/html_page.h"
#include "web/png_file.h"
#include "web/table_page.h"
#include "web/tip_form.h"

namespace kw {
namespace {

using test::tipps_text;

namespace fs = std::filesystem;
using test::Chromium;
using test::HttpServer;
using test::RundeBauer;
using test::TempDir;

std::string datei_url(const fs::path& p) {
    return "file://" + fs::absolute(p).string();
}

// Percent-decoding of a form field as a browser encodes it.
std::string url_decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The mail a form script sends for a posted form: one line "name=value" per
// field in form order, without the script's own control fields.
std::vector<std::string> skriptmail(const std::string& body) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= body.size()) {
        const std::size_t ende = std::min(body.find('&', anfang), body.size());
        const std::string paar = body.substr(anfang, ende - anfang);
        const std::size_t gleich = paar.find('=');
        const std::string name = url_decode(paar.substr(0, gleich));
        const std::string wert =
            gleich == std::string::npos ? "" : url_decode(paar.substr(gleich + 1));
        if (name != "recipient" && name != "subject" && name != "redirect" && name != "required")
            zeilen.push_back(name + "=" + wert);
        anfang = ende + 1;
    }
    return zeilen;
}

// A screenshot that shows something: more than one colour.
bool nicht_leer(const std::string& png, const fs::path& ablage) {
    test::write_file(ablage, png);
    const Bild b = LiesPng(ablage);
    for (const Rgb& p : b.pixels)
        if (!(p == b.pixels.front())) return true;
    return false;
}

class Browser : public ::testing::Test {
  protected:
    RundeBauer b;
    TempDir dir;
    TEinstellungen e;
    static constexpr const char* kGrete = "<b>Hans & \"Grete\"</b>";

    Browser() {
        b.teams({"Nordstadt", "St. Südhafen", "Ostheim", "Westdorf"})
            .spieltag(1, "Nordstadt-St. Südhafen, Ostheim-Westdorf")
            .tipper("Hans", "hans@example.org", "geheim")
            .tipper(kGrete, "grete@example.org", "k&k");
        b->Regeln.Joker = 1;
        e.HTMLEmail = "tipps@example.org";
    }
    TTipprunde& r() { return b.runde(); }

    fs::path formular() {
        HtmlLauf lauf(e);
        const fs::path p = dir / "Formular1.html";
        Formularoptionen o;
        o.Statistik = true;
        TippFormular(lauf, r(), 1, SpielplanGrid(r(), 1, Tabellenfarben{}), p, o, [](int paarung) {
            Grid g;
            g.resize(2, {100, 60});
            g.at(0, 0).text = "Team";
            g.at(1, 0).text = "Paarung " + std::to_string(paarung);
            return g;
        });
        return p;
    }

    // Fills in the form as a participant would: goals, joker, tipper by the
    // name shown, password; then sends it.
    void ausfuellen_und_senden(Chromium& c, const std::string& tipper_utf8,
                               const std::string& code) {
        c.auswerten(R"JS(
            (function() {
              const set = (n, v) => { document.getElementsByName(n)[0].value = v; };
              set('Tipp_1;Nordstadt', '2'); set('Tipp_2;StSuedhafen', '1');
              set('Tipp_3;Ostheim', '0'); set('Tipp_4;Westdorf', '3');
              set('Joker', '2');
              set('Code', )JS" +
                    nlohmann::json(code).dump() + R"JS();
              const sel = document.getElementsByName('Tipper')[0];
              for (const o of sel.options) if (o.text === )JS" +
                    nlohmann::json(tipper_utf8).dump() + R"JS() o.selected = true;
              return sel.selectedIndex;
            })())JS");
        c.auswerten_und_warten("document.querySelector('input[type=submit]').click(), true");
    }

    const HttpServer::Sendung& warte_auf_sendung(const HttpServer& server) {
        static std::vector<HttpServer::Sendung> sendungen;
        for (int i = 0; i < 100; ++i) {
            sendungen = server.sendungen();
            if (!sendungen.empty()) return sendungen.back();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("no form arrived at the server");
    }

    TippImport importiere(std::vector<std::string> zeilen) {
        TippImportParameter p;
        p.Protokollmodus = true;
        p.Nachricht = 1;
        return TippTextImport(r(), zeilen, p);
    }
};

TEST_F(Browser, ScriptFormSentFromChromiumLandsInTheRound) {
    HttpServer server(dir.path());
    e.CGI = true;
    e.HomepageScript = false;  // the script at CGIURL
    e.KugelwerkSkript = false;
    e.CGIURL = server.url("tippscript");
    e.CGIThanksURL = server.url("okay.html");
    e.MD5Check = true;
    const fs::path p = formular();

    Chromium c;
    c.oeffnen(datei_url(p));
    EXPECT_TRUE(nicht_leer(c.screenshot(), dir / "formular.png"));
    ausfuellen_und_senden(c, "Hans", "geheim");
    const auto& s = warte_auf_sendung(server);
    EXPECT_EQ(s.pfad, "/tippscript");
    EXPECT_EQ(s.content_type, "application/x-www-form-urlencoded");
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();

    const TippImport ergebnis = importiere(skriptmail(s.inhalt));
    EXPECT_EQ(ergebnis.Ergebnis, 2);
    EXPECT_EQ(tipps_text(b.tipper_named("Hans").Tipps[1]), "2:1 0:3*");

    // The same body as the one URL-encoded line some scripts mail.
    b.tipper_named("Hans").Tipps[1].clear();
    EXPECT_EQ(importiere({s.inhalt}).Ergebnis, 2);
    EXPECT_EQ(tipps_text(b.tipper_named("Hans").Tipps[1]), "2:1 0:3*");
}

TEST_F(Browser, MailFormSentAsPlainTextLandsInTheRoundEvenForAnOddName) {
    HttpServer server(dir.path());
    e.CGI = false;
    const fs::path p = formular();

    Chromium c;
    c.oeffnen(datei_url(p));
    // The name with markup characters shows as typed, in the list and the text.
    EXPECT_EQ(c.auswerten("document.getElementsByName('Tipper')[0].options[2].text"), kGrete);
    // The browser would hand a mailto form to the mail program; the test
    // sends it to the local server instead, in the same plain-text encoding.
    c.auswerten("document.forms[0].action = " + nlohmann::json(server.url("mail")).dump() +
                ", true");
    ausfuellen_und_senden(c, kGrete, "k&k");
    const auto& s = warte_auf_sendung(server);
    EXPECT_EQ(s.content_type, "text/plain");
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();

    const TippImport ergebnis = importiere(ZeilenAusText(s.inhalt));
    EXPECT_EQ(ergebnis.Ergebnis, 2);
    EXPECT_EQ(tipps_text(b.tipper_named(kGrete).Tipps[1]), "2:1 0:3*");
}

TEST_F(Browser, ScriptFormThroughOurHostedFormMailScriptReachesTheRound) {
    // The organiser hosts data/web/php on a PHP web host; the generated form
    // posts to it, the script mails the fields, the mailbox import reads them.
    test::FormMailServer skript({"tipps@example.org"});
    HttpServer danke(dir.path());
    test::write_file(dir / "okay.html", "<html><body>Danke</body></html>");
    e.CGI = true;
    e.HomepageScript = false;  // the script at CGIURL
    e.KugelwerkSkript = false;
    e.CGIURL = skript.url("php/tippscript.php");
    e.CGIThanksURL = danke.url("okay.html");
    e.MD5Check = true;
    const fs::path p = formular();

    Chromium c;
    c.oeffnen(datei_url(p));
    ausfuellen_und_senden(c, "Hans", "geheim");
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
    std::vector<test::FormMailServer::Mail> mails;
    for (int i = 0; i < 100 && mails.empty(); ++i) {
        mails = skript.mails();
        if (mails.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(mails.size(), 1u) << skript.log();
    // The browser followed the script's redirect to the thank-you page.
    EXPECT_EQ(c.auswerten("document.body.innerText"), "Danke");

    const Mail mail = DecodiereMail(mails[0].roh);
    auto zeilen = mail.Zeilen;
    EXPECT_EQ(importiere(zeilen).Ergebnis, 2);
    EXPECT_EQ(tipps_text(b.tipper_named("Hans").Tipps[1]), "2:1 0:3*");
}

TEST_F(Browser, PagesRenderWithoutErrorsAndPopupsOpen) {
    e.StyleSheet = true;
    const fs::path form = formular();
    HtmlLauf lauf(e);
    Bestaetigungsseite(lauf, dir / "okay.html");
    Grid g;
    g.resize(3, {40, 200});
    g.at(0, 0).text = "Pos";
    g.at(0, 1).text = "Tipper";
    g.at(1, 0).text = "1";
    g.at(1, 1).text = W(kGrete);
    g.at(1, 1).background = e.TableColor;
    g.at(1, 0).background = e.TableColor;
    g.at(2, 1).text = "Hans";
    TabellenSeite(lauf, dir / "tabelle.html", GridToHTML(g, TabellenstilAus(e)), W("Tipper & Co"));

    Chromium c;
    for (const char* seite : {"okay.html", "tabelle.html", "Formular1.html"}) {
        c.oeffnen(datei_url(dir / seite));
        EXPECT_TRUE(nicht_leer(c.screenshot(), dir / (std::string(seite) + ".png"))) << seite;
    }
    c.oeffnen(datei_url(dir / "tabelle.html"));
    EXPECT_EQ(c.auswerten("document.querySelectorAll('td')[3].textContent"), kGrete);
    EXPECT_EQ(c.auswerten("document.querySelector('h1').textContent"), "Tipper & Co");
    EXPECT_EQ(c.auswerten("document.querySelectorAll('tr')[1].className"), "type1");
    EXPECT_EQ(c.auswerten("getComputedStyle(document.querySelectorAll('tr')[0]).fontWeight"),
              "700");
    c.oeffnen(datei_url(form));
    EXPECT_EQ(c.auswerten("document.querySelectorAll('a[onclick]').length"), 2);
    EXPECT_EQ(c.auswerten("typeof popup"), "function");
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
}

}  // namespace
}  // namespace kw
