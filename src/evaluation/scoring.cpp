#include "evaluation/scoring.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "evaluation/range.h"
#include "evaluation/ranking.h"
#include "evaluation/schedule_state.h"
#include "evaluation/spezialregeln.h"
#include "evaluation/table_tips.h"
#include "evaluation/wrapping.h"
#include "model/schedule.h"

namespace kw {

namespace {

int vorzeichen(int64_t x) {
    return (x > 0) - (x < 0);
}

}  // namespace

int64_t TippsMindestens(const TTipper& t, int e, int32_t kategorie) {
    switch (kategorie) {
        case 0:
            return t.Exakt[e];
        case 1:
            return int64_t{t.Exakt[e]} + t.Differenz[e];
        case 2:
            return int64_t{t.Exakt[e]} + t.Differenz[e] + t.Tendenz[e];
        default:
            return 0;
    }
}

TippBewertung BewerteTipp(const TTippRegeln& g, int heim, int gast, int rh, int ra, int joker) {
    if (heim < 0 || gast < 0 || rh < 0 || ra < 0) return {};
    // Goal numbers from a file may be large: compute in 64 bits.
    const int64_t h = heim, a = gast, eh = rh, ea = ra;
    const int k = h > a ? Heimsieg : h == a ? Unentschieden : Auswaertssieg;
    const int64_t dt = h - a, de = eh - ea;
    const int64_t abstand = std::llabs(h - eh) + std::llabs(a - ea);
    const int64_t diffschwelle = g.DiffReichSchwelle();
    const bool torreich_tipp = g.TorreichPunkte() != 0 && h + a > g.TorreichSchwelle();
    const bool torreich_beide = torreich_tipp && eh + ea > g.TorreichSchwelle();
    const bool grosse_differenz = std::llabs(dt) >= diffschwelle && std::llabs(de) >= diffschwelle;
    const bool torausbeute = h == eh || a == ea;

    int32_t p = 0;
    int64_t w = KeinTreffer;
    if (h == eh && a == ea) {
        p = g.TippExaktPunkte[k];
        if (torreich_tipp) add32(p, g.TorreichPunkte());
        if (std::llabs(dt) >= diffschwelle) add32(p, g.DiffReichPunkte());
        w = Exakt;
    } else if (de == dt && g.TippTendenzPunkte[k] <= g.TippDifferenzPunkte[k] &&
               !(g.UnentDaneben() == 1 && std::llabs(eh - h) >= 2 && h == a)) {
        p = g.TippDifferenzPunkte[k];
        if (torreich_beide && g.TorreichKategorie() > 0) add32(p, g.TorreichPunkte());
        if (std::llabs(dt) >= diffschwelle && g.DiffReichKategorie() < 2)
            add32(p, g.DiffReichPunkte());
        if (g.KnappPunkte() != 0 && abstand == 2 && h == a && g.KnappModus() == 0)
            add32(p, g.KnappPunkte());
        w = Differenz;
    } else if (vorzeichen(de) == vorzeichen(dt)) {
        // Also a tip with the right difference that missed the conditions above.
        p = g.TippTendenzPunkte[k];
        if (torreich_beide && (dt == de ? g.TorreichKategorie() > 0 : g.TorreichKategorie() > 1))
            add32(p, g.TorreichPunkte());
        if (grosse_differenz && g.DiffReichKategorie() < 1) add32(p, g.DiffReichPunkte());
        w = Tendenz;
        if (g.KnappPunkte() != 0 && (abstand <= 1 || (abstand == 2 && h == a)))
            add32(p, g.KnappPunkte());
        if (torausbeute && g.TorausbeuteKategorie() != 1) add32(p, g.TorausbeutePunkte());
    } else {
        if (torausbeute && g.TorausbeuteKategorie() < 2) p = g.TorausbeutePunkte();
    }

    // Restricted difference: a goal number off by two or more makes it a tendency.
    if (g.EingeschDifferenz() == 1 && w == Differenz && std::llabs(eh - h) >= 2) {
        p = g.TippTendenzPunkte[k];
        if (grosse_differenz && g.DiffReichKategorie() < 1) add32(p, g.DiffReichPunkte());
        w = Tendenz;
    }

    if (g.DiffPunktWertung() == 1 && w > KeinTreffer) {
        const int32_t x = wrap32(int64_t{g.DiffPunktExakt()} - mul32(abstand, g.DiffPunktAbzug));
        if (x > 0) add32(p, x);
    }

    if (joker != 0 && (g.ExaktJoker() == 0 || w == Exakt)) {
        if (g.Joker < 0) {
            const int64_t faktor = -int64_t{g.Joker};
            p = mul32(p, faktor);
            w = (w + 16 * faktor) % 256;
        } else if (g.Joker > 0 && p != 0) {
            add32(p, g.Joker);
            w = (w + 16 * int64_t{g.Joker}) % 256;
        }
    }

    if (w % 16 == KeinTreffer &&
        (g.PartieTorePunkte() != 0 || g.HeimTorePunkte() != 0 || g.GastTorePunkte() != 0)) {
        if (h + a == eh + ea) add32(p, g.PartieTorePunkte());
        if (h == eh) add32(p, g.HeimTorePunkte());
        if (a == ea) add32(p, g.GastTorePunkte());
    }
    return {p, static_cast<uint8_t>(w)};
}

TippBewertung TippWertung(const TTipprunde& r, int d, int m, int heim, int gast, int joker) {
    if (heim < 0 || gast < 0) return {};
    const TPaarung* p = paarung(r, d, m);
    if (p == nullptr) return {};
    const Resultat e = resultat(*p, d);
    // No points at all for a match without a complete result, also not for a
    // result typed with only one goal number.
    if (!e.vorhanden()) return {};
    return BewerteTipp(r.Regeln, heim, gast, e.heim, e.gast, joker);
}

namespace {

// The matches of one matchday as the tip scoring reads them: the result from
// the home team and the tip validity code, looked up once per matchday
// instead of once per tip.
class Spieltagsspiele {
  public:
    Spieltagsspiele(const TTipprunde& r, int d) {
        for (const TPaarung& p : r.Paarungen[d]) {
            const Resultat e = resultat(p, d);
            // A match without a home team counts nowhere.
            spiele_.push_back({e, p.Heim != nullptr ? p.Heim->MGegenPunkte[d] : -3});
        }
    }

