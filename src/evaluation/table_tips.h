// Table tips: points for the teams a tipper put on positions of the final
// league table, scored every MeisterIntervall matchdays against the league
// positions after that matchday.
#pragma once

#include <cstdint>
#include <vector>

#include "model/round.h"

namespace kw {

// The table used at matchday d: 1 with two halves and d after the first half.
int Tabellentabelle(const TTipprunde& runde, int d);

// True when table h scores at least one of the positions 1..number of teams.
bool TabelleAktiv(const TTipprunde& runde, int h);

// Points of the tipper's tip for position p of table h at matchday d. Points
// arise only on a matchday of the league range (the only matchdays with
// league positions), when it and every matchday before it are complete.
int32_t PositionsPunkte(const TTipprunde& runde, const TTipper& tipper, int h, int p, int d);

// All positions of table h at matchday d.
int32_t TabellentippPunkte(const TTipprunde& runde, const TTipper& tipper, int h, int d);

// Points of one position summed over the matchdays of its half (shown in the
// dialog and on the pages).
int32_t HalbrundenPunkte(const TTipprunde& runde, const TTipper& tipper, int h, int p);

// The placement class of an entry of TippMeisterPunkte (its second byte) as
// the letter shown for it: class c is the character c + 63 ("A" for 2).
inline int punkte_von(int32_t eintrag) {
    return eintrag & 0xFF;
}
inline int klasse_von(int32_t eintrag) {
    return (eintrag >> 8) & 0xFF;
}
inline char klassen_buchstabe(int klasse) {
    return static_cast<char>(klasse + 63);
}

// Table-tip scoring of table h at one matchday for every tipper: what does not
// depend on the tipper is decided once. letzter_kompletter is
// LetzterKompletterSpieltag.
class Tabellentipptag {
  public:
    Tabellentipptag(const TTipprunde& runde, int d, int h, int letzter_kompletter);

    // TabelleAktiv of table h.
    bool aktiv() const { return aktiv_; }
    // TabellentippPunkte of the tipper at this matchday.
    int32_t punkte(const TTipper& tipper) const;
    int32_t positionspunkte(const TTipper& tipper, int p) const;

  private:
    const TTipprunde& runde_;
    int d_;
    int h_;
    bool aktiv_;
    bool wertungstag_;
    std::vector<int> positionen_;  // positions of table h with points above 0
};

}  // namespace kw
