/*
 * A modal editor that shows a text in a fixed-width, unwrapped plain-text field with "OK" and
 * "Abbrechen". bearbeiten does it in one call: it creates the dialog on the stack, loads the text,
 * runs it, and returns the possibly edited text only when the dialog was accepted.
 */
#include "ui/message_text_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace kw::ui {

NachrichtDialog::NachrichtDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ShowMessageDLG"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(640, 480);
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Form fields and template columns line up only in a fixed-width font.
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without wrapping every line stays one line, so aligned columns survive and long lines scroll
    // sideways instead.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(Memo1);
    auto* knoepfe = new QDialogButtonBox;
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(knoepfe);
}

void NachrichtDialog::setText(const QString& text) {
    Memo1->setPlainText(text);
}

QString NachrichtDialog::text() const {
    return Memo1->toPlainText();
}

std::optional<QString> NachrichtDialog::bearbeiten(QWidget* parent, const QString& text) {
    NachrichtDialog d(parent);
    d.setText(text);
    // Closing the window also counts as a rejection and gives no text, the same as "Abbrechen".
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.text();
}

}  // namespace kw::ui
