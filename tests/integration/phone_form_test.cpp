// The whole road of a tip from a phone, as the homepage sets it up: the tip
// form and its php/ folder as the generator writes them, served by PHP's
// built-in web server (in New York's time zone, to show that the script
// compares in German time), filled in and sent in headless Chromium at a
// phone's 390 x 844, mailed by our script through a local SMTP sink into a
// dovecot mailbox, and from there taken in by the mailbox import. Match 1
// had kicked off: the script leaves its tip out and the import keeps the
// stored one; the other matches are taken. A tipper without password sends
// without one.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "intake/mailbox_import.h"
#include "model/kickoff.h"
#include "model/text.h"
#include "model/tip_closing.h"
#include "support/chromium.h"
#include "support/dovecot_server.h"
#include "support/round_builder.h"
#include "support/server_process.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "views/results_grid.h"
#include "web/confirmation_page.h"
#include "web/form_script.h"
#include "web/html_page.h"
#include "web/tip_form.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// The German date and time ("dd.MM.yy", "HH:mm") of an instant.
std::pair<std::string, std::string> deutsche_zeit(std::int64_t t) {
    t -= t % 60;
    for (const int stunden : {1, 2}) {
        const std::time_t lokal = static_cast<std::time_t>(t + stunden * 3600);
        std::tm tm{};
        gmtime_r(&lokal, &tm);
        if (DeutscheZeitInUTC(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                              tm.tm_min) == t) {
            char datum[16], zeit[8];
            std::strftime(datum, sizeof datum, "%d.%m.%y", &tm);
            std::strftime(zeit, sizeof zeit, "%H:%M", &tm);
            return {datum, zeit};
        }
    }
    throw std::runtime_error("no German time");
}

