// Kick-offs as the fixture editor keeps them: the home team's date
// "dd.MM.yy" and time "HH:mm" of a matchday, free texts read leniently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/round.h"

namespace kw {

struct Anstoss {
    int jahr = 0, monat = 0, tag = 0;
    int stunde = -1, minute = 0;  // stunde -1: no time known

    bool hat_uhrzeit() const { return stunde >= 0; }
    // Orders by date, a match without a time before the timed ones of its day.
    auto operator<=>(const Anstoss&) const = default;
};

// A date "dd.MM.yy" (also "d.M.yyyy"; two-digit years below 70 are 20xx)
// and a time "HH:mm" (also with seconds, or empty); nothing when the date is
// no date or the time no time.
std::optional<Anstoss> LiesAnstoss(const std::string& datum, const std::string& uhrzeit);

// The earliest readable kick-off of matchday d, nothing when none is.
std::optional<Anstoss> ErsterAnstoss(const TTipprunde& runde, int d);

// Kick-offs are German local time. The instant (seconds since 1970-01-01
// 00:00 UTC) of a date and time in the zone "Europe/Berlin", from the
// system's time-zone database, whatever zone the machine is set to and
// without touching the process's zone. A time the spring clock change skips
// counts as the same time on the clock after the change (02:30 is 03:30 of
// summer time); an hour the autumn change repeats counts the first time it
// comes. Nothing when the date is no date or the database lacks the zone.
std::optional<std::int64_t> DeutscheZeitInUTC(int jahr, int monat, int tag, int stunde, int minute);

// The instant of a kick-off with a time; nothing without one.
std::optional<std::int64_t> AnstossZeitpunkt(const Anstoss& a);

// The instant of the kick-off of match k (1-based) of matchday d, from its
// home team's date and time; nothing without a readable date and time.
std::optional<std::int64_t> AnstossZeitpunkt(const TTipprunde& runde, int d, int k);

// "22.08.25" and "20:30" again, as the program writes them.
std::string DatumText(const Anstoss& a);
std::string UhrzeitText(const Anstoss& a);

// A date as the organiser types it into the fixture grid: "23.01.26",
// "23.1.26", "23.01.2026" ("," separates as well), or the digits alone,
// "230126" or "23012026". The date as the program stores it ("23.01.26");
// nothing when the text is no day of the calendar, or a year the stored two
// digits could not give back (four-digit years 1970 to 2069).
std::optional<std::string> DatumAusEingabe(std::string_view text);
// A kick-off time typed as "15:30", "9:05", "15.30", "1530", "905" or the
// full hour "15"; seconds are dropped. "HH:mm"; nothing when it is no time
// of the day.
std::optional<std::string> UhrzeitAusEingabe(std::string_view text);

// The messages for a typed text that is no date or no time.
std::string meldung_kein_datum(std::string_view text);
std::string meldung_keine_uhrzeit(std::string_view text);

}  // namespace kw
