/*
 * Builds the tip assistant grid comparing the home and away team of one pairing on matchday d. It
 * has a fixed label column and one column per team with table data, the other leg's goals, streaks
 * and the home or away record. Both teams are found by scanning every team's pairing byte for the
 * pairing's home and away byte. Serien counts streaks backwards from D, the last matchday with
 * results, where a matchday without a known result counts as a draw. If either team is not found,
 * only the labels are filled.
 */
#include "views/tip_assistant_view.h"

#include <algorithm>

#include "evaluation/statistics.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

// A result is known only when both goal counts are non-negative.
bool bekannt(const TTeam& t, int d) {
    return t.Tore[d] >= 0 && t.GegenTore[d] >= 0;
}

// +1 win, 0 draw, -1 defeat; a matchday without a known result counts as a
// draw.
int ausgang(const TTeam& t, int d) {
    if (!bekannt(t, d)) return 0;
    return t.Tore[d] > t.GegenTore[d] ? 1 : t.Tore[d] == t.GegenTore[d] ? 0 : -1;
}

// The series of one team up to the reference matchday D: the general ones
// count every matchday, the home (away) ones only the matchdays on which the
// team played at home (did not).
class Serien {
  public:
    Serien(const TTeam& team, int D, bool heimteam) : t_(team), D_(D), heimteam_(heimteam) {}

    std::string serie(bool nur_seite) const {
        // Takes the outcome of the last counting matchday with a result and counts back while it
        // repeats. Unknown days count as draws, so they break a win streak but extend a draw
        // streak: win, win, draw (latest first) gives "2 Siege in Folge "; with no result at all
        // it gives "0 Remis in Folge ".
        const int i = letzter(nur_seite);
        const int b = i > 0 ? ausgang(t_, i) : 0;
        int n = 0;
        if (i > 0)
            for (int j = i; j >= 1; --j) {
                if (!zaehlt(j, nur_seite)) continue;
                if (ausgang(t_, j) != b) break;
                ++n;
            }
        static const char* const woerter[] = {"Niederlagen", "Remis", "Siege"};
        std::string wort = woerter[b + 1];
        if (nur_seite) {
            // For side streaks the first letter is lowered and the side put in front, e.g. "
            // Heimsiege" or " Auswärtsremis".
            wort[0] = static_cast<char>(wort[0] - 'A' + 'a');
            wort = (heimteam_ ? " Heim" : W(" Auswärts")) + wort;
        } else {
            wort = " " + wort;
        }
        return std::to_string(n) + wort + " in Folge ";
    }

    std::string ausschlussserie(bool nur_seite) const {
        const int i = letzter(nur_seite);
        if (i == 0) return {};
        int a = 0;
        // The most recent decided outcome is searched over all matchdays, whatever the side.
        for (int j = i; j >= 1 && a == 0; --j) a = ausgang(t_, j);
        if (a == 0) {
            const int64_t differenz = int64_t{t_.Tore[0]} - t_.GegenTore[0];
            // If every result is a draw, the sign of the total goal difference decides; on a tie
            // the home team counts as last lost and the away team as last won.
            a = differenz > 0 ? 1 : differenz < 0 ? -1 : heimteam_ ? -1 : 1;
        }
        int n = 0;
        // Counts counting matchdays back until the opposite outcome: after defeat, draw, defeat,
        // win (latest first), a = -1 and n = 3, giving "3 Spiele ohne Sieg".
        for (int j = i; j >= 1; --j) {
            if (!zaehlt(j, nur_seite)) continue;
            if (ausgang(t_, j) == -a) break;
            ++n;
        }
        std::string text = std::to_string(n) + " Spiele ohne ";
        if (nur_seite) {
            text += heimteam_ ? "Heim" : W("Auswärts");
            text += a == -1 ? "sieg" : "niederlage";
        } else {
            text += a == -1 ? "Sieg" : "Niederlage";
        }
        return text;
    }

  private:
    bool zaehlt(int d, bool nur_seite) const {
        return !nur_seite || ist_heim(t_.Spielpaarung[d]) == heimteam_;
    }
    // The last matchday up to D with a known result that counts; 0 if none.
    int letzter(bool nur_seite) const {
        for (int d = D_; d >= 1; --d)
            if (bekannt(t_, d) && zaehlt(d, nur_seite)) return d;
        return 0;
    }

    const TTeam& t_;
    int D_;
    bool heimteam_;
};

