// The FTP synchronisation: copies the local homepage folder with all its
// sub-folders into a directory on an FTP server. It only creates directories
// and uploads files (binary, so pictures arrive unchanged); it never deletes
// or downloads. The control connection is secured with TLS when the server
// offers it (explicit FTPS); otherwise the transfer runs in plain FTP and the
// log says so. The password never appears in the log or in a message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/internet_settings.h"

namespace kw::net {

struct FTPErgebnis {
    bool erfolgreich = false;
    std::string meldung;  // the German error text for the message box; empty on success
    uint64_t bytes = 0;   // the byte total of what was uploaded
    bool verschluesselt = false;
    // The SHA-256 fingerprint of the server certificate that was refused, so
    // that the dialog can offer to trust exactly it; empty otherwise.
    std::string unbekanntes_zertifikat;
};

class FTPSynchronisation {
  public:
    // One line of the log (Windows-1252), as it happens.
    std::function<void(const std::string& zeile)> OnLog;
    // Called between files and while a file travels, so the window can
    // process its events; returning false stops the run.
    std::function<bool()> Zwischendurch;

    long VerbindungsTimeoutSek = 20;
    long AntwortTimeoutSek = 60;  // for each server reply and without data moving

    // One run of the start button from the connection on; the caller has
    // shown the settings dialog first when FTPEinstellungenFehlen. The run
    // ends with an error when it takes longer than e.Gesamtzeit.
    FTPErgebnis Ausfuehren(const FTPEinstellungen& e);
};

// Log lines (Windows-1252).
std::string FTPLogStart();                                  // "FTP-Übertragung wird gestartet."
std::string FTPLogWechselInOrdner(const std::string& dir);  // "Wechsel in den Ordner: " dir
std::string FTPLogErzeuge(const std::string& name);         // "Erzeuge Verzeichnis:" name
std::string FTPLogWechselNach(const std::string& name);     // "Wechsel Ordner nach " name
std::string FTPLogUebertrage(const std::string& ordner, const std::string& datei);  // "Übertrage:"
std::string FTPLogInsgesamt(uint64_t bytes);  // "Insgesamt " n " Bytes hochgeladen."
std::string FTPLogErfolg();                   // "FTP-Übertragung erfolgreich beendet."
std::string FTPLogTLS();                      // the control connection is encrypted
std::string FTPLogOhneTLS();                  // the server offers no TLS
std::string FTPLogAbbruch();                  // the run ended with an error

}  // namespace kw::net
