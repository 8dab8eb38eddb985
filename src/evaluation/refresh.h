// The one full refresh every caller runs (window, HTML export, command line):
// the league table over LigaVon..LigaBis first, since table tips read its
// positions; then the tip scoring with the rankings and the account over
// TipperVon..TipperBis.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"

namespace kw {

// Recomputes all derived data of the round. Returns the bonus warnings of the
// account ("Achtung Fehler in Bonus Berechnung:" ..., Windows-1252) for the
// caller to show; empty when there are none.
std::vector<std::string> Auswerten(TTipprunde& runde);

}  // namespace kw
