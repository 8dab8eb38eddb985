/*
 * Moves the current matchday and the league and tipper ranges of the round as the pages' boxes and
 * buttons ask. Every matchday stored here passes through tag, which clamps it into
 * 1..kMaxSpieltage. Setting a range end can pull AktuellerSpieltag down, and the overview moves
 * keep the matchday within TipperVon..TipperBis.
 */
#include "model/navigation.h"

#include <algorithm>

#include "model/schedule.h"

namespace kw {

namespace {

int tag(int d) {
    return std::clamp(d, 1, kMaxSpieltage);
}

}  // namespace

int ZeitraumVorbereiten(TTipprunde& r) {
    // Raises the end so the current matchday lies inside the listed range before the boxes are
    // refilled.
    if (r.TipperBis < r.AktuellerSpieltag) r.TipperBis = r.AktuellerSpieltag;
    return AnzahlSpieltage(r);
}

void WaehleVon(TTipprunde& r, Bereich b, int d) {
    (b == Bereich::Liga ? r.LigaVon : r.TipperVon) = tag(d);
}

void WaehleBis(TTipprunde& r, Bereich b, int d) {
    d = tag(d);
    (b == Bereich::Liga ? r.LigaBis : r.TipperBis) = d;
    // Holds for both ranges: choosing Liga bis 5 with matchday 8 moves the matchday to 5.
    if (r.AktuellerSpieltag > d) r.AktuellerSpieltag = d;
}

void SpieltagInTipperbereich(TTipprunde& r) {
    int d = r.AktuellerSpieltag;
    if (d > r.TipperBis) d = r.TipperBis;
    // TipperVon is checked last, so it wins in a reversed range: Von 5, Bis 3, matchday 4 becomes
    // 3, then 5.
    if (d < r.TipperVon) d = r.TipperVon;
    r.AktuellerSpieltag = tag(d);
}

bool TipperbereichErweitern(TTipprunde& r) {
    // Without tippers the range is never widened.
    if (r.Tipper.empty()) return false;
    const int d = r.AktuellerSpieltag;
    if (d > r.TipperBis) {
        r.TipperBis = d;
        return true;
    }
    if (d < r.TipperVon) {
        r.TipperVon = d;
        return true;
    }
    return false;
}

void UebersichtSpieltagWaehlen(TTipprunde& r, int d) {
    r.AktuellerSpieltag = tag(d);
    SpieltagInTipperbereich(r);
}

void ErgebnisseSpieltagVor(TTipprunde& r) {
    r.AktuellerSpieltag = r.AktuellerSpieltag >= kMaxSpieltage ? 1 : tag(r.AktuellerSpieltag + 1);
}

void ErgebnisseSpieltagZurueck(TTipprunde& r) {
    r.AktuellerSpieltag = tag(r.AktuellerSpieltag - 1);
}

bool ErgebnisseVorMoeglich(const TTipprunde& r) {
    // Compares with AnzahlSpieltage, while the move itself only wraps at kMaxSpieltage.
    return r.AktuellerSpieltag < AnzahlSpieltage(r);
}

void UebersichtSpieltagVor(TTipprunde& r) {
    const int d = r.AktuellerSpieltag >= kMaxSpieltage ? 1 : r.AktuellerSpieltag + 1;
    // Wraps first, then caps at TipperBis: matchday 200 gives 1; matchday 7 with TipperBis 7 stays
    // 7.
    r.AktuellerSpieltag = tag(std::min(d, r.TipperBis));
}

void UebersichtSpieltagZurueck(TTipprunde& r) {
    // A matchday already below TipperVon jumps up to TipperVon instead of going down.
    r.AktuellerSpieltag = tag(std::max(r.AktuellerSpieltag - 1, r.TipperVon));
}

int NaechsterTipper(const TTipprunde& r, int t) {
    // From the last tipper, or with no tippers, the result is -1; from -1 it is tipper 0.
    return t + 1 >= r.anzahl_tipper() ? -1 : t + 1;
}

int VorigerTipper(const TTipprunde& r, int t) {
    // From -1 the result is the last tipper, from 0 it is -1.
    return t <= -1 ? r.anzahl_tipper() - 1 : t - 1;
}

}  // namespace kw
