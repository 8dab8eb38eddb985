// The matchday schedule: match lists built from the teams' pairing bytes, the
// fixture editing operations, the mirrored second half and the queries that
// tell which matchdays are played or complete.
#pragma once

#include <optional>
#include <string>

#include "model/round.h"

namespace kw {

enum class Seite { Heim, Gast };

// Match number of a pairing byte (0 = no match).
inline int spiel_nummer(int byte) { return (byte + 1) / 2; }
inline bool ist_heim(int byte) { return (byte & 1) == 1; }
inline int pairing_byte(int spiel, Seite seite) { return seite == Seite::Heim ? 2 * spiel - 1 : 2 * spiel; }

// Rebuilds Paarungen[d] and Spielfrei from the pairing bytes.
void BauePaarungen(TTipprunde& runde, int d);
// Rebuilds the match lists of every matchday 0..200 (after reading a file).
void BaueAllePaarungen(TTipprunde& runde);

// Pairs a team without a match on d into match m on the given side; a team
// already on that place loses its pairing byte (its results stay). The team's
// results at d are cleared. Refused (false, no message) while the second half
// is mirrored or when the team already plays on d.
bool SetzeTeam(TTipprunde& runde, int d, int team, int m, Seite seite);

// Frees one side of match m at d; the team keeps its results. Refused (false)
// while the second half is mirrored or when the place is empty.
bool EntferneTeam(TTipprunde& runde, int d, int m, Seite seite);

// "Termindaten der 1. Paarung für alle übernehmen" on AktuellerSpieltag.
// Returns the message when there is nothing to copy.
std::optional<std::string> UebernehmeTermineErsterPaarung(TTipprunde& runde);
std::string meldung_teams_zuerst();  // "Bitte zuerst die Teams für die Begegnung festlegen!"

// "Rückrunde dual zu Hinrunde": the confirmation to ask first, the mirror
// itself, and the information shown on trying to undo it.
std::string frage_rueckrunde_dual();
void RueckrundeDualAnlegen(TTipprunde& runde);
std::string meldung_rueckrunde_bereits_dual();

// The home team of match m of AktuellerSpieltag, or none.
TTeam* Heimteam(TTipprunde& runde, int m);

// The match m of matchday d (entry m-1 of Paarungen[d]), or none.
const TPaarung* paarung(const TTipprunde& runde, int d, int m);

// The result of a match as read from its home team; no home team or a
// negative number means no result.
struct Resultat {
    int heim = -1, gast = -1;
    bool vorhanden() const { return heim >= 0 && gast >= 0; }
};
Resultat resultat(const TPaarung& p, int d);

int AnzahlSpieltage(const TTipprunde& runde);
int LetzterErgebnisSpieltag(const TTipprunde& runde);
int LetzterKompletterSpieltag(const TTipprunde& runde);
int LetzterTippSpieltag(const TTipprunde& runde);
bool SpieltagKomplett(const TTipprunde& runde, int d);
bool SpieltagBegonnen(const TTipprunde& runde, int d);

}  // namespace kw
