// TManiTipper, "Manipulationen bei Tippern": points and money a tipper gets
// more or less than the rules give him, from a matchday on.
#pragma once

#include "model/round.h"
#include "ui/manipulation_dialog.h"

class QLabel;

namespace kw::ui {

class TipperManipulationDialog : public ManipulationsDialog {
    Q_OBJECT
  public:
    TipperManipulationDialog(TTipprunde& runde, Meldungen& meldungen, QWidget* parent = nullptr);

    QComboBox* TipperBox = nullptr;
    QComboBox* SpieltagBox = nullptr;
    QLineEdit* PunkteEdit = nullptr;
    QLineEdit* BetragEdit = nullptr;
    QLabel* WaehrungLabel = nullptr;

  protected:
    std::optional<std::string> uebernehmen() override;

  private:
    void zeige();

    TTipprunde& runde_;
};

}  // namespace kw::ui
