/*
 * Writes generated HTML files and builds the shared head and foot of every page. SchreibeHtmlDatei
 * puts the content in a temporary file in the target's folder and then replaces the target,
 * turning write errors into one Fehler message. PageHead writes the head, the style part and the
 * body's opening lines, and PageFoot closes them. Both read the run's HtmlLauf, whose
 * StylesheetOrdner set lets stil write each folder's stylesheet file at most once per run.
 */
#include "web/html_page.h"

#include <optional>

#include "files/file_io.h"
#include "files/safe_file.h"
#include "files/temp_file.h"
#include "model/error.h"
#include "model/text.h"
#include "model/version.h"
#include "web/block_frame.h"
#include "web/html_text.h"
#include "web/product_service.h"
#include "web/stylesheet.h"

namespace kw {

namespace fs = std::filesystem;

std::string meldung_kann_nicht_erzeugen(const std::string& pfad_text) {
    return "Kann Datei " + pfad_text + " nicht erzeugen!";
}

void SchreibeHtmlDatei(const fs::path& pfad, std::string_view inhalt) {
    try {
        // A bare file name has no parent path, so the temporary file then goes into the current
        // folder, beside its target.
        const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
        TempFile neu(ordner, ".kwhtml", false, false);
        SchreibeDatei(neu.path().string(), inhalt);
        neu.replace(pfad, false);
    } catch (const Fehler&) {
        throw Fehler(meldung_kann_nicht_erzeugen(path_text(pfad)));
    } catch (const fs::filesystem_error&) {
        throw Fehler(meldung_kann_nicht_erzeugen(path_text(pfad)));
    }
}

void HtmlSeite::speichern() const {
    SchreibeHtmlDatei(pfad_, inhalt_);
}

namespace {

void kopfanfang(const HtmlLauf& lauf, HtmlSeite& s, const char* doctype) {
    s.zeile(doctype);
    // The lang attribute and the viewport line appear only in the mobile variant; the declared
    // charset is always ISO-8859-1.
    s.zeile(lauf.e.MobilePages ? "<html lang=\"de\">" : "<html>");
    s.zeile("<head>");
    s.zeile("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
    // Phones lay a page without it out 980 pixels wide and scale it down.
    if (lauf.e.MobilePages)
        s.zeile("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    s.zeile(std::string("<LINK REV=made href=\"") + kProduktSeite + "\">");
    s.zeile(std::string("<meta name=\"generator\" content=\"") + kProduktSeite + " Version " +
            version_text(kProgrammVersion) + "\">");
    s.zeile("<title>" + html_text(lauf.e.HPTitle) + "</title>");
}

void popup_script(HtmlSeite& s) {
    // popup closes any earlier popup, opens the link's href in an 820 x 300 window and returns
    // false so the page itself does not follow the link. If no window opens, it returns true and
    // the link is followed normally. The page closes its popup when it regains focus or unloads.
    for (const char* z : {
             "<script type=\"text/javascript\">",
             "<!--",
             "var pop = null;",
             "function popdown() {",
             "  if (pop && !pop.closed) pop.close();",
             "}",
             "function popup(obj,w,h) {",
             "  var url = (obj.getAttribute) ? obj.getAttribute('href') : obj.href; if (!url) "
             "return true;",
             "  popdown();",
             "  pop = window.open(url,'','width=820,height=300,resizable,scrollbars'); return "
             "(pop) ? false : true;",
             "}",
             "window.onunload = popdown;",
             "window.onfocus = popdown;",
             "// -->",
             "</script>",
         })
        s.zeile(z);
}

// The style part of the head; false when the stylesheet file could not be
// written (the head ends there).
bool stil(HtmlLauf& lauf, HtmlSeite& s) {
    const TEinstellungen& e = lauf.e;
    // In block layout, pages in a subfolder link the stylesheet one folder up and leave writing it
    // to the root page.
    const bool unterordner = lauf.Block && !lauf.Praefix.empty();
    if (!e.StyleSheet) {
        s.zeile("<style type=\"text/css\">");
        s.zeile("<!--");
        std::string regeln =
            StyleSheetText(e, lauf.Block ? Stilvariante::Block : Stilvariante::SchlichtInline);
        // zeile adds its own newline, so a trailing newline would leave an empty line before the
        // comment close.
        if (!regeln.empty() && regeln.back() == '\n') regeln.pop_back();
        s.zeile(regeln);
        s.zeile("//-->");
        s.zeile("</style>");
        return true;
    }
    s.zeile(std::string("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
            (unterordner ? "../" : "") + kStylesheetDatei + "\">");
    if (unterordner) return true;  // the root page of the run writes it
    const fs::path ordner =
        (s.pfad().has_parent_path() ? s.pfad().parent_path() : fs::path(".")).lexically_normal();
    const fs::path datei = ordner / kStylesheetDatei;
    // If exists fails, it sets ec and returns false, so the file is then written.
    std::error_code ec;
    // Organisers edit their stylesheet: it is overwritten only when asked,
    // and never twice in one folder in one run.
    if (fs::exists(datei, ec) && (!e.NewStyleSheet || lauf.StylesheetOrdner.contains(ordner)))
        return true;
    try {
        SchreibeHtmlDatei(
            datei, StyleSheetText(e, lauf.Block ? Stilvariante::Block : Stilvariante::Schlicht));
    } catch (const Fehler&) {
        lauf.melde(meldung_kann_nicht_erzeugen(path_text(ordner / "") + kStylesheetDatei));
        // PageHead stops at a false result and writes nothing more for this page.
        return false;
    }
    // Recorded only after a successful write, so the next page in a folder whose write failed
    // tries again.
    lauf.StylesheetGeschrieben = true;
    lauf.StylesheetOrdner.insert(ordner);
    return true;
}

std::string body_tag(const TEinstellungen& e, Koerperstil stil) {
    const std::string schrift = HTMLColor(e.HTMLFontColor);
    std::string t = "<body";
    // The class type1 is added only when a stylesheet file is used; Alternativ also swaps the
    // background for the table head colour.
    if (stil == Koerperstil::Alternativ && e.StyleSheet) t += " class=\"type1\"";
    const Rgb hintergrund =
        stil == Koerperstil::Alternativ ? e.TableHeadColor : e.HTMLBackgroundColor;
    // The text and all three link states share the font colour.
    t += " text=\"" + schrift + "\" bgcolor=\"" + HTMLColor(hintergrund) + "\" link=\"" + schrift +
         "\" vlink=\"" + schrift + "\" alink=\"" + schrift + "\"";
    if (stil == Koerperstil::MitRaendern)
        t += " marginwidth=\"0\" marginheight=\"5\" leftmargin=\"0\" topmargin=\"5\"";
    return t + ">";
}

}  // namespace

std::string font_element(const TEinstellungen& e) {
    return "<font face=\"" + html_text(e.HTMLFontName) + ", sans-serif\">";
}

// Tracks nesting depth so that only outermost tables get a box. a<table>b</table>c becomes a<div
// class="rollen" tabindex="0"><table>b</table></div>c, and a table inside it adds no second box. A
// </table> with no open table is copied without closing a div. When only one kind of tag remains,
// npos compares larger, so the branch for the other kind is taken.
std::string RollbareTabellen(const TEinstellungen& e, const std::string& html) {
    if (!e.MobilePages) return html;
    static const std::string kAuf = "<div class=\"rollen\" tabindex=\"0\">";
    std::string out;
    std::size_t pos = 0;
    int tiefe = 0;
    for (;;) {
        const std::size_t auf = html.find("<table", pos);
        const std::size_t zu = html.find("</table>", pos);
        if (auf == std::string::npos && zu == std::string::npos) break;
        if (auf < zu) {
            out.append(html, pos, auf - pos);
            if (tiefe++ == 0) out += kAuf;
            out += "<table";
            pos = auf + 6;
        } else {
            out.append(html, pos, zu + 8 - pos);
            if (tiefe > 0 && --tiefe == 0) out += "</div>";
            pos = zu + 8;
        }
    }
    out.append(html, pos, std::string::npos);
    return out;
}

// For d = 1 of 34 only Weiter to name2.html is written; for d = 34 only Zurück to name33.html.
void Blaetterlinks(HtmlSeite& s, const std::string& name, int d, int anzahl) {
    s.zeile("<center><p>");
    if (d > 1)
        s.zeile("<a href=\"" + name + std::to_string(d - 1) +
                ".html\">Zur&uuml;ck</a>&nbsp;&nbsp;");
    if (d < anzahl) s.zeile("<a href=\"" + name + std::to_string(d + 1) + ".html\">Weiter</a>");
    s.zeile("</center>");
}

void PageHead(HtmlLauf& lauf, HtmlSeite& s, Koerperstil stil_, bool popup) {
    const TEinstellungen& e = lauf.e;
    // With NoHeadFooter, PageFoot writes nothing either, so the page holds only its own content.
    if (e.NoHeadFooter) return;
    kopfanfang(lauf, s, "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    if (!stil(lauf, s)) return;
    if (popup) popup_script(s);
    s.zeile("</head>");
    // Keiner leaves out the body tag, but the font element is still written.
    if (stil_ != Koerperstil::Keiner) s.zeile(body_tag(e, stil_));
    s.zeile(font_element(e));
    // lauf.Block decides here and in PageFoot; keep it the same between a page's head and foot so
    // that the closing divs match.
    if (lauf.Block) BlockRahmen(e, lauf.Spieltag, lauf.Praefix, s);
}

void PageHeadDialog(HtmlLauf& lauf, HtmlSeite& s) {
    PageHead(lauf, s, Koerperstil::Schlicht, false);
}

void FramesetHead(const HtmlLauf& lauf, HtmlSeite& s) {
    if (lauf.e.NoHeadFooter) return;
    // The frameset head gets no style part and no body; the frameset lines follow it.
    kopfanfang(lauf, s, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">");
    // Frames squeeze a phone's screen into four slivers: there the
    // navigation page is the start page, and its links open their pages whole.
    if (lauf.e.MobilePages)
        s.zeile(std::string("<script type=\"text/javascript\">if (window.matchMedia && "
                            "window.matchMedia('") +
                kSchmalesGeraet + "').matches) location.replace('navigation.html');</script>");
}

void PageFoot(const HtmlLauf& lauf, HtmlSeite& s) {
    if (lauf.e.NoHeadFooter) return;
    // These closing divs and the float clear are written only in block layout, where PageHead
    // called BlockRahmen.
    if (lauf.Block) {
        s.zeile("</div>");
        s.zeile("<br style=\"clear: both;\">");
        s.zeile("</div>");
    }
    s.zeile("</font>");
    s.zeile("</body>");
    s.zeile("</html>");
}

}  // namespace kw
