// Page "Ligatabelle": the real league table over LigaVon..LigaBis and the
// statistics of one team or of all teams with the team's form curve.
#pragma once

#include <QObject>

class QComboBox;
class QTabWidget;
class QWidget;

namespace kw {
struct TTeam;
}

namespace kw::ui {

class ChartWidget;
class GridView;
class MainWindow;
class Zeitraum;

class LigatabelleSeite : public QObject {
    Q_OBJECT
  public:
    LigatabelleSeite(MainWindow& fenster, QWidget* inhalt);

    // The table after the league evaluation, the team box refilled and the
    // statistics of all teams.
    void zeige();
    // The statistics group and the form curve of team `e` (list index; all
    // teams for -1).
    void zeige_statistik(int e);

    Zeitraum* LigaZeitraum = nullptr;
    GridView* LigaTabelle = nullptr;
    QComboBox* TeamBox = nullptr;
    GridView* TeamStat1 = nullptr;
    QTabWidget* Listen = nullptr;  // "Spieltage" and "Ergebnisse"
    GridView* SpielTageSammlungGrid = nullptr;
    GridView* TeamStat2 = nullptr;
    ChartWidget* Formkurve = nullptr;

  private:
    int index(const TTeam* team) const;

    MainWindow& w_;
};

}  // namespace kw::ui
