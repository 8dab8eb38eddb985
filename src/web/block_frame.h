// The block page frame of the homepage's block layout: the outer block, the
// title block with the logo and the homepage title, the navigation menu (the
// standard menu or the organiser's own lines) and the opening of the content
// block, which the page foot closes.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "web/html_page.h"

namespace kw {

// BlockRahmen with the relative prefix ("" or "../") of the page's folder;
// `spieltag` is the matchday of the menu entry "Aktueller Spieltag".
void BlockRahmen(const TEinstellungen& e, int spieltag, const std::string& praefix,
                 HtmlSeite& seite);

// The lines of the standard menu.
std::vector<std::string> Standardmenue(const TEinstellungen& e, int spieltag,
                                       const std::string& praefix);

// The lines an own menu starts from ("Auf Standard zurücksetzen"): the
// standard menu for the options without the entries that are off, the
// container "Tippabgabe" kept even without tip forms, links without prefix
// (the page frame adds it), and a blank last line.
std::vector<std::string> EigenesMenueVorlage(const TEinstellungen& e, int spieltag);

}  // namespace kw
