// The form-mail scripts of data/web/php under PHP's built-in server: a form
// posted as the generated script forms and the sign-up page post it becomes a
// mail to the organiser, and that mail, decoded as the mailbox import decodes
// it, goes through the tip parser into the round. Anything else is refused
// without a mail.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include <string>
#include <utility>
#include <vector>

#include "intake/mail_decoder.h"
#include "intake/tip_parser.h"
#include "model/text.h"
#include "support/form_mail_server.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using Felder = std::vector<std::pair<std::string, std::string>>;

// The recipient the forms are posted to; posts to it succeed with a default-constructed server.
const char* const kVerwalter = "tippverwalter@example.org";
// On success the script answers 303 with this address as the redirect location.
const char* const kDanke = "https://tipprunde.example.net/okay.html";

// The body a browser sends for a form: every byte but letters, digits and
// "-_.*" percent-encoded, blanks as "+". Texts are given in UTF-8 and sent in
// the page's Windows-1252 unless `utf8`.
std::string formular(const Felder& felder, bool utf8 = false) {
    auto kodiere = [&](const std::string& text) {
        const std::string bytes = utf8 ? text : utf8_to_cp1252(text);
        std::string out;
        // c is unsigned so that high bytes, such as Windows-1252 "ü" (0xFC), are valid arguments
        // to isalnum. Such a byte is encoded as %FC, while the same letter sent as UTF-8 becomes
        // %C3%BC.
        for (unsigned char c : bytes) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                // The high nibble goes first: ";" (0x3B) becomes "%3B".
                static const char* hex = "0123456789ABCDEF";
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, wert] : felder) {
        // Pairs are joined by "&", with none before the first one.
        if (!body.empty()) body += '&';
        body += kodiere(name) + "=" + kodiere(wert);
    }
    return body;
}

// The fields of the generated matchday form for a script, in their order:
// hidden control fields, start marks, the tips, joker, tipper, password, end mark.
Felder spieltagsformular(const std::string& tipper, const std::string& code,
                         const std::string& empfaenger = kVerwalter) {
    // Joined with "=", the names "-" and "<==" and their values become the mark lines "-= Diese
    // Email ... =-" and "<=== von hier ab ===>" in the mail text, as in the forms the tip parser
    // reads.
    return {{"recipient", empfaenger},
            {"subject", "1.Spieltag"},
            {"redirect", kDanke},
            {"required", "Code"},
            {"-", " Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-"},
            {"<==", " von hier ab ===>"},
            {"Spieltag", "1"},
            {"Tipp_1;Nordstadt", "2"},
            {"Tipp_2;StSuedhafen", "1"},
            {"Tipp_3;Ostheim", "0"},
            {"Tipp_4;Westfeld", "0"},
            {"Joker", "2"},
            {"Tipper", tipper},
            {"Code", code},
            {"<=", "= bis hier in die Zwischenablage kopieren ===>"}};
}

Felder anmeldeformular(const std::string& email) {
    return {{"recipient", kVerwalter},
            {"subject", "Kugelwerk BL Anmeldung"},
            {"redirect", "https://www.kugelwerk.example/bsp/okay.html"},
            {"required", "Name,Vorname,Tipper,E-Mail,Kennwort"},
            {"-", " Diese Email wurde erzeugt mit einem Anmeldeformular von Kugelwerk BL =-"},
            {"<==", " von hier ab ===>"},
            {"Vorname", "Jörg"},
            {"Name", "Müller"},
            {"Tipper", "Jörg M."},
            {"Kennwort", "Tor!42"},
            {"EMail", email},
            {"Abschicken", "Abschicken"}};
}

// Jürgen (index 0) has password "geheim" and Anna (index 1) has none; teams are numbered from 1 in
// the order given.
std::unique_ptr<TTipprunde> runde() {
    test::RundeBauer b;
    b.teams({"Nordstadt", "St. Südhafen", "Ostheim", "Westfeld"})
        .spieltag(1, "Nordstadt-St. Südhafen, Ostheim-Westfeld")
        .tipper("Jürgen", "juergen@example.org", "geheim")
        .tipper("Anna", "anna@example.org", "");
    return b.release();
}

// The recorded mail as the mailbox import reads it, through the tip parser.
TippImport importiere(TTipprunde& r, const std::string& roh, Mail* mail = nullptr) {
    Mail m = DecodiereMail(roh);
    TippImportParameter p;
    p.Protokollmodus = true;
    p.Nachricht = 1;
    // The import gets a copy, so m's lines stay as decoded for the caller that asks for the mail.
    auto zeilen = m.Zeilen;
    TippImport erg = TippTextImport(r, zeilen, p);
    if (mail) *mail = std::move(m);
    return erg;
}

