/*
 * Prepares both ranges, and reports a change by comparing TipperVon and TipperBis before and
 * after.
 */
#include "views/view_ranges.h"

#include "model/navigation.h"

namespace kw {

bool AnsichtsbereicheVorbereiten(TTipprunde& r) {
    const int von = r.TipperVon, bis = r.TipperBis;
    ZeitraumVorbereiten(r);
    TipperbereichErweitern(r);
    return r.TipperVon != von || r.TipperBis != bis;
}

}  // namespace kw
