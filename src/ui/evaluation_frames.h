// The pages whose contents are evaluations, with what every one of them
// shares now: the range boxes "Auswertungszeitraum", the matchday and tipper
// boxes, and the navigation between matchdays and tippers.
#pragma once

#include <QGroupBox>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kw::ui {

class MainWindow;

// "von" box, "bis" box, "Spieltage:".
class Zeitraum : public QGroupBox {
    Q_OBJECT
  public:
    explicit Zeitraum(QWidget* parent = nullptr);
    // Items "1".."n"; selects von..bis (nothing when outside).
    void fuellen(int n, int von, int bis);
    QComboBox* VonBox = nullptr;
    QComboBox* BisBox = nullptr;

  signals:
    void vonGewaehlt(int spieltag);
    void bisGewaehlt(int spieltag);
};

// Items "1".."n" with `auswahl` selected, without signals.
void fuelle_spieltage(QComboBox* box, int n, int auswahl);

// The frames of pages 4 to 9.
class AuswertungsSeiten : public QObject {
    Q_OBJECT
  public:
    AuswertungsSeiten(MainWindow& fenster, QWidget* ergebnisse, QWidget* ligatabelle,
                      QWidget* tipprunde, QWidget* tipptabellen, QWidget* spieltag,
                      QWidget* saison);

    // FuelleZeitraumBoxen.
    void zeitraum_fuellen(int n);
    // The two matchday boxes show AktuellerSpieltag.
    void spieltag_zeigen();
    // The tipper boxes: the results page with the round name, the standings
    // and the tip tables with "Tipp-Gemeinschaft", then every tipper.
    void tipper_boxen_fuellen();
    // The team box of the league table.
    void team_box_fuellen();
    void kasse_zeigen();
    void waehrung_zeigen(const QString& text);

    // Page "Ergebnisse+Tipps".
    QComboBox* ErgebnisSpieltagBox = nullptr;
    QPushButton* ErgebnisZurueckButton = nullptr;
    QPushButton* ErgebnisVorButton = nullptr;
    QComboBox* ErgebnisTipperBox = nullptr;
    QPushButton* TipperZurueckButton = nullptr;
    QPushButton* TipperVorButton = nullptr;
    // Page "Ligatabelle".
    Zeitraum* LigaZeitraum = nullptr;
    QComboBox* TeamBox = nullptr;
    // Page "Tipprunde".
    Zeitraum* TipprundeZeitraum = nullptr;
    QComboBox* TipprundeTipperBox = nullptr;
    QLineEdit* KassenStandEdit = nullptr;
    QLabel* KassenWaehrung = nullptr;
    // Page "Tipptabellen".
    Zeitraum* TipptabellenZeitraum = nullptr;
    QComboBox* TipptabellenTipperBox = nullptr;
    // Page "Spieltagübersicht".
    Zeitraum* UebersichtZeitraum = nullptr;
    QComboBox* UebersichtSpieltagBox = nullptr;
    QPushButton* UebersichtZurueckButton = nullptr;
    QPushButton* UebersichtVorButton = nullptr;
    // Page "Saisonübersicht".
    Zeitraum* SaisonZeitraum = nullptr;

  private:
    void tipper_bereich(Zeitraum* z, bool ergebnisse_neu);
    void ergebnis_tag(int d);
    void tipper_wahl(int t);

    MainWindow& w_;
};

}  // namespace kw::ui
