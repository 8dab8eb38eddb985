// The two charts "Formkurve": on "Ligatabelle" a team's league position
// after every matchday and its wins, draws and defeats; on "Tipprunde" a
// tipper's overall rank and, as bars, the money of every matchday. Drawn for
// the statistics groups and, as PNG pictures, for the statistics pages.
#pragma once

#include "model/round.h"
#include "views/drawing.h"

namespace kw {

inline constexpr int kTeamkurveBreite = 336, kTeamkurveHoehe = 175;
inline constexpr int kTipperkurveBreite = 370, kTipperkurveHoehe = 200;

// The team chart over LigaVon..LigaBis; with `team` null (all teams) only the
// frame with its labels.
Drawing TeamFormkurve(const TTipprunde& runde, const TTeam* team);

// The tipper chart over TipperVon..TipperBis; with `tipper` null
// ("Tipp-Gemeinschaft") only the frame with its labels. Non-const only
// because the money of a matchday is booked through the account.
Drawing TipperFormkurve(TTipprunde& runde, const TTipper* tipper);

}  // namespace kw
