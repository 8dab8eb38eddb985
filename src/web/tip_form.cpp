/*
 * Writes the matchday tip form and the table-tip form as HTML pages from shared pieces.
 * formularkopf opens the form, either as a web-script POST with hidden recipient, subject and
 * redirect fields or as a mailto form. The body then lists the matches or table positions.
 * formularende adds the tipper choice, the password field "Code" and the submit button, and
 * formularhinweise closes with the note on where the data goes. The field names (Tipp_n;team,
 * Joker, Spieltagtore, Tabpos.p;) carry the tips. With kick-off locking, started matches are
 * marked closed now and a script closes the rest later. TippFormular saves the form first, then
 * writes a statistics popup per match through InfoSeite.
 */
#include "web/tip_form.h"

#include <algorithm>

#include <ctime>

#include "model/kickoff.h"
#include "model/schedule.h"
#include "model/text.h"
#include "model/tip_closing.h"
#include "web/form_script.h"
#include "web/grid_table.h"
#include "web/html_text.h"
#include "web/password_check.h"
#include "web/product_service.h"
#include "web/safe_file_name.h"
#include "web/table_page.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// Attribute values get the same escaping as text; the separate name only marks values that go
// inside quotes.
std::string attr(const std::string& cp1252) {
    return html_text(cp1252);
}

// The form element and the hidden fields of a web script. `betreff` is the
// subject a script mails with, `mailto_betreff` the one of the mailto address.
void formularkopf(const HtmlLauf& lauf, HtmlSeite& s, const std::string& betreff,
                  const char* mail_name, const std::string& mailto_betreff) {
    // e.CGI takes precedence over e.Opera. The Opera variant puts no subject into the mailto
    // address; the other mail variant adds it as a query. The hidden "required" field names
    // "Code", which is the password field written by formularende.
    const TEinstellungen& e = lauf.e;
    const std::string adresse = attr(e.HTMLEmail);
    if (e.CGI) {
        s.zeile("<form METHOD=\"POST\" ACTION=\"" + attr(Formularziel(e, lauf.Praefix)) + "\">");
        s.zeile("<input type=\"hidden\" name=\"recipient\" value=\"" + adresse + "\">");
        s.zeile("<input type=\"hidden\" name=\"subject\" value=\"" + attr(betreff) + "\">");
        s.zeile("<input type=\"hidden\" name=\"redirect\" value=\"" +
                attr(Formularweiterleitung(e)) + "\">");
        s.zeile("<input type=\"hidden\" name=\"required\" value=\"Code\">");
    } else if (e.Opera) {
        s.zeile("<form NAME=\"KugelwerkBLFormular\" ACTION=\"mailto:" + adresse +
                "\" ENCTYPE=\"Text/Plain\" METHOD=\"POST\">");
    } else {
        s.zeile(std::string("<form NAME=\"") + mail_name + "\" ACTION=\"mailto:" + adresse +
                "?subject=" + attr(mailto_betreff) + "\" ENCTYPE=\"Text/Plain\" METHOD=\"POST\">");
    }
    // The two hidden fields mark where the tip data starts in the mailed plain text; the matching
    // end marker is written in formularende.
    s.zeile(
        "<INPUT id=\"-\" TYPE=\"hidden\" NAME=\"-\" VALUE=\" Diese Email wurde erzeugt mit einem "
        "Formular von Kugelwerk BL =-\" SIZE=3 MAXLENGTH=3 >");
    s.zeile(
        "<INPUT id=\"<==\" TYPE=\"hidden\" NAME=\"<==\" VALUE=\" von hier ab ===>\" SIZE=3 "
        "MAXLENGTH=3 >");
    s.zeile("<h1><center>Tippabgabeformular</center></h1>");
}

