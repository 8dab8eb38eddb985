/*
 * Builds the tables from tips. Tipptabellen resets each team's Tipptabelle counters. For every
 * matchday of the tipper range, it gathers the teams of each match number and the match results,
 * then lets one tipper, or every tipper, add their tips to those teams. From the filled counters
 * it sorts two copies of the team list and gives equal neighbours a shared position. The counters
 * live in the TTeam objects, so each call overwrites what an earlier call left there, and the
 * returned pointers refer to r's teams.
 */
#include "evaluation/tip_tables.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "evaluation/range.h"
#include "evaluation/scoring.h"
#include "evaluation/wrapping.h"
#include "model/schedule.h"

namespace kw {

namespace {

int32_t& feld(TTeam& t, TipptabelleFeld f) {
    return t.Tipptabelle[static_cast<std::size_t>(f)];
}
int32_t feld(const TTeam& t, TipptabelleFeld f) {
    return t.Tipptabelle[static_cast<std::size_t>(f)];
}
int64_t tordifferenz(const TTeam& t) {
    // Widened to 64 bits so the difference of two 32-bit counters cannot overflow.
    return int64_t{feld(t, TT_Tore)} - feld(t, TT_GegenTore);
}

// The matches of one matchday as the tip tables read them: the teams of
// every match number (from their pairing bytes) and the result of every entry
// of the match list, looked up once per matchday.
struct Spieltag {
    std::vector<std::vector<TTeam*>> teams;  // index: match number - 1
    std::vector<Resultat> ergebnisse;        // index: entry of Paarungen[d]
};

Spieltag spieltag(TTipprunde& r, int d) {
    Spieltag s;
    for (auto& tp : r.Teams) {
        // A pairing byte of 0 means no match that day; bytes 1 and 2 map to match 1, and b = 5
        // maps to index 2, which is match 3.
        const int b = tp->Spielpaarung[d];
        if (b == 0) continue;
        const auto i = static_cast<std::size_t>((b - 1) / 2);
        // The vector grows on demand, so match numbers no team names stay as empty entries.
        if (s.teams.size() <= i) s.teams.resize(i + 1);
        s.teams[i].push_back(tp.get());
    }
    for (const TPaarung& p : r.Paarungen[d]) s.ergebnisse.push_back(resultat(p, d));
    return s;
}

// Adds one tipper's tips of matchday d to the teams of their matches: the tip
// at list position i belongs to the teams of match i + 1 and is scored, as
// TippWertung scores it, against the result of the match its own number names.
void zaehle_tipper(const TTippRegeln& g, const Spieltag& s, const TTipper& tipper, int d) {
    const auto& tipps = tipper.Tipps[d];
    // Tips beyond the last match with teams, and matches beyond the last tip, are ignored.
    const std::size_t n = std::min(tipps.size(), s.teams.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TTipp& tipp = tipps[i];
        // Invalid tips and matches without teams change no counter at all.
        if (!tipp.gueltig() || s.teams[i].empty()) continue;
        int32_t punkte = 0;
        // tipp.Spiel picks the result entry that scores the tip and may differ from i. If it is
        // out of range or has no result, the tip scores 0.
        if (tipp.Spiel >= 1 && static_cast<std::size_t>(tipp.Spiel) <= s.ergebnisse.size()) {
            const Resultat& e = s.ergebnisse[static_cast<std::size_t>(tipp.Spiel - 1)];
            if (e.vorhanden())
                punkte = BewerteTipp(g, tipp.Heim, tipp.Gast, e.heim, e.gast, tipp.Joker).Punkte;
        }
        for (TTeam* tp : s.teams[i]) {
            TTeam& t = *tp;
            // A tip scoring 0, including one whose match has no result yet, still counts as a
            // match. A negative score is neither counted as a match nor added to the tip points.
            if (punkte >= 0) ++feld(t, TT_Spiele);
            if (punkte > 0) add32(feld(t, TT_Tipppunkte), punkte);
            const bool heim = ist_heim(t.Spielpaarung[d]);
            // Goals and league points come from the tip itself, not the result. A tip of 2:1 gives
            // the home side 2 goals for, 1 against and SiegPunkte, and gives the away side the
            // mirror image with NiederlagePunkte.
            const int32_t eigene = heim ? tipp.Heim : tipp.Gast;
            const int32_t andere = heim ? tipp.Gast : tipp.Heim;
            add32(feld(t, TT_Tore), eigene);
            add32(feld(t, TT_GegenTore), andere);
            add32(feld(t, TT_Punkte), eigene > andere    ? g.SiegPunkte
                                      : eigene == andere ? g.UnentschiedenPunkte
                                                         : g.NiederlagePunkte);
        }
    }
}

}  // namespace

TipptabellenReihenfolge Tipptabellen(TTipprunde& r, const TTipper* tipper) {
    TipptabellenReihenfolge tabellen;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    for (auto& tp : r.Teams) {
        // TT_Platz and TT_LieferantPlatz need no reset, since both loops below set them for every
        // team.
        for (auto f : {TT_Spiele, TT_Punkte, TT_Tipppunkte, TT_Tore, TT_GegenTore})
            feld(*tp, f) = 0;
        tabellen.Ligatabelle.push_back(tp.get());
    }
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        const Spieltag s = spieltag(r, d);
        if (tipper != nullptr) {
            zaehle_tipper(r.Regeln, s, *tipper, d);
        } else {
            // With a null tipper, every tipper's tips accumulate in the same team counters.
            for (const auto& einer : r.Tipper) zaehle_tipper(r.Regeln, s, *einer, d);
        }
    }
    // The copy is taken before sorting, so both lists start in the order of r.Teams.
    tabellen.Punktelieferanten = tabellen.Ligatabelle;

