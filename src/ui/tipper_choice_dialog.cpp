/*
 * A modal dialog asking for one tipper out of a list of names. `waehlen` builds the dialog, runs
 * it with `exec` and returns the recorded index. The `accept`/`reject` overrides record either the
 * box index or -1.
 */
#include "ui/tipper_choice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::ui {

TipperwahlDialog::TipperwahlDialog(const QString& titel, const QString& frage,
                                   const QStringList& namen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ClipImport"));
    setWindowTitle(titel);
    auto* l = new QVBoxLayout(this);
    auto* text = new QLabel(frage);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    l->addWidget(text);
    TipperBox = new QComboBox;
    TipperBox->setObjectName(QStringLiteral("TipperBox"));
    TipperBox->addItems(namen);
    // With names present the first is preselected. With none, OK is disabled below, leaving
    // "Abbrechen".
    if (!namen.isEmpty()) TipperBox->setCurrentIndex(0);
    l->addWidget(TipperBox);
    auto* knoepfe = new QDialogButtonBox;
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setEnabled(!namen.isEmpty());
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TipperwahlDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TipperwahlDialog::reject);
    l->addWidget(knoepfe);
}

void TipperwahlDialog::accept() {
    // The box index matches the position in `namen`.
    gewaehlt_ = TipperBox->currentIndex();
    QDialog::accept();
}

void TipperwahlDialog::reject() {
    // Escape and the window's close button also end in `reject`, so every way out except OK yields
    // -1.
    gewaehlt_ = -1;
    QDialog::reject();
}

int TipperwahlDialog::waehlen(QWidget* parent, const QString& titel, const QString& frage,
                              const QStringList& namen) {
    TipperwahlDialog d(titel, frage, namen, parent);
    // The `exec` result is ignored; `gewaehlt` already tells OK from cancel.
    d.exec();
    return d.gewaehlt();
}

}  // namespace kw::ui
