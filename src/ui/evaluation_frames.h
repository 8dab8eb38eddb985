// The pages whose contents are evaluations ("Ergebnisse+Tipps" to
// "Saisonübersicht") and the dialogs that belong to them. The main window's
// refresh operations reach them through AuswertungsSeiten; what the pages
// share lives here too: the range boxes "Auswertungszeitraum" and a few
// control makers.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kw {

struct Grid;
}  // namespace kw

namespace kw::ui {

class GridView;
class MainWindow;
class ErgebnisseSeite;
class LigatabelleSeite;
class TipprundeSeite;
class TipptabellenSeite;
class SpieltaguebersichtSeite;
class SaisonuebersichtSeite;
class TippAssistent;
class MeisterDialog;
class TabellenOptionenDialog;
class ExportDialog;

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

// Control makers of the evaluation pages.
QPushButton* neuer_knopf(const char* text, const char* name, const char* hinweis = nullptr);
QComboBox* neue_box(const char* name, int breite);
// A vertical layout filling the page without margins.
QVBoxLayout* seitenspalte(QWidget* seite);
// A grid of an evaluation page: nothing in it can be edited; with
// `zeilenauswahl` whole rows are selected.
GridView* neue_tabelle(const char* name, bool zeilenauswahl);
// Shows `grid` in a grid as large as its cells, without scroll bars.
void setze_fest(GridView* view, Grid grid);
// `erster` (standing for all), then `namen`; the item chosen before stays
// chosen while it exists.
void fuelle_auswahl(QComboBox* box, const QString& erster, const QStringList& namen);

// A ranking table whose rows stand for teams (tippers) and a box listing
// "all" first, then each in list order, driving each other: a row chosen
// shows its record and names it in the box; a name chosen selects its row;
// the header row and the first item stand for all. Records are list indices,
// -1 for all.
struct Auswahlpaar {
    GridView* tabelle = nullptr;
    QComboBox* box = nullptr;
    std::function<int(int zeile)> eintrag;  // the record of a body row, -1 for none
    std::function<int(int eintrag)> zeile;  // the row of a record, 0 when not listed
    std::function<int()> anzahl;            // number of records
    std::function<void(int eintrag)> zeige;
};
void verbinde_auswahl(QObject* kontext, Auswahlpaar paar);

// Check boxes and radio buttons in white, as the captions of the dark pages.
void weisse_schalter(QWidget* seite);
// No row selected, no cursor.
void entferne_auswahl(GridView* view);

// The pages 4 to 9 and what the main window asks of them.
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
    // ZeigeErgebnisseUndTipps.
    void ergebnisse_zeigen();
    // UebernehmeErgebnisseUndTipps: what the results grid shows goes into the
    // round (the toolbar's "Speichern" calls it before saving).
    void ergebnisse_uebernehmen();
    // After the league evaluation: team box, league table, statistics of all
    // teams.
    void ligatabelle_zeigen();
    // After the tipper evaluation: tipper table, pot, statistics of all
    // tippers.
    void tipperauswertung_zeigen();
    // The matchday overview and the season overview.
    void uebersichten_zeigen();
    // The tables from tips, computed anew.
    void tipptabellen_zeigen();
    void waehrung_zeigen(const QString& text);
    // The buttons of the results page that run menu items, once the menu
    // exists.
    void verbinde_befehle();

    ErgebnisseSeite* ergebnisse() const { return ergebnisse_; }
    LigatabelleSeite* ligatabelle() const { return ligatabelle_; }
    TipprundeSeite* tipprunde() const { return tipprunde_; }
    TipptabellenSeite* tipptabellen() const { return tipptabellen_; }
    SpieltaguebersichtSeite* spieltaguebersicht() const { return spieltaguebersicht_; }
    SaisonuebersichtSeite* saisonuebersicht() const { return saison_; }
    // The non-modal window "Tipp-Assistent", created hidden at start.
    TippAssistent* assistent() const { return assistent_; }
    // The dialogs, created hidden at start.
    MeisterDialog* meister() const { return meister_; }
    TabellenOptionenDialog* optionen() const { return optionen_; }
    ExportDialog* export_dialog() const { return export_; }

    // The controls other parts of the window look at.
    QComboBox* TeamBox = nullptr;
    QLineEdit* KassenStandEdit = nullptr;

  private:
    void tipper_bereich(Zeitraum* z, bool ergebnisse_neu);

    MainWindow& w_;
    ErgebnisseSeite* ergebnisse_ = nullptr;
    LigatabelleSeite* ligatabelle_ = nullptr;
    TipprundeSeite* tipprunde_ = nullptr;
    TipptabellenSeite* tipptabellen_ = nullptr;
    SpieltaguebersichtSeite* spieltaguebersicht_ = nullptr;
    SaisonuebersichtSeite* saison_ = nullptr;
    TippAssistent* assistent_ = nullptr;
    MeisterDialog* meister_ = nullptr;
    TabellenOptionenDialog* optionen_ = nullptr;
    ExportDialog* export_ = nullptr;
};

}  // namespace kw::ui
