// Statistics of teams and tippers for the statistics grids, the overviews and
// the tip assistant: a team's home and away record, the counters of a
// tipper's tips, the tip distribution of a match, the matchdays a tipper won,
// and the outsider mark of a tip. Team statistics run over the league range,
// tipper statistics over the standings range, after an evaluation.
// A count of -1 means that nothing was counted (a view shows "-").
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/round.h"

namespace kw {

// Wins, draws and defeats of a team at home and away; -1 where none.
struct HeimAuswaertsBilanz {
    int32_t HeimSiege = -1, HeimRemis = -1, HeimNiederlagen = -1;
    int32_t AuswaertsSiege = -1, AuswaertsRemis = -1, AuswaertsNiederlagen = -1;
};
HeimAuswaertsBilanz HeimAuswaerts(const TTipprunde& runde, const TTeam& team);

// A best or worst matchday score and the matchdays (ascending) on which it was
// reached. Spieltage is empty when no matchday counted.
struct Spieltagswert {
    int32_t Punkte = 0;
    std::vector<int> Spieltage;
};

// The counters of a tipper's valid tips over the standings range.
struct TippZaehlerWerte {
    std::array<int32_t, 4> Tipps{};   // [c]: tips of category c = 1..3; [0] unused
    std::array<int32_t, 4> Punkte{};  // [c]: sum of the points of those tips
    int32_t JokerTreffer = 0;         // tips on which the joker took effect and earned points
    int32_t JokerMenge = 0;           // sum of the joker amounts applied to them
    int32_t Nuller = 0;               // AnzahlTipps minus the tips of the three categories
    // "Toretipp": total points not explained by the three categories (shown as
    // points, and divided by PartieTorePunkte as a count, see ToretippAnzahl).
    int32_t Toretipp = 0;
    int32_t HeimsiegTipps = -1;  // tips predicting a home win; -1 when none
    int32_t RemisTipps = -1;
    int32_t AuswaertssiegTipps = -1;
    // Matchdays that count for best, worst and average: the tipper has a valid
    // tip and the matchday has begun. For all tippers: pairs of tipper and
    // matchday.
    int32_t ZaehlendeSpieltage = 0;
    int32_t Gesamtpunkte = 0;  // Punkte[0]; summed for all tippers
    Spieltagswert Bester;
    Spieltagswert Schlechtester;
};

TippZaehlerWerte TippZaehler(const TTipprunde& runde, const TTipper& tipper);
// "Tipp-Gemeinschaft": the counters of every tipper of Rangliste[TipperBis]
// summed; the three tendency counts sum only values above 0 (0 when none);
// best and worst are taken over every tipper's matchday scores, each matchday
// listed once.
TippZaehlerWerte TippZaehlerGemeinschaft(const TTipprunde& runde);
// Toretipp / PartieTorePunkte rounded, the count shown for "Toretipp".
int32_t ToretippAnzahl(const TippZaehlerWerte& werte, int32_t partie_tore_punkte);

// Valid tips of all tippers on match m of matchday d by tendency.
struct Tendenzverteilung {
    int32_t Heimsiege = 0, Unentschieden = 0, Auswaertssiege = 0;
};
Tendenzverteilung TippVerteilungZaehlen(const TTipprunde& runde, int d, int m);
// The distribution as text "home/draw/away" (e.g. "5/2/0"); empty when nobody
// tipped the match validly.
std::string TippVerteilung(const TTipprunde& runde, int d, int m);

// Matchdays up to the last with a result on which the tipper had matchday rank
// 1 with more than 0 points.
std::vector<int> TagessiegSpieltage(const TTipprunde& runde, const TTipper& tipper);
// The same as text: "3., 7. und 12."; empty when there is none.
std::string Tagessiege(const TTipprunde& runde, const TTipper& tipper);

// Outsider marks of one matchday. A valid tip on match m is an outsider tip
// when at most AussenseiterAnzahl tippers, itself included, tipped the same
// tendency (AussenseiterKategorie 0), difference (1) or result (2) there.
// Counts per match are made once, so marking every tip stays linear.
class AussenseiterMarken {
  public:
    AussenseiterMarken(const TTipprunde& runde, int d);
    bool markiert(const TTipper& tipper, int m) const;

  private:
    struct Spielzaehler {
        std::array<int32_t, 3> tendenz{};
        std::map<int64_t, int32_t> differenz;
        std::map<std::pair<int32_t, int32_t>, int32_t> ergebnis;
    };
    const TTipprunde& runde_;
    int d_;
    std::vector<Spielzaehler> spiele_;  // index m-1
};

// AussenseiterMarken for a single tip.
bool AussenseiterMarke(const TTipprunde& runde, const TTipper& tipper, int d, int m);

}  // namespace kw
