/*
 * Statistics read after an evaluation from the tipper and team arrays and the stored tips, without
 * changing them. TippZaehler and TippZaehlerGemeinschaft share zaehle_tipps for the per-tip
 * counters, and bester_und_schlechtester for the (matchday, score) pairs of zaehlende_spieltage;
 * the community version concatenates the pairs of every ranked tipper first. Counters starting at
 * -1 pass through zaehle, so a count nobody reached stays -1. AussenseiterMarken counts each
 * match's tips once at construction and keeps a reference to the round, which must outlive it.
 */
#include "evaluation/statistics.h"

#include <algorithm>

#include "evaluation/account.h"
#include "evaluation/range.h"
#include "evaluation/schedule_state.h"
#include "evaluation/scoring.h"
#include "evaluation/shares.h"
#include "evaluation/wrapping.h"
#include "model/schedule.h"

namespace kw {

namespace {

void zaehle(int32_t& zaehler) {
    // Any negative value, the "none" mark, turns into 1 on the first count.
    zaehler = zaehler < 0 ? 1 : zaehler + 1;
}

// A tip counted when the marks were made is found; one that is not (the tips
// changed since) stands alone.
template <typename Map, typename Key>
int32_t anzahl_in(const Map& zaehler, const Key& key) {
    const auto it = zaehler.find(key);
    return it == zaehler.end() ? 1 : it->second;
}

int tendenz_index(int64_t heim, int64_t gast) {
    return heim > gast ? 0 : heim == gast ? 1 : 2;
}

// The matchdays of the standings range that count for best and worst, with
// the tipper's score on each.
std::vector<std::pair<int, int32_t>> zaehlende_spieltage(const TTipprunde& r, const TTipper& t,
                                                         const Spielplanstand& plan) {
    std::vector<std::pair<int, int32_t>> tage;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    for (int d = bereich.von; d <= bereich.bis; ++d)
        if (plan.begonnen[d] && HatGueltigenTipp(t, d)) tage.emplace_back(d, t.Punkte[d]);
    return tage;
}

// Best and worst over (matchday, score) pairs; a matchday reached by several
// pairs is listed once.
void bester_und_schlechtester(const std::vector<std::pair<int, int32_t>>& tage,
                              TippZaehlerWerte& w) {
    // For the community this is the number of (tipper, matchday) pairs, not of matchdays.
    w.ZaehlendeSpieltage = static_cast<int32_t>(tage.size());
    if (tage.empty()) return;
    int32_t hoch = tage.front().second, tief = hoch;
    for (const auto& [d, p] : tage) {
        hoch = std::max(hoch, p);
        tief = std::min(tief, p);
    }
    w.Bester.Punkte = hoch;
    w.Schlechtester.Punkte = tief;
    for (const auto& [d, p] : tage) {
        if (p == hoch) w.Bester.Spieltage.push_back(d);
        if (p == tief) w.Schlechtester.Spieltage.push_back(d);
    }
    // Pairs (3,12), (5,12), (3,4) give best 12 on matchdays 3 and 5 and worst 4 on matchday 3; two
    // tippers both scoring 12 on matchday 3 list it once.
    for (auto* liste : {&w.Bester.Spieltage, &w.Schlechtester.Spieltage}) {
        std::sort(liste->begin(), liste->end());
        liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
}

// The counters without best and worst.
TippZaehlerWerte zaehle_tipps(const TTipprunde& r, const TTipper& t) {
    TippZaehlerWerte w;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    // Starting at -1 leaves a tendency nobody tipped as -1.
    std::array<int32_t, 3> tendenzen{-1, -1, -1};
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        for (const TTipp& tipp : t.Tipps[d]) {
            if (!tipp.gueltig()) continue;
            const int c = kategorie(tipp.Wertung);
            // Category 0 is not counted here; such tips end up in Nuller.
            if (c >= Tendenz && c <= Exakt) {
                ++w.Tipps[static_cast<std::size_t>(c)];
                add32(w.Punkte[static_cast<std::size_t>(c)], tipp.Punkte);
            }
            // The high 4 bits hold the joker amount: Wertung above 15 means some amount, while
            // above 16 also leaves out 16, amount 1 with no category.
            if (tipp.Wertung > 16 && tipp.Punkte > 0) ++w.JokerTreffer;
            if (tipp.Wertung > 15 && tipp.Punkte > 0) w.JokerMenge += tipp.Wertung / 16;
            zaehle(tendenzen[static_cast<std::size_t>(tendenz_index(tipp.Heim, tipp.Gast))]);
        }
    }
    w.HeimsiegTipps = tendenzen[0];
    w.RemisTipps = tendenzen[1];
    w.AuswaertssiegTipps = tendenzen[2];
    // AnzahlTipps comes from the last TipperAuswertung, while the categories here are counted over
    // the standings range.
    w.Nuller = t.AnzahlTipps - (w.Tipps[1] + w.Tipps[2] + w.Tipps[3]);
    // The total minus the tip points of the three categories: 50 with 44 from categories leaves 6,
    // e.g. from table-tip points, matchday bonuses or points of tips without category.
    w.Toretipp = wrap32(int64_t{t.Punkte[0]} - w.Punkte[1] - w.Punkte[2] - w.Punkte[3]);
    w.Gesamtpunkte = t.Punkte[0];
    return w;
}

}  // namespace

HeimAuswaertsBilanz HeimAuswaerts(const TTipprunde& r, const TTeam& t) {
    HeimAuswaertsBilanz b;
    const Bereich bereich = Bereich::aus(r.LigaVon, r.LigaBis);
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        const int32_t tore = t.Tore[d], gegen = t.GegenTore[d];
        // A negative goal count marks a match without result and is skipped.
        if (tore < 0 || gegen < 0) continue;
        const bool heim = ist_heim(t.Spielpaarung[d]);
        if (tore > gegen)
            zaehle(heim ? b.HeimSiege : b.AuswaertsSiege);
        else if (tore == gegen)
            zaehle(heim ? b.HeimRemis : b.AuswaertsRemis);
        else
            zaehle(heim ? b.HeimNiederlagen : b.AuswaertsNiederlagen);
    }
    return b;
}

