// OpenLigaDB answers come from the network: whatever they hold, the reader
// refuses them with a message or gives a season that goes into an empty round
// and, a second time, into that round as an update; the calendar of the
// result is written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/openligadb_answer.h"
#include "model/error.h"
#include "model/schedule.h"
#include "web/calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kw::Spielplan plan;
    try {
        plan = kw::LiesOpenLigaDBAntwort(text);
    } catch (const kw::Fehler&) {
        return 0;
    }
    kw::TTipprunde runde;
    kw::Programmstart(runde);
    try {
        kw::UebernimmSpielplan(runde, plan, kw::PlaneSpielplan(runde, plan));
    } catch (const kw::Fehler&) {
        if (!runde.Teams.empty()) std::abort();  // a refused plan changes nothing
        return 0;
    }
    if (runde.anzahl_teams() > kw::kMaxTeams || kw::AnzahlSpieltage(runde) > kw::kMaxSpieltage)
        std::abort();
    const kw::Spielplanabgleich zweiter = kw::PlaneSpielplan(runde, plan);
    if (!zweiter.anwendbar() || zweiter.aendert_etwas()) std::abort();  // the same again: no change
    kw::BaueSpielplankalender(runde, 0);
    return 0;
}
