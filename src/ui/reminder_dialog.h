// "Erinnerung an rückständige Tipper senden": the mail server, the dry run
// listing who gets a reminder of the coming matchday, and the sending with
// its protocol.
#pragma once

#include <QDialog>

#include "intake/reminders.h"
#include "model/round.h"
#include "settings/settings.h"
#include "settings/store.h"
#include "ui/smtp_group.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kw::ui {

class Meldungen;

class ErinnerungDialog : public QDialog {
    Q_OBJECT
  public:
    ErinnerungDialog(TTipprunde& runde, TEinstellungen& einstellungen, SettingsStore& store,
                     Meldungen& meldungen, QWidget* parent = nullptr);

    // "Senden": saves the server settings and sends the reminders.
    void senden();

    QLineEdit* server() const { return smtp_->server(); }
    QSpinBox* port() const { return smtp_->port(); }
    QComboBox* sicherheit() const { return smtp_->sicherheit(); }
    QLineEdit* benutzer() const { return smtp_->benutzer(); }
    QLineEdit* passwort() const { return smtp_->passwort(); }
    QLineEdit* fingerabdruck() const { return smtp_->fingerabdruck(); }
    QPlainTextEdit* liste() const { return liste_; }
    QPushButton* sendenKnopf() const { return senden_; }

  private:
    TTipprunde& runde_;
    TEinstellungen& einstellungen_;
    SettingsStore& store_;
    Meldungen& meldungen_;
    Erinnerung plan_;
    SmtpGruppe* smtp_ = nullptr;
    QPlainTextEdit* liste_ = nullptr;
    QPushButton* senden_ = nullptr;
};

}  // namespace kw::ui
