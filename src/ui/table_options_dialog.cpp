/*
 * Builds the table options dialog and moves its values to and from TEinstellungen. The constructor
 * creates every control into public members; the marker texts come from a helper that writes each
 * new line edit into the member it is given. zeige sets the controls from the settings and
 * uebernehmen writes them back. OK and Abbrechen end the dialog, while Hilfe raises
 * hilfeAngefordert.
 */
#include "ui/table_options_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/settings.h"
#include "ui/qt_text.h"

namespace kw::ui {

namespace {

// One labelled marker field: its label, its object name and the member that receives the created
// edit.
struct Feld {
    const char* beschriftung;
    const char* name;
    QLineEdit** edit;
};

// Labelled fields for the marker texts, one per row.
void felder(QFormLayout* l, std::initializer_list<Feld> liste) {
    // Each edit is made, named, given a fixed width of 60, added as a form row and stored through
    // f.edit, so the member is set before the constructor goes on.
    for (const Feld& f : liste) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(f.name));
        e->setFixedWidth(60);
        l->addRow(QString::fromUtf8(f.beschriftung), e);
        *f.edit = e;
    }
}

QRadioButton* radio(const char* text, const char* name) {
    auto* r = new QRadioButton(QString::fromUtf8(text));
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

}  // namespace

TabellenOptionenDialog::TabellenOptionenDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TabellenOptionenDLG"));
    setWindowTitle(QStringLiteral("Tabelllenoptionen"));
    auto* l = new QVBoxLayout(this);

    auto* legende = new QGroupBox(QStringLiteral("Legende für die Spieltagübersicht"));
    auto* ll = new QHBoxLayout(legende);
    auto* erfolg = new QGroupBox(QStringLiteral("Tipp-Erfolg kennzeichnen durch"));
    auto* el = new QVBoxLayout(erfolg);
    ZeichenRadio = radio("Zeichenketten wie folgt definiert", "ZeichenRadio");
    el->addWidget(ZeichenRadio);
    auto* zeichen = new QFormLayout;
    zeichen->setContentsMargins(18, 0, 0, 0);
    felder(zeichen, {{"exaktes Ergebnis:", "ExaktEdit", &ExaktEdit},
                     {"richtige Differenz:", "DifferenzEdit", &DifferenzEdit},
                     {"richtigeTendenz:", "TendenzEdit", &TendenzEdit}});
    el->addLayout(zeichen);
    IndexRadio = radio("Tipp-Punkte als Index", "IndexRadio");
    el->addWidget(IndexRadio);
    // The button group, owned by the group box, keeps the two marker choices exclusive.
    auto* erfolg_knoepfe = new QButtonGroup(erfolg);
    erfolg_knoepfe->addButton(ZeichenRadio);
    erfolg_knoepfe->addButton(IndexRadio);
    ll->addWidget(erfolg);
    auto* sonstiges = new QGroupBox(QStringLiteral("Sonstiges"));
    auto* sl = new QFormLayout(sonstiges);
    felder(sl, {{"Joker:", "JokerEdit", &JokerEdit},
                {"Außenseiter:", "AussenseiterEdit", &AussenseiterEdit},
                {"Tipps nicht bezahlt:", "BilanzEdit", &BilanzEdit}});
    ll->addWidget(sonstiges, 0, Qt::AlignTop);
    l->addWidget(legende);

    auto* statistik = new QGroupBox(QStringLiteral("Statistiken"));
    auto* stl = new QHBoxLayout(statistik);
    // Once the layout adopts them, these two share the statistics group box as parent, so Qt's
    // auto-exclusivity lets only one of them be checked.
    ProzentRadio = radio("Prozentuale Werte", "ProzentRadio");
    AbsolutRadio = radio("Absolute Zahlen", "AbsolutRadio");
    stl->addWidget(ProzentRadio);
    stl->addWidget(AbsolutRadio);
    stl->addStretch(1);
    l->addWidget(statistik);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("&OK"));
    OkButton->setObjectName(QStringLiteral("OptionenOkButton"));
    OkButton->setDefault(true);
    AbbrechenButton = new QPushButton(QStringLiteral("&Abbrechen"));
    AbbrechenButton->setObjectName(QStringLiteral("OptionenAbbrechenButton"));
    HilfeButton = new QPushButton(QStringLiteral("&Hilfe"));
    HilfeButton->setObjectName(QStringLiteral("OptionenHilfeButton"));
    for (QPushButton* b : {OkButton, AbbrechenButton, HilfeButton}) knoepfe->addWidget(b);
    l->addLayout(knoepfe);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    // A click is passed on as hilfeAngefordert; the dialog stays open.
    connect(HilfeButton, &QPushButton::clicked, this, &TabellenOptionenDialog::hilfeAngefordert);
}

void TabellenOptionenDialog::zeige(const TEinstellungen& e) {
    (e.TippStrFormation == 1 ? IndexRadio : ZeichenRadio)->setChecked(true);
    ExaktEdit->setText(qs(e.ExactStr));
    DifferenzEdit->setText(qs(e.DiffStr));
    TendenzEdit->setText(qs(e.TendStr));
    JokerEdit->setText(qs(e.JokerStr));
    AussenseiterEdit->setText(qs(e.OutsiderStr));
    BilanzEdit->setText(qs(e.BilanzStr));
    (e.StatisticFormation == 1 ? AbsolutRadio : ProzentRadio)->setChecked(true);
}

void TabellenOptionenDialog::uebernehmen(TEinstellungen& e) const {
    e.TippStrFormation = IndexRadio->isChecked() ? 1 : 0;
    // The texts are taken untrimmed, so spaces in a marker are kept.
    e.ExactStr = cp(ExaktEdit->text());
    e.DiffStr = cp(DifferenzEdit->text());
    e.TendStr = cp(TendenzEdit->text());
    e.JokerStr = cp(JokerEdit->text());
    e.OutsiderStr = cp(AussenseiterEdit->text());
    e.BilanzStr = cp(BilanzEdit->text());
    e.StatisticFormation = AbsolutRadio->isChecked() ? 1 : 0;
}

}  // namespace kw::ui
