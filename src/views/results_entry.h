// What the page "Ergebnisse+Tipps" does with what is typed: the commit of the
// grid and the fields of "Besonderheiten" into the round, the cursor rules
// the grid widget asks, and the buttons that act on every tipper or every
// matchday.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/round.h"
#include "views/grid.h"

namespace kw {

// The texts of the group "Besonderheiten" as they stand.
struct Besonderheitenfelder {
    std::string Joker;         // the joker field
    std::string Spieltagtore;  // the matchday-goals field
    bool Bezahlt = false;      // check box "Bezahlt"
};

struct Uebernahme {
    bool Geaendert = false;  // the round changed (Gespeichert was cleared)
    bool Gekuerzt = false;   // invalid result cells were cut back in `grid`
};

// UebernehmeErgebnisseUndTipps: writes the grid (as the page shows it for
// matchday d) into the round. A cell counts when it holds a whole number.
// Results mode (tipper -1): a pairing with both numbers gets that result on
// both teams, any other pairing is unplayed; the invalid cells that are not
// empty are cut back in `grid` to the text before the first character that
// is no part of a number (the round takes the shortened value only at the
// next commit). Tipper mode: the tipper's tip list of d is rebuilt with one
// tip per body row, with the joker and the matchday goals of the fields as
// far as the rules use them, and the paid flag with the paid rule.
// Gespeichert is cleared only when the round changed.
Uebernahme UebernehmeErgebnisseUndTipps(TTipprunde& runde, int d, int tipper, Grid& grid,
                                        const Besonderheitenfelder& felder);

// A cell of the grid.
struct Zelle {
    int zeile = -1;
    int spalte = -1;
    bool operator==(const Zelle&) const = default;
};

// The cursor rule of `ErgebnisUndTippListe` (`zeilen` body rows): where the
// cursor goes when it would move from `von` to `nach`; nothing to stay.
// "Nr." and every column left of "Gast" lead to HT; leftwards from HT to the
// GT cell of the row above (staying in row 1); outside the body to row 1.
std::optional<Zelle> ErgebnisCursorZiel(Zelle von, Zelle nach, int zeilen);

// Where the cursor goes when the grid receives the focus.
Zelle ErgebnisCursorBeimFokus(Zelle cursor, int zeilen);

// Where the remembered cursor goes after the grid was filled anew.
Zelle ErgebnisCursorNachNeuzeichnen(Zelle alt, int zeilen);

// The Delete key empties only HT and GT cells of body rows.
bool ErgebnisZelleLeerbar(Zelle zelle);

// "Für alle übernehmen": the leading whole number of the joker field (0 when
// it does not start with one) becomes every tipper's joker pairing at
// matchday d; tippers get empty tips up to the number of pairings first.
// Returns the number, which the page writes back into the field.
int32_t JokerFuerAlle(TTipprunde& runde, int d, std::string_view joker_feld);

// "Für alle Tage übernehmen": the tipper's paid flag of every defined
// matchday becomes `bezahlt`.
void BezahltFuerAlleTage(TTipprunde& runde, int tipper, bool bezahlt);

}  // namespace kw
