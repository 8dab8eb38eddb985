/*
 * Builds the lines of the frame-structure pages: the navigation list, the frameset of index.html,
 * the title and logo frames, and the two drop-down pages that choose a matchday. One entry table
 * from eintraege drives both the navigation rows and ErsteHauptseite, so the main frame opens on
 * the first entry the navigation shows. With MobilePages set, each page gets a variant that also
 * works outside frames, with accessible labels, frame titles and scripts that open pages in the
 * same window when no main frame exists. Each function only returns its lines in order; writing
 * them to a file happens elsewhere.
 */
#include "web/homepage_frames.h"

#include <algorithm>

#include "web/homepage.h"
#include "web/html_text.h"
#include "web/product_service.h"

namespace kw {

namespace {

// One navigation entry: its shown text, its target page, the setting that shows it, and whether
// its link is split over two lines.
struct Eintrag {
    const char* label;  // HTML
    // Path relative to the homepage root; the current matchday's entry includes the folder
    // spieltag/.
    std::string ziel;
    // Copied from the matching setting; false drops the entry from the navigation and from
    // ErsteHauptseite's choice.
    bool an;
    bool zweizeilig;  // the link written over two lines
};

// The entries in navigation order, built afresh on each call. n only names the current matchday's
// page, so n = 7 gives spieltag/Spieltag7.html; n is not checked.
std::vector<Eintrag> eintraege(const TEinstellungen& e, int n) {
    return {
        {"Startseite", "begruessung.html", e.StartPage, false},
        {"Anmeldung", "anmeldung.html", e.Registration, false},
        {"Tipper", "tipper.html", e.Tipper, false},
        {"Tippabgabe", "abgabe.html", e.TipSubmit, false},
        {"Aktueller Spieltag", "spieltag/Spieltag" + std::to_string(n) + ".html", e.CurrentDay,
         true},
        {"Auswertungen", "auswertungen.html", e.Summary, true},
        {"Saison&uuml;berblick", "ueberblick.html", e.Season, false},
        {"Tippertabelle", "tippertabelle.html", e.TipperTable, false},
        {"Liga", "liga.html", e.LeagueTable, false},
        {"Impressum", "impressum.html", e.Impressum, false},
    };
}

// The frameset's jump script joins targ, ".location='", the chosen option's value and "'" into one
// statement and evaluates it, so targ must be a frame expression such as
// parent.frames['mainFrame']. When restore is set, it puts the list back on index 0, the
// placeholder option.
const char* const kSprungskript[] = {
    "<script language=\"JavaScript\">",
    "<!--",
    "function MM_jumpMenu(targ,selObj,restore){ //v3.0",
    "  eval(targ+\".location='\"+selObj.options[selObj.selectedIndex].value+\"'\");",
    "  if (restore) selObj.selectedIndex=0;",
    "}",
    "//-->",
    "</script>",
};

// Appends a std::string copy of each given C string, in order.
void anhaengen(std::vector<std::string>& z, std::initializer_list<const char*> zeilen) {
    for (const char* s : zeilen) z.emplace_back(s);
}

// Outside the frameset (a phone shows the pages whole) the chosen page
// replaces the list's own.
const char* const kSprungskriptOhneRahmen[] = {
    "<script type=\"text/javascript\">",
    "<!--",
    "function MM_jumpMenu(targ,selObj,restore){",
    "  var ziel = (parent.frames['mainFrame'] && parent.frames['mainFrame'] !== window) ? "
    "parent.frames['mainFrame'] : window;",
    "  ziel.location.href = selObj.options[selObj.selectedIndex].value;",
    "  if (restore) selObj.selectedIndex=0;",
    "}",
    "//-->",
    "</script>",
};

// Both jump-list pages start alike: the script, a gap and the table.
std::vector<std::string> sprungliste_anfang(const TEinstellungen& e) {
    // The mobile script ignores targ, so the same onChange call from sprungwahl serves both
    // scripts.
    std::vector<std::string> z;
    if (e.MobilePages)
        z.assign(std::begin(kSprungskriptOhneRahmen), std::end(kSprungskriptOhneRahmen));
    else
        z.assign(std::begin(kSprungskript), std::end(kSprungskript));
    // Opens a table and its first row; each caller adds its own cells and then closes the row and
    // the table.
    anhaengen(z, {"<p>", "<br>", "</p>",
                  "<table width=\"85%\" border=\"0\" height=\"32\" align=\"center\">", "  <tr> "});
    return z;
}

// The drop-down list of a jump-list page; named for assistive technology.
std::string sprungwahl(const TEinstellungen& e, const char* einrueckung) {
    // The sequence \\' in this literal is written out as \', which the JavaScript string reads as
    // a plain quote, so targ arrives as parent.frames['mainFrame'].
    return std::string(einrueckung) + "<select name=\"select\" " +
           (e.MobilePages ? "aria-label=\"Spieltag ausw&auml;hlen\" " : "") +
           "onChange=\"MM_jumpMenu('parent.frames[\\'mainFrame\\']',this,1)\">";
}

// Inserts wert and text as given, so callers must pass text that is already escaped.
std::string option(const std::string& wert, const std::string& text) {
    return "<option value=\"" + wert + "\">" + text + "</option>";
}

// True when MeisterHalbrunden is non-zero; the table-tip options below then come split into
// Hinrunde and Rückrunde.
bool halbrunden(const TTipprunde& r) {
    return r.Regeln.MeisterHalbrunden() != 0;
}

}  // namespace

// Each entry that is on becomes one table row whose link targets mainFrame; entries that are off
// leave no row at all.
std::vector<std::string> Navigationszeilen(const TEinstellungen& e, int n) {
    std::vector<std::string> z = {
        "<table cellpadding=\"10\" cellspacing=\"2\" border=\"0\" width=\"100%\">", "  <tbody>"};
    for (const Eintrag& x : eintraege(e, n)) {
        if (!x.an) continue;
        z.emplace_back("    <tr>");
        z.emplace_back("      <td valign=\"middle\"><a");
        // Two-line entries write the href on one line, and the closing quote, target and label on
        // the next.
        if (x.zweizeilig) {
            // The current matchday's line starts without a blank, the other with one.
            z.push_back(std::string(x.ziel.starts_with("spieltag/") ? "" : " ") + "href=\"" +
                        x.ziel + "\"");
            z.push_back(std::string("\" target=\"mainFrame\">") + x.label + "</a><br>");
        } else {
            z.push_back(" href=\"" + x.ziel + "\" target=\"mainFrame\">" + x.label + "</a><br>");
        }
        z.emplace_back("      </td>");
        z.emplace_back("    </tr>");
    }
    // Closes the table and adds two line breaks below it.
    anhaengen(z, {"  </tbody>", "</table>", "<br>", "<br>"});
    // Shown whole (a phone's start page), the links open their pages here.
    if (e.MobilePages)
        anhaengen(z, {"<script type=\"text/javascript\">",
                      "if (window.top === window) { var a = document.getElementsByTagName('a'); "
                      "for (var i = 0; i < a.length; ++i) a[i].target = '_self'; }",
                      "</script>"});
    return z;
}

// Walks the same entries in the same order as Navigationszeilen. With every entry off it returns
// an empty string, and the frameset then gets src="".
std::string ErsteHauptseite(const TEinstellungen& e, int n) {
    for (const Eintrag& x : eintraege(e, n))
        if (x.an) return x.ziel;
    return {};
}

std::vector<std::string> Framesetzeilen(const TEinstellungen& e, int n) {
    // Both variants lay out a 2 x 2 grid, with rows of 120 pixels and the rest, and columns of 175
    // and the rest, filled in the order logo, title, navigation, main frame. The mobile variant
    // adds frame titles and a noframes link to the navigation page.
    if (e.MobilePages)
        return {
            "<frameset rows=\"120,*\" cols=\"175,*\" frameborder=\"NO\" border=\"0\" "
            "framespacing=\"0\"> ",
            "  <frame name=\"cornerFrame\" title=\"Logo\" scrolling=\"NO\" noresize "
            "src=\"logo.html\" >",
            "  <frame name=\"topFrame\" title=\"Titel\" scrolling=\"NO\" src=\"oben.html\" "
            "noresize >",
            "  <frame name=\"leftFrame\" title=\"Navigation\" scrolling=\"AUTO\" noresize "
            "src=\"navigation.html\">",
            "<frame name=\"mainFrame\" title=\"Inhalt\" src=\"" + ErsteHauptseite(e, n) + "\">",
            "<noframes> ",
            "Ihr Browser unterst&uuml;tzt leider keine Frames. <a "
            "href=\"navigation.html\">Zur Navigation</a>",
            "</noframes> ",
            "</frameset>",
        };
    return {
        "<frameset rows=\"120,*\" cols=\"175,*\" frameborder=\"NO\" border=\"0\" "
        "framespacing=\"0\"> ",
        "  <frame name=\"cornerFrame\" scrolling=\"NO\" noresize src=\"logo.html\" >",
        "  <frame name=\"topFrame\" scrolling=\"NO\" src=\"oben.html\" noresize >",
        "  <frame name=\"leftFrame\" scrolling=\"AUTO\" noresize src=\"navigation.html\">",
        "<frame name=\"mainFrame\" src=\"" + ErsteHauptseite(e, n) + "\">",
        "<noframes> ",
        "Ihr Browser unterst&uuml;tzt leider keine Frames.",
        "</noframes> ",
        "</frameset>",
    };
}

// HPTitle is plain settings text, so it goes through html_text before it is placed in the markup.
std::vector<std::string> Titelzeilen(const TEinstellungen& e) {
    return {"<table BORDER=0 WIDTH=\"100%\" HEIGHT=\"65\" >",
            "<tr>",
            "<td WIDTH=\"5%\">&nbsp;</td>",
            "",
            "<td WIDTH=\"95%\">",
            "<center>",
            "<p><font size=+4><b>",
            html_text(e.HPTitle),
            "<b>",
            "</p>",
            "</center>",
            "</td>",
            "",
            "<td WIDTH=\"20%\"></td>",
            "</tr>",
            "</table>"};
}

// The image is 141 x 113, the size LogoGross draws; the link opens kProduktSeite in a new window.
std::vector<std::string> Logozeilen() {
    return {"<center>",
            std::string("<a href=\"") + kProduktSeite +
                "\" target=\"_blank\"><img src=\"bilder/logo.png\"",
            " alt=\"Kugelwerk BL\" width=\"141\" height=\"113\" border=\"0\"></a>", "</center>"};
}

std::vector<std::string> AbgabeSprungliste(const TTipprunde& r, const TEinstellungen& e, int von,
                                           int bis) {
    // The lines so far end inside an open table row; the cells added here and the closing lines at
    // the end complete that row and the table.
    std::vector<std::string> z = sprungliste_anfang(e);
    anhaengen(z, {
                     "    <td align=\"center\" height=\"67\"> ",
                     "      <p align=\"center\">",
                     "        Einfach ",
                     "        den aktuellen Spieltag ausw&auml;hlen und <br/>",
                     "        im n&auml;chsten Fenster den ",
                     "        richtigen Tipper w&auml;hlen, <br/>den Tippschein ausf&uuml;llen, "
                     "das Passwort eingeben",
                     "        und senden. <br/>Fertig!</b><br/></p>",
                     "        <p>",
                     "        Sie k&ouml;nnen auch mehrere Spieltage tippen.",
                     "      </p>",
                     "    </td>",
                     "  </tr>",
                     "  <tr> ",
                     "    <td height=\"67\"> ",
                     "      <center> ",
                     "      <p>",
                     "      <br>",
                     "        <form name=\"form1\" method=\"post\" action=\"\">",
                 });
    // The option after the select is the placeholder at index 0 that the jump script's restore
    // returns to.
    z.push_back(sprungwahl(e, "          "));
    z.emplace_back("            <option selected>------ Bitte w&auml;hlen ------</option>");
    // Table-tip options appear only when both tip submission and the table-tip form are on.
    const bool tabelle = e.TipSubmit && e.TipTableForm;
    for (int n = von; n <= bis; ++n) {
        // Without half-rounds, one table-tip option stands before the first listed matchday. With
        // half-rounds, the Hinrunde form stands before matchday 1 and the Rückrunde form before
        // matchday Rueckrundenversatz + 1. With Rueckrundenversatz 17 and the range 1..34, they
        // come before matchdays 1 and 18; a range starting at 20 lists neither of them.
        if (tabelle && !halbrunden(r) && n == von)
            z.push_back(option("formular/tabellentippformular.html", "- Tabellentipp - "));
        if (tabelle && halbrunden(r) && n == 1)
            z.push_back(option("formular/tabellentippformularhinrunde.html",
                               "- Tabellentipp: Hinrunde - "));
        if (tabelle && halbrunden(r) && n == r.Rueckrundenversatz + 1)
            z.push_back(option("formular/tabellentippformularrueckrunde.html",
                               "- Tabellentipp: R&uuml;ckrunde - "));
        // For n = 5 the value is formular/Formular5.html and the text starts "5. Spieltag (",
        // followed by the escaped SpieltagDaten.
        z.push_back(
            option("formular/Formular" + std::to_string(n) + ".html",
                   std::to_string(n) + ". Spieltag (" + html_text(SpieltagDaten(r, n)) + ")"));
    }
    anhaengen(z, {"          </select>", "        </form>", "        <p>",
                  "        <p align=\"center\">&nbsp;</p>", "      </div>", "    </td>", "  </tr>",
                  "</table>"});
    return z;
}

std::vector<std::string> AuswertungsSprungliste(const TTipprunde& r, const TEinstellungen& e,
                                                const std::vector<int>& tage) {
    // Same opening as AbgabeSprungliste: the script, the gap and an open table row.
    std::vector<std::string> z = sprungliste_anfang(e);
    anhaengen(z, {
                     "    <td align=\"center\" height=\"78\"> ",
                     "      <p align=\"center\">Hier ",
                     "        k&ouml;nnen Sie sich die Ergebnisse und die Punktevergabe der "
                     "vergangenen ",
                     "        Spieltage anschauen. ",
                     "       </p>",
                     "       <br>",
                     "    </td>",
                     "  </tr>",
                     "  <tr> ",
                     "    <td height=\"35\"> ",
                     "    <p>",
                     "      <center> ",
                     "      <form name=\"form1\" method=\"post\" action=\"\">",
                 });
    z.push_back(sprungwahl(e, "        "));
    z.emplace_back("          <option selected>--- Bitte w&auml;hlen ---</option>");
    // The order follows tage as given: {1, 2, 3} counts as going up and {3, 2, 1} as going down;
    // zero or one day counts as going up.
    const bool aufwaerts = tage.size() < 2 || tage.front() < tage.back();
    // The single or Rückrunde table-tip evaluation goes next to the highest listed matchday,
    // wherever it stands. An empty list gives 0, and the loop then adds nothing.
    const int hoechster = tage.empty() ? 0 : *std::max_element(tage.begin(), tage.end());
    for (int d : tage) {
        // The table-tip pages stand after their matchday going up, before it going down.
        std::vector<std::string> neben;
        // Here only TipTable decides. The Hinrunde evaluation sits next to matchday
        // Rueckrundenversatz, the day before the one where AbgabeSprungliste puts the Rückrunde
        // form.
        if (e.TipTable) {
            if (halbrunden(r) && d == r.Rueckrundenversatz)
                neben.push_back(option("spieltag/tabellentippauswertunghinrunde.html",
                                       "- Tabellentipp: Hinrunde - "));
            if (d == hoechster)
                neben.push_back(
                    halbrunden(r)
                        ? option("spieltag/tabellentippauswertungrueckrunde.html",
                                 "- Tabellentipp: R&uuml;ckrunde - ")
                        : option("spieltag/tabellentippauswertung.html", "- Tabellentipp - "));
        }
        // With tage {3, 2, 1} and no half-rounds, the table-tip option lands before Spieltag3,
        // giving table tip, 3, 2, 1. With {1, 2, 3} it lands after Spieltag3.
        if (!aufwaerts) z.insert(z.end(), neben.begin(), neben.end());
        z.push_back(option("spieltag/Spieltag" + std::to_string(d) + ".html",
                           "----" + std::to_string(d) + ". Spieltag ----- "));
        if (aufwaerts) z.insert(z.end(), neben.begin(), neben.end());
    }
    anhaengen(z, {"        </select>", "        </form>", "        </center>", "        </p>",
                  "    </td>", "  </tr>", "</table>", "", ""});
    return z;
}

}  // namespace kw
