// TabellenSeite: a page holding one table under a heading, framed like the
// export's pages.
#pragma once

#include <filesystem>
#include <string>

#include "web/html_page.h"

namespace kw {

// Writes the page at `pfad`: full head (plain body, no popup script),
// "<h1>" heading "</h1>" when there is a heading (Windows-1252 text, escaped
// here), the table's HTML and the foot. `mit_block` false leaves the
// homepage's block frame out (the statistics popups). Fehler when the page
// cannot be created.
void TabellenSeite(HtmlLauf& lauf, const std::filesystem::path& pfad,
                   const std::string& tabelle_html, const std::string& ueberschrift,
                   bool mit_block = true);

}  // namespace kw
