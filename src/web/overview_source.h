// The grids the HTML pages are made of, as the window fills them for a
// matchday. The export asks for them one by one; the implementation on the
// views of the window is in overview_grids.h, tests may give their own.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"
#include "views/drawing.h"
#include "views/grid.h"

namespace kw {

// The statistics group of a team as the page "Ligatabelle" shows it.
struct Teamstatistiken {
    Grid Ergebnisverteilung;   // `TeamStat1`
    Grid Ergebnishaeufigkeit;  // `TeamStat2`
    Grid Spieltage;            // `SpielTageSammlungGrid`
    Drawing Formkurve;
};

// The statistics of a tipper from the pages "Tipprunde" and "Tipptabellen".
struct Tipperstatistiken {
    Grid Ergebnisverteilung;  // `TipperStat1`
    Grid Ergebnishaeufigkeit;  // `TipperStat2`
    Grid Punkteverteilung;     // `TipperStat3`
    Grid Tipptage;             // `TipperStat4`
    Grid Ligatabelle;          // `TipperLigaTabelle`
    Grid Punktelieferanten;    // `TipperLigaPunkteTabelle`
    Drawing Formkurve;
};

class Uebersichtsquelle {
  public:
    virtual ~Uebersichtsquelle() = default;

    // The results-and-tips grid of matchday d with the real results.
    virtual Grid Ergebnisse(TTipprunde& runde, int d) = 0;
    // The same grid in fixture mode: the rows of the tip form.
    virtual Grid Spielplan(TTipprunde& runde, int d) = 0;
    virtual Grid Ligatabelle(TTipprunde& runde) = 0;
    virtual Grid Tippertabelle(TTipprunde& runde) = 0;
    // The matchday overview of d (the standings range grows to hold d).
    virtual Grid Spieltagsuebersicht(TTipprunde& runde, int d) = 0;
    virtual Grid Saisonueberblick(TTipprunde& runde) = 0;
    // The season overview of the matchdays von..bis only.
    virtual Grid Saisonueberblick(TTipprunde& runde, int von, int bis) = 0;
    // A tipper's table tip of table h with the points earned.
    virtual Grid Tabellentipp(TTipprunde& runde, const TTipper& tipper, int h) = 0;
    // The header texts of the table-tip grid (the table-tip form's head).
    virtual std::vector<std::string> TabellentippKopf(TTipprunde& runde) = 0;
    // The tip assistant's table of pairing p of matchday d.
    virtual Grid Tippassistent(TTipprunde& runde, int d, int paarung) = 0;
    // The statistics of a team or tipper; null stands for all teams or the
    // "Tipp-Gemeinschaft" of all tippers.
    virtual Teamstatistiken StatistikDesTeams(TTipprunde& runde, const TTeam* team) = 0;
    virtual Tipperstatistiken StatistikDesTippers(TTipprunde& runde, const TTipper* tipper) = 0;
};

}  // namespace kw
