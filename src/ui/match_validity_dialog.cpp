/*
 * Lets the user pick a matchday and a match number, and set whether that match counts for the
 * matchday evaluation and the overall evaluation. Choosing a matchday refills the match box, and
 * spiele_fuellen then refreshes the pairing label and checkboxes through zeige. Choosing a match
 * calls zeige alone. uebernehmen writes the two checkbox states for the selected match and never
 * returns a message.
 */
#include "ui/match_validity_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "model/manipulations.h"
#include "ui/qt_text.h"

namespace kw::ui {

SpielGueltigkeitDialog::SpielGueltigkeitDialog(TTipprunde& runde, Meldungen& meldungen,
                                               QWidget* parent)
    : ManipulationsDialog(meldungen, parent), runde_(runde) {
    setObjectName(QStringLiteral("ManiSpiel"));
    setWindowTitle(QStringLiteral("Manipulation"));
    SpieltagBox = neue_box("SpieltagBox", 50);
    SpielBox = neue_box("SpielBox", 50);
    PaarungLabel = new QLabel;
    PaarungLabel->setObjectName(QStringLiteral("PaarungLabel"));
    PaarungLabel->setMinimumWidth(260);
    SpieltagCheck = new QCheckBox(QStringLiteral("Spieltagauswertung"));
    SpieltagCheck->setObjectName(QStringLiteral("SpieltagCheck"));
    GesamtCheck = new QCheckBox(QStringLiteral("Gesamtauswertung"));
    GesamtCheck->setObjectName(QStringLiteral("GesamtCheck"));
    satz({"Am Spieltag:", SpieltagBox, "wird das Spiel mit der Nummer:", SpielBox});
    satz({PaarungLabel});
    satz({"nicht für die", SpieltagCheck, GesamtCheck, "der Tipper berücksichtigt."});

    // The matchday box must be filled before spiele_fuellen, because the number of matches is read
    // from the selected matchday.
    fuelle_tage(SpieltagBox, ManipulationsSpieltage(runde));
    spiele_fuellen();

    // activated fires only on user choices, so the programmatic refills done here never loop back
    // into these slots.
    connect(SpieltagBox, &QComboBox::activated, this, [this] { spiele_fuellen(); });
    connect(SpielBox, &QComboBox::activated, this, [this] { zeige(); });
}

void SpielGueltigkeitDialog::spiele_fuellen() {
    {
        const QSignalBlocker still(SpielBox);
        SpielBox->clear();
        const int m = AnzahlSpiele(runde_, gewaehlter_tag(SpieltagBox));
        for (int k = 1; k <= m; ++k) SpielBox->addItem(QString::number(k));
        // With no matches the index is -1, so zeige and uebernehmen pass match number 0
        // (currentIndex() + 1).
        SpielBox->setCurrentIndex(m > 0 ? 0 : -1);
    }
    // zeige is called explicitly, because the blocked rebuild sends no signal and activated would
    // not fire for it anyway.
    zeige();
}

void SpielGueltigkeitDialog::zeige() {
    const SpielAnzeige a =
        SpielGueltigkeitAnzeigen(runde_, gewaehlter_tag(SpieltagBox), SpielBox->currentIndex() + 1);
    PaarungLabel->setText(qs(a.Paarung));
    SpieltagCheck->setChecked(a.Haken.Spieltagauswertung);
    GesamtCheck->setChecked(a.Haken.Gesamtauswertung);
}

std::optional<std::string> SpielGueltigkeitDialog::uebernehmen() {
    SpielGueltigkeitUebernehmen(runde_, gewaehlter_tag(SpieltagBox), SpielBox->currentIndex() + 1,
                                {SpieltagCheck->isChecked(), GesamtCheck->isChecked()});
    return std::nullopt;
}

}  // namespace kw::ui
