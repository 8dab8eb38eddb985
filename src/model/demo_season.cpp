/*
 * Builds the demo round from one seed. Clubs are added in strength order, the first half is paired
 * by the circle method and mirrored into the second, and kick-off texts and rules are set; then
 * results and tips are drawn. Results and tips use the same generator one after the other, so
 * reordering the steps or changing the number of draws changes the whole season. The goal and tip
 * code looks up club strengths by the round's team index, which relies on the clubs being added in
 * table order.
 */
#include "model/demo_season.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

struct Verein {
    const char* name;
    const char* kurz;
    double staerke;  // expected goals against an average side
};

// Invented clubs: German-sounding places that no real club is named after.
constexpr std::array<Verein, 18> kVereine = {{
    {"Borussia Auenhain", "BAU", 2.1},
    {"FC Kieselbrück", "FCK", 1.9},
    {"SV Rabenfurt", "SVR", 1.8},
    {"TSV Eulenbach", "TSV", 1.6},
    {"Eintracht Mühlhagen", "EMÜ", 1.6},
    {"Fortuna Steinwalde", "FSW", 1.5},
    {"SC Birkenhall", "SCB", 1.5},
    {"VfB Sandmarschen", "VFB", 1.4},
    {"Rot-Weiß Falkenbrunn", "RWF", 1.4},
    {"Union Tannried", "UTR", 1.3},
    {"1. FC Wiesentau", "FCW", 1.3},
    {"Germania Lerchental", "GLT", 1.2},
    {"SpVgg Kronsbach", "SPK", 1.2},
    {"Alemannia Dornwiesen", "ADW", 1.1},
    {"Viktoria Hasenbrück", "VHB", 1.1},
    {"TuS Goldmoor", "TUS", 1.0},
    {"Hansa Wellenbruch", "HWB", 0.9},
    {"Arminia Ebersgrund", "AEG", 0.8},
}};

constexpr std::array<const char*, 30> kTipper = {
    "Anke Brösel",      "Bernd Kowalczyk", "Claudia Fehrs", "Dieter Lampe",  "Elif Kaya",
    "Frank Oberhäuser", "Gisela Raab",     "Hakan Demir",   "Ingrid Sommer", "Jürgen Pahl",
    "Katja Wendt",      "Lars Ohlsen",     "Maren Tietz",   "Nils Gerdes",   "Olga Brandt",
    "Paul Zimmek",      "Quirin Hall",     "Renate Voß",    "Stefan Kuhl",   "Tanja Merz",
    "Uwe Lindner",      "Vera Kamp",       "Walter Reuß",   "Xenia Pohl",    "Yusuf Aras",
    "Zoe Hartung",      "Axel Dörr",       "Bea Lorenz",    "Carsten Wilk",  "Doris Engel",
};

// The random numbers of the season; the generator is fixed by the standard,
// the distributions are our own so that every library gives the same season.
class Zufall {
  public:
    explicit Zufall(unsigned samen) : gen_(samen) {}
    // Takes the top 27 bits of a 32-bit draw and multiplies by 2^-27. This gives a value that does
    // not depend on the library's distribution classes.
    double gleich() { return (gen_() >> 5) * (1.0 / 134217728.0); }  // [0, 1)
    int bis(int n) { return static_cast<int>(gleich() * n); }        // 0 .. n-1
    // Counts how many uniform draws can be multiplied before the product falls to e^-lambda. For
    // example, lambda 1 gives a bound near 0.368, and draws 0.9, 0.5 and 0.6 give products 0.9,
    // 0.45 and 0.27, so k is 2.
    int poisson(double lambda) {
        const double grenze = std::exp(-lambda);
        int k = 0;
        for (double p = gleich(); p > grenze; p *= gleich()) ++k;
        return k;
    }

  private:
    std::mt19937 gen_;
};

// Adds the offset to the day within month 8 and carries whole months, with February one day longer
// in years divisible by 4. For example, offset 10 gives day 33, which exceeds 31 and becomes day 2
// of month 9.
std::string datum(int tag_seit_start) {
    // Days counted from Friday, 23 August 2024, the first matchday.
    static constexpr int kMonatstage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int tag = 23 + tag_seit_start, monat = 8, jahr = 2024;
    while (tag > kMonatstage[monat - 1] + (monat == 2 && jahr % 4 == 0)) {
        tag -= kMonatstage[monat - 1] + (monat == 2 && jahr % 4 == 0);
        if (++monat > 12) monat = 1, ++jahr;
    }
    // Writes only the last two digits of the value, with a leading zero.
    auto zwei = [](int v) { return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10); };
    return zwei(tag) + "." + zwei(monat) + "." + zwei(jahr % 100);
}

