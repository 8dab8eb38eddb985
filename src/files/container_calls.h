// One deciphering or enciphering through the program's container instance,
// with the header check's verdict as a result instead of an event.
#pragma once

#include <string>

#include "files/container.h"

namespace kw {

// Deciphers `ein` into `aus` (they may be the same file). False when the
// header check failed: wrong keys, a damaged file or no container at all.
bool Entschluessele(TKgwkCryptLib& kompressor, const std::string& ein, const std::string& aus);

// Compresses and enciphers `ein` into `aus`.
void Verschluessele(TKgwkCryptLib& kompressor, const std::string& ein, const std::string& aus);

}  // namespace kw