// Returns the first team holding the byte on matchday d, or null.
const TTeam* team_mit_byte(const TTipprunde& r, int d, int byte) {
    for (const auto& t : r.Teams)
        if (t->Spielpaarung[d] == byte) return t.get();
    return nullptr;
}

}  // namespace

Grid TippAssistentGrid(const TTipprunde& r, int d, int paarung, const Tabellenfarben& farben) {
    Grid g;
    g.fixed_rows = 0;
    g.fixed_cols = 1;
    g.resize(12, {170, 176, 186});
    const char* titel[] = {"Team",
                           "Tabellenposition",
                           "Punkte",
                           "Tore",
                           "Hin-/Rückspiel",
                           "Allgemeine Serie",
                           "Allgemeine Ausschlussserie",
                           "Heim-/Auswärtsserie",
                           "Heim-/Auswärtsausschlussserie",
                           "Heim-/Auswärtssiege",
                           "Heim-/Auswärtsremis",
                           "Heim-/Auswärtsniederlagen"};
    for (int z = 0; z < 12; ++z) {
        g.at(z, 0).text = W(titel[z]);
        for (int c = 1; c < 3; ++c) g.at(z, c).align = Align::Center;
    }
    faerbe_tabelle(g, farben);
    // Removes the text colour faerbe_tabelle set, leaving each cell without an explicit
    // foreground.
    for (auto& zeile : g.rows)
        for (Cell& zelle : zeile) zelle.foreground.reset();

    // Lookups run only for a matchday in 1..kMaxSpieltage and a positive pairing.
    const bool tag = d >= 1 && d <= kMaxSpieltage && paarung >= 1;
    const TTeam* heim = tag ? team_mit_byte(r, d, pairing_byte(paarung, Seite::Heim)) : nullptr;
    const TTeam* gast = tag ? team_mit_byte(r, d, pairing_byte(paarung, Seite::Gast)) : nullptr;
    if (!heim || !gast) return g;

    // The other leg: the last matchday on which the two met with sides
    // exchanged.
    int rueckspiel = 0;
    const int spieltage = AnzahlSpieltage(r);
    for (int j = 1; j <= spieltage && j <= kMaxSpieltage; ++j) {
        const int b = gast->Spielpaarung[j];
        // Another leg is a matchday where the away team is at home with byte b and the home team
        // holds b + 1; the latest such matchday wins.
        if (b != 0 && ist_heim(b) && heim->Spielpaarung[j] == b + 1) rueckspiel = j;
    }
    // D is the last matchday with results, capped at kMaxSpieltage.
    const int D = std::min(LetzterErgebnisSpieltag(r), kMaxSpieltage);
    const HeimAuswaertsBilanz bh = HeimAuswaerts(r, *heim), bg = HeimAuswaerts(r, *gast);
    const auto anzahl = [](int32_t n) { return std::to_string(std::max(n, 0)); };

    for (int seite = 0; seite < 2; ++seite) {
        const TTeam& t = seite == 0 ? *heim : *gast;
        const Serien serien(t, D, seite == 0);
        const auto setze = [&](int z, std::string text) {
            g.at(z, 1 + seite).text = std::move(text);
        };
        setze(0, t.Name);
        setze(1, std::to_string(t.Platz[0]));
        setze(2, std::to_string(t.Punkte[0]));
        setze(3, std::to_string(t.Tore[0]) + ":" + std::to_string(t.GegenTore[0]));
        // Shows only this team's goals in the other leg, or "-" when there is none or its result
        // is unknown.
        setze(4, rueckspiel > 0 && bekannt(*heim, rueckspiel) && bekannt(*gast, rueckspiel)
                     ? std::to_string(t.Tore[rueckspiel])
                     : "-");
        setze(5, serien.serie(false));
        setze(6, serien.ausschlussserie(false));
        setze(7, serien.serie(true));
        setze(8, serien.ausschlussserie(true));
        // The home team shows its home record and the away team its away record; negative counts
        // show as 0.
        setze(9, anzahl(seite == 0 ? bh.HeimSiege : bg.AuswaertsSiege));
        setze(10, anzahl(seite == 0 ? bh.HeimRemis : bg.AuswaertsRemis));
        setze(11, anzahl(seite == 0 ? bh.HeimNiederlagen : bg.AuswaertsNiederlagen));
    }
    return g;
}

}  // namespace kw
