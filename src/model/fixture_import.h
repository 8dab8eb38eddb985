// A season's fixtures and results from an outside source (OpenLigaDB) taken
// into the round. An empty round gets the teams, every matchday's pairings
// with dates and times, and the results known so far. A round that has its
// teams already gets dates, times and results only; its pairings stay as they
// are (an empty matchday of an unmirrored round is filled in).
//
// The import is planned first, with a change log the user reads, and applied
// only when the user agrees; planning changes nothing. A plan that cannot be
// applied says why (teams without partner, a team twice on one matchday, more
// teams than a round holds) and the round stays as it was.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/round.h"

namespace kw {

// How far the source knows the result of a match.
enum class Spielstand {
    Offen,            // not finished: whatever score the source shows is live
    Endergebnis,      // finished with a final score
    OhneEndergebnis,  // finished, but the source has no final score for it
};

struct SpielplanTeam {
    std::string Kennung;   // the source's team id, as text
    std::string Name;      // Windows-1252
    std::string KurzName;  // the source's short name, any length
};

struct SpielplanSpiel {
    std::string Kennung;  // the source's match id
    int Spieltag = 0;     // 1..200
    int Heim = -1;        // index into Spielplan::Teams
    int Gast = -1;
    std::string Zeitpunkt;  // "YYYY-MM-DDTHH:MM" for ordering; empty: unknown
    std::string Datum;      // "dd.MM.yy"; empty: unknown
    std::string Uhrzeit;    // "HH:mm"; empty: unknown
    Spielstand Stand = Spielstand::Offen;
    int Tore = -1, GegenTore = -1;  // the final score (Endergebnis only)
    std::string AndereErgebnisse;   // OhneEndergebnis: the names of what the source has
};

struct Spielplan {
    std::string Quelle = "OpenLigaDB";  // names the remembered entries of the round
    std::string Liga;
    int Saison = 0;
    std::vector<SpielplanTeam> Teams;
    std::vector<SpielplanSpiel> Spiele;
};

// Source team id -> index of the round's team.
using Teamzuordnung = std::map<std::string, int>;

struct Spielplanabgleich {
    bool Neuaufbau = false;              // the round had no teams
    Teamzuordnung Zuordnung;             // every source team that found its team
    std::vector<int> NichtZugeordnet;    // source teams (indices) without a team
    std::vector<std::string> Protokoll;  // what applying changes, line by line
    std::vector<std::string> Hinweise;   // what is reported and left alone

    // What applying does.
    struct NeuesTeam {
        std::string Name, KurzName;
    };
    struct Paarung {
        int d, nummer, heim, gast;  // team indices after the new teams were added
    };
    struct Termin {
        int d, team;
        std::string datum, uhrzeit;
    };
    struct Tore {
        int d, heim, gast, tore, gegentore;
    };
    std::vector<NeuesTeam> NeueTeams;
    std::vector<Paarung> Paarungen;
    std::vector<Termin> Termine;
    std::vector<Tore> Ergebnisse;

    bool anwendbar() const { return NichtZugeordnet.empty(); }
    bool aendert_etwas() const {
        return !NeueTeams.empty() || !Paarungen.empty() || !Termine.empty() || !Ergebnisse.empty();
    }
    // Why the plan cannot be applied ("Nicht zugeordnet: …"), empty if it can.
    std::string meldung_nicht_anwendbar(const Spielplan& plan) const;
};

// The mapping the round remembers for this source (team id -> team index;
// entries whose team is gone are dropped).
Teamzuordnung ErinnerteZuordnung(const TTipprunde& runde, const std::string& quelle);
// League and season last taken from this source into the round.
struct Spielplanherkunft {
    std::string Liga;
    int Saison = 0;
};
Spielplanherkunft ErinnerteHerkunft(const TTipprunde& runde, const std::string& quelle);

// Plans the import. `von_hand` maps teams the user paired himself; it wins
// over the remembered mapping, which wins over equal names. Throws Fehler
// when the source cannot go into a round at all.
Spielplanabgleich PlaneSpielplan(const TTipprunde& runde, const Spielplan& plan,
                                 const Teamzuordnung& von_hand = {});

// Applies an applicable plan made for this round as it still is, remembers
// the mapping, league and season in the round, rebuilds the match lists and
// clears Gespeichert.
void UebernimmSpielplan(TTipprunde& runde, const Spielplan& plan, const Spielplanabgleich& a);

// A short name of at most 5 characters from the source's short name (or the
// name when it has none): kept when it fits, else blanks, dots and hyphens
// dropped and cut to 5.
std::string KurznameAus(const std::string& kurz, const std::string& name);

}  // namespace kw