// The tipper selection, the password field, the submit button, the end field.
void formularende(const TEinstellungen& e, const TTipprunde& r, HtmlSeite& s) {
    // The id TipperWahl pairs with the "<label for=TipperWahl>" the callers write in mobile mode
    // just before calling this.
    s.zeile(e.MobilePages ? "<select name=\"Tipper\" size=\"1\" id=\"TipperWahl\">"
                          : "<select name=\"Tipper\" size=\"1\">");
    s.zeile("<option selected>--- Bitte w&auml;hlen ---</option>");
    // Option values with a web script are "name;email", plus ";" and the password check value when
    // MD5Check is set, so the script can check the code. Mail forms send only the name.
    for (const auto& t : r.Tipper) {
        std::string wert = t->Name;
        if (e.CGI) {
            wert += ";" + t->Email;
            if (e.MD5Check) wert += ";" + Kennwortpruefwert(t->Passwort);
        }
        s.zeile("<option value=\"" + attr(wert) + "\">" + html_text(t->Name) + "</option>");
    }
    s.zeile("</select>");
    // The mobile variant adds a label and input hints and closes with "</div>", matching the div
    // the mobile caller lines open before this call.
    if (e.MobilePages)
        s.zeile(std::string("&nbsp;&nbsp;<label for=\"PassFeld\">Kugelwerk-Kennwort:</label><INPUT "
                            "id=\"PassFeld\" TYPE=\"") +
                (e.MaskPass ? "password" : "text") +
                "\" NAME=\"Code\" VALUE=\"\" SIZE=10 MAXLENGTH=15 autocomplete=\"off\"></div> "
                "</p><p>");
    else
        s.zeile(std::string("&nbsp;&nbsp;Kugelwerk-Kennwort:<INPUT id=\"PassFeld\" TYPE=\"") +
                (e.MaskPass ? "password" : "text") +
                "\" NAME=\"Code\" VALUE=\"\" SIZE=10 MAXLENGTH=15> </p><p>");
    // Four submit variants. Web-script forms send no button field. Mail forms send it as
    // "Abgeschickt". The class "absenden" is only used on mobile pages.
    if (e.CGI && e.MobilePages)
        s.zeile("<input type=\"submit\" value=\"Absenden\" class=\"absenden\"><br>");
    else if (e.MobilePages)
        s.zeile(
            "<INPUT TYPE=\"submit\" NAME=\"Abgeschickt\" VALUE=\"Senden\" id=\"Abgeschickt\" "
            "class=\"absenden\"><br>");
    else if (e.CGI)
        s.zeile("<input type=\"submit\" value=\"Absenden\"><br>");
    else
        s.zeile(
            "<INPUT TYPE=\"submit\" NAME=\"Abgeschickt\" VALUE=\"Senden\" id=\"Abgeschickt\" "
            "><br>");
    // End marker paired with the start markers of formularkopf: the text between them is what gets
    // copied.
    s.zeile(
        "<INPUT id=\"<==\" TYPE=\"hidden\" NAME=\"<=\" VALUE=\"= bis hier in die Zwischenablage "
        "kopieren ===>\" SIZE=3 MAXLENGTH=3 >");
    s.zeile("</form>");
}