    auto& liga = tabellen.Ligatabelle;
    // stable_sort keeps the order of r.Teams among teams equal on all three keys.
    std::stable_sort(liga.begin(), liga.end(), [](const TTeam* a, const TTeam* b) {
        if (feld(*a, TT_Punkte) != feld(*b, TT_Punkte))
            return feld(*a, TT_Punkte) > feld(*b, TT_Punkte);
        if (tordifferenz(*a) != tordifferenz(*b)) return tordifferenz(*a) > tordifferenz(*b);
        return feld(*a, TT_Tore) > feld(*b, TT_Tore);
    });
    for (std::size_t i = 0; i < liga.size(); ++i) {
        // A position is shared only when points, goals and goal difference all match the previous
        // team. With equal goals, sorted points 10, 10, 8 give positions 1, 1, 3.
        const bool geteilt = i > 0 && feld(*liga[i], TT_Punkte) == feld(*liga[i - 1], TT_Punkte) &&
                             feld(*liga[i], TT_Tore) == feld(*liga[i - 1], TT_Tore) &&
                             tordifferenz(*liga[i]) == tordifferenz(*liga[i - 1]);
        feld(*liga[i], TT_Platz) =
            geteilt ? feld(*liga[i - 1], TT_Platz) : static_cast<int32_t>(i + 1);
    }

    auto& lieferanten = tabellen.Punktelieferanten;
    std::stable_sort(lieferanten.begin(), lieferanten.end(), [](const TTeam* a, const TTeam* b) {
        if (feld(*a, TT_Tipppunkte) != feld(*b, TT_Tipppunkte))
            return feld(*a, TT_Tipppunkte) > feld(*b, TT_Tipppunkte);
        // For equal points, fewer tipped matches rank first.
        return feld(*a, TT_Spiele) < feld(*b, TT_Spiele);
    });
    for (std::size_t i = 0; i < lieferanten.size(); ++i) {
        // A position is shared on equal tip points alone, even when the match counts differ: 12,
        // 12, 9 give positions 1, 1, 3.
        const bool geteilt = i > 0 && feld(*lieferanten[i], TT_Tipppunkte) ==
                                          feld(*lieferanten[i - 1], TT_Tipppunkte);
        feld(*lieferanten[i], TT_LieferantPlatz) =
            geteilt ? feld(*lieferanten[i - 1], TT_LieferantPlatz) : static_cast<int32_t>(i + 1);
    }
    return tabellen;
}

}  // namespace kw
