// Opening and saving the game file a command works on, as the window does it
// (container, safety copy, a new file only when it is whole).
#pragma once

#include <string>

#include "cli/console_dialogs.h"
#include "files/container.h"
#include "files/game_file.h"
#include "model/round.h"
#include "settings/settings.h"

namespace kw::cli {

// The game file of a command with what opening and saving it needs: the
// core's messages go to stderr, its questions are answered No (a command
// line has no one to ask). `runde` starts as a new round of the program.
struct Befehlsdatei {
    explicit Befehlsdatei(TTipprunde& runde);
    Befehlsdatei(const Befehlsdatei&) = delete;
    Befehlsdatei& operator=(const Befehlsdatei&) = delete;

    KonsolenDialoge dialoge;
    TKgwkCryptLib kompressor;
    TEinstellungen einstellungen;  // opening notes the file among its recent files
    Spieldatei datei;
};

// Opens `pfad` into `runde` for a command that only reads it; false (the
// reason on stderr) when it cannot. With `neu_erlaubt`, a missing file gives
// an empty round.
bool OeffneSpieldatei(const std::string& pfad, TTipprunde& runde, bool neu_erlaubt = false);

}  // namespace kw::cli
