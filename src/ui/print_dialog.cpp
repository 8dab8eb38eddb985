#include "ui/print_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/focus_events.h"

namespace kw::ui {

namespace {

QCheckBox* schalter(const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text));
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QGroupBox* bereichsgruppe(QComboBox* von, QComboBox* bis) {
    auto* g = new QGroupBox(QStringLiteral("Auswertungszeitraum"));
    auto* l = new QHBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("von")));
    l->addWidget(von);
    l->addWidget(new QLabel(QStringLiteral("bis")));
    l->addWidget(bis);
    l->addWidget(new QLabel(QStringLiteral("Spieltage:")));
    l->addStretch(1);
    return g;
}

}  // namespace

QComboBox* DruckDialog::bereichsbox(const char* name, int& wert) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMinimumWidth(55);
    for (int d : DruckSpieltage(runde_)) b->addItem(QString::number(d));
    b->setCurrentIndex(b->findText(QString::number(wert)));
    b->setEditText(QString::number(wert));
    connect(b, &QComboBox::activated, this, [b, &wert](int i) { wert = b->itemText(i).toInt(); });
    beim_verlassen(b, [this, b, &wert] { eingabe_uebernehmen(b, wert); });
    boxen_.push_back({b, &wert});
    return b;
}

// A typed number selects its matchday when the box is left (or OK is
// pressed); other text leaves the choice as it was.
void DruckDialog::eingabe_uebernehmen(QComboBox* b, int& wert) {
    wert = DruckSpieltagEingabe(runde_, b->currentText().toStdString(), wert);
    b->setCurrentIndex(b->findText(QString::number(wert)));
    b->setEditText(QString::number(wert));
}

DruckDialog::DruckDialog(const TTipprunde& runde, QWidget* parent)
    : QDialog(parent), runde_(runde), auswahl_(DruckauswahlStart(runde)) {
    setObjectName(QStringLiteral("Druckeinst"));
    setWindowTitle(QStringLiteral("Drucken"));
    setModal(true);
    LigatabelleCheck = schalter("LigatabelleCheck", "Ligatabelle");
    TippertabelleCheck = schalter("TippertabelleCheck", "Tippertabelle");
    SpieltaguebersichtCheck = schalter("SpieltaguebersichtCheck", "Spieltagübersicht");
    SaisonuebersichtCheck = schalter("SaisonuebersichtCheck", "Saisonübersicht");
    TippzettelCheck = schalter("TippzettelCheck", "Spieltagpaarungen/Tippzettel");
    UebersichtVonBox = bereichsbox("UebersichtVonBox", auswahl_.UebersichtVon);
    UebersichtBisBox = bereichsbox("UebersichtBisBox", auswahl_.UebersichtBis);
    ZettelVonBox = bereichsbox("ZettelVonBox", auswahl_.ZettelVon);
    ZettelBisBox = bereichsbox("ZettelBisBox", auswahl_.ZettelBis);

    auto* l = new QVBoxLayout(this);
    auto* drucken = new QGroupBox(QStringLiteral("Drucken"));
    auto* g = new QGridLayout(drucken);
    g->addWidget(LigatabelleCheck, 0, 0);
    g->addWidget(TippertabelleCheck, 1, 0);
    g->addWidget(SpieltaguebersichtCheck, 2, 0);
    g->addWidget(bereichsgruppe(UebersichtVonBox, UebersichtBisBox), 2, 1);
    g->addWidget(SaisonuebersichtCheck, 3, 0);
    g->addWidget(TippzettelCheck, 4, 0);
    g->addWidget(bereichsgruppe(ZettelVonBox, ZettelBisBox), 4, 1);
    g->setColumnStretch(1, 1);
    l->addWidget(drucken);

    auto* knoepfe = new QHBoxLayout;
    EinrichtenButton = new QPushButton(QStringLiteral("Drucker einrichten"));
    EinrichtenButton->setObjectName(QStringLiteral("EinrichtenButton"));
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    AbbrechenButton = new QPushButton(QStringLiteral("Abbrechen"));
    AbbrechenButton->setObjectName(QStringLiteral("AbbrechenButton"));
    knoepfe->addWidget(EinrichtenButton);
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(AbbrechenButton);
    l->addLayout(knoepfe);

    connect(EinrichtenButton, &QPushButton::clicked, this, &DruckDialog::druckerEinrichten);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        for (auto& [box, wert] : boxen_) eingabe_uebernehmen(box, *wert);
        accept();
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
}

Druckauswahl DruckDialog::auswahl() const {
    Druckauswahl a = auswahl_;
    a.Ligatabelle = LigatabelleCheck->isChecked();
    a.Tippertabelle = TippertabelleCheck->isChecked();
    a.Spieltaguebersicht = SpieltaguebersichtCheck->isChecked();
    a.Saisonuebersicht = SaisonuebersichtCheck->isChecked();
    a.Tippzettel = TippzettelCheck->isChecked();
    return a;
}

}  // namespace kw::ui
