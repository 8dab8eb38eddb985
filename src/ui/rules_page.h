// Page "Tipp-Regeln": league points, tip points, joker, money and the tie
// rule of the standings.
#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw::ui {

class GridView;
class MainWindow;

class RegelnSeite : public QObject {
    Q_OBJECT
  public:
    RegelnSeite(MainWindow& fenster, QWidget* inhalt);

    // ZeigeTippRegeln.
    void zeige();
    // The bonus grids alone (they follow the tipper list).
    void zeige_bonus();
    // Takes over the four grids as their focus-leave would (toolbar "Speichern").
    void grids_uebernehmen();

    GridView* LigaPunkteGrid = nullptr;
    GridView* TippPunkteGrid = nullptr;
    QCheckBox* JokerCheck = nullptr;
    QRadioButton* MultipliziertRadio = nullptr;
    QRadioButton* ErhoehtRadio = nullptr;
    QLineEdit* FaktorEdit = nullptr;
    QLineEdit* SummandEdit = nullptr;
    QPushButton* SpezialButton = nullptr;  // "weitere Spezialregeln"
    QCheckBox* AnpfiffCheck = nullptr;     // "Tipps nach Anpfiff nicht annehmen"
    QLineEdit* WaehrungEdit = nullptr;
    QLineEdit* SaisonEdit = nullptr;           // GebuehrProSaison
    QLineEdit* SpieltagGebuehrEdit = nullptr;  // GebuehrProSpieltag
    QLineEdit* AusKasseEdit = nullptr;
    QComboBox* RichtigBox = nullptr;
    QLineEdit* RichtigEdit = nullptr;  // ProRichtigemTipp
    QComboBox* EmpfaengerBox = nullptr;
    QLineEdit* DifferenzEdit = nullptr;  // ProDifferenzPunkt
    GridView* BonusGrid1 = nullptr;
    GridView* BonusGrid2 = nullptr;
    QLineEdit* IntervallEdit = nullptr;  // BesondererSpieltag
    QList<QRadioButton*> SortPlatzRadios;
    QList<QLabel*> WaehrungLabels;

  private:
    void joker_anzeigen();
    void joker_geklickt(bool an);
    void joker_art(bool multiplizieren);
    void liga_punkte_lesen();
    void tipp_punkte_lesen();
    void liga_punkte_uebernehmen();
    void tipp_punkte_uebernehmen();
    void bonus_uebernehmen(bool besonderer);
    void geld_verlassen(QLineEdit* feld, int geldfeld);
    void waehrung_getippt(const QString& text);

    MainWindow& w_;
};

}  // namespace kw::ui