// Round-robin by the circle method: matchday d (0..16) pairs 9 matches.
void erste_halbserie(TTipprunde& r) {
    constexpr int n = 18;
    for (int d = 0; d < n - 1; ++d) {
        for (int m = 0; m < n / 2; ++m) {
            // Team 17 stays fixed in slot 0 while the others rotate with d. For example, d=0 pairs
            // 17 with 0, 1 with 16, and 2 with 15.
            const int a = m == 0 ? n - 1 : (d + m) % (n - 1);
            const int b = (d + n - 1 - m) % (n - 1);
            // Alternate home rights so that nobody plays at home all the time.
            const bool a_heim = m == 0 ? d % 2 == 0 : m % 2 == 1;
            const int heim = a_heim ? a : b, gast = a_heim ? b : a;
            // Match k=m+1 is marked by byte 2k-1 on the home team and byte 2k on the away team.
            r.team(heim).Spielpaarung[d + 1] = static_cast<uint8_t>(2 * (m + 1) - 1);
            r.team(gast).Spielpaarung[d + 1] = static_cast<uint8_t>(2 * (m + 1));
        }
        // Runs only after all nine pairs of the matchday have their bytes.
        BauePaarungen(r, d + 1);
    }
}

void termine(TTipprunde& r) {
    // Friday evening, five on Saturday afternoon, the Saturday evening match
    // and two on Sunday; matchdays a week apart, with a winter break.
    static constexpr int kTagVersatz[] = {0, 1, 1, 1, 1, 1, 1, 2, 2};
    static constexpr const char* kZeit[] = {"20:30", "15:30", "15:30", "15:30", "15:30",
                                            "15:30", "18:30", "15:30", "17:30"};
    for (int d = 1; d <= 34; ++d) {
        // Matchdays from 18 on are shifted by three extra weeks for the break, so matchday 18
        // falls in week 20.
        const int woche = d - 1 + (d > 17 ? 3 : 0);
        for (const TPaarung& p : r.Paarungen[d]) {
            // The pairing number picks the slot within the weekend, and numbers above 9 share the
            // last slot. Date and time are stored with the home team.
            const int m = std::min(p.Nummer, 9) - 1;
            p.Heim->SpielDatum[d] = datum(woche * 7 + kTagVersatz[m]);
            p.Heim->SpielUhrzeit[d] = kZeit[m];
        }
    }
}

void regeln(TTipprunde& r) {
    TTippRegeln& g = r.Regeln;
    g.TippExaktPunkte = {4, 5, 4};
    g.TippDifferenzPunkte = {3, 0, 3};
    g.TippTendenzPunkte = {2, 2, 2};
    g.Joker = -2;  // the joker match counts double
    g.Waehrung = "Eur";
    g.GebuehrProSaison = 2000;
    g.GebuehrProSpieltag = 100;
    g.BonusJedenSpieltag[0] = 400;  // matchday winner
    g.BonusJedenSpieltag[1] = 150;
    g.BonusBesondererSpieltag[0] = 1500;  // leader after every 17 matchdays
    g.BonusBesondererSpieltag[1] = 500;
    g.BesondererSpieltag = 17;
    g.Buchfuehrung() = 1;
    g.TagessiegPunkte() = 2;
    g.SpieltagTorePunkte() = 2;
    g.Vergessen() = 1;
    g.VergessenAbzug() = 1;
    g.AussenseiterPunkte() = 1;
    g.AussenseiterAnzahl() = 2;
    g.TorreichPunkte() = 1;
    g.TorreichSchwelle() = 5;
    g.TorreichKategorie() = 0;
    // Table tips: the top three and the bottom three, scored after each half.
    g.MeisterIntervall() = 17;
    // Places 1 and 18 of the table tip score 10 points; places 2, 3, 16 and 17 score 5.
    for (int p : {1, 18}) g.TippMeisterPunkte[0][p] = 10;
    for (int p : {2, 3, 16, 17}) g.TippMeisterPunkte[0][p] = 5;
}

void ergebnisse(TTipprunde& r, Zufall& z, int gespielt) {
    for (int d = 1; d <= gespielt; ++d)
        for (const TPaarung& p : r.Paarungen[d]) {
            const int h = r.index_of(p.Heim), g = r.index_of(p.Gast);
            const double sh = kVereine[static_cast<std::size_t>(h)].staerke;
            const double sg = kVereine[static_cast<std::size_t>(g)].staerke;
            // Each side's expected goals are 1.4 split by strength share, plus a base that is
            // higher for the home side. For example, strengths 2.1 and 0.8 give about 1.36 at home
            // and 0.64 away.
            const int th = z.poisson(0.35 + 1.0 * sh * 1.4 / (sh + sg));
            const int tg = z.poisson(0.25 + 1.0 * sg * 1.4 / (sh + sg));
            // Each goal count is stored on both teams: as goals for one and goals against the
            // other.
            p.Heim->Tore[d] = th;
            p.Heim->GegenTore[d] = tg;
            p.Gast->Tore[d] = tg;
            p.Gast->GegenTore[d] = th;
        }
}

