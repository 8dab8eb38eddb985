// The page a form script sends the participant to after his tips went off.
#pragma once

#include <filesystem>
#include <string>

#include "web/html_page.h"

namespace kw {

// Bestaetigungsseite at `pfad`; Fehler when it cannot be created.
void Bestaetigungsseite(HtmlLauf& lauf, const std::filesystem::path& pfad);

// Its default file name: the last path segment of CGIThanksURL, "okay.html"
// when there is none.
std::string BestaetigungsDateiname(const TEinstellungen& e);

}  // namespace kw
