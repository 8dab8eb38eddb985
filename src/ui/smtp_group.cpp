/*
 * Builds the SMTP group box from a settings record and writes its fields back into one. The
 * constructor fills each control from TEinstellungen and ties the security choice to the port. The
 * controls go into a form layout set on the group box, which reparents them to it. uebernehmen
 * stores an unreadable fingerprint as empty, so it relies on pruefen having refused it before.
 */
#include "ui/smtp_group.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "net/internet_settings.h"
#include "net/smtp.h"
#include "ui/account_fields.h"
#include "ui/qt_text.h"

namespace kw::ui {

SmtpGruppe::SmtpGruppe(const TEinstellungen& e, QWidget* parent)
    : QGroupBox(QStringLiteral("Postausgangsserver (SMTP)"), parent) {
    setObjectName(QStringLiteral("SMTPGroup"));
    server_ = new QLineEdit(qs(e.SMTPServer));
    server_->setObjectName(QStringLiteral("SMTPServerEdit"));
    port_ = new QSpinBox;
    port_->setObjectName(QStringLiteral("SMTPPortEdit"));
    // The range is set before the value because a QSpinBox starts with a maximum of 99, so 587 set
    // first would be clamped to 99; a stored 0 shows as 1.
    port_->setRange(1, 65535);
    port_->setValue(e.SMTPPort);
    sicherheit_ = new QComboBox;
    sicherheit_->setObjectName(QStringLiteral("SMTPTLSBox"));
    sicherheit_->addItems({QStringLiteral("keine"), QStringLiteral("STARTTLS"),
                           QStringLiteral("SSL/TLS von Beginn an")});
    // Set before the connect below, so filling the box does not already move the stored port.
    sicherheit_->setCurrentIndex(e.SMTPTLS);
    benutzer_ = new QLineEdit(qs(e.SMTPUser));
    benutzer_->setObjectName(QStringLiteral("SMTPUserEdit"));
    passwort_ = new QLineEdit(qs(e.Connection3));
    passwort_->setObjectName(QStringLiteral("SMTPPasswortEdit"));
    passwort_->setEchoMode(QLineEdit::Password);
    fingerabdruck_ = neues_fingerabdruck_feld("SMTPFingerabdruckEdit", e.SMTPFingerabdruck);
    zeitlimit_ = neues_zeitlimit_feld("SMTPZeitlimitEdit", e.SMTPZeitlimit);
    // The usual port follows the kind of connection unless one was typed.
    connect(sicherheit_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const int alt = port_->value();
        // Only the three usual ports are replaced; a port such as 2525 typed by the user stays.
        // The index is cast straight to SmtpSicherheit, so the items must keep that enum's order.
        if (alt == 25 || alt == 465 || alt == 587)
            port_->setValue(StandardSmtpPort(static_cast<SmtpSicherheit>(i)));
    });

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Server:"), server_);
    form->addRow(QStringLiteral("&Port:"), port_);
    form->addRow(QStringLiteral("&Verschlüsselung:"), sicherheit_);
    form->addRow(QStringLiteral("&Benutzer:"), benutzer_);
    form->addRow(QStringLiteral("Pass&wort:"), passwort_);
    form->addRow(text_vertrautes_zertifikat(), fingerabdruck_);
    form->addRow(text_zeitlimit(), zeitlimit_);
}

std::optional<std::string> SmtpGruppe::pruefen() const {
    std::string fehler;
    // FingerabdruckFeld gives an empty optional and fills fehler when it refuses the text; that
    // text becomes the refusal.
    if (!net::FingerabdruckFeld(cp(fingerabdruck_->text()), fehler)) return fehler;
    return std::nullopt;
}

void SmtpGruppe::zeige_fingerabdruck(const std::string& fingerabdruck) {
    fingerabdruck_->setText(qs(fingerabdruck));
}

void SmtpGruppe::uebernehmen(TEinstellungen& e) const {
    e.SMTPServer = cp(server_->text().trimmed());
    e.SMTPPort = port_->value();
    e.SMTPTLS = sicherheit_->currentIndex();
    e.SMTPUser = cp(benutzer_->text().trimmed());
    // The password is taken untrimmed, so spaces at either end stay part of it.
    e.Connection3 = cp(passwort_->text());
    std::string fehler;
    e.SMTPFingerabdruck = net::FingerabdruckFeld(cp(fingerabdruck_->text()), fehler).value_or("");
    e.SMTPZeitlimit = zeitlimit_->value();
}

}  // namespace kw::ui
