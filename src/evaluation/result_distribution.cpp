/*
 * Counts results into a fixed table of 50 entries plus a total in entry 0. VerteilungZaehlen looks
 * for an entry with the same score and side, or else takes the first free entry, and always raises
 * the total. TeamErgebnisse feeds it a team's results within the league range. TipperErgebnisse
 * feeds it a tipper's tips, short-cutting the search for small scores with a local index.
 * VerteilungSortieren orders the entries by count.
 */
#include "evaluation/result_distribution.h"

#include <array>
#include <utility>

#include "evaluation/range.h"
#include "model/schedule.h"

namespace kw {

void VerteilungLeeren(Ergebnisverteilung& v) {
    v.Eintrag.fill(Verteilungseintrag{});
}

void VerteilungZaehlen(Ergebnisverteilung& v, int heim, int gast, uint8_t seite) {
    Verteilungseintrag* gefunden = nullptr;
    Verteilungseintrag* frei = nullptr;
    for (int i = 1; i <= Ergebnisverteilung::kPlaetze; ++i) {
        Verteilungseintrag& e = v.Eintrag[static_cast<std::size_t>(i)];
        // A seite of OhneSeite matches an entry of any side.
        if (e.Heim == heim && e.Gast == gast && (seite == OhneSeite || e.Seite == seite)) {
            gefunden = &e;
            break;
        }
        // The scan does not stop at a free entry, since a matching entry may still follow. The
        // first free one is used only if none matches.
        if (frei == nullptr && e.Heim == -1) frei = &e;
    }
    // The total rises even when the table is full and the result gets no entry.
    ++v.Eintrag[0].Anzahl;
    if (gefunden != nullptr) {
        ++gefunden->Anzahl;
    } else if (frei != nullptr) {
        *frei = {heim, gast, 1, seite};
    }
}

void VerteilungSortieren(Ergebnisverteilung& v) {
    auto& e = v.Eintrag;
    // Entry 0 keeps its place; only entries 1 to 50 are exchanged.
    for (std::size_t i = 1; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j)
            if (e[i].Anzahl < e[j].Anzahl) std::swap(e[i], e[j]);
}

void TeamErgebnisse(const TTipprunde& r, Ergebnisverteilung& v, const TTeam& t, bool mit_seite) {
    const Bereich bereich = Bereich::aus(r.LigaVon, r.LigaBis);
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        if (t.Tore[d] < 0 || t.GegenTore[d] < 0) continue;
        // Away results are turned around, so entries always read home:away. An away defeat 1:3 is
        // counted as 3:1.
        if (ist_heim(t.Spielpaarung[d]))
            VerteilungZaehlen(v, t.Tore[d], t.GegenTore[d], mit_seite ? AlsHeimteam : OhneSeite);
        else
            VerteilungZaehlen(v, t.GegenTore[d], t.Tore[d], mit_seite ? AlsGastteam : OhneSeite);
    }
}

void TipperErgebnisse(const TTipprunde& r, Ergebnisverteilung& v, const TTipper& t) {
    // All tippers' tips are counted by the million: the entries of the usual
    // small results are found through an index instead of a search of the
    // table. The index points to the first entry of a result, as the search
    // finds it; entries never move while counting.
    constexpr int kKlein = 16;
    std::array<std::array<int, kKlein>, kKlein> index{};  // 0: no entry yet
    const auto klein = [](int32_t heim, int32_t gast) {
        return heim >= 0 && heim < kKlein && gast >= 0 && gast < kKlein;
    };
    const auto eintragen = [&](int32_t heim, int32_t gast) {
        for (int i = 1; i <= Ergebnisverteilung::kPlaetze; ++i) {
            const Verteilungseintrag& e = v.Eintrag[static_cast<std::size_t>(i)];
            if (e.Heim == heim && e.Gast == gast) {
                index[static_cast<std::size_t>(heim)][static_cast<std::size_t>(gast)] = i;
                return;
            }
        }
    };
    // Scanning from the back leaves the lowest-numbered entry of each small result in the index,
    // the same one VerteilungZaehlen finds first.
    for (int i = Ergebnisverteilung::kPlaetze; i >= 1; --i) {
        const Verteilungseintrag& e = v.Eintrag[static_cast<std::size_t>(i)];
        if (klein(e.Heim, e.Gast))
            index[static_cast<std::size_t>(e.Heim)][static_cast<std::size_t>(e.Gast)] = i;
    }
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    for (int d = bereich.von; d <= bereich.bis; ++d)
        for (const TTipp& tipp : t.Tipps[d]) {
            if (!tipp.gueltig()) continue;
            if (!klein(tipp.Heim, tipp.Gast)) {
                VerteilungZaehlen(v, tipp.Heim, tipp.Gast, OhneSeite);
                continue;
            }
            const int i =
                index[static_cast<std::size_t>(tipp.Heim)][static_cast<std::size_t>(tipp.Gast)];
            // A hit raises the total and the entry exactly as VerteilungZaehlen would.
            if (i > 0) {
                ++v.Eintrag[0].Anzahl;
                ++v.Eintrag[static_cast<std::size_t>(i)].Anzahl;
            } else {
                VerteilungZaehlen(v, tipp.Heim, tipp.Gast, OhneSeite);
                // When the table was full, eintragen finds no entry and the index stays 0. Later
                // tips of that result then fall back to the search.
                eintragen(tipp.Heim, tipp.Gast);
            }
        }
}

}  // namespace kw
