// The user's settings for commands that work as the window does (accounts,
// page design, generator options): the same store the desktop program uses,
// or an INI file named with --einstellungen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "settings/settings.h"
#include "settings/store.h"

namespace kw::cli {

// Opens the store: the INI file `ini_datei` when given (UTF-8 path), else the
// user's own. Throws Fehler when this build has no settings store.
std::unique_ptr<SettingsStore> oeffne_einstellungen(const std::optional<std::string>& ini_datei);

// Every group of the settings, read as the window reads them at start.
TEinstellungen lies_einstellungen(const SettingsStore& store);

// The user's settings, or those of the INI file named; false (the reason on
// stderr) when the named file is missing or unreadable. A build without a
// settings store keeps the defaults for the user's own.
bool LiesBenutzereinstellungen(const std::string& ini, TEinstellungen& e);

// The option text of --help for commands that read the settings.
inline constexpr const char* kEinstellungenHilfe =
    "  --einstellungen INI         Einstellungen aus dieser Datei statt aus denen des "
    "Benutzers\n";

}  // namespace kw::cli
