/*
 * A form for per-tipper corrections: from a chosen matchday on, a tipper gets extra or fewer
 * points and money. The base class supplies the boxes, fields and `satz` rows. Activating either
 * box makes `zeige` reload both fields for that tipper and day from the round. `uebernehmen` sends
 * the field texts with the same pair back to the model.
 */
#include "ui/tipper_manipulation_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "model/manipulations.h"
#include "ui/focus_events.h"
#include "ui/qt_text.h"

namespace kw::ui {

TipperManipulationDialog::TipperManipulationDialog(TTipprunde& runde, Meldungen& meldungen,
                                                   QWidget* parent)
    : ManipulationsDialog(meldungen, parent), runde_(runde) {
    setObjectName(QStringLiteral("ManiTipper"));
    setWindowTitle(QStringLiteral("Manipulationen bei Tippern"));
    TipperBox = neue_box("TipperBox", 160);
    SpieltagBox = neue_box("SpieltagBox", 50);
    PunkteEdit = neues_feld("PunkteEdit", 50);
    BetragEdit = neues_feld("BetragEdit", 60);
    // The currency label is read once, at construction.
    WaehrungLabel = new QLabel(qs(runde.Regeln.Waehrung));
    WaehrungLabel->setObjectName(QStringLiteral("WaehrungLabel"));
    satz({"Der Tipper", TipperBox, "erhält ab dem", SpieltagBox, ". Spieltag"});
    satz({PunkteEdit, "mehr/weniger Punkte und", BetragEdit, WaehrungLabel, "mehr/weniger"});
    satz({"als vorgabengemäß berechnet"});

    for (int i = 0; i < runde.anzahl_tipper(); ++i) TipperBox->addItem(qs(runde.tipper(i).Name));
    // With no tippers the index stays -1 and is passed on as it is.
    TipperBox->setCurrentIndex(runde.anzahl_tipper() > 0 ? 0 : -1);
    fuelle_tage(SpieltagBox, ManipulationsSpieltage(runde));
    zeige();

    connect(TipperBox, &QComboBox::activated, this, [this] { zeige(); });
    connect(SpieltagBox, &QComboBox::activated, this, [this] { zeige(); });
    // Points are normalised as whole numbers when the field is left.
    beim_verlassen(PunkteEdit, [this] {
        PunkteEdit->setText(qs(GanzzahlFeldVerlassen(cp(PunkteEdit->text()))));
    });
    // The amount has its own normaliser, `BetragFeldVerlassen`; neither handler touches the round.
    beim_verlassen(BetragEdit, [this] {
        BetragEdit->setText(qs(BetragFeldVerlassen(cp(BetragEdit->text()))));
    });
}

void TipperManipulationDialog::zeige() {
    const auto f =
        TipperManipulationAnzeigen(runde_, TipperBox->currentIndex(), gewaehlter_tag(SpieltagBox));
    PunkteEdit->setText(qs(f.Punkte));
    BetragEdit->setText(qs(f.Betrag));
}

// Returns `TipperManipulationUebernehmen`'s optional string unchanged.
std::optional<std::string> TipperManipulationDialog::uebernehmen() {
    return TipperManipulationUebernehmen(runde_, TipperBox->currentIndex(),
                                         gewaehlter_tag(SpieltagBox),
                                         {cp(PunkteEdit->text()), cp(BetragEdit->text())});
}

}  // namespace kw::ui
