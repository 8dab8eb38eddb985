#include "views/ranking_table.h"

#include <algorithm>

#include "model/schedule.h"

namespace kw {

int Vergleichsspieltag(const TTipprunde& r, int von, int bis) {
    const int p = std::max(std::min(LetzterErgebnisSpieltag(r) - 1, bis - 1), 1);
    return p >= von && p < bis ? p : 0;
}

std::string PositionsText(int platz, int platz_oben, int vorher) {
    std::string text;
    if (platz_oben != 0 && platz == platz_oben)
        // Blanks about as wide as the number they stand for.
        text = platz <= 9 ? "\xA0\xA0" : "\xA0\xA0\xA0 ";
    else
        text = std::to_string(platz);
    if (vorher != 0) text += " (" + std::to_string(vorher) + ")";
    return text;
}

}  // namespace kw
