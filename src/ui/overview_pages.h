// Pages "Spieltagübersicht" and "Saisonübersicht": every tipper against every
// match of one matchday, and every tipper's points on every matchday of the
// standings range.
#pragma once

#include <QObject>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kw {
struct Ansichtsoptionen;
}

namespace kw::ui {

class AuswertungsSeiten;
class GridView;
class MainWindow;
class Zeitraum;

// The radio group "Sortierung" with "Alphabetisch", "Punkte (akt. Tag)",
// "Punkte (gesamt)".
QGroupBox* sortierung(const char* name, QButtonGroup*& knoepfe);

class SpieltaguebersichtSeite : public QObject {
    Q_OBJECT
  public:
    SpieltaguebersichtSeite(MainWindow& fenster, AuswertungsSeiten& seiten, QWidget* inhalt);

    // ZeigeSpieltagsuebersicht for AktuellerSpieltag; a matchday outside the
    // standings range widens the range first and evaluates anew.
    void zeige();

    QButtonGroup* Sortierung = nullptr;
    Zeitraum* UebersichtZeitraum = nullptr;
    QComboBox* SpieltagBox = nullptr;
    QPushButton* SpieltagZurueckButton = nullptr;
    QPushButton* SpieltagVorButton = nullptr;
    QLabel* Legende[4] = {};
    QCheckBox* VerteilungCheck = nullptr;
    GridView* UebersichtGrid1 = nullptr;

  private:
    void nach_spieltagwechsel();

    MainWindow& w_;
    AuswertungsSeiten& seiten_;
};

class SaisonuebersichtSeite : public QObject {
    Q_OBJECT
  public:
    SaisonuebersichtSeite(MainWindow& fenster, QWidget* inhalt);

    // ZeigeSaisonuebersicht over TipperVon..TipperBis.
    void zeige();

    Zeitraum* SaisonZeitraum = nullptr;
    QButtonGroup* Sortierung = nullptr;
    GridView* SaisonGrid = nullptr;

  private:
    MainWindow& w_;
};

// The view options of the window's settings, with the window's table colours.
Ansichtsoptionen fensteroptionen(MainWindow& fenster);

}  // namespace kw::ui
