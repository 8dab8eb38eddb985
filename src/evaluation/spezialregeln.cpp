/*
 * Matchday special rules, each run once per matchday by TipperAuswertung and each adding its
 * points with add32 to both entry d and the totals entry 0. Several read what an earlier step
 * left: VieleRichtigeTipps reads the category counts of d, Aussenseiterpunkte the
 * AussenseiterZaehler filled by the tip scoring, and TagessiegUndRekord the result of Bestwert.
 */
#include "evaluation/spezialregeln.h"

#include "evaluation/scoring.h"
#include "evaluation/wrapping.h"
#include "model/schedule.h"

namespace kw {

int64_t SpieltagTore(const TTipprunde& r, int d) {
    int64_t tore = 0;
    for (const TPaarung& p : r.Paarungen[d]) {
        if (p.Heim == nullptr) continue;
        // Reading only the home team counts each match once.
        if (p.Heim->Tore[d] > 0) tore += p.Heim->Tore[d];
        if (p.Heim->GegenTore[d] > 0) tore += p.Heim->GegenTore[d];
    }
    return tore;
}

// Rule category k admits c >= 3 - k: 0 admits only exact, 1 difference or exact, 2 any hit.
int32_t OhneJokerZusatz(const TTippRegeln& g, int c) {
    // A tip without any category never earns them, whatever the stored
    // category field holds.
    if (g.OhneJokerPunkte() > 0 && c >= 1 && c >= 3 - int64_t{g.OhneJokerKategorie()})
        return g.OhneJokerPunkte();
    return 0;
}

void VieleRichtigeTipps(const TTippRegeln& g, TTipper& t, int d) {
    if (g.VielePunkte() == 0) return;
    const int64_t n = TippsMindestens(t, d, g.VieleKategorie());
    // Strictly more: with VieleTreffer 5, six qualifying tips pay and five do not.
    if (n > g.VieleTreffer()) {
        add32(t.Punkte[d], g.VielePunkte());
        add32(t.Punkte[0], g.VielePunkte());
    }
}

void Punktemanipulationen(TTipprunde& r, int d) {
    for (auto& tp : r.Tipper) {
        const int32_t m = tp->ManipulationPunkte[d];
        if (m == 0) continue;
        add32(tp->Punkte[d], m);
        add32(tp->Punkte[0], m);
    }
}

namespace {
bool aussenseiter_kategorie_erreicht(int32_t regel, int c) {
    switch (regel) {
        case 0:
            return c >= 1;
        case 1:
            return c >= 2;
        case 2:
            return c == 3;
        default:
            return false;
    }
}
}  // namespace

void Aussenseiterpunkte(TTipprunde& r, int d) {
    const TTippRegeln& g = r.Regeln;
    const std::size_t spiele = r.Paarungen[d].size();
    for (std::size_t m = 1; m <= spiele && m < r.AussenseiterZaehler.size(); ++m) {
        // The counter holds hits of any category on match m; with AussenseiterAnzahl 2, a match
        // hit by two tippers pays and one hit by three does not.
        if (r.AussenseiterZaehler[m] > g.AussenseiterAnzahl()) continue;
        for (auto& tp : r.Tipper) {
            auto& tipps = tp->Tipps[d];
            // Only tippers with a tip for every match of the matchday take part.
            if (tipps.size() < spiele) continue;
            TTipp& tipp = tipps[m - 1];
            if (!tipp.gueltig()) continue;
            if (!aussenseiter_kategorie_erreicht(g.AussenseiterKategorie(),
                                                 kategorie(tipp.Wertung)))
                continue;
            add32(tp->Punkte[d], g.AussenseiterPunkte());
            add32(tp->Punkte[0], g.AussenseiterPunkte());
            add32(tipp.Punkte, g.AussenseiterPunkte());
        }
    }
}

Tagesbestwert Bestwert(TTipprunde& r, int d) {
    Tagesbestwert b;
    for (const auto& tp : r.Tipper) {
        const int32_t p = tp->Punkte[d];
        // Among tippers tied on the best score, the highest exact count is kept: 10 points with 2
        // exact, then 10 with 3, gives exakt 3.
        if (p == b.punkte && tp->Exakt[d] > b.exakt) b.exakt = tp->Exakt[d];
        if (p > b.punkte) {
            b.exakt = tp->Exakt[d];
            b.punkte = p;
        }
    }
    r.Tageshoechstpunkte[d] = b.punkte > 0 ? b.punkte : -1;
    return b;
}

void TagessiegUndRekord(TTipprunde& r, int d, Tagesbestwert best, bool komplett,
                        Rekordstand& rekord) {
    const TTippRegeln& g = r.Regeln;
    for (auto& tp : r.Tipper) {
        TTipper& t = *tp;
        // Tested before anything of this step is added to this tipper.
        if (t.Punkte[d] < best.punkte) continue;
        if (t.Exakt[d] == best.exakt && g.TagessiegPunkte() != 0 &&
            (g.TagessiegVollstaendig() == 0 || komplett)) {
            add32(t.Punkte[d], g.TagessiegPunkte());
            add32(t.Punkte[0], g.TagessiegPunkte());
        }
        // rekord.wert rises inside the loop, so each further holder of the best score still
        // passes. With vorher 12 and best 12, RekordModus 0 pays for equalling the record and
        // other modes do not.
        if (best.punkte >= g.RekordMinimum() && best.punkte >= rekord.wert &&
            (best.punkte > rekord.vorher || g.RekordModus() == 0)) {
            add32(t.Punkte[d], g.RekordPunkte());
            add32(t.Punkte[0], g.RekordPunkte());
            rekord.wert = best.punkte;
        }
    }
}

void VergesseneTipps(TTipprunde& r, int d, const std::vector<char>& getippt) {
    const TTippRegeln& g = r.Regeln;
    int32_t m = 30000;
    int fehlend = 0;
    for (std::size_t i = 0; i < r.Tipper.size(); ++i) {
        TTipper& t = *r.Tipper[i];
        if (getippt[i]) {
            if (t.Punkte[d] < m) m = t.Punkte[d];
        } else {
            ++fehlend;
            // With the rule on, -1 puts the tipper below any reference of 0 or more, so the loop
            // below raises it; with the rule off, the reference is pinned to 0.
            if (g.Vergessen() == 1)
                t.Punkte[d] = -1;
            else
                m = 0;
        }
    }
    r.Tagesminimum[d] = m;
    if (m > 29999) m = 0;
    // Example: scores 7 and 4 among those who tipped, one tipper missing, VergessenAbzug 1, rule
    // on: m becomes 3, and the missing tipper gets 3 on d and in the total.
    m = wrap32(int64_t{m} - g.VergessenAbzug());
    if (m < 0) m = 0;
    if (fehlend > 0) r.Tagesminimum[d] = m;
    if (g.Vergessen() != 1) return;
    for (auto& tp : r.Tipper) {
        TTipper& t = *tp;
        if (t.Punkte[d] >= m) continue;
        t.Punkte[d] = m;
        r.Tagesminimum[d] = m;
        add32(t.Punkte[0], m);
        // The reference score replaced the matchday's table-tip points, which
        // the total already holds.
        if (g.MeisterZaehltZumTag() == 1) add32(t.Punkte[d], t.TabellenPunkte[d]);
    }
}

}  // namespace kw
