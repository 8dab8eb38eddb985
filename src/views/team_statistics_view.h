// The statistics group of the page "Ligatabelle" for one team or all teams:
// home and away record, the team's matchdays, and the result frequencies.
// Team statistics run over LigaVon..LigaBis.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// Fills `TeamStat1`: "", "Sieg", "Remis", "Niederlage"; rows "Heim" and
// "Auswärts" with the team's record (all teams summed when `team` is null),
// as counts or as shares of the row in percent.
Grid TeamStat1Grid(const TTipprunde& runde, const TTeam* team, bool prozent,
                   const Tabellenfarben& farben);

// Fills `SpielTageSammlungGrid`: "Tag", "Heim", "Gast", "HT", "GT", one row
// per defined matchday with the team's match, "spielfrei" on a matchday
// without one. Empty (one empty row) for all teams.
Grid SpielTageSammlungGrid(const TTipprunde& runde, const TTeam* team,
                           const Tabellenfarben& farben);

// Fills `TeamStat2`: the results the team played ("H"/"A" for its side), or
// of all teams with halved counts, most frequent first.
Grid TeamStat2Grid(const TTipprunde& runde, const TTeam* team, bool prozent,
                   const Tabellenfarben& farben);

}  // namespace kw