// Joins the report texts in UTF-8 so that failed expectations show them.
std::string berichte(const TippImport& erg) {
    std::string s;
    for (const auto& b : erg.Berichte) s += cp1252_to_utf8(b.text) + "\n";
    return s;
}

TEST(FormMail, MatchdayFormReachesTheRound) {
    // Both page encodings must yield the same tips; only the charset named in the mail differs.
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "page sent as UTF-8" : "page in iso-8859-1");
        test::FormMailServer server;
        auto r = runde();
        const auto a =
            server.post("php/tippscript.php",
                        formular(spieltagsformular("Jürgen;juergen@example.org", "geheim"), utf8));
        EXPECT_EQ(a.status, 303) << a.text << server.log();
        EXPECT_EQ(a.location, kDanke);
        const auto mails = server.mails();
        ASSERT_EQ(mails.size(), 1u) << server.log();

        Mail mail;
        const TippImport erg = importiere(*r, mails[0].roh, &mail);
        EXPECT_EQ(erg.Ergebnis, 2) << berichte(erg);
        EXPECT_TRUE(erg.Uebernommen);
        EXPECT_EQ(mail.Kopf("To"), kVerwalter);
        EXPECT_EQ(mail.Betreff, "1.Spieltag");
        EXPECT_EQ(mail.Kopf("Reply-To"), "juergen@example.org");
        // The mail says which of the two the browser sent.
        EXPECT_NE(mails[0].roh.find(utf8 ? "charset=UTF-8" : "charset=windows-1252"),
                  std::string::npos)
            << mails[0].roh;
        // The control fields stay out of the text.
        for (const auto& zeile : mail.Zeilen) {
            EXPECT_EQ(zeile.find("recipient"), std::string::npos) << zeile;
            EXPECT_EQ(zeile.find("redirect"), std::string::npos) << zeile;
        }

        const auto& tipps = r->tipper(0).Tipps[1];
        ASSERT_EQ(tipps.size(), 2u);
        EXPECT_EQ(tipps[0].Heim, 2);
        EXPECT_EQ(tipps[0].Gast, 1);
        EXPECT_EQ(tipps[1].Heim, 0);
        EXPECT_EQ(tipps[1].Gast, 0);
        // Anna's matchday stays empty.
        EXPECT_TRUE(r->tipper(1).Tipps[1].empty());
    }
}

TEST(FormMail, TableTipFieldNamesArriveUnchanged) {
    // PHP would turn "Tabpos.1;" into "Tabpos_1;" in its own field list.
    test::FormMailServer server;
    auto r = runde();
    const Felder felder = {
        {"recipient", kVerwalter},
        {"subject", "Tabellentipp"},
        {"redirect", kDanke},
        {"required", "Code"},
        {"-", " Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-"},
        {"<==", " von hier ab ===>"},
        {"Tabellentipp", "Tabellentipp"},
        {"Tabpos.1;", "StSuedhafen"},
        {"Tabpos.2;", "-- kein Team gesetzt --"},
        {"Tabpos.4;", "Nordstadt"},
        {"Tipper", "Anna;anna@example.org"},
        {"Code", ""},
        {"<=", "= bis hier in die Zwischenablage kopieren ===>"}};
    // Anna has no password: "Code" is not required of her form.
    Felder ohne_pflicht = felder;
    // Clears the "required" list, so the empty Code field is not refused.
    ohne_pflicht[3].second = "";
    const auto a = server.post("php/tippscript.php", formular(ohne_pflicht));
    EXPECT_EQ(a.status, 303) << a.text;
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u) << server.log();
    // The "=" between field name and value arrives quoted-printable as "=3D", with the name's "."
    // kept.
    EXPECT_NE(mails[0].roh.find("Tabpos.1;=3DStSuedhafen"), std::string::npos) << mails[0].roh;
    const TippImport erg = importiere(*r, mails[0].roh);
    EXPECT_EQ(erg.Ergebnis, 2) << berichte(erg);
    // Positions map to team numbers: Tabpos.1 holds St. Südhafen (team 2), Tabpos.4 holds
    // Nordstadt (team 1), and the unset position 2 holds 0.
    EXPECT_EQ(r->tipper(1).MeisterTipp[0][1], 2);
    EXPECT_EQ(r->tipper(1).MeisterTipp[0][2], 0);
    EXPECT_EQ(r->tipper(1).MeisterTipp[0][4], 1);
}

