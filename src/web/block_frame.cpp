/*
 * Writes the block layout's page frame and the lines of the navigation menu. BlockRahmen opens the
 * outer block and writes the title block with the linked logo and the homepage title. It then
 * writes either the organiser's own menu lines, with the folder prefix inserted into the first
 * link of each, or the standard menu. Finally it opens the content block. The standard menu and
 * the own-menu template come from one builder; they differ in the prefix, the landmark attributes,
 * which containers are kept, and the closing blank line.
 */
#include "web/block_frame.h"

#include "model/text.h"
#include "web/html_text.h"
#include "web/product_service.h"

namespace kw {

namespace {

// Puts the target behind the prefix, so "../" and "liga.html" give href "../liga.html". The text
// passes through W and html_text.
std::string link(const std::string& praefix, const std::string& ziel, const char* text) {
    return "<a class=\"menu\" href=\"" + praefix + ziel + "\">" + html_text(W(text)) + "</a>";
}

// An own menu line with the prefix put before its first link target.
std::string mit_praefix(std::string zeile, const std::string& praefix) {
    // Only the first href of a line gets the prefix; p + 6 is just behind the six characters of
    // href=". A line without a link, or an empty prefix, is returned unchanged.
    const std::size_t p = zeile.find("href=\"");
    if (p != std::string::npos && !praefix.empty()) zeile.insert(p + 6, praefix);
    return zeile;
}

}  // namespace

namespace {

// The standard menu, or with `vorlage` the lines the own menu starts from:
// there every entry whose option is off is left out, the container
// "Tippabgabe" stays even without tip forms, and a blank line ends it.
std::vector<std::string> menue(const TEinstellungen& e, int spieltag, const std::string& p,
                               bool vorlage) {
    std::vector<std::string> m;
    // Landmarks let assistive technology skip the menu.
    m.push_back(e.MobilePages && !vorlage
                    ? "<div id=\"left\" style=\"clear:none;\" role=\"navigation\" "
                      "aria-label=\"Men&uuml;\">"
                    : "<div id=\"left\" style=\"clear:none;\">");
    m.push_back("<div class=\"menucontainer\">");
    m.push_back("<p class=\"menutitle\">Allgemeines</p>");
    m.push_back(link(p, "index.html", "Startseite"));
    if (e.Registration) m.push_back(link(p, "anmeldung.html", "Anmeldung"));
    if (e.Tipper) m.push_back(link(p, "tipper.html", "Tipper"));
    m.push_back("</div>");
    // The template keeps this container even when tip submission is off, so the organiser has a
    // place to fill.
    if (e.TipSubmit || vorlage) {
        m.push_back("<div class=\"menucontainer\">");
        m.push_back("<p class=\"menutitle\">Tippabgabe</p>");
        if (e.TipTableForm)
            m.push_back(link(p, "formular/tabellentippformular.html", "Meisterschaftstipp"));
        if (e.TipSubmit) m.push_back(link(p, "abgabe.html", "Spieltagtipp"));
        m.push_back("</div>");
    }
    m.push_back("<div class=\"menucontainer\">");
    m.push_back("<p class=\"menutitle\">Auswertungen</p>");
    if (e.TipTable)
        m.push_back(link(p, "spieltag/tabellentippauswertung.html", "Meisterschaftstipp"));
    if (e.CurrentDay)
        m.push_back(link(p, "spieltag/Spieltag" + std::to_string(spieltag) + ".html",
                         "Aktueller Spieltag"));
    if (e.Summary) m.push_back(link(p, "auswertungen.html", "Einzelne Spieltage"));
    if (e.TipperTable) m.push_back(link(p, "tippertabelle.html", "Tippertabelle"));
    if (e.Season) m.push_back(link(p, "ueberblick.html", "Saisonüberblick"));
    if (e.LeagueTable) m.push_back(link(p, "liga.html", "Liga"));
    m.push_back("</div>");
    if (e.Impressum) {
        m.push_back("<div class=\"menucontainer\">");
        m.push_back("<p class=\"menutitle\">Sonstiges</p>");
        m.push_back(link(p, "impressum.html", "Impressum"));
        m.push_back("</div>");
    }
    m.push_back("</div>");
    // The blank line marks the end of the template.
    if (vorlage) m.push_back(" ");
    return m;
}

}  // namespace

std::vector<std::string> Standardmenue(const TEinstellungen& e, int spieltag,
                                       const std::string& p) {
    return menue(e, spieltag, p, false);
}

std::vector<std::string> EigenesMenueVorlage(const TEinstellungen& e, int spieltag) {
    return menue(e, spieltag, "", true);
}

void BlockRahmen(const TEinstellungen& e, int spieltag, const std::string& praefix, HtmlSeite& s) {
    // The outer block is 980 px wide and centred, with the raster colour as background; mobile
    // pages add the class seite.
    s.zeile(std::string(e.MobilePages ? "<div class=\"seite\" " : "<div ") +
            "style=\"width:980px;margin:0px auto;text-align:left;background-color:" +
            HTMLColor(e.TableRasterColor) + ";border:1px solid #000000;\">");
    s.zeile("<div id=\"title\">");
    s.zeile(std::string("<a href=\"") + kProduktSeite + "\" target=\"_blank\"><img src=\"" +
            praefix +
            "bilder/logo.png\" style=\"float:right;width:62px;height:50px;margin-left:3px;\" "
            "border=\"0\" alt=\"Erstellt mit der Tippverwaltung Kugelwerk BL\"></a>");
    s.zeile("<center><h0>" + html_text(e.HPTitle) + "</h0></center>");
    s.zeile("</div>");
    if (e.OwnMenu) {
        // The organiser's own HTML, as typed.
        for (const std::string& z : e.Menu) s.zeile(mit_praefix(z, praefix));
    } else {
        for (const std::string& z : Standardmenue(e, spieltag, praefix)) s.zeile(z);
    }
    // On mobile pages the content block is marked as the main landmark.
    s.zeile(e.MobilePages ? "<div id=\"content\" role=\"main\">" : "<div id=\"content\">");
}

}  // namespace kw
