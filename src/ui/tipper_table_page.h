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
    // The statistics group and the form curve of `tipper` (all for none).
    void zeige_statistik(const TTipper* tipper);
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
    void alle_tipper();

    MainWindow& w_;
};

}  // namespace kw::ui
