// The homepage's frame structure: "index.html" is a frameset with the logo
// in the corner, the title along the top, a navigation list on the left and
// the chosen page in the main frame; matchdays are chosen from two drop-down
// lists that load their page into the main frame. These are the lines of
// those pages; the run that writes them is in homepage.h.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"
#include "settings/settings.h"

namespace kw {

// "navigation.html": one table row per entry whose option is on.
std::vector<std::string> Navigationszeilen(const TEinstellungen& e, int spieltag);

// The main frame's first page: the target of the first entry that is on;
// empty when none is.
std::string ErsteHauptseite(const TEinstellungen& e, int spieltag);

// The frameset of "index.html" (between its head and "</html>").
std::vector<std::string> Framesetzeilen(const TEinstellungen& e, int spieltag);

// "oben.html": the homepage title.
std::vector<std::string> Titelzeilen(const TEinstellungen& e);

// "logo.html": the 141 x 113 logo, a link to our web site.
std::vector<std::string> Logozeilen();

// "abgabe.html": the drop-down list of the tip forms of S..E, with the
// table-tip forms when they are written.
std::vector<std::string> AbgabeSprungliste(const TTipprunde& runde, const TEinstellungen& e,
                                           int von, int bis);

// "auswertungen.html": the drop-down list of the evaluation pages of the
// matchdays in their order, with the table-tip evaluation when it is written.
std::vector<std::string> AuswertungsSprungliste(const TTipprunde& runde, const TEinstellungen& e,
                                                const std::vector<int>& tage);

}  // namespace kw
