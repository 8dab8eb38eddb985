/*
 * Builds the four list grids from the round. Each one sizes a Grid, writes its header row through
 * kopf, fills the body from the teams or tippers, and calls faerbe_tabelle last so the colours
 * cover every cell already placed. The fixture and free-team grids read each team's pairing byte
 * at the current matchday, clamped into 1..kMaxSpieltage.
 */
#include "views/league_lists.h"

#include <algorithm>

#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

// Fills row 0 from left to right; the grid must have at least as many columns as titles.
void kopf(Grid& g, std::initializer_list<const char*> titel) {
    int c = 0;
    for (const char* t : titel) g.at(0, c++).text = W(t);
}

// Keeps the index into the per-matchday arrays in range even when AktuellerSpieltag is 0 or beyond
// the season.
int aktueller_tag(const TTipprunde& r) {
    return std::clamp(r.AktuellerSpieltag, 1, kMaxSpieltage);
}

}  // namespace

Grid TeamListeGrid(const TTipprunde& r, const Tabellenfarben& f) {
    Grid g;
    g.resize(1 + std::max(1, r.anzahl_teams()), {36, 157, 52});
    kopf(g, {"Nr.", "Teamname ausführlich", "Abk."});
    for (int i = 0; i < r.anzahl_teams(); ++i) {
        g.at(i + 1, 0).text = std::to_string(i + 1);
        g.at(i + 1, 1).text = r.team(i).Name;
        g.at(i + 1, 2).text = r.team(i).KurzName;
    }
    faerbe_tabelle(g, f);
    return g;
}

int HoechstePaarung(const TTipprunde& r, int d) {
    int hoechste = 0;
    for (const auto& t : r.Teams) hoechste = std::max(hoechste, spiel_nummer(t->Spielpaarung[d]));
    return hoechste;
}

Grid SpielpaarungGrid(const TTipprunde& r, const Tabellenfarben& f, int mindest_zeilen) {
    const int d = aktueller_tag(r);
    // HoechstePaarung sets the row count, so no pairing number found below lies past the last row.
    const int zeilen = std::max({1, mindest_zeilen, HoechstePaarung(r, d)});
    Grid g;
    g.resize(1 + zeilen, {65, 61, 138, 138});
    kopf(g, {"Datum", "Uhrzeit", "Heim", "Gast"});
    for (const auto& t : r.Teams) {
        const int b = t->Spielpaarung[d];
        if (b == 0) continue;
        // Row p is pairing p because row 0 is the header; the home and away team of one pairing
        // write into the same row.
        auto& zeile = g.rows[static_cast<std::size_t>(spiel_nummer(b))];
        if (ist_heim(b)) {
            zeile[SpalteDatum].text = t->SpielDatum[d];
            zeile[SpalteUhrzeit].text = t->SpielUhrzeit[d];
            zeile[SpalteHeim].text = t->Name;
            zeile[SpalteDatum].editable = zeile[SpalteUhrzeit].editable = true;
        } else {
            zeile[SpalteGast].text = t->Name;
        }
    }
    faerbe_tabelle(g, f);
    return g;
}

Grid FreieTeamsGrid(const TTipprunde& r, const Tabellenfarben& f) {
    const int d = aktueller_tag(r);
    Grid g;
    g.fixed_rows = 0;
    g.resize(0, {177});
    for (const auto& t : r.Teams)
        if (t->Spielpaarung[d] == 0) g.add_row()[0].text = t->Name;
    faerbe_tabelle(g, f);
    return g;
}

Grid TipperListeGrid(const TTipprunde& r, const Tabellenfarben& f) {
    Grid g;
    g.resize(1 + std::max(1, r.anzahl_tipper()), {36, 211});
    kopf(g, {"Nr.", "Tippername"});
    for (int i = 0; i < r.anzahl_tipper(); ++i) {
        g.at(i + 1, 0).text = std::to_string(i + 1);
        g.at(i + 1, 1).text = r.tipper(i).Name;
    }
    faerbe_tabelle(g, f);
    return g;
}

}  // namespace kw
