// Exporting and importing exchange files through the container: the commands
// behind "Exportieren" and "Importieren" without their dialogs.
#pragma once

#include <string>

#include "files/container.h"
#include "files/dialogs.h"
#include "files/game_file.h"
#include "model/round.h"

namespace kw {

// Writes the results (eintrag 0) or tipper eintrag - 1 to `pfad`, in the
// older layout when `abwaertskompatibel`, enciphered. The file appears only
// complete; failures are told through `dialoge`. True when written.
bool ExportiereAustauschdatei(const TTipprunde& runde, TKgwkCryptLib& kompressor,
                              const std::string& pfad, int eintrag, bool abwaertskompatibel,
                              Dialoge& dialoge);

// Deciphers `pfad` and merges it into the round (".kexd" names are read in
// the older layout). A file that does not decipher gets the damaged-file
// message, and the game file's names are forgotten so that the next save asks
// for one. True when the round was changed.
bool ImportiereAustauschdatei(TTipprunde& runde, TKgwkCryptLib& kompressor, Spieldatei& datei,
                              const std::string& pfad, bool manipulationen_importieren,
                              Dialoge& dialoge);

// True for the names of exchange files (".blexd", ".kexd").
bool IstAustauschdatei(const std::string& pfad);

// The file the program is started with (a double-click in the file manager).
// A game file is opened. An exchange file is merged into the game file used
// last (`letzte_spieldatei`, empty when there is none), which is opened
// first; the round then stays unsaved for the user to look at. Without a
// round to merge into, the user is told how to import it. True when the round
// was opened or changed.
bool OeffneStartdatei(TTipprunde& runde, TKgwkCryptLib& kompressor, Spieldatei& datei,
                      const std::string& pfad, const std::string& letzte_spieldatei,
                      bool manipulationen_importieren, Dialoge& dialoge);

}  // namespace kw
