// What "Drucken" puts on paper, as data: the chosen grids filled exactly as
// the window fills them, each with its title and page layout. The window
// sends the jobs to the printer, the command line into a PDF file; both
// paint them with the same page painter.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"
#include "views/grid.h"
#include "views/view_options.h"

namespace kw {

enum class Titelposition { ObenLinks, ObenMitte };
enum class Ausrichtung { Hochformat, Querformat };
// Shrink: a grid wider than the page is scaled down to its width, a smaller
// one keeps its size. Grow: the grid is scaled to the page width either way.
enum class Einpassung { Verkleinern, Vergroessern };

// One grid printed as one job of one or more pages.
struct Druckauftrag {
    Grid grid;
    std::string titel;  // Windows-1252
    Titelposition position = Titelposition::ObenLinks;
    Ausrichtung ausrichtung = Ausrichtung::Hochformat;
    Einpassung einpassung = Einpassung::Verkleinern;
    bool kopf_wiederholen = false;  // the fixed rows again on every page
    std::string datum;              // top right when not empty ("dd/mm/yyyy")
};

// The choices of the dialog "Drucken".
struct Druckauswahl {
    bool Ligatabelle = false;
    bool Tippertabelle = false;
    bool Spieltaguebersicht = false;
    bool Saisonuebersicht = false;
    bool Tippzettel = false;  // "Spieltagpaarungen/Tippzettel"
    int UebersichtVon = 1, UebersichtBis = 1;
    int ZettelVon = 1, ZettelBis = 1;
};

// The dialog's start: nothing chosen, all four range boxes on the current
// matchday.
Druckauswahl DruckauswahlStart(const TTipprunde& runde);

// The matchdays the four range boxes list: TipperVon .. TipperBis.
std::vector<int> DruckSpieltage(const TTipprunde& runde);

// A number typed into a range box selects that matchday when the box lists
// it; any other text leaves `auswahl` as it was.
int DruckSpieltagEingabe(const TTipprunde& runde, const std::string& text, int auswahl);

// The jobs in printing order: tip sheets (results mode) for every matchday
// of their range, league table and tipper table titled with the current
// matchday, matchday overviews in print mode for every matchday of their
// range, the season overview. The round is evaluated first; the current
// matchday is restored at the end. A range whose start lies above its end
// gives no job. Like the window, drawing the overview of a matchday outside
// the standings range widens the range. `heute` is the date of the season
// overview ("dd/mm/yyyy").
std::vector<Druckauftrag> Druckauftraege(TTipprunde& runde, const Druckauswahl& auswahl,
                                         const Ansichtsoptionen& optionen,
                                         const std::string& heute);

// The date as the season overview prints it: "dd/mm/yyyy".
std::string Druckdatum(int tag, int monat, int jahr);

}  // namespace kw
