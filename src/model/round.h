// The one tipping round in memory: teams, tippers, rules, round settings and
// the data the evaluation derives from them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/limits.h"
#include "model/money.h"
#include "model/rules.h"

namespace kw {

template <typename T>
using ProTag = std::array<T, kTage>;  // one entry per matchday 0..200

// Indices of TTeam::Tipptabelle, the tables built from tips.
enum TipptabelleFeld : int {
    TT_Spiele = 0,          // matches tipped
    TT_Punkte = 1,          // league points of the table from tips
    TT_Tipppunkte = 2,      // tip points earned on this team's matches
    TT_Tore = 3,            // goals for
    TT_GegenTore = 4,       // goals against
    TT_Platz = 5,           // position in the table from tips
    TT_LieferantPlatz = 6,  // position in the points-supplier list
};

struct TTeam {
    std::string Name;      // at most 100 characters
    std::string KurzName;  // at most 5 characters
    uint8_t Spiele = 0;    // derived: matches counted in the league range
    // Pairing byte per matchday: 0 = no match, 2m-1 = home team of match m,
    // 2m = away team of match m.
    ProTag<uint8_t> Spielpaarung{};
    ProTag<std::string> SpielDatum;
    ProTag<std::string> SpielUhrzeit;
    ProTag<uint8_t> Gueltig{};  // validity byte, carried unchanged
    ProTag<int32_t> Platz{};    // derived
    ProTag<int32_t> Punkte{};   // derived
    ProTag<int32_t> Tore;       // stored 1..200 (-1 = no result); entry 0 derived
    ProTag<int32_t> GegenTore;  // stored 1..200 (-1 = no result); entry 0 derived
    ProTag<int32_t> MPunkte{};  // manipulation of league points
    // Tip validity code of the team's match: 0 counts for matchday and overall,
    // -1 overall only, -2 matchday only, -3 neither.
    ProTag<int32_t> MGegenPunkte{};
    ProTag<int32_t> MTore{};
    ProTag<int32_t> MGegenTore{};
    std::array<int32_t, 7> Tipptabelle{};  // derived, see TipptabelleFeld

    TTeam() {
        Tore.fill(-1);
        GegenTore.fill(-1);
    }
};

struct TTipp {
    int32_t Spiel = 0;         // match number within the matchday
    int32_t Heim = -1;         // predicted home goals, -1 = none
    int32_t Gast = -1;         // predicted away goals, -1 = none
    int32_t Punkte = 0;        // derived
    uint8_t Spieltagtore = 0;  // predicted goals of the matchday; only on the first tip
    uint8_t Joker = 0;         // the match number when this is the joker match, else 0
    uint8_t Wertung = 0;       // low 4 bits category, high 4 bits joker amount

    bool gueltig() const { return Heim >= 0 && Gast >= 0; }
};

struct TTipper {
    std::string Name;      // at most 100 characters
    std::string Email;     // at most 100 characters
    std::string Passwort;  // at most 100 characters
    int32_t AnzahlTipps = 0;  // derived
    Cent Kontostand = 0;      // derived
    ProTag<std::vector<TTipp>> Tipps;  // entry 0 unused; position k-1 = match k
    ProTag<int32_t> Platz{};           // derived
    ProTag<int32_t> TagesPlatz{};      // derived
    ProTag<int32_t> Punkte{};          // derived
    ProTag<int32_t> TabellenPunkte{};  // derived
    ProTag<int32_t> Exakt{};           // derived
    ProTag<int32_t> Differenz{};       // derived
    ProTag<int32_t> Tendenz{};         // derived
    ProTag<int32_t> Bezahlt{};         // 1 = paid; Bezahlt[1] also marks the season fee
    ProTag<int32_t> ManipulationPunkte{};
    ProTag<Cent> ManipulationKonto{};
    // Table tips: [0] season or first half, [1] second half; entry p = team
    // number (index + 1) tipped for position p, 0 = none.
    std::array<std::array<int32_t, kPositionen>, 2> MeisterTipp{};
};

struct TPaarung {
    int32_t Nummer = 0;
    TTeam* Heim = nullptr;  // none until a team with byte 2m-1 is seen
    TTeam* Gast = nullptr;  // none until a team with byte 2m is seen
    uint8_t Gueltig = 0;    // the byte of the first team of the match in list order
};

struct TTipprunde {
    // Stored data.
    std::vector<std::unique_ptr<TTeam>> Teams;
    std::vector<std::unique_ptr<TTipper>> Tipper;
    TTippRegeln Regeln;

