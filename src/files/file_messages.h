// The messages and questions of opening, saving, importing and exporting, in
// one place so that the window, the command-line tool and the tests agree on
// every character. Paths come as the file system has them and appear in the
// texts as the core's Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// Where damaged files can be sent, and where a newer program is offered.
extern const char* const kReparaturAdresse;  // "reparatur@kugelwerk.example"
extern const char* const kDownloadSeite;     // "https://www.kugelwerk.example/download"

// "Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an …"
// with the hint to the safety copy "<pfad>.bak".
std::string meldung_datei_beschaedigt(const std::string& pfad);
// The shorter form of the exchange import (no safety copy to point to).
std::string meldung_austauschdatei_beschaedigt();

std::string meldung_datei_nicht_gefunden();      // "Datei nicht gefunden!"
std::string meldung_keine_kugelwerk_datei();     // "Keine Kugelwerk-Datei!"
std::string meldung_keine_kugelwerk_bl_datei();  // "Keine Kugelwerk BL-Datei!"
std::string meldung_moeglicher_speicherfehler();
std::string meldung_speicherfehler(
    int64_t groesse);  // "Dateigröße:" … " Bytes => Speicherfehler! …"
std::string meldung_neuere_version();
// An exchange file the program was started with, while no round is at hand
// to take it over.
std::string meldung_austausch_ohne_runde(const std::string& pfad);

// What reading a file shortened (the readers' notes), as one message:
// "Beim Lesen der Datei wurden zu lange Angaben gekürzt:" and the notes.
std::string meldung_gekuerzt(const std::vector<std::string>& hinweise);

std::string frage_ueberschreiben(const std::string& pfad);  // "Soll die Datei "name" wirklich …"
std::string frage_trotzdem_oeffnen();  // "Daten sind möglicherweise noch nicht gespeichert. …"
std::string frage_trotzdem_neu();      // the same question before "Neu"
std::string frage_jetzt_speichern();  // "Sie haben möglicherweise Änderungen … Jetzt speichern?"
std::string frage_manipulation(int spieltag);  // "Manipulationsgefahr! …"

// Another program saved the game file: the window with unsaved changes asks
// whether to load it (Yes) or to keep its own round (No).
std::string frage_fremd_geaendert_laden(const std::string& pfad);
// "Speichern" over a file another program saved since it was opened or
// saved here; No offers another name.
std::string frage_fremd_geaendert_ueberschreiben(const std::string& pfad);
std::string frage_unter_anderem_namen();
// Saving finds DATEI.lock taken by another program.
std::string meldung_speichern_gesperrt(const std::string& pfad);
// A command of kugelwerkbl-cli finds DATEI.lock taken; the command adds what
// it left undone.
std::string meldung_datei_gesperrt(const std::string& pfad);
// A command is to change a safety copy or a file of the older layout.
std::string meldung_nicht_ueberschreibbar(const std::string& pfad);

// The filters of the file dialogs, as "Caption|*.ext|Caption|*.ext".
extern const char* const kFilterOeffnen;
extern const char* const kFilterSpeichern;
extern const char* const kFilterAustausch;

}  // namespace kw
