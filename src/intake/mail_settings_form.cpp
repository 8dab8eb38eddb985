/*
 * Moves the mail account settings between TEinstellungen and the form. EMailFormularAnzeigen fills
 * the form, KontotypWaehlen and TLSGeklickt adjust the ports as the user clicks, and
 * EMailFormularUebernehmen checks the entries and writes them back. Port holds the shown type's
 * port and AnderePort the other type's, so switching the type swaps them.
 */
#include "intake/mail_settings_form.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/text.h"
#include "net/internet_settings.h"
#include "net/mailbox.h"

namespace kw {

EMailFormular EMailFormularAnzeigen(const TEinstellungen& e) {
    EMailFormular f;
    f.Trennzeichen = e.EMailSeperator == ";" ? 0 : 1;
    f.IMAP = e.EType == TEinstellungen::IMAP;
    f.TLS = e.TLSEncrypted;
    f.Fingerabdruck = e.PopFingerabdruck;
    f.Zeitlimit = e.PopZeitlimit;
    // Set for a TLS account that trusts the certificate without a stored fingerprint.
    f.AltesVertrauen = e.TLSEncrypted && e.TLSZertifikatVertrauen && e.PopFingerabdruck.empty();
    f.Server = e.PopServer;
    f.Port = std::to_string(f.IMAP ? e.IMapPort : e.PopPort);
    f.AnderePort = std::to_string(f.IMAP ? e.PopPort : e.IMapPort);
    f.Ordner = e.IMapFolder;
    f.Benutzer = e.Account;
    f.Kennwort = e.Connection;
    f.Loeschen = e.DeleteTippMessages;
    return f;
}

void KontotypWaehlen(EMailFormular& f, bool imap) {
    if (imap == f.IMAP) return;
    f.IMAP = imap;
    std::swap(f.Port, f.AnderePort);
}

void TLSGeklickt(EMailFormular& f, bool tls) {
    f.TLS = tls;
    // Clicking TLS replaces any typed port with the standard one for the type and encryption.
    f.Port = std::to_string(StandardPort(f.IMAP ? Postfachart::IMAP4 : Postfachart::POP3, tls));
}

std::optional<std::string> EMailFormularUebernehmen(const EMailFormular& f, TEinstellungen& e) {
    const std::optional<int32_t> port = parse_int(f.Port);
    // Port and fingerprint are checked before any setting is written, so an invalid entry leaves e
    // unchanged.
    if (!port) return invalid_int_message(f.Port);
    if (*port < 1 || *port > 65535)
        return W("Der Port muss eine Zahl von 1 bis 65535 sein, nicht ") + f.Port + ".";
    std::string fehler;
    const auto fingerabdruck = net::FingerabdruckFeld(f.Fingerabdruck, fehler);
    if (!fingerabdruck) return fehler;
    e.DeleteTippMessages = f.Loeschen;
    e.EType = f.IMAP ? TEinstellungen::IMAP : TEinstellungen::POP3;
    (f.IMAP ? e.IMapPort : e.PopPort) = *port;
    e.IMapFolder = trim(f.Ordner).empty() ? std::string("INBOX") : trim(f.Ordner);
    e.PopServer = trim(f.Server);
    e.Account = f.Benutzer;
    if (f.KennwortBearbeitet) e.MailKennwortEingegeben(f.Kennwort);
    e.TLSEncrypted = f.TLS;
    e.PopFingerabdruck = *fingerabdruck;
    // Saving always clears certificate trust without a fingerprint.
    e.TLSZertifikatVertrauen = false;
    e.PopZeitlimit = std::clamp(f.Zeitlimit, 1, kMaxZeitlimit);
    e.EMailSeperator = f.Trennzeichen == 0 ? ";" : ",";
    return std::nullopt;
}

}  // namespace kw