TEST(FormMail, SignUpBecomesASignUpBlock) {
    test::FormMailServer server;
    auto r = runde();
    const auto a =
        server.post("php/anmeldescript.php", formular(anmeldeformular("joerg@example.org")));
    EXPECT_EQ(a.status, 303) << a.text;
    EXPECT_EQ(a.location, "https://www.kugelwerk.example/bsp/okay.html");
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u) << server.log();
    Mail mail;
    const TippImport erg = importiere(*r, mails[0].roh, &mail);
    // A sign-up mail gives result 3 and fills Anmeldung instead of tips; its Reply-To comes from
    // the EMail field.
    EXPECT_EQ(erg.Ergebnis, 3) << berichte(erg);
    EXPECT_EQ(cp1252_to_utf8(erg.Anmeldung.Name), "Jörg M.");
    EXPECT_EQ(erg.Anmeldung.Email, "joerg@example.org");
    EXPECT_EQ(erg.Anmeldung.Passwort, "Tor!42");
    EXPECT_EQ(mail.Betreff, "Kugelwerk BL Anmeldung");
    EXPECT_EQ(mail.Kopf("Reply-To"), "joerg@example.org");
}

// The check value a form carries with MD5Check: MD5 of "Qz" + password + "])".
std::string pruefwert(const std::string& passwort) {
    const std::string text = "Qz" + passwort + "])";
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // MD5 gives 16 bytes, written as 32 lowercase hex digits.
    EVP_Digest(text.data(), text.size(), md, &n, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < n; ++i) {
        static const char* ziffern = "0123456789abcdef";
        hex += ziffern[md[i] >> 4];
        hex += ziffern[md[i] & 15];
    }
    return hex;
}

TEST(FormMail, PasswordCheckValueIsHonoured) {
    test::FormMailServer server;
    // The check value rides as a third ";" part of the tipper field. A Code that does not match it
    // is refused with 403 and no mail; the right password is mailed.
    const std::string tipper = "Jürgen;juergen@example.org;" + pruefwert("geheim");
    const auto falsch =
        server.post("php/tippscript.php", formular(spieltagsformular(tipper, "erraten")));
    EXPECT_EQ(falsch.status, 403);
    EXPECT_NE(falsch.text.find("Falsches Kennwort"), std::string::npos) << falsch.text;
    EXPECT_TRUE(server.mails().empty());

    auto r = runde();
    const auto richtig =
        server.post("php/tippscript.php", formular(spieltagsformular(tipper, "geheim")));
    EXPECT_EQ(richtig.status, 303) << richtig.text;
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    // The refused post left no mail, so mails[0] is the accepted one.
    EXPECT_EQ(importiere(*r, mails[0].roh).Ergebnis, 2);
    EXPECT_EQ(r->tipper(0).Tipps[1].size(), 2u);
}

// Nothing but a form for the configured organiser, filled in as required,
// gets mailed; no field reaches the mail's header or adds a line.
TEST(FormMail, RefusesWhatIsNoProperForm) {
    struct Fall {
        const char* name;
        Felder felder;
        long status;
        const char* seite;  // words of the page sent back
    };
    // These cases carry a foreign recipient, a recipient followed by a CR LF and an extra header
    // line, and two comma-separated recipients.
    Felder fremd = spieltagsformular("Jürgen;juergen@example.org", "geheim", "opfer@example.com");
    Felder eingeschleust =
        spieltagsformular("Jürgen;juergen@example.org", "geheim",
                          std::string(kVerwalter) + "\r\nBcc: opfer@example.com");
    Felder zwei = spieltagsformular("Jürgen;juergen@example.org", "geheim",
                                    std::string(kVerwalter) + ",opfer@example.com");
    // A Code of blanks counts as empty, and the 400 page names the field.
    Felder ohne_code = spieltagsformular("Jürgen;juergen@example.org", "  ");
    Felder ohne_tipper = spieltagsformular("--- Bitte wählen ---", "geheim");
    Felder ohne_empfaenger = spieltagsformular("Jürgen;juergen@example.org", "geheim");
    // Drops the first field, "recipient".
    ohne_empfaenger.erase(ohne_empfaenger.begin());
    const Fall faelle[] = {
        {"fremder Empfänger", fremd, 403, "Empfänger nicht erlaubt"},
        {"Kopfzeile im Empfänger", eingeschleust, 403, "Empfänger nicht erlaubt"},
        {"zweiter Empfänger", zwei, 403, "Empfänger nicht erlaubt"},
        {"kein Empfänger", ohne_empfaenger, 403, "Empfänger nicht erlaubt"},
        {"Pflichtfeld leer", ohne_code, 400, "Code"},
        {"kein Tipper gewählt", ohne_tipper, 400, "Kein Tipper gewählt"},
        {"Anmeldung ohne gültige Adresse",
         anmeldeformular("joerg@example.org\r\nBcc: opfer@example.com"), 400,
         "E-Mail-Adresse ungültig"},
    };
    test::FormMailServer server;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // rfind with position 0 is a prefix test: cases named "Anmeldung..." go to the sign-up
        // script.
        const bool anmeldung = std::string(f.name).rfind("Anmeldung", 0) == 0;
        const auto a = server.post(anmeldung ? "php/anmeldescript.php" : "php/tippscript.php",
                                   formular(f.felder));
        EXPECT_EQ(a.status, f.status) << a.text;
        EXPECT_NE(a.text.find(f.seite), std::string::npos) << a.text;
        // A refused post never redirects.
        EXPECT_TRUE(a.location.empty());
    }
    // A plain GET is answered with 405.
    const auto abruf = server.get("php/tippscript.php");
    EXPECT_EQ(abruf.status, 405);
    // The failure message reads front() only when the expectation fails, that is, when the list is
    // not empty.
    EXPECT_TRUE(server.mails().empty()) << server.mails().front().roh;
}

