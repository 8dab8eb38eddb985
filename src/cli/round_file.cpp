/*
 * Builds the bundle a command uses to open and save a game file, and opens a file for commands
 * that only read it.
 */
#include "cli/round_file.h"

#include <filesystem>

#include "cli/commands.h"
#include "model/tip_closing.h"

namespace kw::cli {

// The members named here are declared before datei, so they already exist when datei receives
// references to them; the round is reset to a new one before any file is opened.
Befehlsdatei::Befehlsdatei(TTipprunde& runde) : datei(runde, kompressor, einstellungen, dialoge) {
    Programmstart(runde);
    KonfiguriereKompressor(kompressor);
}

bool OeffneSpieldatei(const std::string& pfad, TTipprunde& runde, bool neu_erlaubt) {
    Befehlsdatei b(runde);
    std::error_code ec;
    // With the error_code overload, a path whose existence cannot be checked counts as missing, so
    // a new round is returned instead of an exception.
    if (neu_erlaubt && !std::filesystem::exists(pfad, ec)) {
        NeueRundeVoreinstellungen(runde);
        return true;
    }
    return b.datei.OeffnenFallsVorhanden(pfad);
}

}  // namespace kw::cli
