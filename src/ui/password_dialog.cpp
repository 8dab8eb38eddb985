/*
 * A modal dialog asks for the mailbox password in a masked field; fragen creates it, runs it and
 * reads the entry in a single call.
 */
#include "ui/password_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::ui {

PasswortDialog::PasswortDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Passwort-Dialog"));
    auto* l = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Kennwort für das Postfach eingeben:"));
    l->addWidget(text);
    Password = new QLineEdit;
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setMinimumWidth(220);
    text->setBuddy(Password);
    l->addWidget(Password);
    auto* knoepfe = new QDialogButtonBox;
    // OK is the default button, so pressing Enter in the field accepts the dialog.
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(knoepfe);
}

QString PasswortDialog::kennwort() const {
    return Password->text();
}

std::optional<QString> PasswortDialog::fragen(QWidget* parent) {
    PasswortDialog d(parent);
    // Anything other than acceptance, such as Escape or closing the window, gives no value.
    // Accepting an empty field gives an empty string, not nullopt.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.kennwort();
}

}  // namespace kw::ui
