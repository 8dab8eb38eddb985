// Page "Spieltage": the pairing table of the current matchday, the teams
// still free on it, the kick-off editors and the mirrored second half.
#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kw::ui {

class GridView;
class MainWindow;

class SpieltageSeite : public QObject {
    Q_OBJECT
  public:
    SpieltageSeite(MainWindow& fenster, QWidget* inhalt);

    // ZeigeSpielpaarungen: matchday field, fixture grid, free-team list and
    // the state of the dual check box and the two buttons.
    void zeige();
    // The enabled state of the matchday buttons (set on every league refresh).
    void knoepfe_setzen();

    QLineEdit* SpieltagEdit = nullptr;
    QPushButton* ZurueckTagButton = nullptr;  // "Spieltag zurück"
    QPushButton* VorTagButton = nullptr;      // "Spieltag vor"
    GridView* SpielpaarungGrid = nullptr;
    GridView* TeamListeFuerSpieltagGrid = nullptr;
    QCheckBox* DualCheck = nullptr;     // "Rückrunde dual zu Hinrunde"
    QCheckBox* TermineCheck = nullptr;  // "Termindaten der 1. Paarung für alle übernehmen"
    QPushButton* EinfuegenButton = nullptr;
    QPushButton* ZurueckButton = nullptr;

    // The last date and time entered since the program started.
    QDate letztes_datum;
    QTime letzte_uhrzeit;

  private:
    void tag_vor();
    void tag_zurueck();
    void einfuegen();
    void zurueck();
    void dual(bool gesetzt);
    void termine_uebernehmen();
    std::optional<QString> editor_start(int row, int col);
    void editor_ende(int row, int col, const QString& text);

    MainWindow& w_;
    int mindest_zeilen_ = 1;  // one extra empty row after the last away team
};

}  // namespace kw::ui
