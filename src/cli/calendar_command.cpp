// kugelwerkbl-cli kalender: the fixtures of a game file as an iCalendar file.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/round_file.h"
#include "web/calendar.h"

namespace kw::cli {

namespace {

// Requires exactly two non-empty arguments, neither starting with '-', so an option in either
// place gets the usage text. When the game file does not open, the command returns 1. Otherwise it
// prints the number of fixtures written and, if any, how many had no readable date.
int kalender(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0].empty() || args[0][0] == '-' || args[1].empty() ||
        args[1][0] == '-')
        return fail_utf8("Aufruf: kugelwerkbl-cli kalender DATEI AUS.ics");
    TTipprunde runde;
    if (!OeffneSpieldatei(args[0], runde)) return 1;
    const Spielplankalender k = SchreibeSpielplankalender(runde, args[1], std::time(nullptr));
    std::cout << k.Termine << " Spiele nach " << args[1] << " geschrieben";
    if (k.OhneTermin > 0) std::cout << ", " << k.OhneTermin << " ohne lesbares Datum ausgelassen";
    std::cout << ".\n";
    return 0;
}

// The name, the one-line summary for the overview, the --help text that run prints as it stands,
// and the handler.
const Registrar registrar({
    "kalender",
    "den Spielplan als Kalenderdatei (iCalendar) schreiben",
    "Aufruf: kugelwerkbl-cli kalender DATEI AUS.ics\n"
    "\n"
    "Schreibt jedes Spiel der Spieldatei DATEI mit seinem Anstoß als Termin in die\n"
    "Kalenderdatei AUS.ics (iCalendar, Zeitzone Europe/Berlin), die sich in jedem\n"
    "Kalenderprogramm abonnieren lässt. Ein verlegtes Spiel behält seine Kennung,\n"
    "so dass Abonnenten den Termin verschoben statt doppelt sehen. Spiele ohne\n"
    "Uhrzeit werden ganztägige Termine, Spiele ohne Datum fehlen.\n",
    kalender,
});

}  // namespace

}  // namespace kw::cli
