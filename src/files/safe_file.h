// Whole files for the game and exchange files: written through a stream with
// every write checked, read whole, and copies that take their name only when
// they are complete and on the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "files/temp_file.h"
#include "model/error.h"

namespace kw {

// "Kann Datei <pfad> nicht schreiben!" / "… nicht lesen!", the path as the
// core's text.
std::string meldung_kann_nicht_schreiben(const std::string& pfad);
std::string meldung_kann_nicht_lesen(const std::string& pfad);

// Creates `datei` as a new file beside `ziel` (same folder, so that it can
// replace `ziel` by renaming), readable by its owner only until it does;
// "Kann Datei <ziel> nicht schreiben!" and the reason when that folder takes
// no new file.
void LegeNebenZielAn(std::optional<TempFile>& datei, const std::string& ziel,
                     std::string_view praefix);

// Flushes a written file to the disk and renames it over `ziel`.
void Ersetze(TempFile& neu, const std::string& ziel);

// Writes a file through `schreibe`, checking every write; "Kann Datei …
// nicht schreiben!" when it cannot be created or written (a full disk).
void SchreibeDatei(const std::string& pfad, const std::function<void(std::ostream&)>& schreibe);
void SchreibeDatei(const std::string& pfad, std::string_view inhalt);

// The whole file; Fehler when it cannot be read or is larger than `hoechstens`.
std::string LeseDatei(const std::string& pfad, std::uintmax_t hoechstens = std::uintmax_t(1) << 30);

// A plain copy of `quelle` over `ziel`; "Kann Datei <quelle> nicht lesen!"
// with the reason when the source cannot be read (a folder, no permission).
void KopiereDatei(const std::string& quelle, const std::string& ziel);
// Replaces `ziel` by a copy of `quelle` that is complete before it takes the name.
void KopiereSicher(const std::string& quelle, const std::string& ziel);
// Replaces `ziel` by a new file holding `inhalt` in the same way. A `privat`
// new file is readable by its owner only; otherwise it gets the permissions
// of the old one, or those of a new file. Failures name `ziel`, with the reason.
void SchreibeSicher(const std::string& ziel, std::string_view inhalt, bool privat = false);

// Size in bytes, or -1 when the file does not exist or cannot be examined.
int64_t Dateigroesse(const std::string& pfad);

}  // namespace kw
