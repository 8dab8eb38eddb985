/*
 * Builds the shared frame of the editing dialogs: a column of sentence rows that subclasses fill
 * through satz, then a right-aligned row of three buttons. Both "OK" and "Übernehmen" call
 * anwenden. It asks the subclass's uebernehmen to write the controls and shows any returned
 * message as an error box. Two free helpers fill and read the matchday combo boxes the subclasses
 * use.
 */
#include "ui/manipulation_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/numbers.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

ManipulationsDialog::ManipulationsDialog(Meldungen& meldungen, QWidget* parent)
    : QDialog(parent), meldungen_(meldungen) {
    setModal(true);
    auto* l = new QVBoxLayout(this);
    inhalt_ = new QVBoxLayout;
    l->addLayout(inhalt_);
    // The stretch sits between the sentence rows and the buttons, so extra dialog height opens up
    // above the buttons and they stay at the bottom.
    l->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    UebernehmenButton = new QPushButton(QStringLiteral("Übernehmen"));
    UebernehmenButton->setObjectName(QStringLiteral("UebernehmenButton"));
    AbbrechenButton = new QPushButton(QStringLiteral("Abbrechen"));
    AbbrechenButton->setObjectName(QStringLiteral("AbbrechenButton"));
    for (QPushButton* b : {OKButton, UebernehmenButton, AbbrechenButton}) knoepfe->addWidget(b);
    l->addLayout(knoepfe);

    connect(OKButton, &QPushButton::clicked, this, [this] {
        anwenden();
        // accept runs after anwenden even when anwenden showed an error, so a faulty field never
        // keeps the dialog open.
        accept();
    });
    connect(UebernehmenButton, &QPushButton::clicked, this, [this] { anwenden(); });
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ManipulationsDialog::anwenden() {
    if (const auto meldung = uebernehmen()) meldungen_.fehler(meldungstext(*meldung));
}

void ManipulationsDialog::satz(std::initializer_list<Satzteil> teile) {
    ui::satz(inhalt_, teile);
}

QComboBox* ManipulationsDialog::neue_box(const char* name, int breite) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(breite);
    return b;
}

QLineEdit* ManipulationsDialog::neues_feld(const char* name, int breite) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(breite);
    return e;
}

void fuelle_tage(QComboBox* box, const std::vector<std::string>& tage) {
    // Blocking signals keeps clear and addItem from sending index changes to connected slots while
    // the list is rebuilt.
    const QSignalBlocker still(box);
    box->clear();
    for (const std::string& t : tage) box->addItem(QString::fromStdString(t));
    // An empty list leaves the box without a selection (index -1), which gewaehlter_tag turns into
    // matchday 1.
    box->setCurrentIndex(tage.empty() ? -1 : 0);
}

int gewaehlter_tag(const QComboBox* box) {
    // With no selection the text is not read at all. Otherwise the selected item's text goes
    // through int_or with 1 as its second argument, so "7" gives 7.
    return box->currentIndex() < 0 ? 1 : int_or(box->currentText().toStdString(), 1);
}

}  // namespace kw::ui