void tipps(TTipprunde& r, Zufall& z, const DemoOptionen& o) {
    for (int j = 0; j < r.anzahl_tipper(); ++j) {
        TTipper& t = r.tipper(j);
        // Drawn once per tipper, in [0.5, 1).
        const double sorgfalt = 0.5 + 0.5 * z.gleich();  // how closely the tips follow form
        for (int d = 1; d <= o.getippt; ++d) {
            // Some tippers forget a matchday; the next one is not tipped by everyone yet.
            if (z.bis(100) < 4 || (d > o.gespielt && z.bis(3) == 0)) continue;
            std::vector<TTipp> liste;
            int summe = 0;
            // The joker gets a pairing number from 1 to the matchday's pairing count and is
            // matched against each pairing's number.
            const int joker = 1 + z.bis(static_cast<int>(r.Paarungen[d].size()));
            for (const TPaarung& p : r.Paarungen[d]) {
                const double sh = kVereine[static_cast<std::size_t>(r.index_of(p.Heim))].staerke;
                const double sg = kVereine[static_cast<std::size_t>(r.index_of(p.Gast))].staerke;
                TTipp tipp;
                tipp.Spiel = p.Nummer;
                const double schiefe = sorgfalt * (sh - sg);
                // Starts from a base of 1.3 home and 1.0 away, moved by the weighted strength gap
                // and rounded, then adds -1, 0 or +1, never going below 0. For example, care 0.8
                // with strengths 2.1 and 0.8 gives a gap of 1.04, so home tips range 1 to 3 and
                // away tips 0 or 1.
                tipp.Heim =
                    std::max(0, static_cast<int>(std::lround(1.3 + schiefe)) + z.bis(3) - 1);
                tipp.Gast =
                    std::max(0, static_cast<int>(std::lround(1.0 - schiefe)) + z.bis(3) - 1);
                if (p.Nummer == joker) tipp.Joker = static_cast<uint8_t>(joker);
                summe += tipp.Heim + tipp.Gast;
                liste.push_back(tipp);
            }
            // The goals tip sits on the first tip of the list: the sum of the tipped goals moved
            // by -2 to +2, floored at 0.
            liste.front().Spieltagtore = static_cast<uint8_t>(std::max(0, summe + z.bis(5) - 2));
            t.Tipps[d] = std::move(liste);
            // Only played matchdays can be paid, nine in ten on average.
            t.Bezahlt[d] = d <= o.gespielt && z.bis(10) != 0;
        }
        // Table tip: the strength order, shuffled a little.
        std::array<int, 18> reihe;
        // Values 1 to 18 in club-table order, which is also strength order because the table is
        // sorted by falling strength.
        for (int i = 0; i < 18; ++i) reihe[static_cast<std::size_t>(i)] = i + 1;
        for (int k = 0; k < 6; ++k) {
            // Six swaps of a random place with one up to two places away, clamped to the table. A
            // place swapped with itself stays unchanged.
            const int a = z.bis(18), b = std::clamp(a + z.bis(5) - 2, 0, 17);
            std::swap(reihe[static_cast<std::size_t>(a)], reihe[static_cast<std::size_t>(b)]);
        }
        for (int p = 1; p <= 18; ++p) t.MeisterTipp[0][p] = reihe[static_cast<std::size_t>(p - 1)];
    }
}

}  // namespace

void BaueDemoSaison(TTipprunde& r, const DemoOptionen& o) {
    Zufall z(o.samen);
    r.Rundenname = W("Demo-Tipprunde Saison 2024/25");
    // Clubs are added before any pairing because the pairing bytes are set on existing teams.
    for (const Verein& v : kVereine) AddTeam(r, W(v.name), W(v.kurz));
    erste_halbserie(r);
    RueckrundeDualAnlegen(r);
    termine(r);
    regeln(r);
    ergebnisse(r, z, o.gespielt);
    // Uses at most as many tippers as there are names; a negative count gives none.
    const int anzahl = std::clamp(o.tipper, 0, static_cast<int>(kTipper.size()));
    for (int j = 0; j < anzahl; ++j) {
        const std::string name = W(kTipper[static_cast<std::size_t>(j)]);
        std::string mail;
        // The address is the name key with only A-Z lowered; other bytes stay as they are.
        for (char c : name_key(name))
            mail += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        AddTipper(r, name, mail + "@example.org", "tipp" + std::to_string(1000 + 37 * j));
    }
    // Tips are drawn after the results, which keeps the sequence of draws fixed.
    tipps(r, z, o);
    // The current matchday is the last tipped one, while the league and tipper ranges end at the
    // last played matchday.
    r.AktuellerSpieltag = o.getippt;
    r.LigaVon = r.TipperVon = 1;
    r.LigaBis = r.TipperBis = o.gespielt;
    r.Gespeichert = false;
}

}  // namespace kw
