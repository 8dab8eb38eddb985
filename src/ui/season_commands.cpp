// The window's commands for the season's data from outside: fixtures and
// results from OpenLigaDB, and the reminders to tippers in arrears.
#include "ui/main_window.h"
#include "ui/openligadb_dialog.h"
#include "ui/reminder_dialog.h"

namespace kw::ui {

void MainWindow::OpenLigaDBOeffnen() {
    OpenLigaDBDialog d(runde(), einstellungen(), store(), meldungen(), this);
    if (d.exec() == QDialog::Accepted) AktualisiereAlleAnsichten();
}

void MainWindow::ErinnerungOeffnen() {
    ErinnerungDialog d(runde(), einstellungen(), store(), meldungen(), this);
    d.exec();
}

}  // namespace kw::ui
