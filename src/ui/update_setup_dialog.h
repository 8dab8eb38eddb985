// TUpdateSetupDLG, the modal dialog "Aktualisierungseinstellungen": the
// address of the results file and the proxy it is fetched through.
#pragma once

#include <QDialog>

#include "settings/settings.h"
#include "settings/store.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kw::ui {

class Meldungen;

class UpdateSetupDialog : public QDialog {
    Q_OBJECT
  public:
    UpdateSetupDialog(TEinstellungen& e, SettingsStore& store, Meldungen& meldungen,
                      QWidget* parent = nullptr);

    QLineEdit* UpdateURLEdit = nullptr;
    QLineEdit* ProxyStrEdit = nullptr;
    QLineEdit* PortEdit = nullptr;           // the proxy's port when "ProxyStrEdit" names none
    QLineEdit* FingerabdruckEdit = nullptr;  // the trusted certificate
    QSpinBox* ZeitlimitEdit = nullptr;       // seconds for a whole download
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  public slots:
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TEinstellungen& e_;
    SettingsStore& store_;
    Meldungen& meldungen_;
};

}  // namespace kw::ui
