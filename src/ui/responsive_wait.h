// The pauses of saving and closing: the window goes on painting and taking
// input while they last.
#pragma once

namespace kw::ui {

// Returns after `ms` milliseconds, handling the window's events meanwhile.
void warte_aktiv(int ms);

}  // namespace kw::ui
