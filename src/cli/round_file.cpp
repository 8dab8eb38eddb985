#include "cli/round_file.h"

#include <filesystem>

#include "cli/console_dialogs.h"
#include "files/game_file.h"

namespace kw::cli {

bool OeffneSpieldatei(const std::string& pfad, TTipprunde& runde, bool neu_erlaubt) {
    Programmstart(runde);
    std::error_code ec;
    if (neu_erlaubt && !std::filesystem::exists(pfad, ec)) return true;
    KonsolenDialoge dialoge;
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    return datei.OeffnenFallsVorhanden(pfad);
}

bool SpeichereSpieldatei(const std::string& pfad, TTipprunde& runde) {
    KonsolenDialoge dialoge(true);  // the file was named on the command line
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    datei.SpeichernName = pfad;
    return datei.Speichern().gespeichert;
}

}  // namespace kw::cli
