/*
 * Exercises DecodiereMail on stored sample mails and literal strings, and TextAusHtml on HTML
 * fragments. A decoded Mail holds its subject, sender and body lines in Windows-1252, so the
 * expectations convert with cp1252_to_utf8 or utf8_to_cp1252 before comparing with UTF-8 literals.
 * The first test hands the decoded lines to TippTextImport on a round built with RundeBauer, so
 * the decoder and the tip parser are checked together: every transfer encoding must yield the same
 * tips. Broken mails must throw Fehler with a German message, while TextAusHtml returns UTF-8 text
 * directly.
 */
#include "intake/mail_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "intake/html_text.h"
#include "intake/tip_parser.h"
#include "model/error.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

// Reads a sample mail from tests/intake/mails under the source tree; KW_SOURCE_DIR has to be
// defined by the build for this to compile.
std::string mail_datei(const std::string& name) {
    return test::read_file(std::string(KW_SOURCE_DIR) + "/tests/intake/mails/" + name);
}

// The decoded lines are Windows-1252, so the UTF-8 needle is converted first; a whole line must be
// equal, a substring is not enough.
bool hat_zeile(const Mail& m, std::string_view utf8) {
    return std::find(m.Zeilen.begin(), m.Zeilen.end(), utf8_to_cp1252(utf8)) != m.Zeilen.end();
}

// Real mails in the encodings mail programs and web scripts use: each one's
// body reaches the parser as the same tip form.
TEST(MailDecoder, TipMailsInEveryEncodingGiveTheFormText) {
    struct Fall {
        const char* datei;
        const char* betreff;
    } faelle[] = {
        {"form_cp1252_8bit.eml", "Tipps 1. Spieltag"},
        {"form_qp_latin1_lf.eml", "Tipps für den 1. Spieltag"},
        {"form_base64_utf8.eml", "Tipps für Spieltag 1"},
        {"alternative_qp_utf8.eml", "Re: Tipps"},
        {"html_only_latin9.eml", "Tipps als HTML"},
        {"url_encoded_script.eml", "Tippformular"},
    };
    // The six files differ only in transfer encoding, charset, line ends and HTML or URL form, so
    // sender, date and To header must be identical for all of them and only the subject varies.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Mail m = DecodiereMail(mail_datei(f.datei));
        EXPECT_EQ(cp1252_to_utf8(m.Betreff), f.betreff);
        EXPECT_EQ(cp1252_to_utf8(m.Absender), "Jörg Müller <joerg@example.org>");
        EXPECT_EQ(m.Datum, "Sat, 14 Sep 2024 10:15:00 +0200");
        EXPECT_EQ(m.Kopf("to"), "tipps@example.org");

        // One matchday of three matches, so the six Tipp fields of the form map onto three home
        // and away pairs; the joker rule is switched on so the form's joker field is taken.
        test::RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau, Essen-Fulda")
            .tipper("Jörg Müller", "joerg@example.org", "Straße");
        b->Regeln.Joker = 1;
        TippImportParameter p;
        // Log mode with message number 1 sends reports to the log instead of message boxes;
        // Ergebnis 2 is the outcome of a form import, as in the tip parser tests.
        p.Protokollmodus = true;
        p.Nachricht = 1;
        auto zeilen = m.Zeilen;
        const TippImport e = TippTextImport(b.runde(), zeilen, p);
        // On failure the first report is printed, which usually tells why the form text was
        // refused.
        ASSERT_EQ(e.Ergebnis, 2) << (e.Berichte.empty() ? "" : cp1252_to_utf8(e.Berichte[0].text));
        const auto& t = b.tipper_named("Jörg Müller").Tipps[1];
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[1].Joker, 2);
        EXPECT_EQ(t[2].Heim, 1);
        EXPECT_EQ(t[2].Gast, 3);
    }
}

TEST(MailDecoder, HtmlOnlyMailKeepsLinesAndCharacters) {
    const Mail m = DecodiereMail(mail_datei("html_only_latin9.eml"));
    EXPECT_TRUE(hat_zeile(m, "<=== von hier ab ===>"));
    EXPECT_TRUE(hat_zeile(m, "Einsatz: 5 € & Grüße"));
    // The check below ensures that no text of a style attribute leaks into the body lines either.
    EXPECT_FALSE(hat_zeile(m, "Tipps"));  // the title is not body text
    for (const auto& z : m.Zeilen) EXPECT_EQ(z.find("color"), std::string::npos);
}

