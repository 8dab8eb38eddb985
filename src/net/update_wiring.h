// The results update wired to the program's own parts: deciphering through
// the main window's container instance and merging through the exchange
// reader.
#pragma once

#include "files/container.h"
#include "files/dialogs.h"
#include "net/results_update.h"

namespace kw::net {

// Deciphers with `kompressor` as it is configured (password and keys).
Entschluessler KompressorEntschluessler(TKgwkCryptLib& kompressor);

// Reads the deciphered results file with the exchange reader. A file in
// tipper mode is refused: the results update takes league data only. The
// reader's messages are returned in order; a question of the reader goes to
// `fragen`.
ErgebnisLeser AustauschLeser(Dialoge& fragen);

// The refusal of a downloaded file that holds a tipper instead of results.
std::string MeldungKeineErgebnisse();

}  // namespace kw::net
