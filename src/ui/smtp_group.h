// The group "Postausgangsserver (SMTP)": the account reminders are sent with.
// The e-mail settings and the reminder dialog both show it, so an organiser
// who runs the season unattended finds it where the mailbox account is.
#pragma once

#include <QGroupBox>

#include "settings/settings.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kw::ui {

class SmtpGruppe : public QGroupBox {
    Q_OBJECT
  public:
    explicit SmtpGruppe(const TEinstellungen& e, QWidget* parent = nullptr);

    // The fields into the settings (server, port, security, user, password).
    void uebernehmen(TEinstellungen& e) const;

    QLineEdit* server() const { return server_; }
    QSpinBox* port() const { return port_; }
    QComboBox* sicherheit() const { return sicherheit_; }
    QLineEdit* benutzer() const { return benutzer_; }
    QLineEdit* passwort() const { return passwort_; }

  private:
    QLineEdit* server_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* sicherheit_ = nullptr;
    QLineEdit* benutzer_ = nullptr;
    QLineEdit* passwort_ = nullptr;
};

}  // namespace kw::ui
