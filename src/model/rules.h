// The rule set of a tipping round: scoring, league points, money, special rules
// and table tips.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/limits.h"
#include "model/money.h"

namespace kw {

// The integer block SpaceArray holds the special rules, the remaining money
// rules, the table-tip settings and four round settings. Every slot is reached
// by its name; the numbers are the file format's and appear only here.
#define KW_SPACE_SLOTS(X)          \
    X(TorreichPunkte, 1)           \
    X(DiffReichPunkte, 2)          \
    X(Vergessen, 3)                \
    X(AuswertungAufschieben, 4)    \
    X(TorausbeutePunkte, 5)        \
    X(AussenseiterPunkte, 6)       \
    X(SpieltagTorePunkte, 7)       \
    X(TagessiegPunkte, 8)          \
    X(AuswertungStart, 9)          \
    X(VariableTipperzahl, 10)      \
    X(ExaktJoker, 11)              \
    X(KeineGewinnaufteilung, 12)   \
    X(EingeschDifferenz, 13)       \
    X(MindestPkt, 14)              \
    X(VergessenAbzug, 15)          \
    X(AussenseiterAnzahl, 16)      \
    X(GewinnaufteilungMax, 17)     \
    X(Buchfuehrung, 18)            \
    X(KnappPunkte, 19)             \
    X(TorreichSchwelle, 20)        \
    X(TorreichKategorie, 21)       \
    X(VieleTreffer, 22)            \
    X(VieleKategorie, 23)          \
    X(VielePunkte, 24)             \
    X(JackpotPunkte, 25)           \
    X(JackpotExakt, 26)            \
    X(JackpotModus, 27)            \
    X(TorausbeuteKategorie, 28)    \
    X(RekordModus, 29)             \
    X(RekordPunkte, 30)            \
    X(RekordMinimum, 31)           \
    X(GewinnVerfaellt, 32)         \
    X(TagessiegVollstaendig, 33)   \
    X(ManipulationVorher, 34)      \
    X(OhneJokerKategorie, 35)      \
    X(OhneJokerPunkte, 36)         \
    X(KnappModus, 37)              \
    X(KeinMalus, 38)               \
    X(VorgeschriebenesJokerspiel, 39) \
    X(Strafe, 40)                  \
    X(StrafeAktiv, 41)             \
    X(Beitragszahlung, 42)         \
    X(PartieTorePunkte, 43)        \
    X(AutoSpieltagTore, 44)        \
    X(DiffReichKategorie, 45)      \
    X(HeimTorePunkte, 46)          \
    X(GastTorePunkte, 47)          \
    X(DiffReichSchwelle, 56)       \
    X(UnentDaneben, 57)            \
    X(DiffPunktWertung, 58)        \
    X(DiffPunktExakt, 59)          \
    X(MeisterHalbrunden, 60)       \
    X(MeisterIntervall, 61)        \
    X(MeisterMindestens, 62)       \
    X(AussenseiterKategorie, 63)   \
    X(MeisterKlassen, 64)          \
    X(MeisterZaehltZumTag, 65)     \
    X(LigaVon, 93)                 \
    X(LigaBis, 94)                 \
    X(DifferenzEmpfaenger, 95)     \
    X(SortPlatz, 96)               \
    X(RichtigKategorie, 97)        \
    X(ProRichtigemTipp, 98)        \
    X(TipperVon, 99)               \
    X(TipperBis, 100)

enum class Slot : int {
#define KW_SLOT_ENUM(name, number) name = number,
    KW_SPACE_SLOTS(KW_SLOT_ENUM)
#undef KW_SLOT_ENUM
};

constexpr int kSpaceSlots = 101;  // SpaceArray[0..100]

// Outcome classes of a tip or result, the index into the point triples.
enum Ausgang : int { Heimsieg = 0, Unentschieden = 1, Auswaertssieg = 2 };

struct TTippRegeln {
    int32_t SiegPunkte = 3;
    int32_t UnentschiedenPunkte = 1;
    int32_t NiederlagePunkte = 0;
    int32_t BeiGleichheit = 0;  // carried, no effect: ties are broken by goal difference
    int32_t Joker = 0;          // 0 none; N > 0 increase by N; N < 0 multiply by -N
    int32_t Gueltigkeit = 0;    // carried
    int32_t Toto = 0;           // carried
    std::array<int32_t, 3> TippExaktPunkte{};
    std::array<int32_t, 3> TippDifferenzPunkte{};
    std::array<int32_t, 3> TippTendenzPunkte{};
    std::array<int32_t, 3> TippJokerPunkte{};  // shown and carried, no effect
    // Per table (0: season or first half, 1: second half) and position 0..150:
    // low byte = points, second byte = placement class.
    std::array<std::array<int32_t, kPositionen>, 2> TippMeisterPunkte{};
    std::array<std::array<int32_t, kPositionen>, 2> TippMeisterKlasse{};  // carried
    std::string Waehrung = "Eur";
    Cent GebuehrProSaison = 0;
    Cent GebuehrProSpieltag = 0;
    Cent AusKasse = 0;
    Cent ProDifferenzPunkt = 0;
    std::array<Cent, kPlatzierungen> BonusJedenSpieltag{};       // index r-1
    std::array<Cent, kPlatzierungen> BonusBesondererSpieltag{};  // index r-1
    int32_t BesondererSpieltag = 0;
    std::array<int32_t, kSpaceSlots> SpaceArray{};
    int32_t DiffPunktAbzug = 0;  // distance scoring: deduction per goal

    int32_t& operator[](Slot s) { return SpaceArray[static_cast<int>(s)]; }
    int32_t operator[](Slot s) const { return SpaceArray[static_cast<int>(s)]; }

#define KW_SLOT_ACCESSOR(name, number)                   \
    int32_t& name() { return SpaceArray[number]; }      \
    int32_t name() const { return SpaceArray[number]; }
    KW_SPACE_SLOTS(KW_SLOT_ACCESSOR)
#undef KW_SLOT_ACCESSOR
};

}  // namespace kw
