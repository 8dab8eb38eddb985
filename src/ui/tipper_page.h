// Page "Tipper": the participants of the round.
#pragma once

#include <QWidget>
#include <string>

class QLineEdit;
class QPushButton;

namespace kw::ui {

class GridView;
class MainWindow;

class TipperSeite : public QObject {
    Q_OBJECT
  public:
    TipperSeite(MainWindow& fenster, QWidget* inhalt);

    // The grid of ZeigeTipperliste.
    void zeige();

    QLineEdit* NameEdit = nullptr;      // "Tippername:"
    QLineEdit* KennwortEdit = nullptr;  // "Kugelwerk-Kennwort (optional):"
    QLineEdit* EmailEdit = nullptr;     // "E-Mail-Adresse (optional):"
    QPushButton* NeuButton = nullptr;
    QPushButton* LoeschenButton = nullptr;
    QPushButton* EditierenButton = nullptr;
    QPushButton* ZurueckButton = nullptr;
    QPushButton* SortierenButton = nullptr;
    GridView* TipperListeGrid = nullptr;

  private:
    void neu();
    void loeschen();
    void editieren(int tipper);
    void zurueck();
    void doppelklick(int row);
    int gewaehlter_tipper() const;

    // Held by reference, so the window must outlive the page.
    MainWindow& w_;
    // Starts at -1, which lies outside the range of any list index.
    int editierter_tipper_ = -1;
    std::string gemerktes_passwort_;
};

}  // namespace kw::ui
