/*
 * Carries what is typed in the results/tips grid and the Besonderheiten fields back into the
 * round, and answers the grid widget's cursor questions. UebernehmeErgebnisseUndTipps dispatches
 * either to the results path, which writes goals onto both teams of each pairing, or to the tipper
 * path, which rebuilds one matchday's tip list. Both report through Uebernahme, and Gespeichert is
 * cleared only on a real change. The cursor functions are pure mappings between cells, while the
 * two "for all" buttons edit every tipper or every matchday directly.
 */
#include "views/results_entry.h"

#include <algorithm>
#include <set>
#include <vector>

#include "model/numbers.h"
#include "model/schedule.h"
#include "views/results_grid.h"

namespace kw {

namespace {

bool gueltiger_tag(int d) {
    return d >= 1 && d <= kMaxSpieltage;
}

// Writes only on a difference and reports it, so callers can OR the results into one change flag.
bool setze(int32_t& feld, int32_t wert) {
    if (feld == wert) return false;
    feld = wert;
    return true;
}

// A cell outside the grid counts as empty rather than failing.
std::optional<int32_t> zahl(const Grid& g, int z, int c) {
    if (z >= g.row_count() || c >= g.col_count()) return std::nullopt;
    return parse_int(g.at(z, c).text);
}

// Results mode: every team with a pairing takes the numbers of its row. The
// rows are read before any invalid cell is cut back, so both teams of a
// pairing see the same texts.
Uebernahme ergebnisse(TTipprunde& r, int d, Grid& g) {
    Uebernahme u;
    struct Zeile {
        std::optional<int32_t> ht, gt;
    };
    // Indexed by pairing number, which is the grid row; index 0, the header, stays empty.
    std::vector<Zeile> zeilen(static_cast<std::size_t>(g.row_count()));
    for (int p = 1; p < g.row_count(); ++p)
        zeilen[static_cast<std::size_t>(p)] = {zahl(g, p, SpalteHT), zahl(g, p, SpalteGT)};
    std::vector<char> gespielt(zeilen.size(), 0);
    for (auto& tp : r.Teams) {
        TTeam& t = *tp;
        const int b = t.Spielpaarung[d];
        // The row is the team's pairing number; a team without pairing (b == 0) or with a row past
        // the grid is skipped.
        const auto p = static_cast<std::size_t>(spiel_nummer(b));
        if (b == 0 || p >= zeilen.size()) continue;
        gespielt[p] = 1;
        const Zeile& z = zeilen[p];
        const bool beide = z.ht && z.gt;
        // Both cells must parse, otherwise both teams get -1 (unplayed). E.g. a row with 2 and 1
        // gives the home team Tore 2 and GegenTore 1, and the away team the reverse.
        const int32_t eigene = beide ? (ist_heim(b) ? *z.ht : *z.gt) : -1;
        const int32_t gegen = beide ? (ist_heim(b) ? *z.gt : *z.ht) : -1;
        u.Geaendert |= setze(t.Tore[d], eigene);
        u.Geaendert |= setze(t.GegenTore[d], gegen);
    }
    // Only rows of played pairings that failed to parse are trimmed; empty cells and valid numbers
    // keep their text.
    for (std::size_t p = 1; p < zeilen.size(); ++p) {
        if (!gespielt[p] || (zeilen[p].ht && zeilen[p].gt)) continue;
        for (int c : {SpalteHT, SpalteGT}) {
            std::string& text = g.at(static_cast<int>(p), c).text;
            if (text.empty() || parse_int(text)) continue;
            // E.g. "3x" becomes "3"; the round already holds -1 for this row and takes 3 only at
            // the next commit.
            text = std::string(leading_int_text(text));
            u.Gekuerzt = true;
        }
    }
    return u;
}

bool gleich(const TTipp& a, const TTipp& b) {
    return a.Spiel == b.Spiel && a.Heim == b.Heim && a.Gast == b.Gast && a.Joker == b.Joker &&
           a.Spieltagtore == b.Spieltagtore;
}

// Tipper mode: the tip list of d is rebuilt from the rows.
Uebernahme tipps(TTipprunde& r, int d, TTipper& t, const Grid& g,
                 const Besonderheitenfelder& felder) {
    const TTippRegeln& regeln = r.Regeln;
    // One tip per body row, with Spiel set to the row number 1..zeilen.
    const int zeilen = g.row_count() - 1;
    int32_t joker = 0;
    if (regeln.Joker != 0) {
        // The header counts: a number one above the last row is taken, and
        // then marks no tip.
        const auto n = parse_int(felder.Joker);
        // Text that is not a number, or a larger number, leaves 0: no joker.
        if (n && *n <= g.row_count()) joker = *n;
    }
    const bool mit_toren = regeln.SpieltagTorePunkte() != 0;
    const int32_t spieltagtore = mit_toren ? int_or(felder.Spieltagtore, 0) : 0;

    std::vector<TTipp> neu;
    for (int z = 1; z <= zeilen; ++z) {
        TTipp tipp;
        tipp.Spiel = z;
        tipp.Heim = zahl(g, z, SpalteHT).value_or(-1);
        tipp.Gast = zahl(g, z, SpalteGT).value_or(-1);
        // The joker tip carries its own row number as its mark; every other tip carries 0.
        tipp.Joker = static_cast<uint8_t>(z == joker ? z : 0);
        // The matchday goals are stored only on the first tip.
        if (z == 1 && mit_toren) tipp.Spieltagtore = static_cast<uint8_t>(spieltagtore);
        neu.push_back(tipp);
    }
    Uebernahme u;
    auto& alt = t.Tipps[d];
    // Compares tip by tip through gleich; a different length alone counts as a change, and the old
    // list is replaced only then.
    u.Geaendert =
        alt.size() != neu.size() || !std::equal(alt.begin(), alt.end(), neu.begin(), gleich);
    if (u.Geaendert) alt = std::move(neu);
    // The paid flag is written only when bookkeeping is on, and counts as a change of its own.
    if (regeln.Buchfuehrung() != 0) u.Geaendert |= setze(t.Bezahlt[d], felder.Bezahlt ? 1 : 0);
    return u;
}

}  // namespace

Uebernahme UebernehmeErgebnisseUndTipps(TTipprunde& r, int d, int tipper, Grid& grid,
                                        const Besonderheitenfelder& felder) {
    // Without an HT and GT column there is nothing to read, so an empty Uebernahme is returned.
    if (!gueltiger_tag(d) || grid.col_count() <= SpalteGT) return {};
    // Any tipper index outside the list, not only -1, selects results mode.
    const Uebernahme u = tipper >= 0 && tipper < r.anzahl_tipper()
                             ? tipps(r, d, r.tipper(tipper), grid, felder)
                             : ergebnisse(r, d, grid);
    if (u.Geaendert) r.Gespeichert = false;
    return u;
}

std::optional<Zelle> ErgebnisCursorZiel(Zelle von, Zelle nach, int zeilen) {
    // Moving left from HT into the Gast column wraps to the GT cell of the row above; from row 1
    // or above the move is refused.
    if (von.spalte == SpalteHT && nach.spalte == SpalteGastteam && nach.zeile == von.zeile) {
        if (von.zeile <= 1) return std::nullopt;
        return Zelle{von.zeile - 1, SpalteGT};
    }
    // Rows outside the body snap to row 1, columns left of Gast to HT.
    if (nach.zeile < 1 || nach.zeile > zeilen) nach.zeile = 1;
    if (nach.spalte < SpalteGastteam) nach.spalte = SpalteHT;
    return nach;
}

Zelle ErgebnisCursorBeimFokus(Zelle cursor, int zeilen) {
    // An invalid row resets to row 1 with the column raised to at least 2; a column still left of
    // Gast then goes to HT.
    if (cursor.zeile < 1 || cursor.zeile > zeilen) cursor = {1, std::max(cursor.spalte, 2)};
    if (cursor.spalte < SpalteGastteam) cursor.spalte = SpalteHT;
    return cursor;
}

Zelle ErgebnisCursorNachNeuzeichnen(Zelle alt, int zeilen) {
    if (alt.zeile < 1 || alt.zeile > zeilen) alt.zeile = 1;
    // Only columns left of HT are moved to HT; rows outside the body go to row 1 as in the other
    // rules.
    if (alt.spalte < SpalteHT) alt.spalte = SpalteHT;
    return alt;
}

bool ErgebnisZelleLeerbar(Zelle z) {
    return z.zeile >= 1 && (z.spalte == SpalteHT || z.spalte == SpalteGT);
}

int32_t JokerFuerAlle(TTipprunde& r, int d, std::string_view feld) {
    // Text without a leading number gives 0, which no position matches, so every joker is cleared.
    const int32_t nummer = int_or(leading_int_text(feld), 0);
    if (!gueltiger_tag(d)) return nummer;
    std::set<int> paarungen;
    for (const auto& t : r.Teams)
        if (t->Spielpaarung[d] != 0) paarungen.insert(spiel_nummer(t->Spielpaarung[d]));
    // Both teams of a pairing share one pairing number, so the set counts each pairing once.
    const std::size_t anzahl = paarungen.size();
    bool geaendert = false;
    for (auto& tp : r.Tipper) {
        auto& tipps = tp->Tipps[d];
        // Pads with empty tips numbered on from the last, so that the joker number can reach every
        // pairing.
        while (tipps.size() < anzahl) {
            TTipp leer;
            leer.Spiel = tipps.empty() ? 1 : tipps.back().Spiel + 1;
            tipps.push_back(leer);
            geaendert = true;
        }
        for (std::size_t i = 0; i < tipps.size(); ++i) {
            const auto mark =
                static_cast<uint8_t>(static_cast<int64_t>(i) + 1 == nummer ? nummer : 0);
            geaendert |= tipps[i].Joker != mark;
            tipps[i].Joker = mark;
        }
    }
    // The jokers are part of the round like any tip, so the change is one
    // to save.
    if (geaendert) r.Gespeichert = false;
    return nummer;
}

void BezahltFuerAlleTage(TTipprunde& r, int tipper, bool bezahlt) {
    if (tipper < 0 || tipper >= r.anzahl_tipper()) return;
    TTipper& t = r.tipper(tipper);
    bool geaendert = false;
    const int n = AnzahlSpieltage(r);
    // Stops at kMaxSpieltage even when more matchdays are defined.
    for (int d = 1; d <= n && d <= kMaxSpieltage; ++d)
        geaendert |= setze(t.Bezahlt[d], bezahlt ? 1 : 0);
    if (geaendert) r.Gespeichert = false;
}

}  // namespace kw
