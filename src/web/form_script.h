// The homepage's own form-mail script: the folder "php" beside the pages with
// our scripts (tippscript.php, anmeldescript.php, formmail.php) and a
// konfiguration.php filled from the settings and the round: the organiser's
// address, a check value of each tipper's password (never the password) and,
// with "Tipps nach Anpfiff nicht annehmen", the kick-off of every match. The
// forms post to it by a relative address, so uploading the folder to any web
// space with PHP sets up the whole road from the form to the mailbox.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/round.h"
#include "settings/settings.h"

namespace kw {

inline constexpr const char* kSkriptOrdner = "php";

// The forms post to the homepage's script (CGI and HomepageScript on).
bool HomepageSkriptAktiv(const TEinstellungen& e);

// Where a tip form posts: the homepage's script from a page whose way to the
// homepage's root is `praefix` ("" or "../"), the organiser's own script, or
// the hosted one.
std::string Formularziel(const TEinstellungen& e, const std::string& praefix);
// The "redirect" of a tip form: the confirmation page's address, or with the
// homepage's script and none set, the way from the script to the page the
// run writes beside the forms' root.
std::string Formularweiterleitung(const TEinstellungen& e);

// The sign-up page's "action" and "redirect" (in the homepage's root).
std::string Anmeldeziel(const TEinstellungen& e);
std::string Anmeldeweiterleitung(const TEinstellungen& e);

// konfiguration.php for the round. `absender` is kept from the organiser's
// earlier file (a sender address his web host may require).
std::string KonfigurationPhp(const TTipprunde& runde, const TEinstellungen& e,
                             const std::string& absender);

// The sender address of an existing konfiguration.php; empty when none.
std::string AbsenderAus(const std::string& konfiguration);

// Writes the folder "php" into `ordner`; returns the files written. Fehler
// ("Kann Datei ... nicht erzeugen!") when one cannot be written.
std::vector<std::filesystem::path> SchreibeFormularSkript(const std::filesystem::path& ordner,
                                                          const TTipprunde& runde,
                                                          const TEinstellungen& e);

}  // namespace kw
