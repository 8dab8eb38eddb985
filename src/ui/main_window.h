// TForm1, the main window: toolbar, menu, the ten pages, the shared
// navigation state, the refresh operations, start-up and closing. It owns the
// one tipping round of the program.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "files/container.h"
#include "files/game_file.h"
#include "model/round.h"
#include "settings/settings.h"
#include "settings/store.h"
#include "ui/message_boxes.h"
#include "ui/window_dialogs.h"
#include "views/table_colors.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QUrl;
class QToolButton;

namespace kw::ui {

class AuswertungsSeiten;
class DateiWaechter;
class LigaSeite;
class RegelnSeite;
class SpieltageSeite;
class TipperSeite;

// The pages in tab order.
enum Seite : int {
    SeiteLiga = 0,
    SeiteSpieltage,
    SeiteTipper,
    SeiteRegeln,
    SeiteErgebnisse,
    SeiteLigatabelle,
    SeiteTipprunde,
    SeiteTipptabellen,
    SeiteSpieltaguebersicht,
    SeiteSaisonuebersicht
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Without a store the user's own settings store is used.
    explicit MainWindow(std::unique_ptr<SettingsStore> store = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The steps of start-up after the window exists: the file named on the
    // command line, the first refresh, the page active at the last exit.
    void starten(const QStringList& argumente);

    TTipprunde& runde() { return *runde_; }
    // -1: the results page shows the real results; else that tipper's tips.
    int AktuellerTipper = -1;

    Meldungen& meldungen() { return *meldungen_; }
    void setMeldungen(std::unique_ptr<Meldungen> m) { meldungen_ = std::move(m); }
    const Tabellenfarben& farben() const { return farben_; }
    TEinstellungen& einstellungen() { return einstellungen_; }
    SettingsStore& store() { return *store_; }
    // The game file behind the window: its names, the title, open and save.
    Spieldatei& datei() { return *spieldatei_; }
    // The window's answers to the core's questions midway (message boxes and
    // file dialogs through meldungen()).
    Dialoge& dialoge() { return *dialoge_; }
    // The container every game file passes through.
    TKgwkCryptLib Kompressor;

    // The recent-files entries after the 13 fixed items of "&Datei"; writes
    // the recent files and view options to the store.
    void LetzteDateienMenue();
    // Opening a recent file: asks first when there are unsaved changes;
    // "Datei nicht gefunden!" for a missing file. The caller refreshes.
    void DateiOeffnen(const QString& pfad);
    // The file named on the command line (a double-click in the file
    // manager): a game file is opened, an exchange file merged into the game
    // file used last. The caller refreshes.
    void StartdateiOeffnen(const QString& pfad);
    // "&Demo-Saison öffnen": the demo season that comes with the program, as
    // a round without a name (saving asks for one).
    void DemoSaisonOeffnen();
    // Files dropped onto the window, opened one after the other, each
    // followed by a refresh.
    void DateienFallengelassen(const QList<QUrl>& urls);
    // "&Öffnen": asks about unsaved changes, shows the open dialog, refreshes.
    void Oeffnen();
    // "&Speichern": refreshes, saves (asking for a name when there is none).
    void Speichern();
    // The toolbar's "Speichern": takes over every pending input first.
    void SpeichernAllesUebernehmen();
    // "Speichern &unter...": always asks for the name.
    void SpeichernUnter();

    // The refresh operations the pages call.
    void AktualisiereAlleAnsichten();
    void AktualisiereAuswertung();
    void AktualisiereLigatabelle();
    void AktualisiereTipperAuswertung();
    void FuelleZeitraumBoxen();
    void ZeigeTeamliste();
    void ZeigeTipperliste();
    void ZeigeSpielpaarungen();
    void ZeigeTippRegeln();
    void ZeigeErgebnisseUndTipps();
    void ZeigeUebersichten();
    void WaehrungAnzeigen(const QString& text);

    // Moves the keyboard focus to the invisible focus sink, so that the
    // control being edited takes over its value first.
    void fokusSenke();

    // Commands.
    // "Neu": asks first when there are unsaved changes.
    void DatenLoeschen();
    // The next "Speichern" asks for a file name; the title shows none.
    void DateinamenVergessen();
    void SpezialRegelnOeffnen();
    void InfoZeigen();
    // The help, at the section `thema` when one is given.
    void HilfeOeffnen(const QString& thema = {});
    // The web pages (html_commands.cpp): "HTML-&Gestaltung",
    // "HTML-&Formulareinstellungen", the HTML export, and "HTML-Formular" of
    // the results page (the form of the current matchday).
    void HtmlGestaltung();
    void Formulareinstellungen();
    void HtmlExportStarten();
    void HtmlFormular();
    // "&Homepage-Generator": the dialog, the folder, the whole site.
    void HomepageGenerator();
    // "Spielplan und Ergebnisse (OpenLigaDB)..." and "Erinnerung an
    // rückständige Tipper senden" (season_commands.cpp).
    void OpenLigaDBOeffnen();
    void ErinnerungOeffnen();

    // Window parts the tests reach.
    QTabWidget* seiten() const { return seiten_; }
    LigaSeite* liga() const { return liga_; }
    SpieltageSeite* spieltage() const { return spieltage_; }
    TipperSeite* tipper() const { return tipper_; }
    RegelnSeite* regeln() const { return regeln_; }
    AuswertungsSeiten* auswertung() const { return auswertung_; }
    QAction* aktion(const QString& name) const;
    QMenu* dateiMenue() const { return datei_; }
    QLabel* ControlLabel = nullptr;  // the diagnostic size display
    bool groessenanzeige = false;
    QAction* speichernKnopf() const { return speichern_knopf_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void baue_werkzeugleiste();
    void baue_menue();
    void baue_seiten();
    QAction* befehl(QMenu* menue, const QString& text, const char* name, std::function<void()> fn,
                    const QKeySequence& kurz = {});
    void seitenwechsel(int index);
    void titel_setzen();
    void einstellungen_schreiben();
    void speichere(bool unter);
    void nach_oeffnen();
    // The lock of the game file follows the unsaved changes, the watch
    // follows the file "Speichern" writes.
    void datei_abgleichen();
    // Another program may have saved the game file: read it again at once
    // when nothing is unsaved, else ask; never under an open dialog, while
    // saving or closing, or while a field is being typed into.
    void datei_pruefen();
    // One evaluation of the round for the league table and the standings.
    void auswerten();
    void zeige_ligatabelle();
    void zeige_tipperauswertung();

    std::unique_ptr<TTipprunde> runde_;
    std::unique_ptr<Meldungen> meldungen_;
    std::unique_ptr<SettingsStore> store_;
    TEinstellungen einstellungen_;
    Tabellenfarben farben_;
    QTabWidget* seiten_ = nullptr;
    QWidget* senke_ = nullptr;
    QWidget* senke2_ = nullptr;
    QMenu* datei_ = nullptr;
    LigaSeite* liga_ = nullptr;
    SpieltageSeite* spieltage_ = nullptr;
    TipperSeite* tipper_ = nullptr;
    RegelnSeite* regeln_ = nullptr;
    AuswertungsSeiten* auswertung_ = nullptr;
    QAction* speichern_knopf_ = nullptr;
    QAction* control_aktion_ = nullptr;  // shows and hides ControlLabel in the toolbar
    std::unique_ptr<FensterDialoge> dialoge_;
    std::unique_ptr<Spieldatei> spieldatei_;
    DateiWaechter* waechter_ = nullptr;
    bool speichert_ = false;  // a save is under way
    bool schliesst_ = false;  // closing waits and saves
    bool prueft_ = false;     // datei_pruefen is asking
};

}  // namespace kw::ui