// The mixed mail carries an attachment besides its text part; the quoted reply line keeps its "> "
// prefix.
TEST(MailDecoder, MixedMailUsesItsTextPartNotTheAttachment) {
    const Mail m = DecodiereMail(mail_datei("template_reply_mixed.eml"));
    EXPECT_TRUE(hat_zeile(m, "> <--- Für den Tipp-Verwalter: Von hier ab --->"));
    EXPECT_TRUE(hat_zeile(m, "Gruß Jörg"));
    EXPECT_EQ(cp1252_to_utf8(m.Betreff), "Re: Tipps für den 1. Spieltag");
}

// Two characters of the encoded subject and the last two byte sequences of the body have no
// Windows-1252 form and each becomes a single '?', while the first body sequence maps to a
// one-byte character.
TEST(MailDecoder, CharactersWindows1252LacksBecomeQuestionMarks) {
    const std::string mail =
        "From: a@example.org\r\nSubject: =?UTF-8?B?5pel5pys?=\r\nContent-Type: text/plain; "
        "charset=utf-8\r\n\r\nTor \xE2\x80\x93 \xE6\x97\xA5 \xFF\r\n";
    const Mail m = DecodiereMail(mail);
    EXPECT_EQ(m.Betreff, "??");
    ASSERT_EQ(m.Zeilen.size(), 1u);
    EXPECT_EQ(m.Zeilen[0], "Tor \x96 ? ?");
}

// An unrecognised charset name falls back to Windows-1252, so the high bytes pass through
// unchanged; LF-only line ends are accepted as well.
TEST(MailDecoder, UnknownCharsetIsReadAsWindows1252) {
    const Mail m = DecodiereMail(
        "From: a@example.org\nContent-Type: text/plain; charset=x-erfunden\n\nGr\xFC\xDF"
        "e\n");
    ASSERT_EQ(m.Zeilen.size(), 1u);
    // The literal is split so that the hex escape does not swallow the letter after it, since a \x
    // escape takes every following hex digit.
    EXPECT_EQ(m.Zeilen[0],
              "Gr\xFC\xDF"
              "e");
}

TEST(MailDecoder, BrokenMailsGiveAGermanMessage) {
    // Each broken sample must throw Fehler; rfind with position 0 only looks at the start, so it
    // is a starts-with test on the message.
    for (const char* datei : {"broken_empty.eml", "broken_base64.eml", "broken_multipart.eml"}) {
        SCOPED_TRACE(datei);
        try {
            DecodiereMail(mail_datei(datei));
            // Reached only if decoding returned normally.
            ADD_FAILURE() << "no message";
        } catch (const Fehler& f) {
            EXPECT_EQ(std::string(f.what()).rfind(W("Die E-Mail ist beschädigt"), 0), 0u)
                << f.what();
        }
    }
}

TEST(MailDecoder, MailWithoutTipsHasItsText) {
    const Mail m = DecodiereMail(mail_datei("no_tips.eml"));
    EXPECT_TRUE(hat_zeile(m, "Hallo, wann ist der nächste Spieltag?"));
}

// Block tags and br end lines, blank runs collapse except for &nbsp; and pre text, known entities
// and numeric references are decoded while unknown ones and lone ampersands stay, script, style
// and comments vanish, table cells are joined by a blank with one row per line, and a '<' that
// opens no tag stays as text. A reference to character 0 is replaced by a fixed sequence, while
// one too large is kept literally.
TEST(HtmlText, TagsBreaksReferencesAndPre) {
    struct Fall {
        const char* html;
        const char* text;
    } faelle[] = {
        {"<p>Spieltag=1</p><p>Tipp_1;A=2<br>Tipp_2;B=1</p>", "Spieltag=1\nTipp_1;A=2\nTipp_2;B=1"},
        {"a  \n  b&nbsp;&nbsp;c", "a b  c"},
        {"&lt;=== von hier ab ===&gt; &amp;&#228;&#xFC;&szlig;&unbekannt; & x",
         "<=== von hier ab ===> &äüß&unbekannt; & x"},
        {"<script>var a = '<p>';</script>x<style>p{}</style>y", "xy"},
        {"<pre>  a\n   b</pre>c", "  a\n   b\nc"},
        {"<table><tr><td>Tipp_1</td><td>2</td></tr><tr><td>x</td></tr></table>", "Tipp_1 2\nx"},
        {"a < b <!-- <p> --> c", "a < b c"},
        {"unclosed <b", "unclosed <b"},
        {"&#0;&#99999999999;", "\xEF\xBF\xBD&#99999999999;"},
    };
    for (const auto& f : faelle) EXPECT_EQ(TextAusHtml(f.html), f.text) << f.html;
}

}  // namespace
}  // namespace kw
