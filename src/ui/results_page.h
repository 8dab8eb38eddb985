// Page "Ergebnisse+Tipps": one grid for the real results of a matchday and,
// tipper by tipper, the tips; beside it the tipper's extras of the matchday
// ("Besonderheiten") and the buttons of the tip intake ("Internet").
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kw::ui {

class AuswertungsSeiten;
class GridView;
class MainWindow;

class ErgebnisseSeite : public QObject {
    Q_OBJECT
  public:
    ErgebnisseSeite(MainWindow& fenster, AuswertungsSeiten& seiten, QWidget* inhalt);

    // ZeigeErgebnisseUndTipps: the grid and the extras of AktuellerSpieltag
    // and AktuellerTipper.
    void zeige();
    // UebernehmeErgebnisseUndTipps: the grid and the extras as they stand go
    // into the round, into the matchday and tipper the grid was filled for.
    void uebernehmen();
    // The tipper box: the round's name, then every tipper.
    void tipper_box_fuellen(const QString& rundenname, const QStringList& tipper);

    // The buttons "Zwischenablage Import" and "E-Mail-Vorlage" run the menu
    // items of the same commands and are enabled with them.
    void verbinde_internet(QAction* zwischenablage, QAction* vorlage, QAction* assistent);
    // "HTML-Formular" runs `befehl`; disabled while none is given.
    void setHtmlFormular(std::function<void()> befehl);

    QComboBox* SpieltagBox = nullptr;
    QPushButton* SpieltagZurueckButton = nullptr;
    QPushButton* SpieltagVorButton = nullptr;
    QComboBox* TipperBox = nullptr;
    QPushButton* TipperZurueckButton = nullptr;
    QPushButton* TipperVorButton = nullptr;
    GridView* ErgebnisUndTippListe = nullptr;

    QGroupBox* Besonderheiten = nullptr;
    QLabel* JokerLabel = nullptr;
    QLineEdit* JokerEdit = nullptr;
    QPushButton* JokerFuerAlleButton = nullptr;
    QLabel* SpieltagtoreLabel = nullptr;
    QLineEdit* SpieltagtoreEdit = nullptr;
    QPushButton* AusTippsButton = nullptr;
    QCheckBox* BezahltCheck = nullptr;
    QPushButton* BezahltAlleButton = nullptr;

    QPushButton* HtmlFormularButton = nullptr;
    QPushButton* ZwischenablageButton = nullptr;
    QPushButton* EMailVorlageButton = nullptr;
    QPushButton* TippAssistentButton = nullptr;

  private:
    // After the matchday changed: its fixture list, the grid, the overviews.
    void tag_zeigen();
    // Another tipper (or -1, the results), the entries taken over first.
    void tipper_waehlen(int t);
    // The grid or a field lost the focus: take over, then the real league
    // table follows at once.
    void verlassen();
    bool eventFilter(QObject* o, QEvent* e) override;

    MainWindow& w_;
    AuswertungsSeiten& seiten_;
    std::function<void()> html_formular_;
    // What the grid shows: the entries go there, whatever changed since.
    int gezeigter_tag_ = 0;
    int gezeigter_tipper_ = -1;
    const void* gezeigter_tipper_satz_ = nullptr;
};

}  // namespace kw::ui
