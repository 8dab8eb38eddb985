// TEMailconfigDLG, "E-Maileinstellungen": the mailbox account of the import,
// the delete choice and the separator of the address lists.
#pragma once

#include <QDialog>

#include "intake/mail_settings_form.h"
#include "settings/settings.h"
#include "settings/store.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kw::ui {

class Meldungen;
class SmtpGruppe;

class EMailEinstellungenDialog : public QDialog {
    Q_OBJECT
  public:
    // Reads the internet settings from the store and shows them; "OK" puts
    // the values into `einstellungen` and writes the internet settings.
    EMailEinstellungenDialog(TEinstellungen& einstellungen, SettingsStore& store,
                             Meldungen& meldungen, QWidget* parent = nullptr);

    // What the controls hold now.
    EMailFormular formular() const;

    QRadioButton* Strichpunkt = nullptr;  // "Trennzeichen für E-Mailadressen"
    QRadioButton* Komma = nullptr;
    QRadioButton* PopRadio = nullptr;
    QRadioButton* IMapRadio = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // TLS
    QLineEdit* edHost = nullptr;
    QLineEdit* edPort = nullptr;
    QLabel* OrdnerLabel = nullptr;
    QLineEdit* Edit1 = nullptr;  // folder
    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* FingerabdruckEdit = nullptr;  // the trusted certificate
    QSpinBox* ZeitlimitEdit = nullptr;       // seconds for a whole mailbox session
    QLabel* AltesVertrauenHinweis = nullptr;
    QCheckBox* DeleteMailCheck = nullptr;
    SmtpGruppe* SmtpFelder = nullptr;  // the outgoing server of the reminders

  signals:
    // "&Hilfe": the help topic "Emailfunktionen".
    void hilfe();

  public slots:
    void accept() override;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void zeige(const EMailFormular& f);
    void kontotyp(bool imap);

    TEinstellungen& e_;
    SettingsStore& store_;
    Meldungen& meldungen_;
    EMailFormular form_;  // the state of what the controls do not show
};

}  // namespace kw::ui