// Closes the fields of the matches whose kick-off has come while the form is
// open (the browser's clock; the form script and the import check again).
void anpfiff_skript(HtmlSeite& s) {
    // The script runs at load and then every 30 seconds. It only touches rows with data-anpfiff
    // (milliseconds, compared with Date().getTime()) whose time has come and that are not yet "
    // geschlossen". It empties and locks their inputs, appends " angepfiffen" to the second cell,
    // and disables the Joker option whose value equals the row's data-spiel.
    for (const char* z : {
             "<script type=\"text/javascript\">",
             "<!--",
             "function kwAnpfiff() {",
             "  var jetzt = new Date().getTime();",
             "  var zeilen = document.getElementsByTagName('tr');",
             "  for (var i = 0; i < zeilen.length; ++i) {",
             "    var z = zeilen[i], anpfiff = z.getAttribute('data-anpfiff');",
             "    if (!anpfiff || Number(anpfiff) > jetzt || / geschlossen/.test(z.className)) "
             "continue;",
             "    z.className += ' geschlossen';",
             "    if (z.cells.length > 1) z.cells[1].appendChild(document.createTextNode(' "
             "angepfiffen'));",
             "    var felder = z.getElementsByTagName('input');",
             "    for (var j = 0; j < felder.length; ++j) { felder[j].value = ''; "
             "felder[j].readOnly = true; }",
             "    var joker = document.getElementById('Joker');",
             "    if (joker && joker.options) for (var k = 0; k < joker.options.length; ++k)",
             "      if (joker.options[k].value === z.getAttribute('data-spiel')) "
             "joker.options[k].disabled = true;",
             "  }",
             "}",
             "kwAnpfiff();",
             "window.setInterval(kwAnpfiff, 30000);",
             "// -->",
             "</script>",
         })
        s.zeile(z);
}

// Lines 15 to 17 of both forms: where the data goes, the note of mail forms.
void formularhinweise(const TEinstellungen& e, HtmlSeite& s) {
    // The address line is always written. The browser-mail note and the links to the script page
    // and the registration appear only without a web script. The final "</center></font>" closes
    // what callers open with font_element(e) + "<center>".
    s.zeile(
        "<p><font size=\"-2\">Die Daten dieses Formulars werden per E-Mail an folgende Adresse "
        "gesendet: " +
        html_text(e.HTMLEmail) + "</font></p>");
    if (!e.CGI) {
        s.zeile("<p><font size=\"-2\">");
        s.zeile(
            W("Dieses Formular funktioniert u.U. nur mit Ihrem Internet-Browser,<br>wenn Sie "
              "ein g&uuml;ltiges E-Mail-Konto für dieses Programm eingerichtet haben!<br>Um "
              "dieses Problem zu umgehen, verwenden Sie am besten ein"));
        s.zeile(std::string("<a href=\"") + kSkriptSeite + "\">PHP- oder CGI-Skript</a>");
        s.zeile("<br>oder");
        s.zeile(std::string("<a href=\"") + kWebskriptAnmeldung + "\">melden</a>");
        s.zeile(std::string("sich f&uuml;r die Benutzung unseres Webskripts auf ") +
                kProduktService + " an.");
        s.zeile("</font></p>");
    }
    s.zeile("</center></font>");
}

// Border, spacing and padding come from the settings. `breite` is pasted inside the tag, so it
// must be empty or start with a space.
std::string tabellenkopf(const TEinstellungen& e, const char* breite) {
    return "<table border=\"" + std::to_string(e.TableBorderWidth) + "\" cellspacing=\"" +
           std::to_string(e.TableCellSpacing) + "\" cellpadding=\"" +
           std::to_string(e.TableCellPadding) + "\"" + breite + ">";
}

// Row 0 is the header (type0); after that, odd rows are type2 and even rows type1, e.g. 1 → type2,
// 2 → type1, 3 → type2.
const char* zeilenklasse(int i) {
    return i == 0 ? "type0" : (i % 2 == 1 ? "type2" : "type1");
}

}  // namespace

// Returns 0 without tippers or for d outside 1..kMaxSpieltage. Otherwise the last nonzero Joker
// among the first tipper's tips of day d wins, e.g. marks 0, 3, 0, 5 give 5.
int FestesJokerspiel(const TTipprunde& r, int d) {
    if (r.Tipper.empty() || d < 1 || d > kMaxSpieltage) return 0;
    int j = 0;
    for (const TTipp& t : r.Tipper.front()->Tipps[d])
        if (t.Joker != 0) j = t.Joker;
    return j;
}

