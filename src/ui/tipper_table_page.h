// Page "Tipprunde": the standings of the tippers with their accounts and the
// pot over TipperVon..TipperBis, and the statistics of one tipper or of the
// "Tipp-Gemeinschaft" with the tipper's form curve.
#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kw {
struct TTipper;
}

namespace kw::ui {

class ChartWidget;
class GridView;
class MainWindow;
class Zeitraum;

class TipprundeSeite : public QObject {
    Q_OBJECT
  public:
    TipprundeSeite(MainWindow& fenster, QWidget* inhalt);

    // The table and the pot after the tipper evaluation, and the statistics
    // of all tippers.
    void zeige();
    // The statistics group and the form curve of tipper `e` (list index; the
    // "Tipp-Gemeinschaft" for -1).
    void zeige_statistik(int e);
    void tipper_box_fuellen(const QStringList& tipper);
    void waehrung_zeigen(const QString& text);

    GridView* TipperTabelle = nullptr;
    QLineEdit* KassenStandEdit = nullptr;
    QLabel* KassenWaehrung = nullptr;
    Zeitraum* TipprundeZeitraum = nullptr;
    QComboBox* TipperBox = nullptr;
    GridView* TipperStat1 = nullptr;
    GridView* TipperStat2 = nullptr;
    GridView* TipperStat3 = nullptr;
    GridView* TipperStat4 = nullptr;
    ChartWidget* Formkurve = nullptr;

  private:
    int index(const TTipper* tipper) const;

    MainWindow& w_;
};

}  // namespace kw::ui
