#include "evaluation/tip_tables.h"

#include <algorithm>
#include <cstdint>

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
    return int64_t{feld(t, TT_Tore)} - feld(t, TT_GegenTore);
}

// Adds one tipper's tips on the team's matches of the range.
void zaehle_tipper(const TTipprunde& r, const Bereich& bereich, const TTipper& tipper, TTeam& t) {
    const TTippRegeln& g = r.Regeln;
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        const int b = t.Spielpaarung[d];
        const auto& tipps = tipper.Tipps[d];
        if (b == 0 || tipps.empty()) continue;
        const auto position = static_cast<std::size_t>((b - 1) / 2);
        if (position >= tipps.size()) continue;
        const TTipp& tipp = tipps[position];
        if (!tipp.gueltig()) continue;
        const int32_t punkte =
            TippWertung(r, d, tipp.Spiel, tipp.Heim, tipp.Gast, tipp.Joker).Punkte;
        if (punkte >= 0) ++feld(t, TT_Spiele);
        if (punkte > 0) add32(feld(t, TT_Tipppunkte), punkte);
        const bool heim = ist_heim(b);
        const int32_t eigene = heim ? tipp.Heim : tipp.Gast;
        const int32_t andere = heim ? tipp.Gast : tipp.Heim;
        add32(feld(t, TT_Tore), eigene);
        add32(feld(t, TT_GegenTore), andere);
        add32(feld(t, TT_Punkte), eigene > andere    ? g.SiegPunkte
                                  : eigene == andere ? g.UnentschiedenPunkte
                                                     : g.NiederlagePunkte);
    }
}

}  // namespace

TipptabellenReihenfolge Tipptabellen(TTipprunde& r, const TTipper* tipper) {
    TipptabellenReihenfolge tabellen;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    for (auto& tp : r.Teams) {
        TTeam& t = *tp;
        for (auto f : {TT_Spiele, TT_Punkte, TT_Tipppunkte, TT_Tore, TT_GegenTore}) feld(t, f) = 0;
        if (tipper != nullptr) {
            zaehle_tipper(r, bereich, *tipper, t);
        } else {
            for (const auto& einer : r.Tipper) zaehle_tipper(r, bereich, *einer, t);
        }
        tabellen.Ligatabelle.push_back(&t);
    }
    tabellen.Punktelieferanten = tabellen.Ligatabelle;

    auto& liga = tabellen.Ligatabelle;
    std::stable_sort(liga.begin(), liga.end(), [](const TTeam* a, const TTeam* b) {
        if (feld(*a, TT_Punkte) != feld(*b, TT_Punkte))
            return feld(*a, TT_Punkte) > feld(*b, TT_Punkte);
        if (tordifferenz(*a) != tordifferenz(*b)) return tordifferenz(*a) > tordifferenz(*b);
        return feld(*a, TT_Tore) > feld(*b, TT_Tore);
    });
    for (std::size_t i = 0; i < liga.size(); ++i) {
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
        return feld(*a, TT_Spiele) < feld(*b, TT_Spiele);
    });
    for (std::size_t i = 0; i < lieferanten.size(); ++i) {
        const bool geteilt = i > 0 && feld(*lieferanten[i], TT_Tipppunkte) ==
                                          feld(*lieferanten[i - 1], TT_Tipppunkte);
        feld(*lieferanten[i], TT_LieferantPlatz) =
            geteilt ? feld(*lieferanten[i - 1], TT_LieferantPlatz) : static_cast<int32_t>(i + 1);
    }
    return tabellen;
}

}  // namespace kw
