// The page a form script sends the participant to after his tips went off.
#pragma once

#include <filesystem>
#include <string>

#include "web/html_page.h"

namespace kw {

// Bestaetigungsseite at `pfad`; Fehler when it cannot be created.
void Bestaetigungsseite(HtmlLauf& lauf, const std::filesystem::path& pfad);

// The name CGIThanksURL asks for: its last path segment, without a query or
// a fragment; empty when there is none.
std::string BestaetigungsNameAusURL(const TEinstellungen& e);

// Its default file name: that name when it is a harmless file name (see
// HarmloserDateiname), else "okay.html".
std::string BestaetigungsDateiname(const TEinstellungen& e);

inline constexpr const char* kBestaetigungsErsatz = "okay.html";

}  // namespace kw
