// The commands of the pages "Liga" and "Spieltage" that go beyond the model's
// record operations: placing teams into the pairing table of the current
// matchday and taking them back, the kick-off texts, and stepping through the
// matchdays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/round.h"

namespace kw {

// Team indices without a pairing at AktuellerSpieltag, in team-list order (the
// rows of the free-team list).
std::vector<int> FreieTeams(const TTipprunde& runde);

// A cell of the fixture grid: row 1.. = pairing number, column as in
// views/league_lists.h (0 date, 1 time, 2 home, 3 away).
struct PaarungsZelle {
    int zeile = 1;
    int spalte = 2;
    bool operator==(const PaarungsZelle&) const = default;
};

struct EinfuegenErgebnis {
    bool eingefuegt = false;
    PaarungsZelle cursor;     // where the cursor goes next
    bool neue_zeile = false;  // the grid gets one more, empty row (the cursor's)
};

// "Einfügen": puts the team of row `freie_zeile` of the free-team list into
// the selected cell (a date or time cell means "Heim"); a team already there
// is taken back first. `grid_zeilen` is the number of body rows the fixture
// grid shows. Clears Gespeichert even when nothing can be inserted (mirrored
// season, no free team).
EinfuegenErgebnis TeamEinfuegen(TTipprunde& runde, int freie_zeile, PaarungsZelle zelle,
                                int grid_zeilen);

// "Zurück" on the fixture grid: the team in the selected home or away cell
// loses its pairing at AktuellerSpieltag (date, time and goals stay). Clears
// Gespeichert; false when nothing was taken back.
bool TeamZurueck(TTipprunde& runde, PaarungsZelle zelle);

// The kick-off texts of pairing `zeile`, stored with its home team. Without a
// home team: the message to show ("Bitte zuerst die Teams für die Begegnung
// festlegen!") and nothing changes. A typed date or time is stored as
// "dd.MM.yy" or "HH:mm" (see DatumAusEingabe, UhrzeitAusEingabe); a text that
// is neither gets its message and changes nothing; an empty text clears it.
std::optional<std::string> TerminPruefen(const TTipprunde& runde, int zeile);
std::optional<std::string> SetzeDatum(TTipprunde& runde, int zeile, std::string_view text);
std::optional<std::string> SetzeUhrzeit(TTipprunde& runde, int zeile, std::string_view text);
// Stored date and time of pairing `zeile` (empty when none or no home team).
std::string GespeichertesDatum(const TTipprunde& runde, int zeile);
std::string GespeicherteUhrzeit(const TTipprunde& runde, int zeile);

// "Spieltag vor" / "Spieltag zurück" of the page "Spieltage": any matchday
// 1..200, so that new matchdays can be defined; stepping forward raises
// TipperBis to the new matchday when it was lower.
void SpieltageSeiteVor(TTipprunde& runde);
void SpieltageSeiteZurueck(TTipprunde& runde);

// Enabled state of the two matchday buttons of the page "Spieltage".
struct SpieltagKnoepfe {
    bool zurueck = false;
    bool vor = true;
};
SpieltagKnoepfe SpieltageSeiteKnoepfe(const TTipprunde& runde);

}  // namespace kw