TEST(Smartphoneformular, TipsTravelFromThePhoneThroughOurScriptAndTheMailboxIntoTheRound) {
    const std::int64_t jetzt = std::time(nullptr);
    test::RundeBauer b;
    b.teams({"Nordstadt", "Südhafen", "Ostheim", "Westdorf", "Bergheim", "Talhausen"})
        .spieltag(1, "Nordstadt-Südhafen, Ostheim-Westdorf, Bergheim-Talhausen")
        .tipper("Jörg", "joerg@example.org", "Tor!42")
        .tipper("Anna", "anna@example.org", "");
    const auto [d1, z1] = deutsche_zeit(jetzt - 2 * 3600);  // kicked off two hours ago
    const auto [d2, z2] = deutsche_zeit(jetzt + 86400);
    b.termin(1, 1, d1, z1).termin(1, 2, d2, z2).termin(1, 3, d2, z2);
    b->Regeln.Joker = 1;
    b.tipps("Jörg", 1, "1:1 0:0 0:0");
    SetzeTippsNachAnpfiffGesperrt(b.runde(), true);

    // The pages as the homepage writes them, from before the kick-off.
    test::TempDir dir;
    const fs::path site = dir / "site";
    TEinstellungen e;
    e.HTMLEmail = "tipps@example.org";
    ASSERT_TRUE(e.CGI && e.HomepageScript);  // the defaults
    HtmlLauf lauf(e);
    lauf.Jetzt = jetzt - 3 * 3600;
    lauf.Praefix = "../";
    fs::create_directories(site / "formular");
    TippFormular(lauf, b.runde(), 1, SpielplanGrid(b.runde(), 1, Tabellenfarben{}),
                 site / "formular" / "Formular1.html", {});
    lauf.Praefix = "";
    Bestaetigungsseite(lauf, site / "okay.html");
    SchreibeFormularSkript(site, b.runde(), e);

    test::SmtpSenke senke;
    const int port = test::free_port();
    test::ServerProcess php({"/usr/bin/env", "TZ=America/New_York", "/usr/bin/php", "-d",
                             "date.timezone=America/New_York", "-d",
                             "sendmail_path=/usr/bin/python3 " + std::string(KW_SOURCE_DIR) +
                                 "/tests/support/sendmail_relay.py " + std::to_string(senke.port()),
                             "-d", "display_errors=stderr", "-S",
                             "127.0.0.1:" + std::to_string(port), "-t", site.string()},
                            port, dir / "php.log");
    const std::string formular =
        "http://127.0.0.1:" + std::to_string(port) + "/formular/Formular1.html";

    test::Chromium c;
    c.bildschirm(390, 844, true);
    const auto senden = [&](const std::string& tipper, const std::string& code,
                            const std::vector<std::string>& tore, const std::string& joker) {
        c.oeffnen(formular);
        nlohmann::json werte = tore;
        c.auswerten(
            "(function(tore, tipper, code, joker) {"
            "  const felder = document.querySelectorAll('input[name^=\"Tipp_\"]');"
            "  felder.forEach((f, i) => f.value = tore[i]);"
            "  document.getElementById('Joker').value = joker;"
            "  const sel = document.getElementById('TipperWahl');"
            "  for (const o of sel.options) if (o.text === tipper) o.selected = true;"
            "  document.getElementById('PassFeld').value = code;"
            "  return true; })(" +
            werte.dump() + ", " + nlohmann::json(tipper).dump() + ", " +
            nlohmann::json(code).dump() + ", " + nlohmann::json(joker).dump() + ")");
        c.auswerten_und_warten("document.querySelector('input[type=submit]').click(), true");
        return c.auswerten("document.body.innerText").get<std::string>();
    };

    // The form at a phone's size: match 1 shows closed, the fields are large
    // and numeric, the button is as wide as the form.
    c.oeffnen(formular);
    const auto form = c.auswerten(R"JS(
        (function() {
          const f = Array.from(document.querySelectorAll('input[name^="Tipp_"]'));
          const r = f.map(x => x.getBoundingClientRect());
          const knopf = document.querySelector('input[type=submit]').getBoundingClientRect();
          return [Math.min(...r.map(x => Math.min(x.width, x.height))),
                  f.every(x => x.inputMode === 'numeric'),
                  f[0].readOnly, f[2].readOnly,
                  document.querySelector('tr.geschlossen td.anpfiff').innerText,
                  Math.round(knopf.width), document.documentElement.scrollWidth];
        })())JS");
    EXPECT_GE(form[0].get<double>(), 44);
    EXPECT_TRUE(form[1].get<bool>());
    EXPECT_TRUE(form[2].get<bool>());
    EXPECT_FALSE(form[3].get<bool>());
    EXPECT_NE(form[4].get<std::string>().find("angepfiffen"), std::string::npos);
    EXPECT_GE(form[5].get<int>(), 300);
    EXPECT_LE(form[6].get<int>(), 390);
    test::write_file(fs::path(KW_BINARY_DIR) / "screenshots" / "phone-form-closed-match.png",
                     c.screenshot());

    // Jörg sends all three (match 1 from a form opened before the kick-off).
    const std::string antwort1 = senden("Jörg", "Tor!42", {"3", "0", "2", "1", "0", "0"}, "3");
    EXPECT_NE(antwort1.find("Nicht angenommen, weil schon angepfiffen: Spiel 1."),
              std::string::npos)
        << antwort1 << php.log();
    // Anna has no password and leaves the field empty.
    const std::string antwort2 = senden("Anna", "", {"", "", "1", "1", "2", "0"}, "2");
    EXPECT_NE(antwort2.find("Viel Erfolg beim Tippen"), std::string::npos) << antwort2;
    // A wrong password is refused before anything is mailed.
    const std::string antwort3 = senden("Jörg", "falsch", {"", "", "5", "5", "", ""}, "");
    EXPECT_NE(antwort3.find("Falsches Kennwort"), std::string::npos) << antwort3;

    std::vector<std::string> mails;
    for (int i = 0; i < 100 && mails.size() < 2; ++i) {
        mails = senke.mails();
        if (mails.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(mails.size(), 2u) << php.log() << senke.log();
    EXPECT_NE(mails[0].find("X-Envelope-To: tipps@example.org"), std::string::npos);

    test::DovecotServer postfach;
    for (const std::string& m : mails) postfach.deliver(m);
    PostfachImportEinstellungen einstellungen;
    einstellungen.Konto.Server = "127.0.0.1";
    einstellungen.Konto.Port = postfach.pop3_port();
    einstellungen.Konto.Benutzer = postfach.user();
    einstellungen.Konto.Passwort = postfach.password();
    einstellungen.Konto.StilleTimeoutSekunden = 10;
    einstellungen.Von = 1;
    einstellungen.Bis = 1;
    std::string protokoll;
    PostfachImportRueckrufe rueckrufe;
    rueckrufe.Protokoll = [&](const std::string& z) { protokoll += cp1252_to_utf8(z) + "\n"; };
    const PostfachImportErgebnis ergebnis =
        PostfachImport(b.runde(), rueckrufe).Abrufen(einstellungen);
    EXPECT_EQ(ergebnis.Empfangen, 2);
    EXPECT_EQ(ergebnis.Uebernommen, 2) << protokoll;
    EXPECT_EQ(test::tipps_text(b.tipper_named("Jörg").Tipps[1]), "1:1 2:1 0:0*") << protokoll;
    EXPECT_EQ(test::tipps_text(b.tipper_named("Anna").Tipps[1]), "-:- 1:1* 2:0") << protokoll;
    EXPECT_NE(protokoll.find("Tipps von Jörg für den 1. Spieltag importiert!"), std::string::npos)
        << protokoll;
    EXPECT_TRUE(c.fehler().empty()) << c.fehler().front();
}

}  // namespace
}  // namespace kw
