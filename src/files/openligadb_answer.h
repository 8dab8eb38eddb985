// The answer of OpenLigaDB's "getmatchdata/{liga}/{saison}": a JSON array of
// matches, each with matchID, matchDateTime (local time), group
// {groupOrderID = matchday, groupName}, team1/team2 {teamId, teamName,
// shortName}, matchIsFinished and matchResults [{resultTypeID, resultName,
// pointsTeam1, pointsTeam2, resultOrderID}], where resultTypeID 2 is the
// final score ("Endergebnis") and 1 the half-time score.
//
// The reader checks every field it uses; a truncated or damaged answer, or a
// field of the wrong type, gives a German message naming the match and the
// field, and nothing of it is used.
#pragma once

#include <string_view>

#include "model/fixture_import.h"

namespace kw {

// The season as the import takes it. A match's score counts only when the
// match is finished and has a final score: a running match shows its live
// score as "Endergebnis", and a finished one may lack it or have only the
// results after extra time or penalties.
Spielplan LiesOpenLigaDBAntwort(std::string_view json);

}  // namespace kw
