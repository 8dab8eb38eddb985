/*
 * Builds the German messages and questions around opening, saving, importing and exporting as
 * plain strings, with no shared state, so each function can be called in any order. Paths pass
 * through path_text, and line breaks inside a text are CR characters. Some texts build on others:
 * the long damaged-file message extends the short one, and the lock message names the lock file
 * through Sperrdatei.
 */
#include "files/file_messages.h"

#include <filesystem>

#include "files/file_io.h"
#include "files/file_lock.h"
#include "model/text.h"

namespace kw {

const char* const kReparaturAdresse = "reparatur@kugelwerk.example";
const char* const kDownloadSeite = "https://www.kugelwerk.example/download";

// Each filter is caption and pattern pairs joined by '|'. Only the open filter lists the backup
// pattern, in line with a backup never becoming the name that Speichern writes to.
const char* const kFilterOeffnen =
    "Kugelwerk BL-Datei|*.bltip|Backup-Dateien|*.bltip.bak|Kugelwerk 2002-Datei|*.kgwk|"
    "Alle Dateien|*.*";
const char* const kFilterSpeichern =
    "Kugelwerk BL-Datei|*.bltip|Kugelwerk 2002-Datei|*.kgwk|Alle Dateien|*.*";
const char* const kFilterAustausch =
    "Kugelwerk BL-Export-Datei|*.blexd|Kugelwerk 2002-Export-Datei|*.kexd|Alle Dateien|*.*";

std::string meldung_austauschdatei_beschaedigt() {
    return W("Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an ") +
           kReparaturAdresse;
}

// Unlike the questions, this shows the whole path, not only the file name: for a/runde.bltip it
// ends with the safety copy a/runde.bltip.bak, in quotes and on its own line.
std::string meldung_datei_beschaedigt(const std::string& pfad) {
    return meldung_austauschdatei_beschaedigt() + "\roder versuchen Sie die Sicherheitskopie \r\"" +
           path_text(pfad) + ".bak\"\reinzulesen.";
}

std::string meldung_datei_nicht_gefunden() {
    return "Datei nicht gefunden!";
}
std::string meldung_keine_kugelwerk_datei() {
    return "Keine Kugelwerk-Datei!";
}
std::string meldung_keine_kugelwerk_bl_datei() {
    return "Keine Kugelwerk BL-Datei!";
}

std::string meldung_moeglicher_speicherfehler() {
    return W(
        "Möglicher Speicherfehler! Speichern Sie die Datei besser nochmal unter einem "
        "anderen Namen!");
}

// std::to_string prints the size in decimal right after the colon, with no space between them.
std::string meldung_speicherfehler(int64_t groesse) {
    return W("Dateigröße:") + std::to_string(groesse) +
           " Bytes => Speicherfehler! Speichern Sie die Datei besser nochmal unter einem anderen "
           "Namen!";
}

std::string meldung_neuere_version() {
    return std::string(
               "Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue "
               "Programmversion kostenlos unter\r") +
           kDownloadSeite;
}

std::string meldung_austausch_ohne_runde(const std::string& pfad) {
    return "Die Datei " + path_text(std::filesystem::path(pfad).filename()) +
           W(" kann nur in eine Tipprunde übernommen werden.\rÖffnen Sie zuerst die Tipprunde "
             "und importieren Sie die Datei dann mit \"Datei, Importieren\".");
}

// At most ten notes follow the heading, each on its own line; for 13 notes the first ten appear
// and then a line ending in 3 weitere. An empty list gives the heading alone.
std::string meldung_gekuerzt(const std::vector<std::string>& hinweise) {
    constexpr std::size_t kHoechstens = 10;
    std::string text = W("Beim Lesen der Datei wurden zu lange Angaben gekürzt:");
    for (std::size_t i = 0; i < hinweise.size() && i < kHoechstens; ++i) text += "\r" + hinweise[i];
    if (hinweise.size() > kHoechstens)
        text += W("\r… und ") + std::to_string(hinweise.size() - kHoechstens) + " weitere.";
    return text;
}

std::string frage_ueberschreiben(const std::string& pfad) {
    return "Soll die Datei \"" + path_text(std::filesystem::path(pfad).filename()) +
           W("\" wirklich überschrieben werden?");
}

std::string frage_trotzdem_oeffnen() {
    return W(
        "Daten sind möglicherweise noch nicht gespeichert.\rMöchten Sie trotzdem eine neue "
        "Datei öffnen?");
}

std::string frage_trotzdem_neu() {
    return W(
        "Daten sind möglicherweise noch nicht gespeichert.\rMöchten Sie trotzdem eine neue "
        "Tipprunde anlegen?");
}

std::string frage_jetzt_speichern() {
    return W(
        "Sie haben möglicherweise Änderungen an Daten vorgenommen, die noch nicht gesichert "
        "sind.\rJetzt speichern?");
}

namespace {

// Only the last path component, in double quotes: a/b/runde.bltip becomes "runde.bltip".
std::string name_in_anfuehrung(const std::string& pfad) {
    return "\"" + path_text(std::filesystem::path(pfad).filename()) + "\"";
}

}  // namespace

std::string frage_fremd_geaendert_laden(const std::string& pfad) {
    return "Die Datei " + name_in_anfuehrung(pfad) +
           W(" wurde von einem anderen Programm geändert.\rMöchten Sie sie neu laden? Ihre "
             "ungespeicherten Änderungen in diesem Fenster gehen dabei verloren.\r\"Nein\" "
             "behält die Daten dieses Fensters.");
}

std::string frage_fremd_geaendert_ueberschreiben(const std::string& pfad) {
    return "Die Datei " + name_in_anfuehrung(pfad) +
           W(" wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm "
             "geändert.\rSoll sie trotzdem überschrieben werden? Die Änderungen des anderen "
             "Programms gehen dabei verloren.");
}

std::string frage_unter_anderem_namen() {
    return W("Möchten Sie die Tipprunde stattdessen unter einem anderen Namen speichern?");
}

std::string meldung_speichern_gesperrt(const std::string& pfad) {
    return "Die Datei " + name_in_anfuehrung(pfad) +
           W(" wird gerade von einem anderen Programm bearbeitet (einem Lauf von "
             "kugelwerkbl-cli oder einem zweiten Fenster von Kugelwerk BL) und wurde nicht "
             "gespeichert, damit dessen Änderungen nicht verloren gehen.\rVersuchen Sie es gleich "
             "noch einmal, oder speichern Sie die Tipprunde unter einem anderen Namen.");
}

// Shows the full game path and the lock path from Sperrdatei, which is resolved to a real path
// first, so the two can differ in form when the game path is relative.
std::string meldung_datei_gesperrt(const std::string& pfad) {
    return "Ein anderer Lauf arbeitet gerade mit " + path_text(pfad) +
           W(", oder Kugelwerk BL hat die Datei mit ungespeicherten Änderungen geöffnet "
             "(Sperre ") +
           path_text(Sperrdatei(pfad)) + ").";
}

// Starts with the full path rather than the quoted file name.
std::string meldung_nicht_ueberschreibbar(const std::string& pfad) {
    return path_text(pfad) +
           W(" ist eine Sicherheitskopie oder eine Datei im älteren Format und wird nicht "
             "überschrieben. Bitte im Programm unter neuem Namen speichern.");
}

// The match day number ends the first line; the question follows after a CR.
std::string frage_manipulation(int spieltag) {
    return W("Manipulationsgefahr! Die importierten Daten ändern auch ältere Tipps am Spieltag ") +
           std::to_string(spieltag) + "\r" + W("Möchten Sie trotzdem fortfahren?");
}

}  // namespace kw