    // Match m, or none when the list does not hold it.
    const std::pair<Resultat, int32_t>* spiel(int m) const {
        if (m < 1 || static_cast<std::size_t>(m) > spiele_.size()) return nullptr;
        return &spiele_[static_cast<std::size_t>(m - 1)];
    }

  private:
    std::vector<std::pair<Resultat, int32_t>> spiele_;
};

// Derived data of the matchdays outside the range, and with an empty range the
// totals, go back to "not evaluated": views and the account then never read a
// previous evaluation's ranks or points as if they were current.
void vergiss_tipperdaten(TTipprunde& r, const Bereich& bereich) {
    for (int d = 0; d < kTage; ++d) {
        if (bereich.enthaelt(d)) continue;
        r.PlatzAnzahl[d].fill(0);
        r.TagesPlatzAnzahl[d].fill(0);
        r.Rangliste[d].clear();
        r.Tagesrangliste[d].clear();
        r.Tageshoechstpunkte[d] = -1;
        r.Tagesminimum[d] = -1;
        if (d == 0 && !bereich.leer()) continue;  // entry 0 holds the totals
        for (auto& tp : r.Tipper) {
            TTipper& t = *tp;
            t.Punkte[d] = t.TabellenPunkte[d] = 0;
            t.Exakt[d] = t.Differenz[d] = t.Tendenz[d] = 0;
            t.Platz[d] = t.TagesPlatz[d] = 0;
        }
    }
    if (bereich.leer()) {
        for (auto& tp : r.Tipper) tp->AnzahlTipps = tp->Kontostand = 0;
    }
}

// Step 3.3 for one tipper: scores the tips of d that have a match, counts the
// categories and books the points by the match validity codes. Returns whether
// the tipper tipped d.
bool werte_tipps_aus(TTipprunde& r, TTipper& t, int d, const Spielplanstand& plan,
                     const Spieltagsspiele& spiele, int64_t spieltagtore) {
    const TTippRegeln& g = r.Regeln;
    auto& tipps = t.Tipps[d];
    const bool aussenseiter = g.AussenseiterPunkte() != 0 && g.AussenseiterAnzahl() != 0;
    const std::size_t n =
        d <= plan.anzahl_spieltage ? std::min(tipps.size(), r.Paarungen[d].size()) : 0;
    bool getippt = false;
    for (std::size_t i = 0; i < tipps.size(); ++i) {
        TTipp& tipp = tipps[i];
        if (i >= n || !tipp.gueltig()) {
            // Not scored: no stale points from an earlier evaluation remain.
            tipp.Punkte = 0;
            tipp.Wertung = 0;
            continue;
        }
        if (g.SpieltagTorePunkte() != 0 && i == 0 && tipp.Spieltagtore == spieltagtore &&
            plan.komplett[d]) {
            add32(t.Punkte[d], g.SpieltagTorePunkte());
            add32(t.Punkte[0], g.SpieltagTorePunkte());
        }
        getippt = true;
        ++t.AnzahlTipps;
        // As TippWertung: a match not in the list has no result.
        const auto* spiel = spiele.spiel(tipp.Spiel);
        const Resultat e = spiel != nullptr ? spiel->first : Resultat{};
        const TippBewertung b = BewerteTipp(g, tipp.Heim, tipp.Gast, e.heim, e.gast, tipp.Joker);
        tipp.Punkte = b.Punkte;
        tipp.Wertung = b.Wertung;
        const int c = kategorie(b.Wertung);
        if (c == Exakt) {
            ++t.Exakt[d];
            ++t.Exakt[0];
        } else if (c == Differenz) {
            ++t.Differenz[d];
            ++t.Differenz[0];
        } else if (c == Tendenz) {
            ++t.Tendenz[d];
            ++t.Tendenz[0];
        }
        add32(tipp.Punkte, OhneJokerZusatz(g, c));
        // A category above 0 means the match exists and has a result.
        if (c != KeinTreffer && aussenseiter && tipp.Spiel >= 1 &&
            tipp.Spiel < static_cast<int>(r.AussenseiterZaehler.size()))
            ++r.AussenseiterZaehler[static_cast<std::size_t>(tipp.Spiel)];
        if (tipp.Punkte > 0) {
            const int32_t v = spiel != nullptr ? spiel->second : -3;
            if (v >= 0 || v == -2) add32(t.Punkte[d], tipp.Punkte);
            if (v == 0 || v == -1) add32(t.Punkte[0], tipp.Punkte);
        }
    }
    return getippt;
}

}  // namespace

void TipperAuswertung(TTipprunde& r, int von, int bis) {
    if (r.Tipper.empty()) return;
    const Bereich bereich = Bereich::aus(von, bis);
    vergiss_tipperdaten(r, bereich);
    if (bereich.leer()) return;

    const TTippRegeln& g = r.Regeln;
    const Spielplanstand plan(r);
    const bool aussenseiter = g.AussenseiterPunkte() != 0 && g.AussenseiterAnzahl() != 0;
    std::vector<char> getippt(r.Tipper.size());
    Rekordstand rekord;

    for (int d = bereich.von; d <= bereich.bis; ++d) {
        if (aussenseiter) r.AussenseiterZaehler.fill(0);
        const int64_t tore = g.SpieltagTorePunkte() != 0 ? SpieltagTore(r, d) : 0;
        const Tabellentipptag tabellentipps(r, d, Tabellentabelle(r, d), plan.letzter_kompletter);
        const Spieltagsspiele spiele(r, d);

        for (std::size_t i = 0; i < r.Tipper.size(); ++i) {
            TTipper& t = *r.Tipper[i];
            if (d == bereich.von) {
                t.AnzahlTipps = 0;
                t.Kontostand = 0;
                t.Punkte[0] = t.Exakt[0] = t.Differenz[0] = t.Tendenz[0] = 0;
                t.TabellenPunkte[0] = 0;
            }
            t.Punkte[d] = t.Exakt[d] = t.Differenz[d] = t.Tendenz[d] = 0;
            t.TabellenPunkte[d] = 0;
            getippt[i] = werte_tipps_aus(r, t, d, plan, spiele, tore);
            VieleRichtigeTipps(g, t, d);
            if (tabellentipps.aktiv()) {
                const int32_t x = tabellentipps.punkte(t);
                t.TabellenPunkte[d] = x;
                add32(t.TabellenPunkte[0], x);
                if (g.MeisterZaehltZumTag() == 1) add32(t.Punkte[d], x);
                add32(t.Punkte[0], x);
            }
        }

        if (g.ManipulationVorher() > 0) Punktemanipulationen(r, d);
        if (aussenseiter) Aussenseiterpunkte(r, d);
        const Tagesbestwert best = Bestwert(r, d);
        if ((g.TagessiegPunkte() != 0 || g.RekordPunkte() != 0) && d <= plan.letzter_ergebnis)
            TagessiegUndRekord(r, d, best, plan.komplett[d], rekord);
        VergesseneTipps(r, d, getippt);
        if (g.ManipulationVorher() < 1) Punktemanipulationen(r, d);
        TipperRangfolge(r, d, bereich.bis);
        rekord.vorher = rekord.wert;
    }
}

}  // namespace kw
