// Opening and saving the game file a command works on, as the window does it
// (container, safety copy, a new file only when it is whole).
#pragma once

#include <string>

#include "model/round.h"

namespace kw::cli {

// Opens `pfad` into `runde`; false (the reason on stderr) when it cannot.
// With `neu_erlaubt`, a missing file gives an empty round to fill. With
// `zum_speichern`, a safety copy or a file of the older layout is refused,
// as the window would not save over it either.
bool OeffneSpieldatei(const std::string& pfad, TTipprunde& runde, bool neu_erlaubt = false,
                      bool zum_speichern = false);

// Saves the round under `pfad`; false (the reason on stderr) when it failed.
bool SpeichereSpieldatei(const std::string& pfad, TTipprunde& runde);

}  // namespace kw::cli
