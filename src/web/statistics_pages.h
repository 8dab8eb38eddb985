// The statistics page of a team or a tipper: the statistics tables the
// window shows for it, each under its heading, and its form curve as a PNG
// picture beside the page. The homepage writes one for every team and
// tipper into "stats"; the HTML export writes one chosen page or all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/round.h"
#include "web/chart_picture.h"
#include "web/html_page.h"
#include "web/overview_source.h"
#include "web/safe_file_name.h"

namespace kw {

// Where a page goes: on the homepage the best and worst marks become plain
// rows; exported pages keep them.
enum class Statistikziel { Homepage, Export };

// The page of `team` at `pfad` (stem K ".html"), its chart as K ".png" in the
// same folder. A chart that cannot be saved is reported through the run and
// the page is written all the same (false then); Fehler "Kann Datei ...
// nicht erzeugen!" when the page cannot be created.
bool TeamStatistikSeite(HtmlLauf& lauf, TTipprunde& runde, Uebersichtsquelle& quelle,
                        const TTeam& team, const std::filesystem::path& pfad, Statistikziel ziel,
                        const Diagrammzeichner& zeichner);

// The same for a tipper; null is the "Tipp-Gemeinschaft" of all tippers.
bool TipperStatistikSeite(HtmlLauf& lauf, TTipprunde& runde, Uebersichtsquelle& quelle,
                          const TTipper* tipper, const std::filesystem::path& pfad,
                          Statistikziel ziel, const Diagrammzeichner& zeichner);

// The homepage's pages of every team or every tipper (not the entries for
// all of them) in list order into `ordner`, named by `namen`. A page that
// cannot be created is reported (for team pages followed by the system's
// error number) and ends the series. Returns the files written, pictures
// included.
std::vector<std::filesystem::path> TeamStatistikSeiten(HtmlLauf& lauf, TTipprunde& runde,
                                                       Uebersichtsquelle& quelle,
                                                       const std::filesystem::path& ordner,
                                                       const Statistikdateien& namen,
                                                       const Diagrammzeichner& zeichner);
std::vector<std::filesystem::path> TipperStatistikSeiten(HtmlLauf& lauf, TTipprunde& runde,
                                                         Uebersichtsquelle& quelle,
                                                         const std::filesystem::path& ordner,
                                                         const Statistikdateien& namen,
                                                         const Diagrammzeichner& zeichner);

}  // namespace kw
