// Page "Tipptabellen": the league table as the tips of one tipper or of the
// whole "Tipp-Gemeinschaft" would have it, and the teams ranked by the points
// their matches brought the tippers.
#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QWidget;

namespace kw::ui {

class GridView;
class MainWindow;
class Zeitraum;

class TipptabellenSeite : public QObject {
    Q_OBJECT
  public:
    TipptabellenSeite(MainWindow& fenster, QWidget* inhalt);

    // Computes the tables for the tipper chosen in the box and shows them.
    void zeige();
    void tipper_box_fuellen(const QStringList& tipper);

    Zeitraum* TipptabellenZeitraum = nullptr;
    QComboBox* TipperBox = nullptr;
    QGroupBox* LigaGruppe = nullptr;
    GridView* TipperLigaTabelle = nullptr;
    QGroupBox* PunkteGruppe = nullptr;
    GridView* TipperLigaPunkteTabelle = nullptr;

  private:
    MainWindow& w_;
};

}  // namespace kw::ui
