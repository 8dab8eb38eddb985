// kugelwerkbl-cli homepage: the whole homepage of a game file, as the
// window's homepage generator writes it with the options of the settings.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/homepage_run.h"
#include "cli/round_file.h"
#include "cli/user_settings.h"
#include "evaluation/refresh.h"
#include "views/view_ranges.h"

namespace kw::cli {

namespace {

namespace fs = std::filesystem;

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli homepage DATEI ZIELORDNER [--einstellungen DATEI.ini]";

// Takes exactly two free arguments, the game file and then the target folder, plus an optional
// --einstellungen INI. A third free argument or any other option prints the usage.
int homepage(const std::vector<std::string>& args) {
    std::vector<std::string> frei;
    std::string ini;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--einstellungen" && i + 1 < args.size()) {
            ini = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-' && frei.size() < 2) {
            frei.push_back(args[i]);
        } else {
            return fail_utf8(kAufruf);
        }
    }
    if (frei.size() != 2) return fail_utf8(kAufruf);
    TEinstellungen e;
    // The settings are read before the game file, so a failing INI stops the command before
    // anything is opened.
    if (!LiesBenutzereinstellungen(ini, e)) return 1;
    TTipprunde runde;
    if (!OeffneSpieldatei(frei[0], runde)) return 1;
    // The matchday ranges are prepared before Auswerten, so the evaluation and the pages use the
    // ranges that the dialog would propose.
    AnsichtsbereicheVorbereiten(runde);
    // Each warning is printed through fail(), but its return value is dropped, so warnings never
    // stop the run.
    for (const std::string& warnung : Auswerten(runde)) fail(warnung);
    const fs::path ordner = frei[1];
    std::error_code ec;
    // Errors of create_directories are not checked; the is_directory test after it decides, and it
    // also passes for a folder that already exists.
    fs::create_directories(ordner, ec);
    if (!fs::is_directory(ordner))
        return fail_utf8("Kann Ordner " + ordner.string() + " nicht anlegen!");
    const HomepageErgebnis ergebnis = SchreibeHomepage(runde, e, ordner);
    std::cout << ergebnis.Dateien.size() << " Dateien nach " << ordner.string() << " geschrieben";
    if (ergebnis.Fehler > 0) std::cout << ", " << ergebnis.Fehler << " fehlgeschlagen";
    std::cout << ".\n";
    // Any failed file gives exit code 1, even though the other files have been written.
    return ergebnis.Fehler == 0 ? 0 : 1;
}

const Registrar registrar({
    "homepage",
    "die komplette Tipp-Homepage einer Spieldatei erzeugen",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Öffnet die Spieldatei DATEI und schreibt die Homepage der Tipprunde nach\n"
        "ZIELORDNER, wie der Homepage-Generator des Programms: Startseite, Tippabgabe mit\n"
        "den Formularen, Auswertungen der Spieltage, Tippergalerie, Tipper- und Ligatabelle,\n"
        "Saisonüberblick, Statistikseiten mit Formkurven, Impressum und den Spielplan als\n"
        "Kalender (spielplan.ics), in den Unterordnern bilder, formular, spieltag, stats\n"
        "und fotos. Seitenstruktur, Texte, Farben und die gewählten Seiten folgen den\n"
        "Einstellungen des Programms oder der mit --einstellungen genannten INI-Datei;\n"
        "die Spieltage sind die, die der Dialog vorschlägt. Fotos der Tipper legen Sie\n"
        "als fotos/NAME.jpg in den Zielordner.\n",
    homepage,
});

}  // namespace

}  // namespace kw::cli
