// The navigation state all pages share: the current matchday and the two
// evaluation ranges, as the range boxes and matchday buttons change them.
#pragma once

#include "model/round.h"

namespace kw {

enum class Bereich { Liga, Tipper };  // LigaVon..LigaBis or TipperVon..TipperBis

// Before the matchday and range boxes are refilled: TipperBis is raised to
// AktuellerSpieltag when it lies below. Returns the number of items "1".."n"
// the boxes list (AnzahlSpieltage).
int ZeitraumVorbereiten(TTipprunde& runde);

// "von": the range start becomes d. "bis": the range end becomes d, and a
// current matchday above it comes down to it. A start above the end is
// accepted (the evaluations are then empty).
void WaehleVon(TTipprunde& runde, Bereich bereich, int d);
void WaehleBis(TTipprunde& runde, Bereich bereich, int d);

// The current matchday clamped into TipperVon..TipperBis (before the
// evaluation pages are redrawn).
void SpieltagInTipperbereich(TTipprunde& runde);

// Before the matchday overview is drawn: when there are tippers and
// AktuellerSpieltag lies outside TipperVon..TipperBis, the range grows to
// include it (TipperBis or TipperVon becomes AktuellerSpieltag). Returns
// whether it grew; the caller then redraws the range boxes, the results grid
// and the evaluation.
bool TipperbereichErweitern(TTipprunde& runde);

// A matchday chosen in the box of the matchday overview, clamped into the
// standings range.
void UebersichtSpieltagWaehlen(TTipprunde& runde, int d);

// The matchday buttons of the results page: forward wraps from 200 to 1, back
// stops at 1; forward stays enabled only below AnzahlSpieltage.
void ErgebnisseSpieltagVor(TTipprunde& runde);
void ErgebnisseSpieltagZurueck(TTipprunde& runde);
bool ErgebnisseVorMoeglich(const TTipprunde& runde);

// The matchday buttons of the matchday overview stay within TipperVon..TipperBis
// (forward wraps from 200 to 1 first).
void UebersichtSpieltagVor(TTipprunde& runde);
void UebersichtSpieltagZurueck(TTipprunde& runde);

// The tipper buttons of the results page: -1 (the real results), then every
// tipper, and round again.
int NaechsterTipper(const TTipprunde& runde, int aktueller_tipper);
int VorigerTipper(const TTipprunde& runde, int aktueller_tipper);

}  // namespace kw
