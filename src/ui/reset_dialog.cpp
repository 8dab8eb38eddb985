/*
 * Builds the confirmation for resetting all tips from texts that the tip-reset model supplies:
 * explanation, note, button label and confirmation. Zurücksetzen shows the confirmation message
 * and then accepts, while Schließen, the default button, rejects. The reset itself is left to
 * whoever acts on the accepted result.
 */
#include "ui/reset_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/tip_reset.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

ZuruecksetzenDialog::ZuruecksetzenDialog(Meldungen& meldungen, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SetBackDlg"));
    setWindowTitle(QStringLiteral("Tipps zurücksetzen"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    // Each text becomes a wrapping label at least 380 pixels wide.
    for (const std::string& text : {ZuruecksetzenErklaerung(), ZuruecksetzenHinweis()}) {
        auto* t = new QLabel(qs(text));
        t->setWordWrap(true);
        t->setMinimumWidth(380);
        l->addWidget(t);
    }
    auto* knoepfe = new QHBoxLayout;
    ZuruecksetzenButton = new QPushButton(qs(ZuruecksetzenKnopf()));
    ZuruecksetzenButton->setObjectName(QStringLiteral("ZuruecksetzenButton"));
    SchliessenButton = new QPushButton(QStringLiteral("Schließen"));
    SchliessenButton->setObjectName(QStringLiteral("SchliessenButton"));
    SchliessenButton->setDefault(true);
    knoepfe->addWidget(ZuruecksetzenButton);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenButton);
    l->addLayout(knoepfe);

    // meldungen is held by reference, so it must outlive the dialog, and the message is shown
    // before accept() closes it.
    connect(ZuruecksetzenButton, &QPushButton::clicked, this, [this, &meldungen] {
        meldungen.information(qs(ZuruecksetzenBestaetigung()));
        accept();
    });
    connect(SchliessenButton, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace kw::ui
