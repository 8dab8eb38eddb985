// The user's settings for commands that follow them (the look of generated
// pages, the form settings): the desktop program's own store, or an INI file
// named on the command line. Builds without Qt read no store and keep the
// defaults.
#pragma once

#include <string>

#include "settings/settings.h"

namespace kw::cli {

// Reads the output, internet and homepage options into `e`. `ini` empty:
// the user's store. Returns false (with the reason on stderr) when a named
// file cannot be used.
bool LiesBenutzereinstellungen(const std::string& ini, TEinstellungen& e);

}  // namespace kw::cli
