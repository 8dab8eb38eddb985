// The tip forms field by field, the confirmation page and the texts around
// the form settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "model/schedule.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"
#include "views/results_grid.h"
#include "web/confirmation_page.h"
#include "web/form_settings.h"
#include "web/password_check.h"
#include "web/tip_form.h"

namespace kw {
namespace {

using test::enthaelt;

namespace fs = std::filesystem;
using test::read_file;
using test::RundeBauer;
using test::TempDir;

// The NAME attributes of the form's fields, in order.
std::vector<std::string> feldnamen(const std::string& html) {
    std::vector<std::string> out;
    // The lazy [^>]*? keeps each match inside one tag, so a NAME is never taken from a later tag.
    // Only INPUT, input and select tags with NAME or name are matched, and capture 1 is the
    // attribute value.
    const std::regex re("<(?:INPUT|input|select)[^>]*?(?:NAME|name)=\"([^\"]*)\"");
    // The matches are read in document order, so the vector keeps the form's field order,
    // duplicates included.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator();
         ++it)
        out.push_back((*it)[1]);
    return out;
}

// Each test gets a new fixture: a round with four teams, two matchdays and two tippers, one of
// whom has HTML special characters in the name and an empty password.
class Formular : public ::testing::Test {
  protected:
    RundeBauer b;
    TempDir dir;
    TEinstellungen e;
    Formular() {
        // "St. Südhafen" checks that field names drop the dot and space and write ü as ue
        // (StSuedhafen), while visible text uses &uuml;.
        b.teams({"Nordstadt", "St. Südhafen", "Ostheim", "Westdorf"})
            .spieltag(1, "Nordstadt-St. Südhafen, Ostheim-Westdorf")
            .spieltag(2, "St. Südhafen-Nordstadt, Westdorf-Ostheim")
            .tipper("Hans", "hans@example.org", "geheim")
            .tipper("Kalle <K&K>", "kalle@example.org", "");
        // The address is used both as the mailto target and as the recipient hidden field of
        // script forms.
        e.HTMLEmail = "tipps@example.org";
        // The pages as they were before the phone additions (tested on their own).
        e.MobilePages = false;
    }
    // Tests change the rules through this reference before calling form(), so the next form is
    // built with those rules.
    TTipprunde& r() { return b.runde(); }
    // Writes FormularN.html for matchday d into the temp folder and reads it back. The Weiter and
    // Zurück links expect exactly these file names.
    std::string form(int d, Formularoptionen o = {}, const AssistentTabelle& a = {}) {
        // A new HtmlLauf is built on each call, after the test has set e.
        HtmlLauf lauf(e);
        const fs::path p = dir / ("Formular" + std::to_string(d) + ".html");
        // The grid is built for the same matchday d. Options and assistant default to empty, which
        // gives no popups and no navigation.
        TippFormular(lauf, r(), d, SpielplanGrid(r(), d, Tabellenfarben{}), p, o, a);
        return read_file(p);
    }
};

TEST_F(Formular, MailFormSendsEveryFieldTheParserReads) {
    // With CGI off the form posts by mailto, and no recipient hidden field appears.
    e.CGI = false;
    const std::string f = form(1);
    EXPECT_TRUE(enthaelt(f,
                         "<form NAME=\"KugelwerkBLFormular\" ACTION=\"mailto:tipps@example.org"
                         "?subject=1.Spieltag\" ENCTYPE=\"Text/Plain\" METHOD=\"POST\">"));
    // Tip fields are numbered per team across the matches: match 1 gives Tipp_1 (home) and Tipp_2
    // (away), match 2 gives Tipp_3 and Tipp_4.
    EXPECT_EQ(feldnamen(f),
              (std::vector<std::string>{"-", "<==", "Spieltag", "Tipp_1;Nordstadt",
                                        "Tipp_2;StSuedhafen", "Tipp_3;Ostheim", "Tipp_4;Westdorf",
                                        "Tipper", "Code", "Abgeschickt", "<="}));
    // The element id runs one ahead of the tip number here: Textfeld3 belongs to Tipp_2.
    EXPECT_TRUE(enthaelt(f,
                         "<INPUT id=\"Textfeld3\" TYPE=\"text\" NAME=\"Tipp_2;StSuedhafen\" "
                         "VALUE=\"\" SIZE=3 MAXLENGTH=2>"));
    // The header row is type0, and the match rows then alternate between type2 and type1.
    EXPECT_TRUE(enthaelt(f, "<tr class=\"type0\"><td nowrap><b>Nr.</b></td>"));
    EXPECT_TRUE(enthaelt(f, "<tr class=\"type2\"><td nowrap>1</td>"));
    EXPECT_TRUE(enthaelt(f, "<tr class=\"type1\"><td nowrap>2</td>"));
    EXPECT_TRUE(enthaelt(f, "<td nowrap>St. S&uuml;dhafen</td>"));
    // A selected placeholder comes first, then the tippers in the order they were added. Kalle's
    // name is escaped in both the value and the text.
    EXPECT_TRUE(enthaelt(f,
                         "<option selected>--- Bitte w&auml;hlen ---</option>\n"
                         "<option value=\"Hans\">Hans</option>\n"
                         "<option value=\"Kalle &lt;K&amp;K&gt;\">Kalle &lt;K&amp;K&gt;</option>"));
    EXPECT_TRUE(enthaelt(f, "TYPE=\"password\" NAME=\"Code\" VALUE=\"\" SIZE=10 MAXLENGTH=15>"));
    EXPECT_TRUE(enthaelt(f, "PHP- oder CGI-Skript"));
    EXPECT_FALSE(enthaelt(f, "recipient"));

    // Opera mode drops the ?subject= part of the mailto address, and MaskPass off turns the Code
    // field into a plain text field.
    e.Opera = true;
    e.MaskPass = false;
    const std::string opera = form(1);
    EXPECT_TRUE(enthaelt(opera, "ACTION=\"mailto:tipps@example.org\" ENCTYPE=\"Text/Plain\""));
    EXPECT_TRUE(enthaelt(opera, "TYPE=\"text\" NAME=\"Code\""));
}

// The first case uses the hosted script, which posts to a fixed URL and ignores CGIURL. The second
// uses CGIURL with & written as &amp; and adds the check value to each option.
TEST_F(Formular, ScriptFormCarriesTheScriptFieldsAndTheOptionValues) {
    struct Fall {
        bool eigenes, md5;
        const char* action;
        const char* hans;
    } faelle[] = {
        {false, false, "https://www.kugelwerk.example/php/tippscript.php", "Hans;hans@example.org"},
        {true, true, "https://tipps.example.org/cgi?x=1&amp;y=2",
         "Hans;hans@example.org;c993eb3f5052024a475c3005e1248397"},
    };
    e.HomepageScript = false;  // the hosted or the organiser's own script
    for (const Fall& fall : faelle) {
        e.KugelwerkSkript = !fall.eigenes;
        // CGIURL is set in both cases, so the first case shows that the hosted script ignores it.
        e.CGIURL = "https://tipps.example.org/cgi?x=1&y=2";
        e.CGIThanksURL = "https://tipps.example.org/danke.html";
        e.MD5Check = fall.md5;
        const std::string f = form(2);
        // The hidden fields come in the order recipient, subject, redirect, required=Code. The
        // redirect value is CGIThanksURL.
        EXPECT_TRUE(enthaelt(f, std::string("<form METHOD=\"POST\" ACTION=\"") + fall.action +
                                    "\">\n<input type=\"hidden\" name=\"recipient\" "
                                    "value=\"tipps@example.org\">\n<input type=\"hidden\" "
                                    "name=\"subject\" value=\"2.Spieltag\">\n<input "
                                    "type=\"hidden\" name=\"redirect\" "
                                    "value=\"https://tipps.example.org/danke.html\">\n<input "
                                    "type=\"hidden\" name=\"required\" value=\"Code\">"))
            << fall.action;
        // The option value is name;email, plus ;check value when MD5Check is on. The value equals
        // Kennwortpruefwert("geheim"), Hans's password, as expected in the Kennwort test.
        EXPECT_TRUE(enthaelt(f, std::string("<option value=\"") + fall.hans + "\">Hans</option>"));
        EXPECT_TRUE(enthaelt(f, "<input type=\"submit\" value=\"Absenden\"><br>"));
        // Script forms use a submit button, so they have neither the Abgeschickt field nor the
        // mailto note about a PHP or CGI script.
        EXPECT_FALSE(enthaelt(f, "Abgeschickt"));
        EXPECT_FALSE(enthaelt(f, "PHP- oder CGI-Skript"));
    }
    // Without a web script the check value has nowhere to go.
    e.CGI = false;
    // MD5Check is still true from the last case, yet the option value is the bare name.
    EXPECT_TRUE(enthaelt(form(2), "<option value=\"Hans\">Hans</option>"));
}

// Each case gives joker, vorgeschrieben, fest, tore and auto_tore. teile must appear in the page,
// and each entry of nicht must not appear as a NAME attribute.
TEST_F(Formular, JokerAndMatchdayGoalsFollowTheRules) {
    struct Fall {
        int joker, vorgeschrieben, fest, tore, auto_tore;
        std::vector<std::string> teile;
        std::vector<std::string> nicht;
    } faelle[] = {
        {0, 0, 0, 0, 0, {}, {"Joker", "Spieltagtore"}},
        {1,
         0,
         0,
         0,
         0,
         {"Jokerspiel:&nbsp;<INPUT id=\"Joker\" TYPE=\"text\" NAME=\"Joker\" VALUE=\"\" SIZE=2 "
          "MAXLENGTH=2></div>"},
         {"Spieltagtore"}},
        {1,
         1,
         0,
         0,
         0,
         {"Jokerspiel:&nbsp;noch nicht festgelegt<INPUT id=\"Joker\" TYPE=\"hidden\" "
          "NAME=\"Joker\" VALUE=\"0\""},
         {}},
        {2,
         1,
         2,
         0,
         0,
         {"Jokerspiel:&nbsp;2<INPUT id=\"Joker\" TYPE=\"hidden\" NAME=\"Joker\" VALUE=\"2\""},
         {}},
        {0,
         0,
         0,
         3,
         0,
         {"<div style=\"text-align: right;\">Spieltagtore:&nbsp;<INPUT id=\"Spieltagtore\" "
          "TYPE=\"text\" NAME=\"Spieltagtore\" VALUE=\"\" SIZE=2></div>"},
         {"Joker"}},
        {0,
         0,
         0,
         3,
         1,
         {"<div style=\"text-align: right;\"><INPUT id=\"Spieltagtore\" TYPE=\"hidden\" "
          "NAME=\"Spieltagtore\" VALUE=\"0\" SIZE=2 MAXLENGTH=2></div>"},
         {}},
    };
    for (const Fall& f : faelle) {
        // Each case sets all four rules, so settings from the previous case do not carry over into
        // this form.
        r().Regeln.Joker = f.joker;
        r().Regeln.VorgeschriebenesJokerspiel() = f.vorgeschrieben;
        r().Regeln.SpieltagTorePunkte() = f.tore;
        r().Regeln.AutoSpieltagTore() = f.auto_tore;
        // The * marks Hans's second match as his joker, and FestesJokerspiel then returns 2, which
        // the form shows as a hidden Joker value. Without a mark, a prescribed joker shows "noch
        // nicht festgelegt" with value 0.
        b.tipps("Hans", 1, f.fest == 2 ? "1:0 2:2*" : "1:0 2:2");
        const std::string html = form(1);
        for (const std::string& t : f.teile) EXPECT_TRUE(enthaelt(html, t)) << t;
        // Only NAME="..." is checked, because words like Joker may still appear in visible text.
        for (const std::string& t : f.nicht) EXPECT_FALSE(enthaelt(html, "NAME=\"" + t + "\""));
        EXPECT_EQ(FestesJokerspiel(r(), 1), f.fest);
    }
}

TEST_F(Formular, NineMatchesGiveEighteenFieldsInPairs) {
    RundeBauer g;
    std::string spiele;
    for (int i = 0; i < 18; ++i) g.team("T" + std::to_string(i));
    for (int i = 0; i < 9; ++i)
        spiele += (i ? ", T" : "T") + std::to_string(2 * i) + "-T" + std::to_string(2 * i + 1);
    g.spieltag(3, spiele);
    HtmlLauf lauf(e);
    TippFormular(lauf, g.runde(), 3, SpielplanGrid(g.runde(), 3, Tabellenfarben{}), dir / "f.html",
                 {});
    const auto namen = feldnamen(read_file(dir / "f.html"));
    std::vector<std::string> tipps;
    for (const auto& n : namen)
        if (n.rfind("Tipp_", 0) == 0) tipps.push_back(n);
    ASSERT_EQ(tipps.size(), 18u);
    // Field k belongs to team T(k-1), so a match's home and away teams get consecutive numbers,
    // for example T0 and T1 get 1 and 2.
    EXPECT_EQ(tipps[0], "Tipp_1;T0");
    EXPECT_EQ(tipps[1], "Tipp_2;T1");
    EXPECT_EQ(tipps[17], "Tipp_18;T17");
}

TEST_F(Formular, StatisticsPopupsAndNavigationLinks) {
    std::vector<int> gefragt;
    // The stub records each pairing it is asked for and returns a one-cell grid naming it.
    const AssistentTabelle assistent = [&](int paarung) {
        gefragt.push_back(paarung);
        Grid g;
        g.fixed_rows = 0;
        g.resize(1, {50});
        g.at(0, 0).text = "Paarung " + std::to_string(paarung);
        return g;
    };
    // The first option turns on the Info popups and the second the Weiter and Zurück links.
    // form(2, {false, true}) below has links but no Info.
    const std::string f = form(1, {true, true}, assistent);
    // The assistant is called once per match, in match order.
    EXPECT_EQ(gefragt, (std::vector<int>{1, 2}));
    EXPECT_TRUE(enthaelt(f, "function popup(obj,w,h)"));
    // The popup file name joins the two field names with an underscore. The title joins the
    // display names with a colon.
    EXPECT_TRUE(enthaelt(f,
                         "<td align=\"center\"><a href=\"Nordstadt_StSuedhafen.html\" "
                         "onclick=\"return popup(this)\" title=\"Statistik f&uuml;r "
                         "Nordstadt:St. S&uuml;dhafen\">Info</a></td>"));
    EXPECT_TRUE(enthaelt(f, "<td> </td></tr>"));
    // The statistics pages are written into the same folder as the form.
    const std::string info = read_file(dir / "Nordstadt_StSuedhafen.html");
    EXPECT_TRUE(enthaelt(info, "<h1>Tipp-Assistent f&uuml;r Nordstadt:St. S&uuml;dhafen</h1>"));
    EXPECT_TRUE(enthaelt(info, "Paarung 1"));
    EXPECT_TRUE(fs::exists(dir / "Ostheim_Westdorf.html"));

    // Matchday 1 of 2: a way forward, none back; matchday 2 the other way round.
    EXPECT_TRUE(enthaelt(f, "<a href=\"Formular2.html\">Weiter</a>"));
    EXPECT_FALSE(enthaelt(f, "Zur&uuml;ck"));
    const std::string f2 = form(2, {false, true});
    EXPECT_TRUE(enthaelt(f2, "<a href=\"Formular1.html\">Zur&uuml;ck</a>&nbsp;&nbsp;"));
    EXPECT_FALSE(enthaelt(f2, "Weiter"));
    EXPECT_FALSE(enthaelt(f2, "Info"));
}

TEST_F(Formular, TableTipFormOffersOnlyPositionsThatEarnPoints) {
    // In row 0 (GanzeSaison) positions 1 and 4 get nonzero values, position 4 the value 3 | (2 <<
    // 8) = 515. Row 1 (Rueckrunde) sets only position 2. Positions without a value get no field.
    r().Regeln.TippMeisterPunkte[0][1] = 10;
    r().Regeln.TippMeisterPunkte[0][4] = 3 | (2 << 8);
    r().Regeln.TippMeisterPunkte[1][2] = 5;
    e.CGI = false;
    HtmlLauf lauf(e);
    TabellentippFormular(lauf, r(), GanzeSaison, {"Platz", "Team"}, dir / "t.html");
    const std::string f = read_file(dir / "t.html");
    EXPECT_TRUE(enthaelt(f,
                         "<form NAME=\"KugelwerkEMFormular\" ACTION=\"mailto:tipps@example.org"
                         "?subject=Tabellentipp\""));
    EXPECT_TRUE(enthaelt(f,
                         "<INPUT id=\"Tabellentipp\" TYPE=\"hidden\" NAME=\"Tabellentipp\" "
                         "VALUE=\"Tabellentipp\" SIZE=3 MAXLENGTH=3><b>Tabellentipp</b>"));
    EXPECT_EQ(feldnamen(f),
              (std::vector<std::string>{"-", "<==", "Tabellentipp", "Tabpos.1;", "Tabpos.4;",
                                        "Tipper", "Code", "Abgeschickt", "<="}));
    EXPECT_TRUE(enthaelt(f, "<tr class=\"type2\"><td width=\"30\">1</td>"));
    EXPECT_TRUE(enthaelt(f, "<tr class=\"type1\"><td width=\"30\">4</td>"));
    // The option value uses the field form of the team name, and the text uses the escaped display
    // name.
    EXPECT_TRUE(enthaelt(f, "<option value=\"StSuedhafen\">St. S&uuml;dhafen</option>"));

    TabellentippFormular(lauf, r(), Rueckrunde, {"Platz", "Team"}, dir / "r.html");
    const std::string rr = read_file(dir / "r.html");
    EXPECT_TRUE(enthaelt(rr,
                         "VALUE=\"TabellentippRueckrunde\" SIZE=3 MAXLENGTH=3><b>Tabellentipp "
                         "R&uuml;ckrunde</b>"));
    // Either spelling of NAME is accepted here, unlike the fixed spelling in the other checks.
    EXPECT_TRUE(enthaelt(rr, "NAME=\"Tabpos.2;\"") || enthaelt(rr, "name=\"Tabpos.2;\""));
    EXPECT_FALSE(enthaelt(rr, "Tabpos.1;"));
    // The check reports true while any entry is set and false once the table is value-initialised
    // with {}.
    EXPECT_TRUE(TabellentippPunkteFestgelegt(r()));
    r().Regeln.TippMeisterPunkte = {};
    EXPECT_FALSE(TabellentippPunkteFestgelegt(r()));
}

TEST(Kennwort, CheckValueIsTheMd5OfThePaddedPassword) {
    // Both expected values are fixed strings. The first one reappears in Hans's option value in
    // the script form test.
    EXPECT_EQ(Kennwortpruefwert("geheim"), "c993eb3f5052024a475c3005e1248397");
    EXPECT_EQ(Kennwortpruefwert(""), "abf2d7840f1d05b7aa288df5f5afdc41");
}

TEST(Bestaetigung, PageAndItsFileName) {
    TempDir dir;
    TEinstellungen e;
    HtmlLauf lauf(e);
    Bestaetigungsseite(lauf, dir / "okay.html");
    const std::string p = read_file(dir / "okay.html");
    EXPECT_TRUE(
        enthaelt(p,
                 "<font face=\"Verdana, sans-serif\"><center>\n<h1><center>Ihre Daten wurden "
                 "&uuml;bermittelt</center></h1>\n<center><p>Viel Erfolg beim "
                 "Tippen!</p>\n<br>\n<br>\n<br>\n<br>\n<br>\n<br>\n<br>\n<br>\n</font>"));
    // The file name is the last path segment of CGIThanksURL, without query or fragment. It falls
    // back to okay.html for an empty URL, a trailing slash, "..", a '>', a device name with or
    // without an extension, or a leading dot.
    struct Fall {
        const char* url;
        const char* name;
    } faelle[] = {{"", "okay.html"},
                  {"https://x.example/tipp/danke.html", "danke.html"},
                  {"https://x.example/", "okay.html"},
                  {"https://x.example/..", "okay.html"},
                  {"danke.htm", "danke.htm"},
                  {"https://x.example/danke.html?nr=3#oben", "danke.html"},
                  {"https://x.example/a>b", "okay.html"},
                  {"https://x.example/CON", "okay.html"},
                  {"https://x.example/nul.html", "okay.html"},
                  {"https://x.example/.htaccess", "okay.html"}};
    for (const Fall& f : faelle) {
        e.CGIThanksURL = f.url;
        // e is changed after lauf was built, and BestaetigungsDateiname reads it directly.
        EXPECT_EQ(BestaetigungsDateiname(e), f.name) << f.url;
    }
}

TEST(Formulareinstellungen, WarningsAndEntries) {
    TEinstellungen e;
    // With the second argument true and HomepageScript off, the message also asks for the
    // confirmation URL. With false it asks only for the address.
    e.HomepageScript = false;  // a script elsewhere needs the confirmation page's address
    EXPECT_EQ(cp1252_to_utf8(*FormulareinstellungenFehlen(e, true)),
              "Sie haben noch keine E-Mail-Adresse und URL der Bestätigungsseite für den "
              "Formularversand festgelegt!\rBitte tragen Sie dies im folgenden Dialog ein.");
    EXPECT_EQ(cp1252_to_utf8(*FormulareinstellungenFehlen(e, false)),
              "Sie haben noch keine E-Mail-Adresse für den Formularversand festgelegt!\rBitte "
              "tragen Sie dies im folgenden Dialog ein.");
    // Surrounding spaces are trimmed before the address is stored.
    SetzeFormularadresse(e, "  a@b.example ");
    EXPECT_EQ(e.HTMLEmail, "a@b.example");
    // Once the address is set, only the URL part remains. Where the address phrase was dropped,
    // the sentence has a double space before URL.
    EXPECT_EQ(cp1252_to_utf8(*FormulareinstellungenFehlen(e, true)),
              "Sie haben noch keine  URL der Bestätigungsseite für den Formularversand "
              "festgelegt!\rBitte tragen Sie dies im folgenden Dialog ein.");
    EXPECT_FALSE(FormulareinstellungenFehlen(e, false));
    const std::string w = cp1252_to_utf8(md5_warnung());
    // rfind with position 0 checks that the warning starts with this text. "\r\r" separates its
    // paragraphs.
    EXPECT_EQ(w.rfind("Warnhinweis! Zur Kontrolle", 0), 0u);
    EXPECT_TRUE(enthaelt(w, "geschrieben.\r\rNach heutigen Massstäben"));
    EXPECT_TRUE(enthaelt(w, "Einverständiserklärung aller Tipper!"));
    // Single digits 0–9 are accepted and a leading space is skipped (" 3" gives 3). "12", "-1" and
    // "x" give 0.
    for (auto [ein, aus] : std::vector<std::pair<const char*, int>>{
             {"0", 0}, {"9", 9}, {"12", 0}, {"-1", 0}, {"x", 0}, {" 3", 3}})
        EXPECT_EQ(Tabellenattribut(ein), aus) << ein;
}

}  // namespace
}  // namespace kw