std::vector<fs::path> TippFormular(HtmlLauf& lauf, const TTipprunde& r, int d, const Grid& plan,
                                   const fs::path& pfad, const Formularoptionen& o,
                                   const AssistentTabelle& assistent) {
    const TEinstellungen& e = lauf.e;
    const std::string N = std::to_string(d);
    // Cells get " nowrap" unless TDWrap allows wrapping.
    const std::string nw = e.TDWrap ? "" : " nowrap";
    HtmlSeite s(pfad);
    PageHead(lauf, s, Koerperstil::Schlicht, o.Statistik);
    s.zeile(font_element(e) + "<center>");
    formularkopf(lauf, s, N + ".Spieltag", "KugelwerkBLFormular", N + ".Spieltag");
    s.zeile("<center><p>");
    s.zeile("<INPUT id=\"Spieltag\" TYPE=\"hidden\" NAME=\"Spieltag\" VALUE=\"" + N +
            "\" SIZE=3 MAXLENGTH=3><b>" + N + ". Spieltag </b>");
    s.zeile(
        tabellenkopf(e, e.MobilePages ? " Width=\"60%\" class=\"tippschein\"" : " Width=\"60%\"") +
        "<tr><td>");
    s.zeile("<table border=\"0\" cellspacing=\"1\" cellpadding=\"1\" Width=\"100%\">");

    struct Popup {
        std::string datei, heim, gast;
        int paarung;
    };
    std::vector<Popup> popups;
    // At most six columns: number, kick-off, home, guest and the two goal fields. That also keeps
    // j inside the six entries of kZellen.
    const int spalten = std::min(plan.col_count(), 6);
    // The cells' roles, for the narrow screen's arrangement of a match.
    static const char* const kZellen[] = {"nr", "anpfiff", "heim", "gast", "tor-heim", "tor-gast"};
    const bool mobil = e.MobilePages;
    // "Tipps nach Anpfiff nicht annehmen": a match that has kicked off shows
    // as closed, now and (by the script below) when its time comes.
    const bool sperre = TippsNachAnpfiffGesperrt(r);
    // A nonzero lauf.Jetzt replaces the clock, so a run can use a fixed time.
    const std::int64_t jetzt = lauf.Jetzt != 0 ? lauf.Jetzt : std::time(nullptr);
    std::vector<int> geschlossen;
    bool mit_anpfiff = false;
    for (int i = 0; i < plan.row_count(); ++i) {
        // Row 0 is the header, so only match rows get a kick-off time, and only when locking is
        // on. A kick-off equal to now already counts as closed.
        const std::optional<std::int64_t> anstoss =
            sperre && i > 0 ? AnstossZeitpunkt(r, d, i) : std::nullopt;
        const bool zu = anstoss && *anstoss <= jetzt;
        if (zu) geschlossen.push_back(i);
        mit_anpfiff = mit_anpfiff || anstoss.has_value();
        std::string z = std::string("<tr class=\"") + zeilenklasse(i) +
                        (mobil && i > 0 ? " spiel" : "") + (zu ? " geschlossen" : "") + "\"";
        if (anstoss)
            z += " data-spiel=\"" + std::to_string(i) + "\" data-anpfiff=\"" +
                 std::to_string(*anstoss * 1000) + "\"";
        z += ">";
        for (int j = 0; j < spalten; ++j) {
            const std::string& text = plan.at(i, j).text;
            const std::string td =
                mobil && i > 0 ? "<td" + nw + " class=\"" + kZellen[j] + "\">" : "<td" + nw + ">";
            // Header cells are bold. Columns 0 to 3 are text, and the kick-off cell (j == 1) of a
            // closed row gets " angepfiffen". Columns 4 and 5 are goal fields for the teams in
            // columns 2 and 3 (j - 2).
            if (i == 0) {
                z += "<td" + nw + "><b>" + html_zelle(text) + "</b></td>";
            } else if (j < 4) {
                z += td + html_zelle(text) + (zu && j == 1 ? " angepfiffen" : "") + "</td>";
            } else {
                const std::string& name = plan.at(i, j - 2).text;
                const std::string team = name_key(name);
                // The field numbers run on over all matches. Row 1 gives Textfeld2/Tipp_1 and
                // Textfeld3/Tipp_2, and row 2 gives Tipp_3 and Tipp_4. The team's name_key follows
                // the ";" in the name.
                z += td + "<INPUT id=\"Textfeld" + std::to_string(2 * i + j - 4) +
                     "\" TYPE=\"text\" NAME=\"Tipp_" + std::to_string(2 * i + j - 5) + ";" +
                     attr(team) + "\" VALUE=\"\" SIZE=3 MAXLENGTH=2";
                if (mobil)
                    z += " inputmode=\"numeric\" pattern=\"[0-9]*\" autocomplete=\"off\" "
                         "aria-label=\"Tore " +
                         attr(name) + " (Spiel " + std::to_string(i) +
                         (zu ? ", angepfiffen)\"" : ")\"");
                // Closed fields stay in the form but cannot be edited.
                if (zu) z += " readonly";
                z += "></td>";
            }
        }
        // With statistics each row gets one more cell, blank for the header. A match links to a
        // popup whose file name comes from "home:guest" through SichererDateiname, with "Spiel<i>"
        // as fallback. The popups are collected and written after the form is saved. The mobile
        // branch only adds class="info".
        if (o.Statistik) {
            if (i == 0) {
                z += "<td> </td>";
            } else if (mobil) {
                const std::string& heim = plan.at(i, 2).text;
                const std::string& gast = plan.at(i, 3).text;
                const std::string k =
                    SichererDateiname(heim + ":" + gast, "Spiel" + std::to_string(i));
                z += "<td align=\"center\" class=\"info\"><a href=\"" + attr(k) +
                     ".html\" onclick=\"return popup(this)\" title=\"Statistik f&uuml;r " +
                     attr(heim + ":" + gast) + "\">Info</a></td>";
                popups.push_back({k + ".html", heim, gast, i});
            } else {
                const std::string& heim = plan.at(i, 2).text;
                const std::string& gast = plan.at(i, 3).text;
                // The popup beside the form, under a name that stays in its folder.
                const std::string k =
                    SichererDateiname(heim + ":" + gast, "Spiel" + std::to_string(i));
                z += "<td align=\"center\"><a href=\"" + attr(k) +
                     ".html\" onclick=\"return popup(this)\" title=\"Statistik f&uuml;r " +
                     attr(heim + ":" + gast) + "\">Info</a></td>";
                popups.push_back({k + ".html", heim, gast, i});
            }
        }
        s.zeile(z + "</tr>");
    }
    s.zeile("</table>");

    // A fixed joker match shows as text and goes in a hidden field with 0 while unset. Mobile
    // pages get a choice with closed matches disabled, other pages a text field. The mobile branch
    // writes its own lines and clears z, so nothing more is written at the end.
    if (r.Regeln.Joker != 0) {
        std::string z = "<div style=\"text-align: right;\">Jokerspiel:&nbsp;";
        if (r.Regeln.VorgeschriebenesJokerspiel() != 0) {
            const int j = FestesJokerspiel(r, d);
            z += (j == 0 ? std::string("noch nicht festgelegt") : std::to_string(j)) +
                 "<INPUT id=\"Joker\" TYPE=\"hidden\" NAME=\"Joker\" VALUE=\"" + std::to_string(j) +
                 "\" SIZE=2 MAXLENGTH=2>";
        } else if (e.MobilePages) {
            // A choice among the matches instead of a number to type.
            s.zeile(
                "<div class=\"wahl\" style=\"text-align: right;\"><label "
                "for=\"Joker\">Jokerspiel:</label>&nbsp;<select id=\"Joker\" name=\"Joker\" "
                "size=\"1\">");
            s.zeile("<option value=\"\" selected>kein Joker</option>");
            for (int i = 1; i < plan.row_count(); ++i)
                s.zeile("<option value=\"" + std::to_string(i) + "\"" +
                        (std::find(geschlossen.begin(), geschlossen.end(), i) != geschlossen.end()
                             ? " disabled"
                             : "") +
                        ">" + std::to_string(i) + ": " + html_text(plan.at(i, 2).text) + " - " +
                        html_text(plan.at(i, 3).text) + "</option>");
            s.zeile("</select></div>");
            z.clear();
        } else {
            z += "<INPUT id=\"Joker\" TYPE=\"text\" NAME=\"Joker\" VALUE=\"\" SIZE=2 MAXLENGTH=2>";
        }
        if (!z.empty()) s.zeile(z + "</div>");
    }
    // With automatic matchday goals the field is hidden with value 0; otherwise the tipper types
    // the number.
    if (r.Regeln.SpieltagTorePunkte() != 0) {
        if (r.Regeln.AutoSpieltagTore() != 0)
            s.zeile(
                "<div style=\"text-align: right;\"><INPUT id=\"Spieltagtore\" TYPE=\"hidden\" "
                "NAME=\"Spieltagtore\" VALUE=\"0\" SIZE=2 MAXLENGTH=2></div>");
        else if (e.MobilePages)
            s.zeile(
                "<div class=\"wahl\" style=\"text-align: right;\"><label "
                "for=\"Spieltagtore\">Spieltagtore:</label>&nbsp;<INPUT id=\"Spieltagtore\" "
                "TYPE=\"text\" NAME=\"Spieltagtore\" VALUE=\"\" SIZE=2 inputmode=\"numeric\" "
                "pattern=\"[0-9]*\" autocomplete=\"off\"></div>");
        else
            s.zeile(
                "<div style=\"text-align: right;\">Spieltagtore:&nbsp;<INPUT id=\"Spieltagtore\" "
                "TYPE=\"text\" NAME=\"Spieltagtore\" VALUE=\"\" SIZE=2></div>");
    }
    // Closes the outer table opened by tabellenkopf; the inner match table was closed above.
    s.zeile("</table>");
    s.zeile(e.MobilePages ? "</p><p><div class=\"wahl\" style=\"text-align: center;\"><label "
                            "for=\"TipperWahl\">Tipper:</label>&nbsp;"
                          : "</p><p><div style=\"text-align: center;\">Tipper:&nbsp;");
    formularende(e, r, s);
    // The kick-off script is only needed when some row carries a kick-off time.
    if (mit_anpfiff) anpfiff_skript(s);
    formularhinweise(e, s);
    if (o.Navigation) Blaetterlinks(s, "Formular", d, AnzahlSpieltage(r));
    PageFoot(lauf, s);
    s.speichern();

    // The form comes first in the list. Popups are written only with statistics and a non-empty
    // assistant. A bare file name puts them in ".". The assistant is called with the match's row
    // number as the pairing.
    std::vector<fs::path> dateien = {pfad};
    if (!o.Statistik || !assistent) return dateien;
    const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
    for (const Popup& p : popups) {
        InfoSeite(lauf, ordner / p.datei, p.heim, p.gast, assistent(p.paarung));
        dateien.push_back(ordner / p.datei);
    }
    return dateien;
}

