/*
 * A form for per-team corrections: from a chosen matchday on, a team gets extra or fewer goals,
 * conceded goals and points. The base class supplies the boxes, fields and `satz` rows. Whenever
 * the team or matchday box is activated, `zeige` reloads the three fields for that pair from the
 * round. The `uebernehmen` override sends the field texts with the same pair back to the model and
 * passes on its optional result.
 */
#include "ui/team_manipulation_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "model/manipulations.h"
#include "ui/focus_events.h"
#include "ui/qt_text.h"

namespace kw::ui {

TeamManipulationDialog::TeamManipulationDialog(TTipprunde& runde, Meldungen& meldungen,
                                               QWidget* parent)
    : ManipulationsDialog(meldungen, parent), runde_(runde) {
    setObjectName(QStringLiteral("ManiTeamPkt"));
    setWindowTitle(QStringLiteral("Manipulation bei Teams"));
    TeamBox = neue_box("TeamBox", 160);
    SpieltagBox = neue_box("SpieltagBox", 50);
    ToreEdit = neues_feld("ToreEdit", 50);
    GegenToreEdit = neues_feld("GegenToreEdit", 50);
    PunkteEdit = neues_feld("PunkteEdit", 50);
    satz({"Das Team", TeamBox, "erhält ab dem", SpieltagBox, ". Spieltag"});
    satz({ToreEdit, "mehr/weniger Tore,", GegenToreEdit, "mehr/weniger Gegentore und"});
    satz({PunkteEdit, "mehr/weniger Punkte als vorgabengemäß berechnet."});

    for (int i = 0; i < runde.anzahl_teams(); ++i) TeamBox->addItem(qs(runde.team(i).Name));
    // With no teams the index stays -1, and that -1 is what `zeige` and `uebernehmen` pass on.
    TeamBox->setCurrentIndex(runde.anzahl_teams() > 0 ? 0 : -1);
    fuelle_tage(SpieltagBox, ManipulationsSpieltage(runde));
    // Fills the fields for the initial pair before any user choice.
    zeige();

    connect(TeamBox, &QComboBox::activated, this, [this] { zeige(); });
    connect(SpieltagBox, &QComboBox::activated, this, [this] { zeige(); });
    for (QLineEdit* e : {ToreEdit, GegenToreEdit, PunkteEdit})
        beim_verlassen(e, [e] { e->setText(qs(GanzzahlFeldVerlassen(cp(e->text())))); });
}

void TeamManipulationDialog::zeige() {
    const auto f =
        TeamManipulationAnzeigen(runde_, TeamBox->currentIndex(), gewaehlter_tag(SpieltagBox));
    ToreEdit->setText(qs(f.Tore));
    GegenToreEdit->setText(qs(f.GegenTore));
    PunkteEdit->setText(qs(f.Punkte));
}

// The texts go unchecked to `TeamManipulationUebernehmen`, whose optional string result is
// returned unchanged.
std::optional<std::string> TeamManipulationDialog::uebernehmen() {
    return TeamManipulationUebernehmen(
        runde_, TeamBox->currentIndex(), gewaehlter_tag(SpieltagBox),
        {cp(ToreEdit->text()), cp(GegenToreEdit->text()), cp(PunkteEdit->text())});
}

}  // namespace kw::ui
