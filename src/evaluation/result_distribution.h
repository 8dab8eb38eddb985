// The result frequency table of the statistics: how often each result occurred
// for a team (or all teams), or was tipped by a tipper (or all tippers).
#pragma once

#include <array>
#include <cstdint>

#include "model/round.h"

namespace kw {

// Side of an entry: as which team the result was seen.
enum ErgebnisSeite : uint8_t { OhneSeite = 0, AlsHeimteam = 1, AlsGastteam = 2 };

struct Verteilungseintrag {
    int32_t Heim = -1;  // home goals; -1 = free entry
    int32_t Gast = -1;  // away goals
    int32_t Anzahl = 0;
    uint8_t Seite = OhneSeite;
};

// Entry 0 is no result: its Anzahl is the total of all results counted.
// Entries 1 to 50 hold distinct results. A 51st distinct result is counted only
// in the total, so the shares of the listed results then add up to less than
// 100 %.
struct Ergebnisverteilung {
    static constexpr int kPlaetze = 50;
    std::array<Verteilungseintrag, kPlaetze + 1> Eintrag{};

    int32_t gesamt() const { return Eintrag[0].Anzahl; }
};

void VerteilungLeeren(Ergebnisverteilung& v);
// Counts one result (home goals, away goals) seen from the side; side 0 matches
// an entry of any side.
void VerteilungZaehlen(Ergebnisverteilung& v, int heim, int gast, uint8_t seite);
// Orders entries 1 to 50 by count, descending (an exchange sort: entries with
// equal counts keep the order it leaves).
void VerteilungSortieren(Ergebnisverteilung& v);

// Every result of the team in the league range, always as home goals : away
// goals; with mit_seite the side tells whether the team played at home.
void TeamErgebnisse(const TTipprunde& runde, Ergebnisverteilung& v, const TTeam& team,
                    bool mit_seite);
// Every valid tip of the tipper in the standings range, as tipped.
void TipperErgebnisse(const TTipprunde& runde, Ergebnisverteilung& v, const TTipper& tipper);

}  // namespace kw
