// Game files as the program opens and saves them (container, safety copy),
// for tests that check what a command left on disk.
#pragma once

#include <memory>
#include <string>

#include "model/round.h"

namespace kw::test {

// The round in the file; a file that does not open fails the test.
std::unique_ptr<TTipprunde> oeffne_spieldatei(const std::string& pfad);

// Saves `runde` under `pfad`; a failed save fails the test.
void speichere_spieldatei(TTipprunde& runde, const std::string& pfad);

}  // namespace kw::test
