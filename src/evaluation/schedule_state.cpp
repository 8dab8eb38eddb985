/*
 * Answers the schedule queries once for a round. The matchday counts and last matchdays are set in
 * the initializer, then the begun and complete flags for every matchday 1..kMaxSpieltage; entry 0
 * stays false.
 */
#include "evaluation/schedule_state.h"

#include "model/schedule.h"

namespace kw {

Spielplanstand::Spielplanstand(const TTipprunde& r)
    : anzahl_spieltage(AnzahlSpieltage(r)),
      letzter_ergebnis(LetzterErgebnisSpieltag(r)),
      letzter_kompletter(LetzterKompletterSpieltag(r)) {
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        begonnen[d] = SpieltagBegonnen(r, d);
        komplett[d] = SpieltagKomplett(r, d);
    }
}

}  // namespace kw