TippZaehlerWerte TippZaehler(const TTipprunde& r, const TTipper& t) {
    TippZaehlerWerte w = zaehle_tipps(r, t);
    bester_und_schlechtester(zaehlende_spieltage(r, t, Spielplanstand(r)), w);
    return w;
}

TippZaehlerWerte TippZaehlerGemeinschaft(const TTipprunde& r) {
    TippZaehlerWerte summe;
    // Starting at 0 makes the sum of positive values show 0, not -1, when no tipper has any.
    summe.HeimsiegTipps = summe.RemisTipps = summe.AuswaertssiegTipps = 0;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    // An empty standings range returns these zeros, with no best or worst matchday.
    if (bereich.leer()) return summe;
    const Spielplanstand plan(r);
    std::vector<std::pair<int, int32_t>> tage;
    const auto plus_positiv = [](int32_t& ziel, int32_t wert) {
        if (wert > 0) add32(ziel, wert);
    };
    // Only the tippers of the ranking at the range's last matchday are summed.
    for (const TTipper* t : r.Rangliste[static_cast<std::size_t>(bereich.bis)]) {
        const TippZaehlerWerte w = zaehle_tipps(r, *t);
        for (std::size_t c = 1; c < 4; ++c) {
            add32(summe.Tipps[c], w.Tipps[c]);
            add32(summe.Punkte[c], w.Punkte[c]);
        }
        add32(summe.JokerTreffer, w.JokerTreffer);
        add32(summe.JokerMenge, w.JokerMenge);
        add32(summe.Nuller, w.Nuller);
        add32(summe.Toretipp, w.Toretipp);
        add32(summe.Gesamtpunkte, w.Gesamtpunkte);
        plus_positiv(summe.HeimsiegTipps, w.HeimsiegTipps);
        plus_positiv(summe.RemisTipps, w.RemisTipps);
        plus_positiv(summe.AuswaertssiegTipps, w.AuswaertssiegTipps);
        const auto eigene = zaehlende_spieltage(r, *t, plan);
        tage.insert(tage.end(), eigene.begin(), eigene.end());
    }
    bester_und_schlechtester(tage, summe);
    return summe;
}

int32_t ToretippAnzahl(const TippZaehlerWerte& w, int32_t partie_tore_punkte) {
    if (partie_tore_punkte == 0) return 0;
    // Example: Toretipp 7 with PartieTorePunkte 2 gives 3.5, rounded to the even 4; Toretipp 5
    // gives 2.
    return wrap32(GerundeterQuotient(w.Toretipp, partie_tore_punkte));
}