// Passes mit_block false, so the popup has no homepage block frame; the heading is "Tipp-Assistent
// für home:guest".
void InfoSeite(HtmlLauf& lauf, const fs::path& pfad, const std::string& heim,
               const std::string& gast, const Grid& tabelle) {
    TabellenSeite(lauf, pfad, GridToHTML(tabelle, TabellenstilAus(lauf.e)),
                  W("Tipp-Assistent für ") + heim + ":" + gast, false);
}

// Any kind other than Hinrunde or Rueckrunde, GanzeSaison included, gets the season title.
std::string TabellentippTitel(int art) {
    if (art == Hinrunde) return "Tabellentipp Hinrunde";
    if (art == Rueckrunde) return W("Tabellentipp Rückrunde");
    return "Tabellentipp";
}

std::string TabellentippDateiname(int art) {
    if (art == Hinrunde) return "tabellentippformularhinrunde.html";
    if (art == Rueckrunde) return "tabellentippformularrueckrunde.html";
    return "tabellentippformular.html";
}

// Valid positions are 1..kPositionen-1. Rueckrunde reads row 1 of TippMeisterPunkte and every
// other kind reads row 0, so season and first half share points. Only the low byte decides whether
// points are set.
bool PositionBepunktet(const TTipprunde& r, int art, int p) {
    if (p < 1 || p >= kPositionen) return false;
    const int h = art == Rueckrunde ? 1 : 0;
    return (r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)][static_cast<std::size_t>(p)] &
            0xFF) != 0;
}

