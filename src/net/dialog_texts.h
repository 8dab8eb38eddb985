// Captions and labels of the results update and FTP dialogs and their menu
// entries. They go straight to the window and never into a file, so they are
// kept as UTF-8 (unlike the core's Windows-1252 texts).
#pragma once

namespace kw::net::texte {

// Menu entries of the main window.
inline constexpr const char* kMenuErgebnisUpdate = "BL-Ergebnisaktualisierung";
inline constexpr const char* kMenuVersionspruefung = "Auf &Aktualisierung prüfen";
inline constexpr const char* kMenuFTPSynchronisation = "Synchronisation";
inline constexpr const char* kMenuFTPEinstellungen = "Einstellungen";

// TUpdateDLG.
inline constexpr const char* kUpdateTitel = "Bundesliga-Ergebnisaktualisierung";
inline constexpr const char* kUpdateStart = "Internetverbindung steht ... jetzt aktualisieren";
inline constexpr const char* kUpdateStop = "Verbindung abbrechen";
inline constexpr const char* kUpdateEinstellungen = "Einstellungen";
inline constexpr const char* kUpdateSchliessen = "Schließen";
inline constexpr const char* kUpdateManipulationenBehalten =
    "Spielgültigkeitsmanipulationen der aktuellen Daten beibehalten";
inline constexpr const char* kUpdateProtokollAnzeigen = "Ereignisprotokoll anzeigen";
inline constexpr const char* kUpdateProtokoll = "Ereignisprotokoll:";
// Heights of the frame and the dialog with the event log shown and hidden.
inline constexpr int kUpdateRahmenMitProtokoll = 397, kUpdateDialogMitProtokoll = 434;
inline constexpr int kUpdateRahmenOhneProtokoll = 137, kUpdateDialogOhneProtokoll = 174;

// TUpdateSetupDLG.
inline constexpr const char* kUpdateSetupTitel = "Aktualisierungseinstellungen";
inline constexpr const char* kUpdateSetupGruppe = "Bundesliga-Ergebnisaktualisierung";
inline constexpr const char* kUpdateSetupURL = "Aktualisierungs-URL:";
inline constexpr const char* kUpdateSetupProxy = "Proxy IP oder Name:";
inline constexpr const char* kUpdateSetupPort = "Port:";

// TFTPSetupDLG: presented as experimental.
inline constexpr const char* kFTPSetupTitel = "FTP-Einstellungen (Warnung: Experimentell!)";
inline constexpr const char* kFTPSetupServer = "FTP-Server (Name oder IP):";
inline constexpr const char* kFTPSetupBenutzer = "Benutzername:";
inline constexpr const char* kFTPSetupKennwort = "Kennwort:";
inline constexpr const char* kFTPSetupPort = "Port:";
inline constexpr const char* kFTPSetupPortVorgabe = "21";
inline constexpr const char* kFTPSetupVerzeichnis = "Verzeichnis auf dem Server:";
inline constexpr const char* kFTPSetupOrdner = "Zu synchronisierender Ordner auf diesem Rechner:";
inline constexpr const char* kFTPSetupOrdnerWaehlen = "...";
inline constexpr const char* kFTPSetupHilfe = "&Hilfe";
inline constexpr const char* kOrdnerWahlTitel = "Wähle Ordner";
inline constexpr const char* kOrdnerWahlStatus = "Bitte Ordner wählen";

// TFTPSynchDLG: presented as experimental.
inline constexpr const char* kFTPSynchStart = "Internetverbindung steht ... jetzt synchronisieren";
inline constexpr const char* kFTPSynchHinweis = "Hinweis: Komponente noch im Teststadium!";
inline constexpr const char* kFTPSynchEinstellungen = "Einstellungen";

}  // namespace kw::net::texte
