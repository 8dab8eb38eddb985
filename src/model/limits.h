// Capacities of the round, fixed by the file formats.
#pragma once

namespace kw {

constexpr int kMaxTeams = 150;
constexpr int kMaxTipper = 250;
constexpr int kMaxSpieltage = 200;          // matchdays 1..200; arrays have 201 entries
constexpr int kTage = kMaxSpieltage + 1;    // entries of a per-matchday array
constexpr int kPositionen = kMaxTeams + 1;  // table positions 1..150; entry 0 unused
constexpr int kPlatzierungen = kMaxTipper + 1;  // placements 1..250, indexed r-1
constexpr int kMaxSpiele = 127;             // the pairing byte limits the match number
constexpr int kNameLaenge = 100;            // short texts of names, e-mails, passwords
constexpr int kKurzNameLaenge = 5;

}  // namespace kw