Tendenzverteilung TippVerteilungZaehlen(const TTipprunde& r, int d, int m) {
    Tendenzverteilung v;
    // A matchday out of range or a match below 1 yields all zeros; too large an m is caught per
    // tipper by the size check.
    if (d < 1 || d > kMaxSpieltage || m < 1) return v;
    for (const auto& tp : r.Tipper) {
        const auto& tipps = tp->Tipps[d];
        if (tipps.size() <= static_cast<std::size_t>(m - 1)) continue;
        const TTipp& tipp = tipps[static_cast<std::size_t>(m - 1)];
        if (!tipp.gueltig()) continue;
        switch (tendenz_index(tipp.Heim, tipp.Gast)) {
            case 0:
                ++v.Heimsiege;
                break;
            case 1:
                ++v.Unentschieden;
                break;
            default:
                ++v.Auswaertssiege;
        }
    }
    return v;
}

std::string TippVerteilung(const TTipprunde& r, int d, int m) {
    const Tendenzverteilung v = TippVerteilungZaehlen(r, d, m);
    if (v.Heimsiege == 0 && v.Unentschieden == 0 && v.Auswaertssiege == 0) return {};
    return std::to_string(v.Heimsiege) + "/" + std::to_string(v.Unentschieden) + "/" +
           std::to_string(v.Auswaertssiege);
}

std::vector<int> TagessiegSpieltage(const TTipprunde& r, const TTipper& t) {
    std::vector<int> tage;
    // The cap keeps d within kMaxSpieltage whatever LetzterErgebnisSpieltag returns.
    const int letzter = std::min(LetzterErgebnisSpieltag(r), kMaxSpieltage);
    for (int d = 1; d <= letzter; ++d)
        if (t.TagesPlatz[d] == 1 && t.Punkte[d] > 0) tage.push_back(d);
    return tage;
}

std::string Tagessiege(const TTipprunde& r, const TTipper& t) {
    const std::vector<int> tage = TagessiegSpieltage(r, t);
    std::string text;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        // A single day gives just "12.", and two give "3. und 7.".
        if (i > 0) text += i + 1 == tage.size() ? " und " : ", ";
        text += std::to_string(tage[i]) + ".";
    }
    return text;
}

AussenseiterMarken::AussenseiterMarken(const TTipprunde& r, int d) : runde_(r), d_(d) {
    if (d < 1 || d > kMaxSpieltage) return;
    for (const auto& tp : r.Tipper) {
        const auto& tipps = tp->Tipps[d];
        // Counters follow tip positions and grow to the longest tip list of any tipper, so
        // position m-1 stands for match m.
        if (spiele_.size() < tipps.size()) spiele_.resize(tipps.size());
        for (std::size_t i = 0; i < tipps.size(); ++i) {
            const TTipp& tipp = tipps[i];
            if (!tipp.gueltig()) continue;
            Spielzaehler& z = spiele_[i];
            ++z.tendenz[static_cast<std::size_t>(tendenz_index(tipp.Heim, tipp.Gast))];
            // Computed in 64 bits so no difference of two goal numbers overflows.
            ++z.differenz[int64_t{tipp.Heim} - tipp.Gast];
            ++z.ergebnis[{tipp.Heim, tipp.Gast}];
        }
    }
}

bool AussenseiterMarken::markiert(const TTipper& t, int m) const {
    if (d_ < 1 || d_ > kMaxSpieltage || m < 1) return false;
    const auto i = static_cast<std::size_t>(m - 1);
    const auto& tipps = t.Tipps[d_];
    // A tip without validity, or at a position beyond either list, is never marked.
    if (i >= tipps.size() || i >= spiele_.size() || !tipps[i].gueltig()) return false;
    const TTipp& tipp = tipps[i];
    const Spielzaehler& z = spiele_[i];
    // The tipper's own tip is among the counted ones: c = 1 + the others.
    int32_t c;
    switch (runde_.Regeln.AussenseiterKategorie()) {
        case 0:
            c = z.tendenz[static_cast<std::size_t>(tendenz_index(tipp.Heim, tipp.Gast))];
            break;
        case 1:
            c = anzahl_in(z.differenz, int64_t{tipp.Heim} - tipp.Gast);
            break;
        case 2:
            c = anzahl_in(z.ergebnis, std::pair{tipp.Heim, tipp.Gast});
            break;
        default:
            return false;
    }
    // Example: AussenseiterAnzahl 2 marks a tip shared with one other tipper (c is 2), not one
    // shared with two others (c is 3).
    return c <= runde_.Regeln.AussenseiterAnzahl();
}

bool AussenseiterMarke(const TTipprunde& r, const TTipper& t, int d, int m) {
    // Builds the counts of the whole matchday for a single tip; for many tips, one shared
    // AussenseiterMarken avoids recounting.
    return AussenseiterMarken(r, d).markiert(t, m);
}

}  // namespace kw
