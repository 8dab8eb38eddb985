/*
 * Decides the best or worst mark colour of one tipper's complete matchday and paints the body rows
 * of an overview grid in alternating table colours; the two functions share no state and can be
 * called in any order.
 */
#include "views/overview_marks.h"

#include "evaluation/account.h"
#include "model/schedule.h"

namespace kw {

std::optional<Rgb> Tagesmarke(const TTipprunde& r, const TTipper& t, int d,
                              const Ansichtsoptionen& o) {
    if (!o.TableColorMark || d < 1 || d > kMaxSpieltage || !SpieltagKomplett(r, d))
        return std::nullopt;
    std::optional<Rgb> marke;
    // A negative day maximum or minimum means no mark of that kind is given.
    const int32_t hoechst = r.Tageshoechstpunkte[d], minimum = r.Tagesminimum[d];
    if (hoechst >= 0 && t.Punkte[d] >= hoechst && t.TagesPlatz[d] == 1 && HatGueltigenTipp(t, d))
        marke = o.TableTopColor;
    if (minimum >= 0 && t.Punkte[d] <= minimum) marke = o.TableFlopColor;
    return marke;
}

void FaerbeUebersicht(Grid& g, const Tabellenfarben& f) {
    for (int z = g.fixed_rows; z < g.row_count(); ++z) {
        for (Cell& zelle : g.rows[static_cast<std::size_t>(z)]) {
            zelle.foreground = f.TableFontColor;
            // The parity counts from grid row 0, so with one fixed row the first body row (z = 1)
            // gets TableColor and the second (z = 2) the raster colour.
            zelle.background =
                (!f.UseRasterColor || z % 2 == 1) ? f.TableColor : f.TableRasterColor;
        }
    }
}

}  // namespace kw
