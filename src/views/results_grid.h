// The grid `ErgebnisUndTippListe` of the page "Ergebnisse+Tipps": the
// pairings of one matchday with the real results or one tipper's tips, and
// what the group "Besonderheiten" beside it shows. The same grid in fixture
// mode (no goals) is the body of the HTML tip forms and, with the results,
// the printed tip sheet.
#pragma once

#include <string>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

enum ErgebnisSpalte : int {
    SpalteNr = 0,
    SpalteAnstoss = 1,
    SpalteHeimteam = 2,
    SpalteGastteam = 3,
    SpalteHT = 4,
    SpalteGT = 5,
};

// Fills `ErgebnisUndTippListe` for matchday d: "Nr.", "Anstoß", "Heim",
// "Gast", "HT", "GT"; body row p is pairing p (as many rows as the highest
// pairing number in use, at least one). With `tipper` -1 the HT and GT cells
// hold the teams' own goals, otherwise the tips of that tipper (the list
// index) whose pairing number is the row. HT and GT are editable.
Grid ErgebnisUndTippGrid(const TTipprunde& runde, int d, int tipper, const Tabellenfarben& farben);

// The same grid in fixture mode: pairings and kick-off only, HT and GT empty
// and not editable (the rows of the HTML tip form).
Grid SpielplanGrid(const TTipprunde& runde, int d, const Tabellenfarben& farben);

// Sum of every cell of the HT and GT columns that holds a whole number
// ("Aus Tipps berechnen").
int32_t SpieltagToreAusZellen(const Grid& grid);

// The group "Besonderheiten" for a tipper at matchday d: which parts the
// rules switch on and what the fields show. Hidden in results mode.
struct Besonderheiten {
    bool Gruppe = false;           // the group is visible
    bool Jokerspiel = false;       // "Jokerspiel:" with its field
    bool Spieltagtore = false;     // "Spieltagtore:", its field, "Aus Tipps berechnen"
    bool Bezahlt = false;          // check box "Bezahlt"
    std::string JokerText;         // the joker field
    std::string SpieltagtoreText;  // the matchday-goals field
    bool BezahltHaken = false;     // "Bezahlt" checked
};
// `grid` is the grid just filled for the tipper: with the automatic
// matchday-goals rule the field shows the sum of its goals as soon as the
// tipper has tips.
Besonderheiten BesonderheitenAnzeigen(const TTipprunde& runde, int d, int tipper, const Grid& grid);

}  // namespace kw
