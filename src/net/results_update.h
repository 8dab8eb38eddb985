// The results update: fetches the results file from "UpdateURL" and merges
// its league data into the open round through the exchange reader. The class
// holds what the update dialog and the main window share; the dialog calls
// the Bei... members for its buttons and for the download's events, the main
// window calls Uebernehmen after the dialog has closed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/temp_file.h"
#include "model/round.h"
#include "model/version.h"
#include "net/http_download.h"
#include "settings/settings.h"

namespace kw::net {

// Deciphers the container file `ein` into `aus` (the main window's Kompressor);
// false when the header check fails. File-system errors are thrown.
using Entschluessler = std::function<bool(const std::string& ein, const std::string& aus)>;

// What the exchange reader did with the downloaded results.
struct LeseBefund {
    bool uebernommen = false;            // the round took the file's data
    std::vector<std::string> meldungen;  // to show, in order
};

// Reads a deciphered exchange text in results mode into the round (legacy
// layout when `legacy`), taking the validity manipulations over only when
// `import_manipulationen`; a damaged text throws Fehler and leaves the round
// unchanged.
using ErgebnisLeser = std::function<LeseBefund(TTipprunde& runde, const std::string& pfad,
                                               bool legacy, bool import_manipulationen)>;

// Texts of the update (Windows-1252).
std::string MeldungPasswortFalsch();   // "Datei schreibgeschützt oder das Passwort ist falsch!"
std::string MeldungNichtKorrekt();     // "Datei nicht korrekt empfangen!"
std::string ProtokollFehler();         // "Es ist ein Fehler aufgetreten!"
std::string ProtokollAbgeschlossen();  // "Bundesliga-Ergebnisupdate abgeschlossen!"
std::string ProtokollGroesse(int64_t bytes);  // "Dateigröße: N Bytes"
std::string MeldungKeineVerbindung();         // "Verbindung konnte nicht hergestellt werden!"
std::string MeldungLesefehler();              // "Lesefehler!"
std::string MeldungNeuereVersion();       // "Es gibt eine neuere Version …" and our download page
std::string MeldungKeineNeuereVersion();  // "Es gibt zur Zeit keine neuere Version …"

// Below this many bytes a results file cannot be whole.
inline constexpr int64_t kMindestGroesse = 600;

// What the main window does after Uebernehmen.
struct UpdateErgebnis {
    std::vector<std::string> meldungen;  // message boxes, in order
    bool uebernommen = false;            // the round took the downloaded results
    bool einstellungen_schreiben =
        false;  // "KeepManipulation" changed hands: write internet options
};

class ErgebnisUpdate {
  public:
    // State between the dialog and the main window.
    // The downloaded results file; empty: nothing downloaded.
    const std::string& HeruntergeladeneDatei() const { return heruntergeladen_pfad_; }
    bool ZuKurz = false;  // fewer than kMindestGroesse bytes arrived
    bool Still = false;   // the version check waits for the download
    std::vector<std::string> Ereignisprotokoll;
    int Fortschritt = 0;  // percent, for the progress bar
    // Certificates to trust besides the system's (a private server; tests).
    std::string CAFile;
    // Besides "UpdateFingerabdruck": further certificates trusted as they
    // are (the command line's --fingerabdruck).
    std::vector<std::string> WeitereZertifikate;
    // The end of an unattended run, which a download must not outlast.
    std::optional<Uhr::time_point> Spaetestens;
    // The SHA-256 fingerprint of the certificate the last download refused,
    // so that the dialog can offer to trust it; empty otherwise.
    std::string UnbekanntesZertifikat;

    ErgebnisUpdate();
    ~ErgebnisUpdate();  // removes files it still holds
    ErgebnisUpdate(const ErgebnisUpdate&) = delete;
    ErgebnisUpdate& operator=(const ErgebnisUpdate&) = delete;

    // The dialog is shown (after the window read the internet options, which
    // sets e.ImportManipulationen): forgets an earlier download, clears the
    // log and the too-short flag. Returns the state of the check box "keep
    // manipulations".
    bool BeimZeigen(const TEinstellungen& e);

    // The start button: the download of "UpdateURL" into a new temporary file
    // "~bundesliga…" through "ProxyIP" and "Port", wired to the Bei...
    // members below. The import flag e.ImportManipulationen becomes the
    // opposite of the check box.
    THTTPGet BereiteDownloadVor(TEinstellungen& e, bool manipulationen_behalten);
    // Starts it on the worker; false (and nothing changes) while one runs.
    bool Starte(THTTPGetThread& thread, TEinstellungen& e, bool manipulationen_behalten);
    // Runs it on the calling thread (CLI, version check without a window).
    bool LadeHerunter(TEinstellungen& e, bool manipulationen_behalten,
                      const std::atomic<bool>* abbruch = nullptr);

    // The download's events (on the window's thread).
    void BeiFortschritt(int64_t gesamt, int64_t gelesen);
    void BeiFertig(const std::string& datei, int64_t groesse);
    void BeiFehler(const std::string& grund);

    // "Verbindung abbrechen": stops a running download and forgets the file.
    void BeiStop(THTTPGetThread* thread);
    // "Schließen".
    void BeiSchliessen() { Fortschritt = 0; }

    // After the dialog closed: deciphers and merges the downloaded file, if
    // any, and removes the temporary files. When a file had been downloaded,
    // "KeepManipulation" becomes the opposite of the import flag (the window
    // then writes the internet options); at the end the import flag is set
    // again.
    UpdateErgebnis Uebernehmen(TTipprunde& runde, TEinstellungen& e,
                               const Entschluessler& entschluessler, const ErgebnisLeser& leser);

    // Forgets the downloaded file and removes it from the disk.
    void VergissDatei();

  private:
    void verwerfe_lauf();

    std::unique_ptr<TempFile> ziel_;  // target of the running download
    std::unique_ptr<TempFile> heruntergeladen_;
    std::string heruntergeladen_pfad_;
    std::string url_;    // address of the running download (".kexd" picks the legacy reader)
    unsigned lauf_ = 0;  // events of an earlier, stopped download are ignored
    // Targets of stopped downloads, removed when they report or at the end.
    std::vector<std::unique_ptr<TempFile>> verwaist_;
    void entferne_verwaist(const std::string& pfad);
};

// The version check after the update's download has ended: deciphers the
// downloaded file, compares its writer's version with `eigene` and returns the
// messages to show. Removes the temporary files.
std::vector<std::string> PruefeVersion(ErgebnisUpdate& update, const Entschluessler& entschluessler,
                                       Version eigene = kProgrammVersion);

// The whole version check on the calling thread, after the window read the
// internet options: downloads quietly and checks.
std::vector<std::string> Versionspruefung(ErgebnisUpdate& update, TEinstellungen& e,
                                          const Entschluessler& entschluessler,
                                          Version eigene = kProgrammVersion,
                                          const std::atomic<bool>* abbruch = nullptr);

}  // namespace kw::net
