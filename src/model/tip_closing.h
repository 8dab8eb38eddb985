// "Tipps nach Anpfiff nicht annehmen": a setting of the round that closes the
// tips of a match at its kick-off, for every road by which tips arrive from
// the tippers (the forms and their script, the mailbox and the clipboard).
// Tips the organiser types in the window are never refused.
//
// The setting lives in the round's extra data (round_extras.h), so that the
// game file carries it and older programs keep it unchanged. A round that
// has no entry (a file of an older program) has it off: its tippers go on as
// before until the organiser switches it on. A new round has it on.
#pragma once

#include <cstdint>
#include <optional>

#include "model/round.h"

namespace kw {

bool TippsNachAnpfiffGesperrt(const TTipprunde& runde);
// Clears Gespeichert when the setting changes.
void SetzeTippsNachAnpfiffGesperrt(TTipprunde& runde, bool an);

// What a round that the organiser starts from nothing is given beyond the
// program start (the window's new round, a new file of the command line).
// Leaves Gespeichert as it is.
void NeueRundeVoreinstellungen(TTipprunde& runde);

// Match k (1-based) of matchday d had kicked off at the instant `zeitpunkt`
// (seconds since 1970 UTC): its kick-off has a date and a time and lies at or
// before it. False whenever the setting is off.
bool Angepfiffen(const TTipprunde& runde, int d, int k, std::int64_t zeitpunkt);

}  // namespace kw
