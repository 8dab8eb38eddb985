// Kick-offs as the fixture editor keeps them: the home team's date
// "dd.MM.yy" and time "HH:mm" of a matchday, free texts read leniently.
#pragma once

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

// "22.08.25" and "20:30" again, as the program writes them.
std::string DatumText(const Anstoss& a);
std::string UhrzeitText(const Anstoss& a);

}  // namespace kw
