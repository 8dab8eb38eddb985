// Corrections the organiser writes into the round by hand: extra (or fewer)
// points and money for a tipper, goals and league points for a team, and
// which evaluations of the tippers a match counts for. Each is kept per
// matchday; the evaluation adds it at that matchday, so it acts on every
// total from that matchday on. The dialogs show and edit the fields below;
// reading and writing the round happens here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/round.h"

namespace kw {

// ---- fields of the dialogs ---------------------------------------------------

// Leaving a whole-number field: the text is cut back to the part before the
// first character that is no part of a whole number.
std::string GanzzahlFeldVerlassen(std::string_view text);
// Leaving an amount field: the amount (0 when the text is none) in the
// shortest decimal form, as it will be stored.
std::string BetragFeldVerlassen(std::string_view text);

// The matchdays the dialogs offer: "1" .. AnzahlSpieltage.
std::vector<std::string> ManipulationsSpieltage(const TTipprunde& runde);

// ---- tippers (ManipulationPunkte, ManipulationKonto) -------------------------

struct TipperManipulationsfelder {
    std::string Punkte;  // whole number
    std::string Betrag;  // amount of money, "," or "." as decimal separator
};

// The tipper's two values at matchday d as the fields show them.
TipperManipulationsfelder TipperManipulationAnzeigen(const TTipprunde& runde, int tipper, int d);

// "OK" and "Übernehmen": the fields are read strictly in the order points,
// amount; the values before a faulty field are applied, and its message is
// returned ("'%s' ist kein gültiger Integerwert" / "... Gleitkommawert").
// Clears Gespeichert when anything was written. An unknown tipper or a
// matchday outside 1..200 changes nothing.
std::optional<std::string> TipperManipulationUebernehmen(TTipprunde& runde, int tipper, int d,
                                                         const TipperManipulationsfelder& felder);

// ---- teams (MTore, MGegenTore, MPunkte) --------------------------------------

struct TeamManipulationsfelder {
    std::string Tore;
    std::string GegenTore;
    std::string Punkte;
};

TeamManipulationsfelder TeamManipulationAnzeigen(const TTipprunde& runde, int team, int d);

// Read in the order points, goals, conceded goals, each written before the
// next is read; otherwise as for the tippers.
std::optional<std::string> TeamManipulationUebernehmen(TTipprunde& runde, int team, int d,
                                                       const TeamManipulationsfelder& felder);

// ---- validity of a match (MGegenPunkte of both teams) ------------------------

// The codes of MGegenPunkte: which evaluations of the tippers a match counts for.
enum Spielgueltigkeit : int32_t {
    ZaehltUeberall = 0,          // matchday and overall evaluation
    NurGesamtauswertung = -1,    // not for the matchday evaluation
    NurSpieltagauswertung = -2,  // not for the overall evaluation
    ZaehltNirgends = -3,
};

// The two check boxes "nicht für die [Spieltagauswertung] [Gesamtauswertung]
// der Tipper berücksichtigt".
struct Ausschluss {
    bool Spieltagauswertung = false;
    bool Gesamtauswertung = false;
    bool operator==(const Ausschluss&) const = default;
};
int32_t GueltigkeitsCode(Ausschluss ausschluss);
Ausschluss AusschlussAusCode(int32_t code);

// The matches of matchday d as the match box lists them: "1" .. their number.
int AnzahlSpiele(const TTipprunde& runde, int d);

struct SpielAnzeige {
    std::string Paarung;  // home name " : " away name; empty without the match
    Ausschluss Haken;     // from the home team's code (the away team's without one)
};
SpielAnzeige SpielGueltigkeitAnzeigen(const TTipprunde& runde, int d, int spiel);

// Writes the code of the two boxes into MGegenPunkte[d] of both teams of the
// match and clears Gespeichert; nothing for a match that does not exist.
void SpielGueltigkeitUebernehmen(TTipprunde& runde, int d, int spiel, Ausschluss ausschluss);

}  // namespace kw
