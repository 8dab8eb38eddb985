// The menu commands of the evaluation pages: "Tabellentipps",
// "Tipp-Assistent", "&Optionen", and the exchange files of "&Exportieren" and
// "&Importieren". Each shows its dialog and ends with the refresh it needs.
#pragma once

namespace kw::ui {

class MainWindow;

// "Tabellentipps": the dialog TMeisterDlg, when the round has a team and a
// tipper; then all views are refreshed.
void TabellentippsOeffnen(MainWindow& w);

// "Tipp-Assistent": opens the window with the pairing selected in the results
// grid, or closes it.
void TippAssistentUmschalten(MainWindow& w);

// "&Optionen": the dialog "Tabelllenoptionen" with the options read anew from
// the settings store; "&OK" writes them back. Then all views are refreshed.
void TabellenOptionenOeffnen(MainWindow& w);

// Exportieren1Click: the results or one tipper into an exchange file.
void Exportieren(MainWindow& w);

// Importieren1Click: an exchange file merged into the round; then all views
// are refreshed.
void Importieren(MainWindow& w);

}  // namespace kw::ui
