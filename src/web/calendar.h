// The fixtures as an iCalendar file ("spielplan.ics", RFC 5545) that the
// participants subscribe to: one event per match with its kick-off.
//
// Kick-offs are the organiser's wall-clock times, so they are written with
// TZID Europe/Berlin and the zone's rules in a VTIMEZONE: calendar programs
// then show them right wherever the participant lives and across the change
// to summer time. Floating times would move with the reader's own zone, and
// some subscription services read them as UTC. A match with a date but no
// time is an all-day event; a match without a date is left out.
//
// Every event keeps its UID as long as matchday, teams and round name stay,
// so a moved kick-off updates the subscribed event instead of adding one.
#pragma once

#include <ctime>
#include <string>

#include "model/round.h"

namespace kw {

inline constexpr const char* kKalenderDatei = "spielplan.ics";

struct Spielplankalender {
    std::string Text;    // UTF-8, CRLF line ends, folded at 75 octets
    int Termine = 0;     // events written
    int OhneTermin = 0;  // matches left out for want of a readable date
};

// The calendar of every matchday's matches; `jetzt` is the DTSTAMP.
Spielplankalender BaueSpielplankalender(const TTipprunde& runde, std::time_t jetzt);

// Writes the calendar to `pfad` so that the file is always whole (a new file
// beside it takes its name). Fehler when it cannot be written.
Spielplankalender SchreibeSpielplankalender(const TTipprunde& runde, const std::string& pfad,
                                            std::time_t jetzt);

}  // namespace kw
