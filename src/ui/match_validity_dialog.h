// TManiSpiel, "Manipulation": leaves a match out of the matchday evaluation,
// the overall evaluation of the tippers, or both (an abandoned or moved
// match).
#pragma once

#include "model/round.h"
#include "ui/manipulation_dialog.h"

class QCheckBox;
class QLabel;

namespace kw::ui {

class SpielGueltigkeitDialog : public ManipulationsDialog {
    Q_OBJECT
  public:
    SpielGueltigkeitDialog(TTipprunde& runde, Meldungen& meldungen, QWidget* parent = nullptr);

    QComboBox* SpieltagBox = nullptr;
    QComboBox* SpielBox = nullptr;
    QLabel* PaarungLabel = nullptr;
    QCheckBox* SpieltagCheck = nullptr;  // "Spieltagauswertung"
    QCheckBox* GesamtCheck = nullptr;    // "Gesamtauswertung"

  protected:
    std::optional<std::string> uebernehmen() override;

  private:
    void spiele_fuellen();
    void zeige();

    TTipprunde& runde_;
};

}  // namespace kw::ui
