// The texts around the form settings: the warning of the password check and
// the note that the settings the forms need are still missing.
#pragma once

#include <optional>
#include <string>

#include "settings/settings.h"

namespace kw {

// The warning shown when the password check ("MD5Check") is switched on.
std::string md5_warnung();

// "Sie haben noch keine E-Mail-Adresse [und URL der Bestätigungsseite] für
// den Formularversand festgelegt!" and the request to enter them, when the
// organiser's address is empty, or the confirmation page is wanted and its
// address is empty; nothing when all is there.
std::optional<std::string> FormulareinstellungenFehlen(const TEinstellungen& e, bool bestaetigung);

// HTMLEmail as stored: without blanks around it.
void SetzeFormularadresse(TEinstellungen& e, const std::string& adresse);

// A table attribute typed into the design dialog: 0 to 9, anything else 0.
int Tabellenattribut(const std::string& eingabe);

}  // namespace kw
