// The frame of every generated page: head with character set, generator,
// title and style (a link to "kugelwerkbl.css" or inline rules), the popup
// script, the body tag with the page colours, the font element, the page's
// own content and the foot. A page is collected in memory and saved whole,
// so a failed export never leaves half a page behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace kw {

// "Kann Datei <pfad> nicht erzeugen!"
std::string meldung_kann_nicht_erzeugen(const std::string& pfad_text);

class HtmlSeite {
  public:
    explicit HtmlSeite(std::filesystem::path pfad) : pfad_(std::move(pfad)) {}

    // Appends one line.
    void zeile(std::string_view text) {
        inhalt_ += text;
        inhalt_ += '\n';
    }
    const std::string& inhalt() const { return inhalt_; }
    const std::filesystem::path& pfad() const { return pfad_; }

    // Writes the page beside its target and renames it over the target when
    // complete; Fehler "Kann Datei <pfad> nicht erzeugen!" otherwise.
    void speichern() const;

  private:
    std::filesystem::path pfad_;
    std::string inhalt_;
};

// Writes a whole file the way pages are written.
void SchreibeHtmlDatei(const std::filesystem::path& pfad, std::string_view inhalt);

enum class Koerperstil {
    Keiner = 0,
    Schlicht = 1,     // page colours
    Alternativ = 2,   // the table head colour as background
    MitRaendern = 3,  // plain, with margins (the logo frame)
};

// What the pages of one export or homepage run share.
struct HtmlLauf {
    explicit HtmlLauf(const TEinstellungen& einstellungen) : e(einstellungen) {}

    const TEinstellungen& e;
    // Set when "kugelwerkbl.css" was written in this run; each folder's is
    // written at most once per run.
    bool StylesheetGeschrieben = false;
    std::set<std::filesystem::path> StylesheetOrdner;
    // The homepage's block layout: pages sit in the block page frame and the
    // stylesheet has its block variant.
    bool Block = false;
    // In block layout: "" for pages in the homepage root, "../" for pages in
    // a subfolder.
    std::string Praefix;
    // The matchday of the menu entry "Aktueller Spieltag".
    int Spieltag = 1;
    // The time of the run (seconds since 1970 UTC) for what depends on it,
    // such as the matches a form shows closed; 0: the clock's.
    std::int64_t Jetzt = 0;
    // Message boxes of the run ("Kann Datei ... nicht erzeugen!").
    std::function<void(const std::string&)> Meldung;

    void melde(const std::string& text) const {
        if (Meldung) Meldung(text);
    }
};

// PageHead: the full head of a page at seite.pfad(); its folder receives the
// stylesheet file. Nothing at all with NoHeadFooter.
void PageHead(HtmlLauf& lauf, HtmlSeite& seite, Koerperstil stil, bool popup);
// PageHeadDialog: the head of the export's pages, the confirmation page and
// single statistics pages (plain body, no popup script).
void PageHeadDialog(HtmlLauf& lauf, HtmlSeite& seite);
// FramesetHead: document type of a frameset, meta lines and title.
void FramesetHead(const HtmlLauf& lauf, HtmlSeite& seite);
// PageFoot: closes the block frame, the font element, body and html.
void PageFoot(const HtmlLauf& lauf, HtmlSeite& seite);

// "Zurück" and "Weiter" links between the pages `name` (d-1) ".html" and
// `name` (d+1) ".html" of a series of matchday pages.
void Blaetterlinks(HtmlSeite& seite, const std::string& name, int d, int anzahl_spieltage);

// With "Seiten für Smartphones": every table of `html` (tables written one
// after the other, not inside each other's cells) in a box of its own that
// scrolls sideways on a narrow screen, so the page itself never gets wider
// than the screen. Without: `html` as it is.
std::string RollbareTabellen(const TEinstellungen& e, const std::string& html);

// The `font` element every page body opens with.
std::string font_element(const TEinstellungen& e);

}  // namespace kw
