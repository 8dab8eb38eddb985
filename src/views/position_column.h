// The "Pos" column of the league table and of the tipper table: the position
// on the first row of a shared position and blanks of about its width on the
// others, followed by the position after the comparison matchday in brackets.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/round.h"

namespace kw {

// The comparison matchday of a range von..bis: LetzterErgebnisSpieltag - 1,
// at most bis - 1, at least 1. 0 when it does not lie in von..bis-1, so no
// bracket is shown.
int Vergleichsspieltag(const TTipprunde& runde, int von, int bis);

// The cell text of a row in table order. `platz_oben` is the position of the
// row above (0 for the first row); `vorher` the position after the comparison
// matchday, or 0 without comparison matchday.
std::string PositionsText(int platz, int platz_oben, int vorher);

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
