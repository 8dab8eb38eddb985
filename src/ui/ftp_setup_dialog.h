// TFTPSetupDLG, the modal dialog "FTP-Einstellungen (Warnung: Experimentell!)":
// the FTP account, the target directory on the server and the local
// homepage folder, with a folder picker.
#pragma once

#include <QDialog>
#include <functional>

#include "settings/settings.h"
#include "settings/store.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kw::ui {

class Meldungen;

class FTPSetupDialog : public QDialog {
    Q_OBJECT
  public:
    FTPSetupDialog(TEinstellungen& e, SettingsStore& store, Meldungen& meldungen,
                   QWidget* parent = nullptr);

    // The folder picker "Wähle Ordner", started at `start`: the chosen
    // folder, empty when cancelled. Tests replace it.
    std::function<QString(const QString& start)> OrdnerWahl;

    QLineEdit* Edit1 = nullptr;              // server
    QLineEdit* Edit2 = nullptr;              // user name
    QLineEdit* Edit3 = nullptr;              // password
    QLineEdit* Edit4 = nullptr;              // port
    QLineEdit* Edit5 = nullptr;              // directory on the server
    QLineEdit* Edit6 = nullptr;              // local folder
    QPushButton* Button1 = nullptr;          // "..."
    QLineEdit* FingerabdruckEdit = nullptr;  // the trusted certificate
    QSpinBox* ZeitlimitEdit = nullptr;       // seconds for a whole run
    QLabel* AltesVertrauenHinweis = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

  signals:
    void hilfe();

  public slots:
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ordner_waehlen();

    TEinstellungen& e_;
    SettingsStore& store_;
    Meldungen& meldungen_;
};

}  // namespace kw::ui
