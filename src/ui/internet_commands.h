// The internet commands of the main window: the results update with its
// merge after the dialog, the version check, and the FTP settings and
// synchronisation. The update's state and its dialog live as long as the
// window (a download may end after the dialog has closed).
#pragma once

#include <QObject>
#include <memory>

#include "net/results_update.h"

namespace kw::ui {

class MainWindow;
class UpdateDialog;

class InternetDienste : public QObject {
    Q_OBJECT
  public:
    explicit InternetDienste(MainWindow& w);
    ~InternetDienste() override;

    net::ErgebnisUpdate update;
    UpdateDialog& dialog() { return *dialog_; }

  private:
    std::unique_ptr<UpdateDialog> dialog_;
};

// The window's one instance, made on first use.
InternetDienste& Dienste(MainWindow& w);

// "&BL-Ergebnisaktualisierung": the dialog, then the merge of what it
// downloaded, the messages and the refresh of all views.
void ErgebnisUpdateAusfuehren(MainWindow& w);
// "Auf &Aktualisierung prüfen".
void VersionPruefen(MainWindow& w);
// "FTP-Funktionen" ▸ "Einstellungen".
void FTPEinstellungenZeigen(MainWindow& w);
// "FTP-Funktionen" ▸ "Synchronisation".
void FTPSynchronisationZeigen(MainWindow& w);

}  // namespace kw::ui
