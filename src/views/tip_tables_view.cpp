/*
 * Builds the two grids of the tip tables page. It first runs the Tipptabellen evaluation, which
 * fills each team's Tipptabelle counters, then reads those counters through feld to write one row
 * per team. The league grid shows the tip-table position with the real position in brackets, then
 * games, goals, difference and points. The points grid shows each team's tips, the tip points won
 * and their share. Both grids get a header row, one empty body row when no team is listed, and the
 * table colours last.
 */
#include "views/tip_tables_view.h"

#include "evaluation/shares.h"
#include "evaluation/tip_tables.h"
#include "model/numbers.h"
#include "model/text.h"

namespace kw {

namespace {

// Reads counter f of the team's Tipptabelle array, indexed by the enum value.
int32_t feld(const TTeam& t, TipptabelleFeld f) {
    return t.Tipptabelle[static_cast<std::size_t>(f)];
}

}  // namespace

TipptabellenAnsicht TipptabellenGrids(TTipprunde& r, const TTipper* tipper,
                                      const Tabellenfarben& farben) {
    // Must run before any feld call, since it sets the counters read below, for one tipper or for
    // all of them.
    const TipptabellenReihenfolge folge = Tipptabellen(r, tipper);
    TipptabellenAnsicht a;
    a.LigaTitel = tipper ? "Ligatabelle nach Tippeingabe von " + tipper->Name
                         : std::string("Ligatabelle nach Tippeingabe der Tipp-Gemeinschaft");
    a.PunkteTitel = W("Sortierung nach Punktelieferanten für ") +
                    (tipper ? tipper->Name : std::string("Tipp-Gemeinschaft"));

    Grid& liga = a.Ligatabelle;
    liga.resize(1, {40, 139, 35, 50, 45, 61});
    const char* liga_kopf[] = {"Pos", "Teamname", "Spiele", "T:G", "Diff", "Punkte"};
    for (int c = 0; c < 6; ++c) liga.at(0, c).text = liga_kopf[c];
    // Holds the previous row's position, so a tied team shows a blank position instead of
    // repeating the number.
    int oben = 0;
    for (const TTeam* t : folge.Ligatabelle) {
        auto& z = liga.add_row();
        const int platz = feld(*t, TT_Platz);
        std::string pos = platz == oben ? "\xA0\xA0" : std::to_string(platz);
        oben = platz;
        while (pos.size() < 2) pos.insert(pos.begin(), '\xA0');
        // The position is left-padded to two characters with the filler byte. Example: position 7
        // for a team standing fourth in the real table becomes the filler, "7", then " (4)" from
        // Platz[0].
        z[0].text = pos + " (" + std::to_string(t->Platz[0]) + ")";
        z[1].text = t->Name;
        z[2].text = std::to_string(feld(*t, TT_Spiele));
        z[3].text =
            std::to_string(feld(*t, TT_Tore)) + ":" + std::to_string(feld(*t, TT_GegenTore));
        // Widened to 64 bits so that the difference of two 32-bit counters cannot overflow; 30
        // goals to 12 gives "18".
        z[4].text = std::to_string(int64_t{feld(*t, TT_Tore)} - feld(*t, TT_GegenTore));
        z[5].text = std::to_string(feld(*t, TT_Punkte));
        for (int c = 2; c < 6; ++c) z[static_cast<std::size_t>(c)].align = Align::Center;
    }
    // Keeps one empty body row so the grid is never the header alone.
    if (liga.row_count() == 1) liga.add_row();
    faerbe_tabelle(liga, farben);

    Grid& punkte = a.Punktetabelle;
    punkte.resize(1, {30, 137, 53, 50, 63});
    const char* punkte_kopf[] = {"Pos", "Teamname", "Tipps", "Punkte", "Relativ %"};
    for (int c = 0; c < 5; ++c) punkte.at(0, c).text = punkte_kopf[c];
    oben = 0;
    for (const TTeam* t : folge.Punktelieferanten) {
        auto& z = punkte.add_row();
        const int platz = feld(*t, TT_LieferantPlatz);
        // A tied supplier position is left blank, as in the league grid.
        z[0].text = platz == oben ? "  " : std::to_string(platz);
        oben = platz;
        const int32_t tipps = feld(*t, TT_Spiele), gewonnen = feld(*t, TT_Tipppunkte);
        z[1].text = t->Name;
        z[2].text = std::to_string(tipps);
        z[3].text = std::to_string(gewonnen);
        // Share in percent with one decimal, from per mille divided by 10. For example, 7 points
        // from 20 tips gives 350 per mille, printed as 35.0. Zero tips shows "0" instead of
        // dividing by zero.
        z[4].text = tipps == 0 ? "0" : format_decimal(Promille(gewonnen, tipps) / 10.0, 1);
        for (int c = 2; c < 5; ++c) z[static_cast<std::size_t>(c)].align = Align::Center;
    }
    if (punkte.row_count() == 1) punkte.add_row();
    faerbe_tabelle(punkte, farben);
    return a;
}

std::string TipptabellenBemerkung() {
    return "Die Zahl in Klammern der Tipp-Ligatabelle gibt die Platzierung eines Teams in der "
           "echten Ligatabelle an.";
}

}  // namespace kw
