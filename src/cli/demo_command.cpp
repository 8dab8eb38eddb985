// kugelwerkbl-cli demo: writes the bundled demo season, so data/demo.bltip
// can be rebuilt at any time.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "files/game_file.h"
#include "model/demo_season.h"
#include "model/numbers.h"

namespace kw::cli {

namespace {

// Takes one target path and an optional --tipper count, in any order. A second path, an unknown
// option or --tipper without a value ends with the usage message.
int demo(const std::vector<std::string>& args) {
    std::string ziel;
    DemoOptionen optionen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--tipper" && i + 1 < args.size()) {
            const auto n = parse_int(args[++i]);
            // An empty optional from parse_int and values outside 0..30 are both rejected, so "x"
            // and "31" fail the same way.
            if (!n || *n < 0 || *n > 30)
                return fail_utf8("--tipper erwartet eine Zahl von 0 bis 30");
            optionen.tipper = *n;
        } else if (ziel.empty() && !args[i].empty() && args[i][0] != '-') {
            ziel = args[i];
        } else {
            return fail_utf8("Aufruf: kugelwerkbl-cli demo DATEI [--tipper N]");
        }
    }
    if (ziel.empty()) return fail_utf8("Aufruf: kugelwerkbl-cli demo DATEI [--tipper N]");

    TTipprunde runde;
    // The round is first set up as at program start, and only then is the demo season built into
    // it.
    Programmstart(runde);
    BaueDemoSaison(runde, optionen);
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    KonsolenDialoge dialoge(true);  // the target was named on purpose
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    datei.SpeichernName = ziel;
    // A failed save returns 1 and prints nothing further here; the path is printed only after a
    // successful save.
    if (!datei.Speichern().gespeichert) return 1;
    std::cout << ziel << "\n";
    return 0;
}

const Registrar registrar({
    "demo",
    "die Demo-Saison schreiben (18 Teams, 34 Spieltage, halbe Saison gespielt)",
    "Aufruf: kugelwerkbl-cli demo DATEI [--tipper N]\n"
    "\n"
    "Schreibt die mitgelieferte Demo-Saison als Spieldatei DATEI: 18 erfundene\n"
    "Vereine, 34 Spieltage mit Terminen (Rückrunde dual zur Hinrunde), die\n"
    "Hinrunde gespielt, Tipper mit Tipps, Jokern, Spieltagstore- und\n"
    "Tabellentipps, dazu Sonder- und Geldregeln. Die Saison entsteht aus einem\n"
    "festen Startwert und ist bei jedem Aufruf dieselbe.\n"
    "\n"
    "  --tipper N   Anzahl der Tipper (0 bis 30, Vorgabe 12)\n"
    "\n"
    "Eine vorhandene DATEI wird ersetzt (mit Sicherheitskopie DATEI.bak).\n",
    demo,
});

}  // namespace

}  // namespace kw::cli
