// The evaluation ranges as the views show a round. A game file keeps the
// ranges it was saved with; before the window shows it (range boxes, matchday
// overview), the standings range grows to hold the current matchday. Every
// face that turns a round into grids — the window, the HTML export and the
// homepage, of the window or of the command line — starts from these ranges,
// so that the same file gives the same pages.
#pragma once

#include "model/round.h"

namespace kw {

// TipperBis is raised to AktuellerSpieltag (as the range boxes are filled);
// then, when there are tippers, TipperVon comes down to AktuellerSpieltag
// (as the matchday overview is drawn). The league range is shown as stored.
// Returns whether a range changed; the caller evaluates afterwards.
bool AnsichtsbereicheVorbereiten(TTipprunde& runde);

}  // namespace kw