// GanzeSaison and Rueckrunde cover rows 0 and 1, the only rows PositionBepunktet reads.
bool TabellentippPunkteFestgelegt(const TTipprunde& r) {
    for (int p = 1; p < kPositionen; ++p)
        if (PositionBepunktet(r, GanzeSaison, p) || PositionBepunktet(r, Rueckrunde, p))
            return true;
    return false;
}

void TabellentippFormular(HtmlLauf& lauf, const TTipprunde& r, int art,
                          const std::vector<std::string>& kopf, const fs::path& pfad) {
    const TEinstellungen& e = lauf.e;
    const std::string titel = TabellentippTitel(art);
    // The key of the title serves as mail subject and as the value of the hidden "Tabellentipp"
    // field.
    const std::string schluessel = name_key(titel);
    HtmlSeite s(pfad);
    PageHead(lauf, s, Koerperstil::Schlicht, false);
    s.zeile(font_element(e) + "<center>");
    formularkopf(lauf, s, schluessel, "KugelwerkEMFormular", schluessel);
    s.zeile("<center><p>");
    s.zeile("<INPUT id=\"Tabellentipp\" TYPE=\"hidden\" NAME=\"Tabellentipp\" VALUE=\"" +
            attr(schluessel) + "\" SIZE=3 MAXLENGTH=3><b>" + html_text(titel) + "</b>");
    s.zeile(tabellenkopf(e, ""));
    std::string z = "<tr class=\"type0\">";
    for (const std::string& k : kopf) z += "<td nowrap><b>" + html_text(k) + "</b></td>";
    s.zeile(z + "</tr>");
    // Positions are capped at the team count and at kPositionen-1. Positions without points are
    // skipped, so numbers can have gaps while the row colours still follow p.
    const int teams = std::min(r.anzahl_teams(), kPositionen - 1);
    for (int p = 1; p <= teams; ++p) {
        if (!PositionBepunktet(r, art, p)) continue;
        const std::string pos = std::to_string(p);
        // Each select is named "Tabpos.<p>;" and its option values are name_key of the team. The
        // first option has no value and stays selected.
        s.zeile(std::string("<tr class=\"") + zeilenklasse(p) + "\"><td width=\"30\">" + pos +
                "</td><td><select name=\"Tabpos." + pos + ";\" size=\"1\"" +
                (e.MobilePages ? " aria-label=\"Tabellenplatz " + pos + "\">" : ">"));
        s.zeile("<option selected>-- kein Team gesetzt --</option>");
        for (const auto& t : r.Teams)
            s.zeile("<option value=\"" + attr(name_key(t->Name)) + "\">" + html_text(t->Name) +
                    "</option>");
        s.zeile("</select></td></tr>");
    }
    s.zeile("</table>");
    s.zeile(e.MobilePages
                ? "</p><p><div class=\"wahl\"><label for=\"TipperWahl\">Tipper:</label>&nbsp;"
                : "</p><p>Tipper:&nbsp;");
    formularende(e, r, s);
    formularhinweise(e, s);
    PageFoot(lauf, s);
    s.speichern();
}

}  // namespace kw