    // Round settings.
    std::string Rundenname;
    int32_t AktuellerSpieltag = 1;
    int32_t Rueckrundenversatz = 0;  // file key "Dual"
    int32_t TipperVon = 1, TipperBis = 1;
    int32_t LigaVon = 1, LigaBis = 1;
    int32_t SpaceInt = 0;
    std::string SpaceString;
    double SpaceFloat = 0;
    bool Gespeichert = true;

    // Derived data: written by the schedule and the evaluation only.
    ProTag<std::vector<TPaarung>> Paarungen;
    std::vector<TTeam*> Spielfrei;
    ProTag<std::vector<TTeam*>> Tabelle;
    ProTag<std::vector<TTipper*>> Rangliste;
    ProTag<std::vector<TTipper*>> Tagesrangliste;
    ProTag<std::array<uint8_t, kPlatzierungen>> PlatzAnzahl{};
    ProTag<std::array<uint8_t, kPlatzierungen>> TagesPlatzAnzahl{};
    ProTag<int32_t> Tageshoechstpunkte{};
    ProTag<int32_t> Tagesminimum{};
    std::array<uint8_t, kPositionen> AussenseiterZaehler{};
    Cent Kasse = 0;
    Cent Spieltagstopf = 0;

    TTipprunde() = default;
    TTipprunde(const TTipprunde&) = delete;
    TTipprunde& operator=(const TTipprunde&) = delete;
    TTipprunde(TTipprunde&&) = default;
    TTipprunde& operator=(TTipprunde&&) = default;

    int anzahl_teams() const { return static_cast<int>(Teams.size()); }
    int anzahl_tipper() const { return static_cast<int>(Tipper.size()); }
    TTeam& team(int index) { return *Teams[static_cast<std::size_t>(index)]; }
    const TTeam& team(int index) const { return *Teams[static_cast<std::size_t>(index)]; }
    TTipper& tipper(int index) { return *Tipper[static_cast<std::size_t>(index)]; }
    const TTipper& tipper(int index) const { return *Tipper[static_cast<std::size_t>(index)]; }
    // Index of a team or tipper record in its list, -1 if it is not there.
    int index_of(const TTeam* t) const;
    int index_of(const TTipper* t) const;
};

// Messages of the model's two refusals.
std::string meldung_max_teams();   // "Maximale Anzahl an Teams erreicht!"
std::string meldung_max_tipper();  // "Maximale Anzahl an Tippern erreicht!"

// Sets every rule and round setting to its initial value (league points and
// Joker 0, "Eur", ranges 1, the whole SpaceArray 0, ...). Gueltigkeit and Toto
// keep their values; the team and tipper lists are not touched; derived data
// is left as it is.
void Reset(TTipprunde& runde);

// The state at program start: Reset, then league points 3, 1, 0.
void Programmstart(TTipprunde& runde);

// "Neu" and the first step of opening a file: empties both lists (and the
// derived lists that refer to them) and sets Rueckrundenversatz to 0. Rules
// and the other round settings keep their values.
void ClearRound(TTipprunde& runde);

// Appends a team (texts cut to 100 and 5 characters). Returns the refusal
// message when 150 teams exist.
std::optional<std::string> AddTeam(TTipprunde& runde, std::string_view name,
                                   std::string_view kurzname);
void RenameTeam(TTipprunde& runde, int index, std::string_view name, std::string_view kurzname);
// Removes the team. Its former opponents keep their pairing bytes; the match
// lists are rebuilt and the derived lists that referred to it are emptied.
void DeleteTeam(TTipprunde& runde, int index);

std::optional<std::string> AddTipper(TTipprunde& runde, std::string_view name,
                                     std::string_view email, std::string_view passwort);
void RenameTipper(TTipprunde& runde, int index, std::string_view name, std::string_view email,
                  std::string_view passwort);
void DeleteTipper(TTipprunde& runde, int index);

// Reorders the list by name, comparing with a to z as capitals.
void SortTeams(TTipprunde& runde);
void SortTipper(TTipprunde& runde);

// Not empty, not the round's name, and no tipper bears it (exact comparison).
bool TipperNameZulaessig(const TTipprunde& runde, std::string_view name);
// Index of the tipper with exactly this name, -1 if none.
int FindTipper(const TTipprunde& runde, std::string_view name);
// Index of the first team whose name, or whose name key, equals the text; -1 if none.
int FindTeam(const TTipprunde& runde, std::string_view text);

}  // namespace kw
