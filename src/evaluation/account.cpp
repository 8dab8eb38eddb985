/*
 * Computes each tipper's money per matchday and books it into Kontostand and, with the opposite
 * sign, into Kasse. Kontofuehrung fills its per-matchday cache tage_ on first use through tag().
 * Repeated KontoSpieltag calls for many tippers, and the backward carry-over searches, share that
 * cache. KontoAuswertung resets Kasse and every Kontostand, then calls KontoSpieltag for each
 * tipper and matchday of the range. All sums go through the 32-bit helpers wrap32, add32 and
 * mul32, which keeps Kasse plus every Kontostand at zero.
 */
#include "evaluation/account.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "evaluation/range.h"
#include "evaluation/scoring.h"
#include "evaluation/wrapping.h"

namespace kw {

bool HatGueltigenTipp(const TTipper& t, int d) {
    // Matchdays outside 1..kMaxSpieltage have no tips to inspect and give false.
    if (d < 1 || d > kMaxSpieltage) return false;
    for (const TTipp& tipp : t.Tipps[d])
        if (tipp.gueltig()) return true;
    return false;
}

std::string meldung_bonusfehler(const std::string& name, int rang, int d) {
    return "Achtung Fehler in Bonus Berechnung:" + name + " " + std::to_string(rang) + ":" +
           std::to_string(d);
}

namespace {

// The jackpot modes 1 to 3; any other stored value leaves the jackpot off.
int jackpot_modus(const TTippRegeln& g) {
    const int m = g.JackpotModus();
    return m >= 1 && m <= 3 ? m : 0;
}

bool gueltiger_rang(int32_t rang, int anzahl) {
    // The check is done in 64 bits, so a rank near the int32 limit plus the count cannot overflow.
    // The places rang..rang+anzahl-1 must all lie within kMaxTipper; for example, rank 3 shared by
    // 2 tippers ends at place 4.
    return rang >= 1 && anzahl >= 1 && int64_t{rang} + anzahl - 1 <= kMaxTipper;
}

}  // namespace

Kontofuehrung::Kontofuehrung(TTipprunde& r, int von)
    : runde_(r), von_(std::max(von, 1)), jackpot_modus_(jackpot_modus(r.Regeln)), plan_(r) {}

const Kontofuehrung::Tag& Kontofuehrung::tag(int d) {
    // tage_ is indexed by d directly. KontoSpieltag checks 1..kMaxSpieltage before calling, and
    // the backward searches stay at or above von_.
    auto& eintrag = tage_[static_cast<std::size_t>(d)];
    if (eintrag) return *eintrag;
    const TTippRegeln& g = runde_.Regeln;
    Tag tag;
    // A matchday counts in three cases: when evaluation is neither deferred nor given a start
    // (AuswertungStart -1), when all its matches are complete, or when it has begun and evaluation
    // is not deferred.
    tag.zaehlt = (g.AuswertungAufschieben() == 0 && g.AuswertungStart() == -1) ||
                 plan_.komplett[d] || (plan_.begonnen[d] && g.AuswertungAufschieben() == 0);
    for (const auto& tp : runde_.Tipper) {
        if (HatGueltigenTipp(*tp, d)) ++tag.gueltige_tipper;
        tag.punktsumme += tp->Punkte[d];
        // Once one tipper meets the jackpot condition, the rest are not checked. With the jackpot
        // off, the flag stays false.
        if (jackpot_modus_ != 0 && !tag.jackpot) tag.jackpot = jackpot_bedingung(*tp, d);
    }
    // The sorted list is built only when differences are paid for the better tippers alone; the
    // other mode needs just punktsumme.
    if (g.ProDifferenzPunkt != 0 && g.DifferenzEmpfaenger() == 1) {
        for (const auto& tp : runde_.Tipper) tag.punkte_absteigend.push_back(tp->Punkte[d]);
        std::sort(tag.punkte_absteigend.begin(), tag.punkte_absteigend.end(),
                  std::greater<int32_t>());
        int64_t summe = 0;
        // punkte_laufend[k] is the sum of the k+1 highest scores; for example, points 9, 7, 4 give
        // 9, 16, 20.
        for (int32_t p : tag.punkte_absteigend) tag.punkte_laufend.push_back(summe += p);
    }
    eintrag = std::move(tag);
    return *eintrag;
}

bool Kontofuehrung::jackpot_bedingung(const TTipper& t, int d) const {
    const TTippRegeln& g = runde_.Regeln;
    switch (jackpot_modus_) {
        case 1:
            return t.Punkte[d] > g.JackpotPunkte();
        case 2: {
            int64_t exakte = 0;
            for (const TTipp& tipp : t.Tipps[d])
                if (tipp.gueltig() && kategorie(tipp.Wertung) == Exakt) ++exakte;
            return exakte > g.JackpotExakt();
        }
        case 3:
            // Mode 3: the points above MindestPkt must reach at least the number of matches of the
            // matchday. For example, 12 points with MindestPkt 3 on 9 matches qualifies.
            return int64_t{t.Punkte[d]} - g.MindestPkt() >= plan_.anzahl_spiele(runde_, d);
        default:
            // Both callers test jackpot_modus_ against 0 before calling, so this branch is not
            // reached from them.
            return true;
    }
}

// The last earlier matchday on which some tipper met the jackpot condition.
// Matchdays before the evaluated range were not ranked and count as such.
int Kontofuehrung::letzter_jackpottag(int d) {
    for (int n = d - 1; n >= von_; --n)
        if (tag(n).jackpot) return n;
    // When no earlier matchday qualifies, the result is von_-1 (or d-1 when d lies below von_).
    // With von_ 1, d 4 and no jackpot day, it returns 0, and the carry-over factor becomes 4-0-1 =
    // 3.
    return std::min(d, von_) - 1;
}

// The last earlier matchday whose winners were paid (not more than
// GewinnaufteilungMax tippers shared its first rank).
int Kontofuehrung::letzter_bezahlter_tag(int d) const {
    const int32_t max = runde_.Regeln.GewinnaufteilungMax();
    for (int n = d - 1; n >= von_; --n)
        if (runde_.TagesPlatzAnzahl[static_cast<std::size_t>(n)][1] <= max) return n;
    return std::min(d, von_) - 1;
}

// The payments for the point difference to every other tipper. Summed over the
// others this is a count and a sum, not a walk over every pair of tippers.
int32_t Kontofuehrung::differenzzahlung(const TTipper& t, int d) {
    const TTippRegeln& g = runde_.Regeln;
    const Tag& tg = tag(d);
    const int64_t p = t.Punkte[d];
    int64_t differenz;
    if (g.DifferenzEmpfaenger() == 1) {
        // Only the better tippers count: t pays into the pot for each of them.
        const auto& liste = tg.punkte_absteigend;
        // On the descending list, partition_point counts the strictly better tippers. With points
        // 9, 7, 4 and p 4: besser is 2, and the difference is 2*4-16 = -8, so t pays 8 times
        // ProDifferenzPunkt.
        const auto besser =
            std::partition_point(liste.begin(), liste.end(), [p](int32_t o) { return o > p; }) -
            liste.begin();
        differenz =
            besser == 0 ? 0 : besser * p - tg.punkte_laufend[static_cast<std::size_t>(besser - 1)];
    } else {
        // n*p minus the sum equals the sum of (p - o) over all tippers, with t's own term zero.
        // With points 9, 7, 4 and p 7: 21-20 = 1.
        differenz = static_cast<int64_t>(runde_.Tipper.size()) * p - tg.punktsumme;
    }
    return mul32(differenz, g.ProDifferenzPunkt);
}

// Number of tippers sharing rank r in the ranking anzahl; 0 for a rank that
// was not computed (or lies outside the placements).
int Kontofuehrung::geteilt(const TTipper& t, int d, int32_t r,
                           const std::array<uint8_t, kPlatzierungen>& anzahl) {
    // Ranks outside 1..kMaxTipper are not used as an index. n stays 0, gueltiger_rang rejects it,
    // and a warning is recorded.
    const int n = r >= 1 && r <= kMaxTipper ? anzahl[static_cast<std::size_t>(r)] : 0;
    if (gueltiger_rang(r, n)) return n;
    warnungen_.push_back(meldung_bonusfehler(t.Name, r, d));
    return 0;
}

namespace {

// The amount for rank r shared by n tippers (places r to r+n-1): the average of
// their bonuses, truncated, or with KeinMalus the bonus of the last of them.
Cent anteil(const std::array<Cent, kPlatzierungen>& bonus, int r, int n, bool kein_malus) {
    // For n tippers from rank r, places r..r+n-1 are the zero-based bonus entries r-1..r+n-2. For
    // example, r 2 and n 3 average entries 1 to 3, while KeinMalus takes entry 3.
    if (kein_malus || n == 1) return bonus[static_cast<std::size_t>(r + n - 2)];
    int64_t summe = 0;
    for (int i = r - 1; i <= r + n - 2; ++i) summe += bonus[static_cast<std::size_t>(i)];
    // The sum is wrapped to 32 bits before the division, which truncates toward zero.
    return wrap32(summe) / n;
}

}  // namespace

void Kontofuehrung::platzbonus(const TTipper& t, int d, int32_t& e) {
    const TTippRegeln& g = runde_.Regeln;
    const int32_t r = t.TagesPlatz[d];
    const int n = geteilt(t, d, r, runde_.TagesPlatzAnzahl[static_cast<std::size_t>(d)]);
    // n is 0 when the ranking is missing; geteilt has already recorded the warning.
    if (n == 0) return;
    // With KeineGewinnaufteilung, a tie for the rank wider than GewinnaufteilungMax gets nothing.
    if (n >= 2 && g.KeineGewinnaufteilung() == 1 && n > g.GewinnaufteilungMax()) return;
    // With KeinMalus the carry-over multiplies the amount booked for the day.
    const Cent betrag = anteil(g.BonusJedenSpieltag, r, n, g.KeinMalus() == 1);
    add32(e, betrag);
    if (g.GewinnVerfaellt() != 0) return;
    // The carry-over adds the amount once more for each matchday since the last jackpot or paid
    // matchday. With d 5 and the last such day 2, it is added 2 more times.
    if (jackpot_modus_ != 0)
        add32(e, mul32(d - letzter_jackpottag(d) - 1, betrag));
    else if (n < 2 && g.KeineGewinnaufteilung() == 1)
        add32(e, mul32(d - letzter_bezahlter_tag(d) - 1, betrag));
}

void Kontofuehrung::sonderbonus(const TTipper& t, int d, int32_t& e) {
    const TTippRegeln& g = runde_.Regeln;
    const int32_t r = t.Platz[d];
    const int n = geteilt(t, d, r, runde_.PlatzAnzahl[static_cast<std::size_t>(d)]);
    if (n > 0) add32(e, anteil(g.BonusBesondererSpieltag, r, n, g.KeinMalus() == 1));
}

Cent Kontofuehrung::KontoSpieltag(const TTipper& t, int d) {
    // Checked before tag() so that tage_ is never indexed outside its range.
    if (d < 1 || d > kMaxSpieltage) return 0;
    const Tag& tg = tag(d);
    if (!tg.zaehlt) return 0;
    const TTippRegeln& g = runde_.Regeln;
    const bool getippt = HatGueltigenTipp(t, d);

    int32_t e = 0;
    // No fee under a variable tipper count without a tip, or when bookkeeping marks matchday d as
    // paid; otherwise the fee is charged.
    if (g.VariableTipperzahl() == 1 && !getippt)
        e = 0;
    else if (g.Buchfuehrung() == 1 && g.Beitragszahlung() == 1 && t.Bezahlt[d] == 1)
        e = 0;
    else
        e = wrap32(-int64_t{g.GebuehrProSpieltag});

    if (g.StrafeAktiv() == 1 && g.Strafe() != 0 && !getippt) add32(e, -int64_t{g.Strafe()});

    // Prizes need a valid tip and, under a jackpot mode, the jackpot condition.
    if (getippt && (jackpot_modus_ == 0 || jackpot_bedingung(t, d))) {
        add32(e, mul32(t.Punkte[d], g.AusKasse));
        // The scoring counted its tips by category.
        if (g.ProRichtigemTipp() != 0)
            add32(e, mul32(TippsMindestens(t, d, g.RichtigKategorie()), g.ProRichtigemTipp()));
        if (g.ProDifferenzPunkt != 0) add32(e, differenzzahlung(t, d));
        if (g.VariableTipperzahl() == 1 && t.TagesPlatz[d] == 1) {
            // The pot is the fee of every tipper with a valid tip. A sole winner takes it all;
            // shared first places split it by integer division. For example, fee 2, 7 tippers and
            // 2 winners give 14/2 = 7 each.
            runde_.Spieltagstopf = mul32(g.GebuehrProSpieltag, tg.gueltige_tipper);
            const int n = runde_.TagesPlatzAnzahl[d][1];
            add32(e, n < 2 ? runde_.Spieltagstopf : runde_.Spieltagstopf / n);
        }
        // Placement bonuses are paid only up to the last matchday with results.
        if (d <= plan_.letzter_ergebnis) platzbonus(t, d, e);
    }

    const int32_t intervall = g.BesondererSpieltag;
    // The bonus of every intervall-th matchday does not depend on the tipper having tipped.
    if (intervall > 0 && d % intervall == 0 && d <= plan_.letzter_ergebnis) sonderbonus(t, d, e);
    return e;
}

Cent KontoSpieltag(TTipprunde& runde, const TTipper& tipper, int d,
                   std::vector<std::string>* warnungen) {
    // A fresh instance for a single call, starting at the standings range; its cache is discarded
    // afterwards.
    Kontofuehrung konto(runde, Bereich::aus(runde.TipperVon, runde.TipperBis).von);
    const Cent e = konto.KontoSpieltag(tipper, d);
    if (warnungen != nullptr)
        warnungen->insert(warnungen->end(), konto.Warnungen().begin(), konto.Warnungen().end());
    return e;
}

std::vector<std::string> KontoAuswertung(TTipprunde& r, int von, int bis) {
    const Bereich bereich = Bereich::aus(von, bis);
    Kontofuehrung konto(r, bereich.von);
    const TTippRegeln& g = r.Regeln;
    r.Kasse = 0;
    r.Spieltagstopf = 0;
    for (auto& tp : r.Tipper) {
        TTipper& t = *tp;
        // The season fee is charged up front. It is waived, and taken out of Kasse again, when
        // bookkeeping marks matchday 1 as paid (and, under a variable tipper count, the tipper
        // tipped on matchday 1).
        t.Kontostand = wrap32(-int64_t{g.GebuehrProSaison});
        add32(r.Kasse, g.GebuehrProSaison);
        if (g.Buchfuehrung() == 1 && g.Beitragszahlung() == 1 && t.Bezahlt[1] == 1 &&
            (g.VariableTipperzahl() == 0 || HatGueltigenTipp(t, 1))) {
            t.Kontostand = 0;
            add32(r.Kasse, -int64_t{g.GebuehrProSaison});
        }
        for (int d = bereich.von; d <= bereich.bis; ++d) {
            // ManipulationKonto is added to the computed amount, and Kasse moves by the negated
            // sum, so the balance against every Kontostand holds.
            const int32_t a = wrap32(int64_t{konto.KontoSpieltag(t, d)} + t.ManipulationKonto[d]);
            add32(t.Kontostand, a);
            add32(r.Kasse, -int64_t{a});
        }
    }
    // Checked only when assertions are enabled.
    assert(KasseStimmt(r));
    return konto.Warnungen();
}

bool KasseStimmt(const TTipprunde& r) {
    int32_t summe = r.Kasse;
    for (const auto& tp : r.Tipper) add32(summe, tp->Kontostand);
    return summe == 0;
}

}  // namespace kw
