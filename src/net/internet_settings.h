// The internet settings as the update and FTP dialogs edit them, and the FTP
// account as the synchronisation uses it. The fields live in TEinstellungen
// under their keys of the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/time_limit.h"
#include "settings/settings.h"

namespace kw::net {

// What one FTP run needs: the account and folders of the settings, the
// certificates trusted besides the system's authorities, the time limit.
struct FTPEinstellungen {
    std::string FTPServer;
    int32_t FTPPort = 21;
    std::string FTPUser;
    std::string Connection2;   // the FTP password in clear (scrambled only in the store)
    std::string FTPRemoteDir;  // relative to the server's root; "\" and "/" both accepted
    std::string BrowseFolder;  // the local homepage folder
    // SHA-256 fingerprints of server certificates trusted as they are.
    std::vector<std::string> VertrauteZertifikate;
    // The old switch "FTPZertifikatVertrauen": no verification at all, while
    // no certificate is trusted by its fingerprint.
    bool ZertifikatVertrauen = false;
    std::string CAFile;                       // further authorities (PEM; a private server, tests)
    Zeitlimit Gesamtzeit{kZeitlimitFTP, {}};  // the whole run
};

// The FTP account of the settings.
FTPEinstellungen FTPKonto(const TEinstellungen& e);

// OK of the update settings dialog: the fields are taken over, the port by
// the prefix rule of the file formats (leading blanks, sign and digits; what
// follows is ignored; no digits count as 0). A trusted certificate that is
// no fingerprint is refused with the message, and nothing is taken.
std::optional<std::string> UpdateSetupUebernehmen(TEinstellungen& e, const std::string& url,
                                                  const std::string& proxy, const std::string& port,
                                                  const std::string& fingerabdruck, int zeitlimit);

// OK of the FTP settings dialog: every field without leading and trailing
// blanks; the port only when the field holds a whole number from 1 to 65535,
// else the old one stays. A trusted certificate that is no fingerprint is
// refused with the message, and nothing is taken. Saving ends the old switch
// that turned the verification off.
std::optional<std::string> FTPSetupUebernehmen(TEinstellungen& e, const std::string& server,
                                               const std::string& user, const std::string& passwort,
                                               const std::string& port,
                                               const std::string& verzeichnis,
                                               const std::string& ordner,
                                               const std::string& fingerabdruck, int zeitlimit);

// The trusted certificate of a settings field: empty, or a fingerprint in
// its usual form; none (and the message in `fehler`) for anything else.
std::optional<std::string> FingerabdruckFeld(const std::string& text, std::string& fehler);

// Whether the FTP settings dialog must be shown before a run: server, user
// name or password empty.
bool FTPEinstellungenFehlen(const TEinstellungen& e);

// The integer rule of the file formats: leading blanks, an optional sign,
// decimal digits ("$" selects hexadecimal); reading stops at the first other
// character and the value read up to there counts; nothing readable gives 0.
int32_t praefix_zahl(const std::string& text);

}  // namespace kw::net
