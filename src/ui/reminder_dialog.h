// "Erinnerung an rückständige Tipper senden": the mail server, the dry run
// listing who gets a reminder of the coming matchday, and the sending with
// its protocol.
#pragma once

#include <QDialog>

#include "intake/reminders.h"
#include "model/round.h"
#include "settings/settings.h"
#include "settings/store.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kw::ui {

class Meldungen;

class ErinnerungDialog : public QDialog {
    Q_OBJECT
  public:
    ErinnerungDialog(TTipprunde& runde, TEinstellungen& einstellungen, SettingsStore& store,
                     Meldungen& meldungen, QWidget* parent = nullptr);

    // "Senden": saves the server settings and sends the reminders.
    void senden();

    QLineEdit* server() const { return server_; }
    QSpinBox* port() const { return port_; }
    QComboBox* sicherheit() const { return sicherheit_; }
    QLineEdit* benutzer() const { return benutzer_; }
    QLineEdit* passwort() const { return passwort_; }
    QPlainTextEdit* liste() const { return liste_; }
    QPushButton* sendenKnopf() const { return senden_; }

  private:
    TTipprunde& runde_;
    TEinstellungen& einstellungen_;
    SettingsStore& store_;
    Meldungen& meldungen_;
    Erinnerung plan_;
    QLineEdit* server_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* sicherheit_ = nullptr;
    QLineEdit* benutzer_ = nullptr;
    QLineEdit* passwort_ = nullptr;
    QPlainTextEdit* liste_ = nullptr;
    QPushButton* senden_ = nullptr;
};

}  // namespace kw::ui
