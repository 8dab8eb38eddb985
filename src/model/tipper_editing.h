// The commands of the page "Tipper": adding a tipper with the checks of name
// and e-mail address, writing back an edited tipper, the password field that
// shows stored passwords as stars, and what a deletion does to the tipper the
// results page shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/round.h"

namespace kw {

// The three fields of the group "Tipperdaten".
struct TipperFelder {
    std::string name;
    std::string email;
    std::string passwort;
};

// An address is read character by character through a small automaton: a
// local part of atoms or quoted text, an at sign, and dotted labels of letters,
// digits and inner hyphens with at least one full stop.
bool EmailGueltig(std::string_view adresse);

// "Neu in Gemeinschaft": trims the three fields (the trimmed texts are what
// the fields show afterwards), checks name and address and appends the
// tipper. A password field of stars only stands for `gemerktes_passwort`.
// Returns the message to show when the tipper is refused or the list is
// full; on success the fields are emptied.
std::optional<std::string> NeuerTipper(TTipprunde& runde, TipperFelder& felder,
                                       const std::string& gemerktes_passwort);

// "Zurück": writes the fields into the edited tipper without any check.
void TipperUebernehmen(TTipprunde& runde, int index, const TipperFelder& felder,
                       const std::string& gemerktes_passwort);

// The password a field stands for: a non-empty field of stars only means the
// remembered password, anything else is taken as typed.
std::string PasswortAusFeld(std::string_view feld, const std::string& gemerktes_passwort);

// One "*" per character: how the field shows a stored password.
std::string Sternchen(std::string_view passwort);

// The tipper the results page shows after a deletion: the same number while it
// still names a tipper, else -1 (the real results).
int AktuellerTipperNachLoeschen(const TTipprunde& runde, int aktueller_tipper);

}  // namespace kw
