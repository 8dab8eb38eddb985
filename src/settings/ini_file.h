// The desktop program's settings store as it lies on disk on Linux: an INI
// file in the format QSettings writes. Read here without Qt, so that the
// command-line tool finds the mailbox account where the window keeps it.
#pragma once

#include <filesystem>
#include <string_view>

#include "settings/memory_store.h"

namespace kw {

// The values of an INI file's text (UTF-8), as the window's store hands them
// to the core: Windows-1252, the escapes and quotes undone, a list value
// (commas outside quotes) joined with ", ", and values of other types than
// text left out. Each value is filed the way the window's store looks it up:
// its full path ("[S]" and "k/x" give "S/k/x") split at the first "/" into
// section and key. Damaged lines are skipped.
MemorySettingsStore LiesIniText(std::string_view text);

// Where the window keeps the settings of this user:
// "$XDG_CONFIG_HOME/Kugelwerk/Kugelwerk BL.conf", with "~/.config" for an
// unset XDG_CONFIG_HOME.
std::filesystem::path BenutzerEinstellungsdatei();

}  // namespace kw
