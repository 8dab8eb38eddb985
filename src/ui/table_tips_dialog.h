// TMeisterDlg, the dialog "Tabellentipps": on 'Tabellentippregeln' the points
// (and placement classes) of the table positions and the rules of the table
// tip, on 'Tabellentipps' every tipper's table tip.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kw {
struct TTipprunde;
struct Tabellenfarben;
}  // namespace kw

namespace kw::ui {

class GridView;

class MeisterDialog : public QDialog {
    Q_OBJECT
  public:
    MeisterDialog(TTipprunde& runde, const Tabellenfarben& farben, QWidget* parent = nullptr);

    // Shows the rules and the tips of `tipper` (the first tipper when it is
    // no tipper).
    void oeffnen(int tipper);
    // The tip grids with the column "Punkte" (the points each position
    // earned in its half), as the HTML pages show them; nothing editable.
    void setAnzeigemodus(bool an);

    QTabWidget* Seiten = nullptr;
    // 'Tabellentippregeln'.
    QLabel* TabellenLabel = nullptr;
    QLabel* TabellenLabel2 = nullptr;
    GridView* MeisterPunkteTabelle = nullptr;
    GridView* MeisterPunkteTabelle2 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // 'Hin-/Rückrunde'
    QLineEdit* AlleXTage = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // 'genau'
    QRadioButton* RadioButton2 = nullptr;  // 'mindestens'
    QCheckBox* CheckBox1 = nullptr;        // 'Platzierungskategorieren'
    QCheckBox* CheckBox2 = nullptr;        // counts for the matchday
    // 'Tabellentipps'.
    QComboBox* TipperNameBox = nullptr;
    QLabel* TippLabel = nullptr;
    QLabel* TippLabel2 = nullptr;
    GridView* MeisterTippTabelle = nullptr;
    GridView* MeisterTippTabelle2 = nullptr;
    QPushButton* UebernehmenButton = nullptr;
    QPushButton* SchliessenButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;

  private:
    void zeige_regeln();
    void zeige_punkte();
    void zeige_tipps();
    void tabellen_sichtbar();
    void uebernehmen();
    GridView* punktetabelle(const char* name, int h);
    GridView* tipptabelle(const char* name, int h);
    int tipper() const;

    TTipprunde& r_;
    const Tabellenfarben& farben_;
    bool anzeige_ = false;
};

}  // namespace kw::ui
