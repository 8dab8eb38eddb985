// The window's administration commands: the manipulation dialogs with the
// refresh afterwards, the overview of the tippers' manipulations with its
// export, the reset of all tips, and printing.
#pragma once

class QPrinter;

namespace kw::ui {

class MainWindow;

// "T&eam", "Spiel-&Gültigkeit", "&Tipper" and "Übersicht der Tipper" under
// Extras, "&Manipulation"; each does nothing without what it works on.
void TeamManipulation(MainWindow& w);
void SpielGueltigkeit(MainWindow& w);
void TipperManipulation(MainWindow& w);
void ManipulationsUebersicht(MainWindow& w);

// "Alle Tipps &zurücksetzen".
void AlleTippsZuruecksetzenBefehl(MainWindow& w);

// "&Drucken" and the toolbar's "Drucken": the dialog, the printouts, and the
// current matchday and tipper as they were before.
void Drucken(MainWindow& w);

// The printer the window prints on, as "Drucker einrichten" left it.
QPrinter& Drucker(MainWindow& w);

}  // namespace kw::ui
