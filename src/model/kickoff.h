// Kick-offs as the fixture editor keeps them: the home team's date
// "dd.MM.yy" and time "HH:mm" of a matchday, free texts read leniently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace kw
