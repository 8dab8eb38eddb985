// Page "Liga": the teams of the league and the round's name.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kw::ui {

class GridView;
class MainWindow;

class LigaSeite : public QObject {
    Q_OBJECT
  public:
    LigaSeite(MainWindow& fenster, QWidget* inhalt);

    // ZeigeTeamliste's own part: the round name field and the team grid.
    void zeige();

    GridView* TeamListeGrid = nullptr;
    QLineEdit* NameEdit = nullptr;  // "Teamname ausführlich:"
    QLineEdit* KurzEdit = nullptr;  // "Abk.:"
    QLineEdit* RundennameEdit = nullptr;
    QPushButton* NeuButton = nullptr;
    QPushButton* LoeschenButton = nullptr;
    QPushButton* EditierenButton = nullptr;
    QPushButton* ZurueckButton = nullptr;
    QPushButton* SortierenButton = nullptr;

  private:
    void neu();
    void loeschen();
    void editieren(int team);
    void zurueck();
    void doppelklick(int row);
    void sortieren();
    void rundenname_verlassen();
    int gewaehltes_team() const;

    MainWindow& w_;
    int editiertes_team_ = -1;
};

}  // namespace kw::ui
