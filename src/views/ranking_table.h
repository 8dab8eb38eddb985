// A table in ranking order, as the league table and the tipper table are:
// the "Pos" column with the position on the first row of a shared position
// and blanks of about its width on the others, followed by the position after
// the comparison matchday in brackets; and the rows that follow the list.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// The comparison matchday of a range von..bis: LetzterErgebnisSpieltag - 1,
// at most bis - 1, at least 1. 0 when it does not lie in von..bis-1, so no
// bracket is shown.
int Vergleichsspieltag(const TTipprunde& runde, int von, int bis);

// The cell text of a row in table order. `platz_oben` is the position of the
// row above (0 for the first row); `vorher` the position after the comparison
// matchday, or 0 without comparison matchday.
std::string PositionsText(int platz, int platz_oben, int vorher);

// A grid in ranking order: one header row, one body row per record of
// `liste` (one empty row for none). Column 0 is "Pos" from Platz[0] and, with
// a comparison matchday of von..bis, Platz of that matchday; `zeile` writes
// the other cells; the columns from `erste_zentriert` on are centred.
template <typename T>
Grid RanglistenGrid(const TTipprunde& runde, int von, int bis, const std::vector<T*>& liste,
                    std::vector<int> breiten, std::initializer_list<const char*> kopf,
                    int erste_zentriert,
                    const std::function<void(const T&, std::vector<Cell>&)>& zeile,
                    const Tabellenfarben& farben) {
    Grid g;
    g.resize(1, std::move(breiten));
    int c = 0;
    for (const char* k : kopf) g.at(0, c++).text = k;
    const int vergleich = Vergleichsspieltag(runde, von, bis);
    int platz_oben = 0;
    for (const T* t : liste) {
        auto& z = g.add_row();
        z[0].text = PositionsText(t->Platz[0], platz_oben, vergleich ? t->Platz[vergleich] : 0);
        platz_oben = t->Platz[0];
        zeile(*t, z);
        for (std::size_t s = static_cast<std::size_t>(erste_zentriert); s < z.size(); ++s)
            z[s].align = Align::Center;
    }
    if (g.row_count() == 1) g.add_row();
    faerbe_tabelle(g, farben);
    return g;
}

// The record of body row `zeile` of a table listing `liste` (none for the
// header or beyond the list), and the body row of a record (0 when it is not
// listed): what the row selections of the league and tipper tables follow.
template <typename T>
const T* EintragInZeile(const std::vector<T*>& liste, int zeile) {
    return zeile >= 1 && zeile <= static_cast<int>(liste.size())
               ? liste[static_cast<std::size_t>(zeile - 1)]
               : nullptr;
}
template <typename T>
int ZeileDesEintrags(const std::vector<T*>& liste, const T* eintrag) {
    const auto it = std::find(liste.begin(), liste.end(), eintrag);
    return eintrag && it != liste.end() ? static_cast<int>(it - liste.begin()) + 1 : 0;
}

}  // namespace kw
