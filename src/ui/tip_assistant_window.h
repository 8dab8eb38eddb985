// The window "Tipp-Assistent": a small tool window beside the main window
// that shows the two teams of the pairing selected in the results grid. It is
// not modal and follows the selected row while it is open.
#pragma once

#include <QWidget>

class QPushButton;

namespace kw::ui {

class GridView;
class MainWindow;

class TippAssistent : public QWidget {
    Q_OBJECT
  public:
    explicit TippAssistent(MainWindow& fenster);

    // "Tipp-Assistent" (button and menu item): opens the window at the top
    // left corner of the screen with `paarung`, or closes it when open.
    void umschalten(int paarung);
    // Shows `paarung` of AktuellerSpieltag when the window is open.
    void folge(int paarung);
    bool offen() const { return isVisible(); }
    int paarung() const { return paarung_; }

    GridView* Tabelle = nullptr;
    QPushButton* SchliessenButton = nullptr;

  private:
    void zeige(int paarung);

    MainWindow& w_;
    int paarung_ = 0;
};

}  // namespace kw::ui
