// A range of matchdays the evaluation runs over (league range or standings
// range). Values from a file may lie anywhere; the range is cut to the
// matchdays 1..200 that exist, and a start above the end gives an empty range.
#pragma once

#include <algorithm>

#include "model/limits.h"

namespace kw {

struct Bereich {
    int von = 1;
    int bis = 0;

    static Bereich aus(int von, int bis) {
        return {std::max(von, 1), std::min(bis, kMaxSpieltage)};
    }

    bool leer() const { return von > bis; }
    bool enthaelt(int d) const { return d >= von && d <= bis; }
};

}  // namespace kw
