// Capacities of the round, fixed by the file formats.
#pragma once

namespace kw {

constexpr int kMaxTeams = 150;
constexpr int kMaxTipper = 250;
constexpr int kMaxSpieltage = 200;              // matchdays 1..200; arrays have 201 entries
constexpr int kTage = kMaxSpieltage + 1;        // entries of a per-matchday array
constexpr int kPositionen = kMaxTeams + 1;      // table positions 1..150; entry 0 unused
constexpr int kPlatzierungen = kMaxTipper + 1;  // placements 1..250, indexed r-1
constexpr int kMaxSpiele = 127;                 // the pairing byte limits the match number
constexpr int kNameLaenge = 100;                // short texts of names, e-mails, passwords
constexpr int kKurzNameLaenge = 5;
// Texts the game file leaves unbounded, kept up to these lengths when a file
// is read: far beyond what a real round holds, so only a damaged or hostile
// file loses anything (and the user is told).
constexpr int kMaxRundenname = 1000;
constexpr int kMaxWaehrung = 100;
constexpr int kMaxSpaceString = 4096;
constexpr int kMaxSpielzeitText = 100;  // one match date or kick-off time

}  // namespace kw
