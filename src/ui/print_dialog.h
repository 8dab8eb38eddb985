// TDruckeinst, "Drucken": what to print (league table, tipper table, matchday
// overviews, season overview, tip sheets), the matchdays of the overviews
// and of the tip sheets, and the printer setup.
#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "model/round.h"
#include "views/print_jobs.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kw::ui {

class DruckDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DruckDialog(const TTipprunde& runde, QWidget* parent = nullptr);

    // What the controls hold now.
    Druckauswahl auswahl() const;

    QCheckBox* LigatabelleCheck = nullptr;
    QCheckBox* TippertabelleCheck = nullptr;
    QCheckBox* SpieltaguebersichtCheck = nullptr;
    QCheckBox* SaisonuebersichtCheck = nullptr;
    QCheckBox* TippzettelCheck = nullptr;  // "Spieltagpaarungen/Tippzettel"
    QComboBox* UebersichtVonBox = nullptr;
    QComboBox* UebersichtBisBox = nullptr;
    QComboBox* ZettelVonBox = nullptr;
    QComboBox* ZettelBisBox = nullptr;
    QPushButton* EinrichtenButton = nullptr;  // "Drucker einrichten"
    QPushButton* OKButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;

  signals:
    // "Drucker einrichten": the window shows the platform's printer setup.
    void druckerEinrichten();

  private:
    void bereichsbox(QComboBox* box, const char* name, int& wert);
    void eingabe_uebernehmen(QComboBox* box, int& wert);

    const TTipprunde& runde_;
    Druckauswahl auswahl_;
    std::vector<std::pair<QComboBox*, int*>> boxen_;
};

}  // namespace kw::ui
