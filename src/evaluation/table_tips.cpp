/*
 * Scores table tips. For table h at matchday d, the Tabellentipptag constructor decides once
 * whether d is a scoring day and collects the positions whose entry carries points above 0. Then
 * positionspunkte compares each tipped team's league position after d with the tipped position,
 * and punkte sums the results over the collected positions. Each free function builds a fresh
 * Tabellentipptag; HalbrundenPunkte builds one per matchday of a half and passes all of them one
 * LetzterKompletterSpieltag value. Entries of TippMeisterPunkte carry points in the low byte and a
 * class in the second byte.
 */
#include "evaluation/table_tips.h"

#include "evaluation/range.h"
#include "evaluation/wrapping.h"
#include "model/schedule.h"

namespace kw {

namespace {

bool gueltige_tabelle(int h) {
    return h == 0 || h == 1;
}

}  // namespace

// Table 1 is chosen only when the rules split the season into halves and d lies after the offset.
// For example, with offset 17, d = 18 gives 1 and d = 17 gives 0.
int Tabellentabelle(const TTipprunde& r, int d) {
    return r.Regeln.MeisterHalbrunden() == 1 && d > r.Rueckrundenversatz ? 1 : 0;
}

bool TabelleAktiv(const TTipprunde& r, int h) {
    if (!gueltige_tabelle(h)) return false;
    const auto& punkte = r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)];
    // Any nonzero entry makes the table active, negative ones included, while the constructor
    // collects only entries above 0. Position 0 is never read, and the loop ends at the number of
    // teams or at kPositionen - 1, whichever comes first.
    for (int p = 1; p <= r.anzahl_teams() && p < kPositionen; ++p)
        if (punkte[static_cast<std::size_t>(p)] != 0) return true;
    return false;
}

Tabellentipptag::Tabellentipptag(const TTipprunde& r, int d, int h, int letzter_kompletter)
    : runde_(r), d_(d), h_(h), aktiv_(TabelleAktiv(r, h)) {
    const int intervall = r.Regeln.MeisterIntervall();
    // League positions exist only for the matchdays of the league range.
    wertungstag_ = d >= 1 && d <= kMaxSpieltage && intervall != 0 && d % intervall == 0 &&
                   letzter_kompletter >= d && Bereich::aus(r.LigaVon, r.LigaBis).enthaelt(d);
    // On a day that is not a scoring day, positionen_ stays empty, so punkte sums nothing and
    // returns 0.
    if (!wertungstag_ || !gueltige_tabelle(h)) return;
    const auto& tabelle = r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)];
    for (int p = 1; p <= r.anzahl_teams() && p < kPositionen; ++p)
        if (tabelle[static_cast<std::size_t>(p)] > 0) positionen_.push_back(p);
}

int32_t Tabellentipptag::positionspunkte(const TTipper& t, int p) const {
    if (!wertungstag_ || !gueltige_tabelle(h_) || p < 1 || p >= kPositionen) return 0;
    const auto& tabelle = runde_.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h_)];
    const int32_t e = tabelle[static_cast<std::size_t>(p)];
    if (e == 0) return 0;
    const int32_t k = t.MeisterTipp[static_cast<std::size_t>(h_)][static_cast<std::size_t>(p)];
    // k is a 1-based team number, so 0 or a number beyond the teams counts as no tip.
    if (k < 1 || k > runde_.anzahl_teams()) return 0;
    const int32_t q = runde_.team(k - 1).Platz[d_];
    if (q < 1 || q >= kPositionen) return 0;
    const TTippRegeln& g = runde_.Regeln;
    bool erreicht;
    // Without classes, only the exact position scores, or with MeisterMindestens any equal or
    // better one: a tip for position 3 whose team finished 2nd scores only in the second case.
    if (g.MeisterKlassen() != 1) {
        erreicht = g.MeisterMindestens() == 1 ? q <= p : q == p;
    } else {
        // With classes, the class of the tipped position is compared with the class of the
        // position the team actually holds. If positions 1 to 4 share class 2, a tip for 4 whose
        // team is 1st has the same class and scores.
        const int cp = klasse_von(e);
        const int cq = klasse_von(tabelle[static_cast<std::size_t>(q)]);
        // A position without a class (0) reaches no class; it is not the best one.
        erreicht = cq != 0 && (g.MeisterMindestens() == 1 ? cq <= cp : cq == cp);
    }
    // The points are the entry's low byte: entry 517 = 2 * 256 + 5 gives 5 points in class 2.
    return erreicht ? punkte_von(e) : 0;
}

int32_t Tabellentipptag::punkte(const TTipper& t) const {
    int32_t summe = 0;
    for (int p : positionen_) add32(summe, positionspunkte(t, p));
    return summe;
}

int32_t PositionsPunkte(const TTipprunde& r, const TTipper& t, int h, int p, int d) {
    return Tabellentipptag(r, d, h, LetzterKompletterSpieltag(r)).positionspunkte(t, p);
}

int32_t TabellentippPunkte(const TTipprunde& r, const TTipper& t, int h, int d) {
    return Tabellentipptag(r, d, h, LetzterKompletterSpieltag(r)).punkte(t);
}

int32_t HalbrundenPunkte(const TTipprunde& r, const TTipper& t, int h, int p) {
    const int versatz = r.Rueckrundenversatz;
    // With an offset above 1, table 1 counts from the matchday after the offset; otherwise every
    // half starts at matchday 1.
    const int erster = versatz > 1 && h == 1 ? versatz + 1 : 1;
    // Table 0 ends at the offset only when halves are in use. Offset 17 with halves gives h = 0
    // the days 1..17 and h = 1 the days 18..last result day.
    const int letzter = versatz > 1 && h == 0 && r.Regeln.MeisterHalbrunden() == 1
                            ? versatz
                            : LetzterErgebnisSpieltag(r);
    const int kompletter = LetzterKompletterSpieltag(r);
    int32_t summe = 0;
    for (int d = erster; d <= letzter; ++d)
        add32(summe, Tabellentipptag(r, d, h, kompletter).positionspunkte(t, p));
    return summe;
}

}  // namespace kw
