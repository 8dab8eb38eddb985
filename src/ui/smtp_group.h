// The group "Postausgangsserver (SMTP)": the account reminders are sent with.
// The e-mail settings and the reminder dialog both show it, so an organiser
// who runs the season unattended finds it where the mailbox account is.
#pragma once

#include <QGroupBox>
#include <optional>
#include <string>

#include "settings/settings.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kw::ui {

class SmtpGruppe : public QGroupBox {
    Q_OBJECT
  public:
    explicit SmtpGruppe(const TEinstellungen& e, QWidget* parent = nullptr);

    // The refusal of what cannot be taken (a trusted certificate that is no
    // fingerprint); none when the fields are fine.
    std::optional<std::string> pruefen() const;
    // The fields into the settings (server, port, security, user, password,
    // trusted certificate, time limit); call pruefen first.
    void uebernehmen(TEinstellungen& e) const;
    // Shows the trusted certificate the settings hold now.
    void zeige_fingerabdruck(const std::string& fingerabdruck);

    QLineEdit* server() const { return server_; }
    QSpinBox* port() const { return port_; }
    QComboBox* sicherheit() const { return sicherheit_; }
    QLineEdit* benutzer() const { return benutzer_; }
    QLineEdit* passwort() const { return passwort_; }
    QLineEdit* fingerabdruck() const { return fingerabdruck_; }
    QSpinBox* zeitlimit() const { return zeitlimit_; }

  private:
    QLineEdit* server_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* sicherheit_ = nullptr;
    QLineEdit* benutzer_ = nullptr;
    QLineEdit* passwort_ = nullptr;
    QLineEdit* fingerabdruck_ = nullptr;
    QSpinBox* zeitlimit_ = nullptr;
};

}  // namespace kw::ui
