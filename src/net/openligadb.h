// Fixtures and results of a league season from OpenLigaDB, a free public
// JSON service without a key: GET {Basis}/getmatchdata/{Liga}/{Saison}.
#pragma once

#include <string>
#include <vector>

#include "model/fixture_import.h"
#include "net/time_limit.h"
#include "settings/settings.h"

namespace kw {

struct OpenLigaDBAbruf {
    std::string Basis = kStandardOpenLigaDBURL;
    std::string Liga = "bl1";  // league shortcut: "bl1", "bl2", "bl3", ...
    int Saison = 0;            // the year the season begins
    std::string Proxy;         // "ProxyIP" of the settings; empty: a direct connection
    int ProxyPort = 80;        // "Port": the proxy's port when Proxy names none
    std::string CaDatei;       // further trusted authorities (PEM); empty: the system's
    // SHA-256 fingerprints of server certificates trusted as they are.
    std::vector<std::string> VertrauteZertifikate;
    long VerbindungsTimeoutSek = 20;
    long LeerlaufTimeoutSek = 30;  // a server silent this long has dropped the connection
    net::Zeitlimit Gesamtzeit{kZeitlimitOpenLigaDB, {}};  // the whole fetch
};

// The season that has begun by `jahr`/`monat` (July starts a new one).
int AktuelleSaison(int jahr, int monat);
int AktuelleSaison();

// What to fetch for this round: league and season the round was set up
// from, else those last used (settings), else "bl1" and the running season;
// address, proxy, trusted certificate and time limit from the settings.
OpenLigaDBAbruf OpenLigaDBAbrufFuer(const TTipprunde& runde, const TEinstellungen& e);
// Whether the round was set up from OpenLigaDB (it remembers a league), so
// that an unattended run may update it from there.
bool VonOpenLigaDB(const TTipprunde& runde);

// The address fetched; Fehler when base, league or season cannot make one
// (only letters, digits, "_" and "-" in a league shortcut; seasons 1900 to 2100).
std::string OpenLigaDBAdresse(const OpenLigaDBAbruf& abruf);

// Fetches and reads the season. Every failure (no connection, an HTTP error,
// an answer cut off, malformed or empty, the time limit) is a Fehler with a
// German text; a refused certificate is a net::ZertifikatFehler.
Spielplan LadeOpenLigaDB(const OpenLigaDBAbruf& abruf);

}  // namespace kw
