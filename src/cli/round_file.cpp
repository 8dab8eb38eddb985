#include "cli/round_file.h"

#include <filesystem>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "files/game_file.h"
#include "model/tip_closing.h"

namespace kw::cli {

bool OeffneSpieldatei(const std::string& pfad, TTipprunde& runde, bool neu_erlaubt,
                      bool zum_speichern) {
    Programmstart(runde);
    std::error_code ec;
    if (neu_erlaubt && !std::filesystem::exists(pfad, ec)) {
        NeueRundeVoreinstellungen(runde);
        return true;
    }
    KonsolenDialoge dialoge;
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    if (!datei.OeffnenFallsVorhanden(pfad)) return false;
    if (zum_speichern && datei.SpeichernName.empty()) {
        fail_utf8(pfad +
                  " ist eine Sicherheitskopie oder eine Datei im älteren Format und wird nicht "
                  "überschrieben. Bitte im Programm unter neuem Namen speichern.");
        return false;
    }
    return true;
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
