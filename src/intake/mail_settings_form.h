// What the e-mail settings dialog ("E-Maileinstellungen") shows and takes
// back: the mailbox account, the delete choice and the separator of the
// address lists. The dialog only mirrors this form in its controls.
#pragma once

#include <optional>
#include <string>

#include "settings/settings.h"

namespace kw {

struct EMailFormular {
    int Trennzeichen = 0;                // item of "Trennzeichen für E-Mailadressen": 0 ";", 1 ","
    bool IMAP = false;                   // "Kontotyp": POP3 or IMAP4
    bool TLS = false;                    // "TLS 1.2-verschlüsselt "
    std::string Fingerabdruck;           // the trusted certificate, as typed
    int Zeitlimit = kZeitlimitPostfach;  // seconds for a whole session
    // The old switch is still on: the dialog says that saving ends it.
    bool AltesVertrauen = false;
    std::string Server;    // "Mail-Server:"
    std::string Port;      // "Port:" as typed
    std::string Ordner;    // "Ordner:" (IMAP4 only)
    std::string Benutzer;  // "Benutzername:"
    std::string Kennwort;  // "Kennwort:"
    // Set when the password field was entered: only then is it stored.
    bool KennwortBearbeitet = false;
    bool Loeschen = false;  // "Empfangene Tipp-E-Mails vom Server löschen"

    // The port of the other account type, kept while the field shows this one.
    std::string AnderePort;
};

// The form as the settings fill it.
EMailFormular EMailFormularAnzeigen(const TEinstellungen& e);

// Another account type: the port field shows that type's port, the one typed
// so far is kept for a switch back.
void KontotypWaehlen(EMailFormular& f, bool imap);

// The TLS check box clicked: the port field gets the standard port of the
// account type with or without TLS (110/995, 143/993).
void TLSGeklickt(EMailFormular& f, bool tls);

// "OK": the values into the settings. A port that is no whole number from 1
// to 65535, or a trusted certificate that is no fingerprint, is refused with
// a message and nothing is taken. Saving ends the old switch that turned the
// verification of the certificate off.
std::optional<std::string> EMailFormularUebernehmen(const EMailFormular& f, TEinstellungen& e);

}  // namespace kw