TEST(FormMail, FieldsCannotInjectHeadersOrLines) {
    test::FormMailServer server;
    Felder felder = spieltagsformular("Jürgen;juergen@example.org", "geheim");
    // Indexes follow spieltagsformular's order. The subject and the joker value get a CR LF with a
    // further line, and the redirect gets a script URL.
    felder[1].second = "1.Spieltag\r\nBcc: opfer@example.com";  // subject
    felder[11].second = "2\r\nTipper=Anna";                     // joker
    felder[2].second = "javascript:alert(1)";                   // redirect
    const auto a = server.post("php/tippscript.php", formular(felder));
    // No usable redirect: the script's own confirmation page.
    EXPECT_EQ(a.status, 200) << a.text;
    EXPECT_NE(a.text.find("Ihre Daten wurden übermittelt"), std::string::npos) << a.text;
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const std::string& roh = mails[0].roh;
    // The header ends at the first empty line, with either line ending; if neither is found, the
    // whole mail is taken.
    const std::string kopf = roh.substr(0, std::min(roh.find("\n\n"), roh.find("\r\n\r\n")));
    EXPECT_EQ(kopf.find("\nBcc:"), std::string::npos) << kopf;
    // The recipient must not reach the arguments the mail was sent with.
    EXPECT_EQ(mails[0].argumente.find("opfer"), std::string::npos) << mails[0].argumente;

    Mail mail = DecodiereMail(roh);
    // The CR and LF each became a blank, so "Bcc:" stays inside the subject.
    EXPECT_EQ(mail.Betreff, "1.Spieltag  Bcc: opfer@example.com");
    int tipper_zeilen = 0;
    // The joker's smuggled "Tipper=Anna" starts no line, so exactly one line begins with
    // "Tipper=".
    for (const auto& z : mail.Zeilen) tipper_zeilen += z.rfind("Tipper=", 0) == 0;
    EXPECT_EQ(tipper_zeilen, 1);
    auto r = runde();
    EXPECT_EQ(importiere(*r, roh).Ergebnis, 2);  // Jürgen's tips, not Anna's
    EXPECT_EQ(r->tipper(0).Tipps[1].size(), 2u);
    EXPECT_TRUE(r->tipper(1).Tipps[1].empty());
}

TEST(FormMail, ConfiguredAddressesAndSender) {
    {
        // Not set up yet: nothing is sent anywhere.
        test::FormMailServer server(std::vector<std::string>{});
        const auto a = server.post("php/tippscript.php",
                                   formular(spieltagsformular("Anna;anna@example.org", "")));
        EXPECT_EQ(a.status, 500);
        EXPECT_NE(a.text.find("noch nicht eingerichtet"), std::string::npos) << a.text;
        EXPECT_TRUE(server.mails().empty());
    }
    // The address compares without regard to case; the mail goes to the
    // configured spelling, from the configured sender.
    test::FormMailServer server({"andere@example.org", "TippVerwalter@Example.org"},
                                "formular@tipprunde.example.net");
    const auto a = server.post("php/tippscript.php",
                               formular(spieltagsformular("Jürgen;juergen@example.org", "geheim",
                                                          "tippverwalter@EXAMPLE.org")));
    EXPECT_EQ(a.status, 303) << a.text;
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const Mail mail = DecodiereMail(mails[0].roh);
    // The To header uses the configured spelling, not the posted one.
    EXPECT_EQ(mail.Kopf("To"), "TippVerwalter@Example.org");
    EXPECT_EQ(mail.Kopf("From"), "formular@tipprunde.example.net");
    // The configured sender is also passed to the mail call as a "-f" argument.
    EXPECT_NE(mails[0].argumente.find("-fformular@tipprunde.example.net"), std::string::npos)
        << mails[0].argumente;
}

}  // namespace
}  // namespace kw
