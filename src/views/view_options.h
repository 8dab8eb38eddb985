// What the evaluation views take from the user's preferences: the table
// colours, the marks of the overviews, the sort orders and the number format
// of the statistics. A small value filled from TEinstellungen, so the views
// never reach into the settings store.
#pragma once

#include <string>

#include "settings/settings.h"
#include "views/color.h"
#include "views/table_colors.h"

namespace kw {

// The three orders of the tipper rows ("SortRule", "SortRuleSaison").
enum Sortierung : int { Alphabetisch = 0, PunkteAktuellerTag = 1, PunkteGesamt = 2 };

struct Ansichtsoptionen {
    Tabellenfarben farben;
    // Marks of the best and the worst tipper of a matchday.
    bool TableColorMark = false;
    Rgb TableTopColor = Rgb::from_hex(0x00C400);
    Rgb TableFlopColor = Rgb::from_hex(0xFF2424);
    int SortRule = Alphabetisch;
    int SortRuleSaison = Alphabetisch;
    bool TipTendency = false;  // distribution row of the matchday overview
    // Marker texts (Windows-1252).
    std::string ExactStr = "\xF7";
    std::string DiffStr = ":";
    std::string TendStr = "\xB7";
    std::string JokerStr = "\xA4";
    std::string OutsiderStr = "$";
    std::string BilanzStr = "\xA7";
    int TippStrFormation = 1;    // 1: tip points as index; 0: the three marker texts
    int StatisticFormation = 0;  // 0: shares in percent; 1: counts
    // Set only while printing: the match headers of the matchday overview on
    // one line.
    bool Druckmodus = false;

    bool prozent() const { return StatisticFormation != 1; }
};

Tabellenfarben TabellenfarbenAus(const TEinstellungen& e);
Ansichtsoptionen AnsichtsoptionenAus(const TEinstellungen& e);

}  // namespace kw
