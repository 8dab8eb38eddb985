// Taking over what the page "Tipp-Regeln" shows into the rule set: how each
// field's text is read, and which value it becomes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/round.h"

namespace kw {

// A whole-number field or cell: the number, or 0 for any other text.
int32_t GanzzahlFeld(std::string_view text);

// A money field: every "," becomes "." (the caller writes that back into the
// field), then the text is read as an amount; no number gives 0 cents.
std::string GeldFeldNormalisieren(std::string_view text);
Cent GeldFeld(std::string_view text);

// The three value cells of the league-points grid.
void LigaPunkteUebernehmen(TTipprunde& runde, const std::array<std::string, 3>& zellen);

// The nine value cells of the tip-points grid: [category][outcome], category
// 0 exact, 1 difference, 2 tendency.
void TippPunkteUebernehmen(TTipprunde& runde,
                           const std::array<std::array<std::string, 3>, 3>& zellen);

// Leaving the field of "Multipliziert mit" (multiplizieren) or "Erhöht um":
// Joker = -N or N, 0 when the text is no whole number.
void JokerAusFeld(TTipprunde& runde, bool multiplizieren, std::string_view text);

// The amount cells of a bonus grid, rows 1 .. number of tippers, read in
// order. An empty cell becomes "0" (written back into `zellen`). A text that
// is no number stops the reading: the placements before it are stored, the
// message "'…' ist kein gültiger Gleitkommawert" is returned and Gespeichert
// is left as it was. Otherwise Gespeichert is cleared.
std::optional<std::string> BonusUebernehmen(TTipprunde& runde, bool besonderer,
                                            std::vector<std::string>& zellen);

// The interval field "Verteilung alle … Spieltage": returns the normalised
// text the field shows afterwards.
std::string BesondererSpieltagUebernehmen(TTipprunde& runde, std::string_view text);

// A value the page sets directly (money amounts, choices, the currency).
void SetzeGeld(TTipprunde& runde, Cent TTippRegeln::*feld, Cent wert);
void SetzeSlot(TTipprunde& runde, Slot slot, int32_t wert);

}  // namespace kw
