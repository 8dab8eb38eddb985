// TManiTeamPkt, "Manipulation bei Teams": goals, conceded goals and league
// points a team gets more or less than its results give it, from a matchday
// on.
#pragma once

#include "model/round.h"
#include "ui/manipulation_dialog.h"

namespace kw::ui {

class TeamManipulationDialog : public ManipulationsDialog {
    Q_OBJECT
  public:
    TeamManipulationDialog(TTipprunde& runde, Meldungen& meldungen, QWidget* parent = nullptr);

    QComboBox* TeamBox = nullptr;
    QComboBox* SpieltagBox = nullptr;
    QLineEdit* ToreEdit = nullptr;
    QLineEdit* GegenToreEdit = nullptr;
    QLineEdit* PunkteEdit = nullptr;

  protected:
    std::optional<std::string> uebernehmen() override;

  private:
    void zeige();

    TTipprunde& runde_;
};

}  // namespace kw::ui
