// What the evaluation reads from the schedule. Results do not change while an
// evaluation runs, so the queries are answered once per run instead of once
// per tipper or per matchday.
#pragma once

#include <array>

#include "model/round.h"

namespace kw {

struct Spielplanstand {
    explicit Spielplanstand(const TTipprunde& runde);

    int anzahl_spieltage = 0;            // AnzahlSpieltage
    int letzter_ergebnis = 0;            // LetzterErgebnisSpieltag
    int letzter_kompletter = 0;          // LetzterKompletterSpieltag
    std::array<bool, kTage> komplett{};  // SpieltagKomplett(d)
    std::array<bool, kTage> begonnen{};  // SpieltagBegonnen(d)

    int anzahl_spiele(const TTipprunde& runde, int d) const {
        return static_cast<int>(runde.Paarungen[d].size());
    }
};

}  // namespace kw
