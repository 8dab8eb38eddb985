// The results update deciphers through the main window's container instance.
#pragma once

#include "files/container.h"
#include "net/results_update.h"

namespace kw::net {

// Deciphers with `kompressor` as it is configured (password and keys); a
// failed header check gives false. The component's own OnBadPassword handler
// still runs.
Entschluessler KompressorEntschluessler(TKgwkCryptLib& kompressor);

}  // namespace kw::net
