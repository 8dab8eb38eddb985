/*
 * Builds the modal print dialog: five check boxes for what to print and two von/bis pairs of
 * editable combo boxes for the matchday ranges of the overviews and the tip sheets. The ranges
 * start from DruckauswahlStart, and each range box writes straight into its field of auswahl_
 * through a reference that boxen_ also records. auswahl() then adds the check box states to a copy
 * of those ranges. OK commits the typed text of all four boxes before accepting, and "Drucker
 * einrichten" only emits druckerEinrichten for the window to handle.
 */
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

#include "ui/evaluation_frames.h"
#include "ui/focus_events.h"

namespace kw::ui {

namespace {

// The object name is read as Latin-1 and the label as UTF-8, because labels such as
// "Spieltagübersicht" hold umlauts.
QCheckBox* schalter(const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text));
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

// The range boxes list the standings range and can be typed into.
void DruckDialog::bereichsbox(QComboBox* b, const char* name, int& wert) {
    // NoInsert keeps typed text out of the item list, so the list stays exactly what
    // DruckSpieltage returns for the round.
    b->setObjectName(QString::fromLatin1(name));
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    b->clear();
    for (int d : DruckSpieltage(runde_)) b->addItem(QString::number(d));
    // If wert is not among the items, findText gives -1 and no item is selected, but the next line
    // still shows wert as the box text.
    b->setCurrentIndex(b->findText(QString::number(wert)));
    b->setEditText(QString::number(wert));
    // The lambda holds a reference to a field of auswahl_, so it is valid only while the dialog
    // lives; activated fires only on a choice from the list, not on typing.
    connect(b, &QComboBox::activated, this, [b, &wert](int i) { wert = b->itemText(i).toInt(); });
    beim_verlassen(b, [this, b, &wert] { eingabe_uebernehmen(b, wert); });
    // Kept so that OK can commit the typed text of every range box, including one that still has
    // the focus.
    boxen_.push_back({b, &wert});
}

// A typed number selects its matchday when the box is left (or OK is
// pressed); other text leaves the choice as it was.
void DruckDialog::eingabe_uebernehmen(QComboBox* b, int& wert) {
    // DruckSpieltagEingabe gets the typed text and the previous value and returns the new value.
    // The box is then resynchronised so that index and text agree with it.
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
    // Each Zeitraum supplies a Von and a Bis box; they are placed next to their check box in
    // column 1, which takes the stretch.
    auto* uebersicht = new Zeitraum;
    auto* zettel = new Zeitraum;
    UebersichtVonBox = uebersicht->VonBox;
    UebersichtBisBox = uebersicht->BisBox;
    ZettelVonBox = zettel->VonBox;
    ZettelBisBox = zettel->BisBox;
    bereichsbox(UebersichtVonBox, "UebersichtVonBox", auswahl_.UebersichtVon);
    bereichsbox(UebersichtBisBox, "UebersichtBisBox", auswahl_.UebersichtBis);
    bereichsbox(ZettelVonBox, "ZettelVonBox", auswahl_.ZettelVon);
    bereichsbox(ZettelBisBox, "ZettelBisBox", auswahl_.ZettelBis);

    auto* l = new QVBoxLayout(this);
    auto* drucken = new QGroupBox(QStringLiteral("Drucken"));
    auto* g = new QGridLayout(drucken);
    g->addWidget(LigatabelleCheck, 0, 0);
    g->addWidget(TippertabelleCheck, 1, 0);
    g->addWidget(SpieltaguebersichtCheck, 2, 0);
    g->addWidget(uebersicht, 2, 1);
    g->addWidget(SaisonuebersichtCheck, 3, 0);
    g->addWidget(TippzettelCheck, 4, 0);
    g->addWidget(zettel, 4, 1);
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
    // OK may be pressed with Enter while a range box still has the focus, so its leave handler has
    // not run; committing all boxes here makes the typed number count.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        for (auto& [box, wert] : boxen_) eingabe_uebernehmen(box, *wert);
        accept();
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
}

Druckauswahl DruckDialog::auswahl() const {
    // Only the check boxes are read at call time; the ranges are already in auswahl_ through the
    // boxes' handlers.
    Druckauswahl a = auswahl_;
    a.Ligatabelle = LigatabelleCheck->isChecked();
    a.Tippertabelle = TippertabelleCheck->isChecked();
    a.Spieltaguebersicht = SpieltaguebersichtCheck->isChecked();
    a.Saisonuebersicht = SaisonuebersichtCheck->isChecked();
    a.Tippzettel = TippzettelCheck->isChecked();
    return a;
}

}  // namespace kw::ui
