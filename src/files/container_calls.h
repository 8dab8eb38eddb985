// One deciphering or enciphering through the program's container instance,
// with the header check's verdict as a result instead of an event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/container.h"
#include "files/file_io.h"
#include "files/temp_file.h"

namespace kw {

// Deciphers `ein` into `aus` (they may be the same file). False when the
// header check failed: wrong keys, a damaged file or no container at all.
bool Entschluessele(TKgwkCryptLib& kompressor, const std::string& ein, const std::string& aus);

// The plain text of the container file `datei` as a stream (see
// TKgwkCryptLib::DecryptStream); nothing when the header check failed.
std::unique_ptr<ByteSource> EntschluesselterStrom(TKgwkCryptLib& kompressor, InputFile& datei);

// Compresses and enciphers `ein` into `aus`.
void Verschluessele(TKgwkCryptLib& kompressor, const std::string& ein, const std::string& aus);

// Compresses and enciphers `klartext` into `neu`, a new file beside `ziel`
// that is flushed to the disk and ready to replace it (Ersetze); the plain
// text never lands in a file. "Kann Datei <ziel> nicht schreiben!" with the
// reason when that fails.
void VerschluesseleNebenZiel(TKgwkCryptLib& kompressor, std::string_view klartext,
                             const std::string& ziel, std::optional<TempFile>& neu);

}  // namespace kw
