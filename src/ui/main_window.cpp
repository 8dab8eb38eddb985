/*
 * Builds the main window: ten coloured pages in a tab widget, the menus, and a tool bar whose
 * buttons fire the menu actions. It also owns the round, the settings, the file object and the
 * message boxes. Each menu command goes through befehl, which first moves the focus to one of two
 * hidden sinks so that the control being edited commits its value. A 250 ms timer and a file
 * watcher keep the file lock and the watched path in step with the round. datei_pruefen reloads
 * the file after an outside change, but only while nothing is being edited or saved. The
 * Aktualisiere methods refresh the pages in a fixed order, with the evaluation before the pages
 * that show it.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "evaluation/league_table.h"
#include "evaluation/refresh.h"
#include "files/exchange_file.h"
#include "files/file_messages.h"
#include "model/error.h"
#include "model/navigation.h"
#include "model/schedule.h"
#include "model/spezialregeln_form.h"
#include "model/tip_closing.h"
#include "ui/admin_commands.h"
#include "ui/data_folder.h"
#include "ui/evaluation_commands.h"
#include "ui/evaluation_frames.h"
#include "ui/file_watcher.h"
#include "ui/fixture_page.h"
#include "ui/help_topics.h"
#include "ui/intake_commands.h"
#include "ui/internet_commands.h"
#include "ui/league_page.h"
#include "ui/page_frame.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/responsive_wait.h"
#include "ui/rules_page.h"
#include "ui/settings_store_qt.h"
#include "ui/spezialregeln_dialog.h"
#include "ui/tipper_page.h"
#include "ui/title_picture.h"
#include "views/view_ranges.h"

namespace kw::ui {

namespace {

// One page's tab title and background colour as a QRgb value. The order of kSeiten is the tab
// order, and the page indices such as SeiteLiga index inhalte by it.
struct Seitenart {
    const char* titel;
    uint32_t farbe;
};

const Seitenart kSeiten[] = {
    {"Liga", 0x408080},
    {"Spieltage", 0x006262},
    {"Tipper", 0x004262},
    {"Tipp-Regeln", 0x396DA5},
    {"Ergebnisse+Tipps", 0x530053},
    {"Ligatabelle", 0x513681},
    {"Tipprunde", 0x0C4D04},
    {"Tipptabellen", 0x800000},
    {"Spieltagübersicht", 0x400000},
    {"Saisonübersicht", 0x800000},
};

// A control that can hold the focus but lies outside the visible area.
QWidget* neue_senke(QWidget* eltern, const char* name) {
    auto* s = new QWidget(eltern);
    s->setObjectName(QString::fromLatin1(name));
    // StrongFocus lets setFocus move here, which takes the focus from whatever editor held it and
    // makes that editor commit.
    s->setFocusPolicy(Qt::StrongFocus);
    s->setGeometry(-100, -100, 1, 1);
    return s;
}

}  // namespace

// When no store is passed in, QtSettingsStore is used.
MainWindow::MainWindow(std::unique_ptr<SettingsStore> store, QWidget* parent)
    : QMainWindow(parent),
      runde_(std::make_unique<TTipprunde>()),
      meldungen_(std::make_unique<QtMeldungen>(this)),
      store_(store ? std::move(store) : std::make_unique<QtSettingsStore>()) {
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    Programmstart(*runde_);
    NeueRundeVoreinstellungen(*runde_);
    // 793 x 600 inside the frame: the pages get the room below the menu bar
    // that they need with Qt's slightly larger controls.
    resize(793, 600);

    einstellungen_.ProgrammOrdner = cp(QCoreApplication::applicationDirPath());
    LiesEinstellungenBeimStart(*store_, einstellungen_);
    RaeumeResteAuf(einstellungen_);
    // The table colours are copied once from the settings into farben_, which the pages take their
    // colours from.
    farben_.TableColor = einstellungen_.TableColor;
    farben_.TableRasterColor = einstellungen_.TableRasterColor;
    farben_.TableFontColor = einstellungen_.TableFontColor;
    farben_.UseRasterColor = einstellungen_.UseRasterColor;
    KonfiguriereKompressor(Kompressor);
    // The dialogs get the message boxes through a function that is called at each use.
    dialoge_ = std::make_unique<FensterDialoge>([this]() -> Meldungen& { return meldungen(); });
    // spieldatei_ is given the round, the compressor, the settings and the dialogs, so it is
    // created after all of them.
    spieldatei_ = std::make_unique<Spieldatei>(*runde_, Kompressor, einstellungen_, *dialoge_);
    waechter_ = new DateiWaechter(this);
    // A hint from the watcher only calls datei_pruefen, which decides whether the file is really
    // reloaded or the check is put off.
    connect(waechter_, &DateiWaechter::vielleichtGeaendert, this, [this] { datei_pruefen(); });
    // Every command may clear Gespeichert: the lock follows within a moment.
    auto* takt = new QTimer(this);
    takt->setInterval(250);
    connect(takt, &QTimer::timeout, this, [this] { datei_abgleichen(); });
    takt->start();

    // The pages come first, then the menus, then the tool bar, which looks up the menu actions by
    // object name; verbinde_befehle runs once all of them exist.
    baue_seiten();
    baue_menue();
    baue_werkzeugleiste();
    auswertung_->verbinde_befehle();
    LetzteDateienMenue();
    titel_setzen();
}

MainWindow::~MainWindow() = default;

// Creates an action owned by the window, under an object name that aktion and the tool bar look
// up. With a null menu, the action gets no menu entry; the action is returned either way.
QAction* MainWindow::befehl(QMenu* menue, const QString& text, const char* name,
                            std::function<void()> fn, const QKeySequence& kurz) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!kurz.isEmpty()) a->setShortcut(kurz);
    if (fn) {
        // Every command first lets the control being edited take over its value.
        connect(a, &QAction::triggered, this, [this, fn = std::move(fn)] {
            fokusSenke();
            fn();
        });
    } else {
        a->setEnabled(false);  // the command of a later part of the program
    }
    if (menue) menue->addAction(a);
    return a;
}

// findChild searches all children by object name and gives nullptr when none matches, which
// baue_werkzeugleiste treats as no menu item.
QAction* MainWindow::aktion(const QString& name) const {
    return findChild<QAction*>(name);
}

void MainWindow::baue_seiten() {
    auto* mitte = new QWidget(this);
    auto* l = new QVBoxLayout(mitte);
    l->setContentsMargins(0, 0, 0, 0);
    seiten_ = new QTabWidget(mitte);
    seiten_->setObjectName(QStringLiteral("PageControl1"));
    seiten_->setDocumentMode(true);
    seiten_->tabBar()->setExpanding(false);
    l->addWidget(seiten_);
    senke_ = neue_senke(mitte, "Fokussenke");
    senke2_ = neue_senke(mitte, "Fokussenke2");
    setCentralWidget(mitte);

    const QString hilfen[] = {hilfe_liga(), hilfe_spieltage(), hilfe_tipper(), hilfe_regeln(),
                              hilfe_ergebnisse()};
    QWidget* inhalte[10];
    // Entry i of kSeiten becomes tab i; only the first five pages get a help text, the others an
    // empty one.
    for (int i = 0; i < 10; ++i) {
        const Seitenart& s = kSeiten[i];
        const Seitenrahmen r = neue_seite(QColor(QRgb(s.farbe)), i < 5 ? hilfen[i] : QString());
        seiten_->addTab(r.seite, QString::fromUtf8(s.titel));
        inhalte[i] = r.inhalt;
    }
    for (int i = 0; i < 10; ++i) kompakt(seiten_->widget(i));
    // Slim group frames and white captions that read well on the dark pages
    // (under a style sheet the pages' palettes do not reach their children).
    seiten_->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px;"
        " margin-top: 7px; padding-top: 5px; color: white; }"
        "QLabel { color: white; }"
        "QLabel:disabled { color: #b8b8b8; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: 0px; padding: 0 2px; }"
        "QLineEdit { padding: 0px 1px; }"
        "QPushButton { padding: 2px 6px; }"));
    // The tabs as flat buttons.
    seiten_->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid #a0a0a0;"
        " background: #e4e4e4; }"
        "QTabBar::tab:selected { background: #ffffff; border-bottom-color: #ffffff; }"
        "QTabBar::tab:hover { background: #f2f2f2; }"));
    seiten_->setTabToolTip(SeiteLiga, QStringLiteral("Hier stellen Sie die Liga zusammen"));
    liga_ = new LigaSeite(*this, inhalte[SeiteLiga]);
    spieltage_ = new SpieltageSeite(*this, inhalte[SeiteSpieltage]);
    tipper_ = new TipperSeite(*this, inhalte[SeiteTipper]);
    regeln_ = new RegelnSeite(*this, inhalte[SeiteRegeln]);
    auswertung_ =
        new AuswertungsSeiten(*this, inhalte[SeiteErgebnisse], inhalte[SeiteLigatabelle],
                              inhalte[SeiteTipprunde], inhalte[SeiteTipptabellen],
                              inhalte[SeiteSpieltaguebersicht], inhalte[SeiteSaisonuebersicht]);

    // A click on a tab first commits what is being edited on the page left.
    connect(seiten_->tabBar(), &QTabBar::tabBarClicked, this, [this] { fokusSenke(); });
    // Any page change rebuilds the pairings of the current matchday and refreshes all views; the
    // page index itself is not used.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int i) { seitenwechsel(i); });
}

void MainWindow::baue_menue() {
    QMenuBar* mb = menuBar();
    datei_ = mb->addMenu(QStringLiteral("&Datei"));
    befehl(datei_, QStringLiteral("&Neu"), "Neu1", [this] { DatenLoeschen(); });
    datei_->addSeparator();
    befehl(datei_, QStringLiteral("&Öffnen"), "Oeffnen1", [this] { Oeffnen(); });
    befehl(
        datei_, QStringLiteral("&Speichern"), "Speichern1", [this] { Speichern(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    befehl(
        datei_, QStringLiteral("Speichern &unter..."), "Speichernunter1",
        [this] { SpeichernUnter(); }, QKeySequence(Qt::Key_F12));
    datei_->addSeparator();
    befehl(
        datei_, QStringLiteral("&Importieren"), "Importieren1", [this] { Importieren(*this); },
        QKeySequence(Qt::CTRL | Qt::Key_I));
    befehl(
        datei_, QStringLiteral("&Exportieren"), "Exportieren1", [this] { Exportieren(*this); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    datei_->addSeparator();
    befehl(
        datei_, QStringLiteral("&Drucken"), "Drucken1", [this] { Drucken(*this); },
        QKeySequence(Qt::CTRL | Qt::Key_D));
    befehl(
        datei_, QStringLiteral("&HTML-Export"), "HTMLExport1", [this] { HtmlExportStarten(); },
        QKeySequence(Qt::CTRL | Qt::Key_H));
    datei_->addSeparator();
    befehl(datei_, QStringLiteral("&Beenden"), "Beenden1", [this] { close(); });

    QMenu* ansicht = mb->addMenu(QStringLiteral("&Ansicht"));
    const char* ansichten[] = {
        "&Liga",        "&Spieltage", "&Tipper",      "Tipp-&Regeln",       "&Ergebnisse+Tipps",
        "&Ligatabelle", "Ti&pprunde", "Tipptabellen", "Spieltag&übersicht", "S&aisonübersicht"};
    const Qt::Key tasten[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                              Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10};
    for (int i = 0; i < 10; ++i) {
        // Page i gets the action name Ansicht followed by i and the shortcut Ctrl plus the
        // function key F(i + 1), so Ctrl+F6 opens page 5, "Ligatabelle".
        const QByteArray name = "Ansicht" + QByteArray::number(i);
        befehl(
            ansicht, QString::fromUtf8(ansichten[i]), name.constData(),
            [this, i] { seiten_->setCurrentIndex(i); }, QKeySequence(Qt::CTRL | tasten[i]));
    }

    QMenu* extras = mb->addMenu(QStringLiteral("&Extras"));
    befehl(
        extras, QStringLiteral("Tabellentipps"), "Tabellentipps1",
        [this] { TabellentippsOeffnen(*this); }, QKeySequence(Qt::CTRL | Qt::Key_T));
    befehl(extras, QStringLiteral("&Spezielle Tipp-&Regeln"), "SpezielleTippRegeln1",
           [this] { SpezialRegelnOeffnen(); });
    extras->addSeparator();
    befehl(
        extras, QStringLiteral("&Zwischenablage importieren"), "Zwischenablage1",
        [this] { ZwischenablageImportieren(*this); }, QKeySequence(Qt::CTRL | Qt::Key_V));
    // Ctrl+A belongs to the tip assistant; "Info" only shows the same key.
    befehl(
        extras, QStringLiteral("Tipp-Assistent"), "TippAssistent1",
        [this] { TippAssistentUmschalten(*this); }, QKeySequence(Qt::CTRL | Qt::Key_A));
    extras->addSeparator();
    befehl(
        extras, QStringLiteral("&Optionen"), "Optionen1",
        [this] { TabellenOptionenOeffnen(*this); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    extras->addSeparator();
    QMenu* mani = extras->addMenu(QStringLiteral("&Manipulation"));
    befehl(mani, QStringLiteral("T&eam"), "ManiTeam1", [this] { TeamManipulation(*this); });
    befehl(mani, QStringLiteral("Spiel-&Gültigkeit"), "ManiSpiel1",
           [this] { SpielGueltigkeit(*this); });
    mani->addSeparator();
    befehl(mani, QStringLiteral("&Tipper"), "ManiTipper1", [this] { TipperManipulation(*this); });
    befehl(mani, QStringLiteral("Übersicht der Tipper"), "ManiUebersicht1",
           [this] { ManipulationsUebersicht(*this); });
    befehl(mani, QStringLiteral("Alle Tipps &zurücksetzen"), "Zuruecksetzen1",
           [this] { AlleTippsZuruecksetzenBefehl(*this); });

    QMenu* netz = mb->addMenu(QStringLiteral("&Internet"));
    befehl(
        netz, QStringLiteral("&BL-Ergebnisaktualisierung"), "BLUpdate1",
        [this] { ErgebnisUpdateAusfuehren(*this); }, QKeySequence(Qt::CTRL | Qt::Key_U));
    befehl(netz, QStringLiteral("Spielplan und Ergebnisse (OpenLigaDB)..."), "OpenLigaDB1",
           [this] { OpenLigaDBOeffnen(); });
    netz->addSeparator();
    QMenu* mail = netz->addMenu(QStringLiteral("E-&Mail-Funktionen"));
    befehl(mail, QStringLiteral("Einstellungen"), "EMailEinstellungen1",
           [this] { EMailEinstellungenZeigen(*this); });
    mail->addSeparator();
    befehl(
        mail, QStringLiteral("&Postfach-Import"), "PostfachImport1",
        [this] { PostfachImportieren(*this); }, QKeySequence(Qt::CTRL | Qt::Key_P));
    befehl(
        mail, QStringLiteral("E-Mail Vorlage"), "EMailVorlage1",
        [this] { EMailVorlageKopieren(*this); }, QKeySequence(Qt::CTRL | Qt::Key_M));
    mail->addSeparator();
    befehl(
        mail, QStringLiteral("Adressen &aller Tipper"), "AdressenAlle1",
        [this] { AdressenAllerTipperKopieren(*this); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    befehl(
        mail, QStringLiteral("Adressen &rückständiger Tipper"), "AdressenRueck1",
        [this] { AdressenRueckstaendigerTipperKopieren(*this); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    befehl(mail, QStringLiteral("Erinnerung an rückständige Tipper senden"), "Erinnerung1",
           [this] { ErinnerungOeffnen(); });
    QMenu* ftp = netz->addMenu(QStringLiteral("FTP-Funktionen"));
    befehl(ftp, QStringLiteral("Einstellungen"), "FTPEinstellungen1",
           [this] { FTPEinstellungenZeigen(*this); });
    ftp->addSeparator();
    befehl(
        ftp, QStringLiteral("Synchronisation"), "FTPSynchronisation1",
        [this] { FTPSynchronisationZeigen(*this); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    netz->addSeparator();
    befehl(netz, QStringLiteral("HTML-&Gestaltung"), "HTMLGestaltung1",
           [this] { HtmlGestaltung(); });
    befehl(netz, QStringLiteral("HTML-&Formulareinstellungen"), "HTMLFormular1",
           [this] { Formulareinstellungen(); });
    netz->addSeparator();
    // Ctrl+H stands on both HTML export items; one key binding serves both.
    befehl(netz,
           QStringLiteral("HTML-&Export") + QChar('\t') +
               QKeySequence(Qt::CTRL | Qt::Key_H).toString(QKeySequence::NativeText),
           "HTMLExport2", [this] { HtmlExportStarten(); });
    befehl(
        netz, QStringLiteral("&Homepage-Generator"), "HomepageGenerator1",
        [this] { HomepageGenerator(); }, QKeySequence(Qt::CTRL | Qt::Key_G));

    QMenu* hilfe = mb->addMenu(QStringLiteral("&?"));
    befehl(
        hilfe, QStringLiteral("&Kugelwerk-Hilfe"), "Hilfe1", [this] { HilfeOeffnen(); },
        QKeySequence(Qt::Key_F1));
    befehl(hilfe, QStringLiteral("&Demo-Saison öffnen"), "DemoSaison1",
           [this] { DemoSaisonOeffnen(); });
    befehl(hilfe, QStringLiteral("Auf &Aktualisierung prüfen"), "Versionscheck1",
           [this] { VersionPruefen(*this); });
    // The shortcut text after the tab only labels the item; the key itself stays bound to the tip
    // assistant.
    befehl(hilfe,
           QStringLiteral("&Info") + QChar('\t') +
               QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText),
           "Info1", [this] { InfoZeigen(); });
}

void MainWindow::baue_werkzeugleiste() {
    auto* leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setObjectName(QStringLiteral("Werkzeugleiste"));
    leiste->setMovable(false);
    leiste->setFixedHeight(61);
    leiste->setIconSize(QSize(24, 24));
    leiste->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    leiste->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    QFont klein = leiste->font();
    klein.setPixelSize(10);  // "Ergebnisse" fits the 53 pixels of a button
    leiste->setFont(klein);
    struct Knopf {
        const char* text;
        const char* hinweis;
        Symbol symbol;
        const char* name;
        const char* menue;  // the menu item with the same command, if any
    };
    const Knopf knoepfe[] = {
        {"Neu", "", Symbol::Neu, "NeuButton", "Neu1"},
        {"Öffnen", "", Symbol::Oeffnen, "OeffnenButton", "Oeffnen1"},
        {"Speichern", "", Symbol::Speichern, "SpeichernButton", nullptr},
        {"Ergebnisse", "Ergebnisaktualisierung via Internet", Symbol::Ergebnisse,
         "ErgebnisseButton", "BLUpdate1"},
        {"Ablage", "Importiert Tipps aus der Zwischenablage", Symbol::Ablage, "AblageButton",
         "Zwischenablage1"},
        {"Postfach", "Importiert Tipps aus Ihrem E-Mail-Postfach", Symbol::Postfach,
         "PostfachButton", "PostfachImport1"},
        {"Drucken", "", Symbol::Drucken, "DruckenButton", "Drucken1"},
        {"HTML", "Export der Übersichten als einzelne HTML-Seite", Symbol::Html, "HTMLButton",
         "HTMLExport1"},
        {"Homepage", "Export der Übersichten als komplette Homepage", Symbol::Homepage,
         "HomepageButton", "HomepageGenerator1"},
        {"Hilfe", "", Symbol::Hilfe, "HilfeButton", "Hilfe1"},
        {"Beenden", "", Symbol::Beenden, "BeendenButton", "Beenden1"},
    };
    // A button with a menu item copies that item's enabled state once and triggers the item, so
    // both run the same command, focus step included. The save button alone calls
    // SpeichernAllesUebernehmen. Any other button without a found menu item stays disabled.
    for (const Knopf& k : knoepfe) {
        auto* a = new QAction(symbol(k.symbol), QString::fromUtf8(k.text), this);
        a->setObjectName(QString::fromLatin1(k.name));
        if (*k.hinweis) a->setToolTip(QString::fromUtf8(k.hinweis));
        if (QAction* m = k.menue ? aktion(QString::fromLatin1(k.menue)) : nullptr) {
            a->setEnabled(m->isEnabled());
            connect(a, &QAction::triggered, m, &QAction::trigger);
        } else if (a->objectName() == QStringLiteral("SpeichernButton")) {
            speichern_knopf_ = a;
            connect(a, &QAction::triggered, this, [this] { SpeichernAllesUebernehmen(); });
        } else {
            a->setEnabled(false);
        }
        leiste->addAction(a);
        // Every tool button gets the same fixed 53 x 45 size and takes no focus, so a click does
        // not pull the focus from an editor.
        if (auto* b = qobject_cast<QToolButton*>(leiste->widgetForAction(a))) {
            b->setFixedSize(53, 45);
            b->setFont(klein);
            b->setFocusPolicy(Qt::NoFocus);
        }
    }
    ControlLabel = new QLabel(leiste);
    ControlLabel->setObjectName(QStringLiteral("ControlLabel"));
    // A widget in a tool bar is shown and hidden through its action.
    control_aktion_ = leiste->addWidget(ControlLabel);
    // Hidden until speichere reports a size while groessenanzeige is on.
    control_aktion_->setVisible(false);
}

void MainWindow::titel_setzen() {
    setWindowTitle(qs(spieldatei_->Titel()));
}

void MainWindow::starten(const QStringList& argumente) {
    // Settings that could not be read are told once, before anything else.
    if (const std::string bericht = store_->take_damage_report(); !bericht.empty())
        meldungen().warnung(meldungstext(bericht));
    // Only the first argument is opened; the others are not used.
    if (!argumente.isEmpty()) StartdateiOeffnen(argumente.first());
    AktualisiereAlleAnsichten();
    if (QScreen* s = screen()) {
        // No larger than the screen (a small one, or a large scale factor).
        const QRect r = s->availableGeometry();
        // boundedTo shrinks each side to the screen's available area, and the window is then
        // centred on it.
        resize(size().boundedTo(r.size()));
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    // Starts with the focus on a sink, so that no editor is active.
    senke_->setFocus();
    // The page of the last exit, without the page-change handling.
    const QSignalBlocker still(seiten_);
    // clamp keeps a stored index inside 0..count-1; a stored 12 with ten pages gives page 9.
    seiten_->setCurrentIndex(std::clamp(einstellungen_.ActivePage, 0, seiten_->count() - 1));
}

void MainWindow::LetzteDateienMenue() {
    const QList<QAction*> eintraege = datei_->actions();
    // The first 13 actions are the fixed items and separators built by baue_menue. Everything
    // after them is the previous recent-file list and is removed. deleteLater is used because the
    // action being removed may be the one whose click is running right now.
    for (int i = 13; i < eintraege.size(); ++i) {
        datei_->removeAction(eintraege[i]);
        eintraege[i]->deleteLater();
    }
    QStringList dateien;
    for (const std::string& d : einstellungen_.LastFiles)
        if (!d.empty()) dateien << qs(d);
    // The separator is added only when there is at least one name; empty entries of LastFiles are
    // skipped.
    if (!dateien.isEmpty()) datei_->addSeparator();
    for (const QString& d : dateien) {
        // The caption shows the full path, an "&" in it doubled so that it is
        // no accelerator; the item opens the path itself, "&" and all.
        auto* a = datei_->addAction(QString(d).replace(QChar('&'), QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, d] {
            fokusSenke();
            DateiOeffnen(d);
            AktualisiereAlleAnsichten();
        });
    }
    // Each rebuild of the list also writes the settings.
    einstellungen_schreiben();
}

void MainWindow::einstellungen_schreiben() {
    // A failed write is shown instead of thrown on, so callers such as closeEvent carry on.
    try {
        SchreibeDateienUndAnsicht(*store_, einstellungen_);
    } catch (const Fehler& f) {
        meldungen().fehler(meldungstext(f.what()));
    }
}

void MainWindow::DateiOeffnen(const QString& name) {
    // The tipper choice is reset only when a file was really opened; nach_oeffnen runs either way.
    if (spieldatei_->OeffnenLetzteDatei(pfad(name))) AktuellerTipper = -1;
    nach_oeffnen();
}

void MainWindow::StartdateiOeffnen(const QString& name) {
    const std::string letzte = pfad(qs(einstellungen_.LastFiles[0]));
    // The start file is opened with the most recent file name passed along; the tipper choice is
    // reset only on success.
    if (OeffneStartdatei(*runde_, Kompressor, *spieldatei_, pfad(name), letzte,
                         einstellungen_.ImportManipulationen, *dialoge_))
        AktuellerTipper = -1;
    nach_oeffnen();
}

void MainWindow::DemoSaisonOeffnen() {
    const QString demo = datendatei(QStringLiteral("demo.bltip"));
    // datendatei gives an empty name when the file is not found.
    if (demo.isEmpty()) {
        meldungen().fehler(QStringLiteral("Die Demo-Saison wurde nicht gefunden."));
        return;
    }
    if (spieldatei_->OeffnenAlsVorlage(pfad(demo))) AktuellerTipper = -1;
    titel_setzen();
    AktualisiereAlleAnsichten();
}

void MainWindow::nach_oeffnen() {
    // The recent list and the title take the new name first; then the lock and the watched path
    // follow it.
    LetzteDateienMenue();
    titel_setzen();
    datei_abgleichen();
}

void MainWindow::datei_abgleichen() {
    // Runs every 250 ms as well. The watched path follows SpeichernName, and an unnamed round
    // passes an empty path.
    spieldatei_->SperreNachAenderungen();
    const std::string& name = spieldatei_->SpeichernName;
    waechter_->beobachte(name.empty() ? QString() : qpfad(name));
}

void MainWindow::datei_pruefen() {
    // A field being typed into holds an edit the round does not know yet.
    const auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The check is put off while a check, a save or a close runs, while a modal dialog is open, or
    // while the focused line edit holds typing not yet taken over. spaeter asks the watcher to try
    // again.
    if (prueft_ || speichert_ || schliesst_ || QApplication::activeModalWidget() ||
        (feld && feld->isModified())) {
        waechter_->spaeter();
        return;
    }
    // prueft_ keeps a second check from starting while this one runs.
    prueft_ = true;
    if (spieldatei_->FremdaenderungPruefen() == Spieldatei::Fremdaenderung::NeuGeladen) {
        // The page, the matchday and the tipper shown stay.
        if (AktuellerTipper >= runde_->anzahl_tipper()) AktuellerTipper = -1;
        AktualisiereAlleAnsichten();
    }
    prueft_ = false;
}

void MainWindow::Oeffnen() {
    if (spieldatei_->OeffnenMitDialog()) AktuellerTipper = -1;
    nach_oeffnen();
    AktualisiereAlleAnsichten();
}

void MainWindow::Speichern() {
    speichere(false);
}

void MainWindow::SpeichernUnter() {
    speichere(true);
    // Rebuilding the recent list takes in the name chosen under "Speichern unter".
    LetzteDateienMenue();
}

void MainWindow::SpeichernAllesUebernehmen() {
    // The second sink takes the focus, so the editor being typed in commits. The pages' grids are
    // then taken over and every page shown again before saving.
    senke2_->setFocus(Qt::OtherFocusReason);
    auswertung_->ergebnisse_uebernehmen();
    regeln_->grids_uebernehmen();
    auswertung_->ergebnisse_uebernehmen();
    ZeigeTippRegeln();
    ZeigeTeamliste();
    ZeigeTipperliste();
    ZeigeSpielpaarungen();
    ZeigeErgebnisseUndTipps();
    ZeigeUebersichten();
    Speichern();
}

void MainWindow::speichere(bool unter) {
    // speichert_ makes datei_pruefen wait, and the disabled button keeps a second save from
    // starting while this one runs.
    speichert_ = true;
    speichern_knopf_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AktualisiereAlleAnsichten();
    // The pauses lie outside the write: an edit made while they last is
    // either in the file or leaves the round unsaved.
    warte_aktiv(200);
    const SpeicherErgebnis e = unter ? spieldatei_->SpeichernUnter() : spieldatei_->Speichern();
    // A size is shown only after the Info dialog turned groessenanzeige on and the save reported a
    // size of 0 or more.
    if (groessenanzeige && e.textgroesse >= 0) {
        ControlLabel->setText(QString::number(e.textgroesse) + QStringLiteral(" Bytes"));
        control_aktion_->setVisible(true);
    }
    // The second pause follows only a save that succeeded.
    if (e.gespeichert) warte_aktiv(200);
    titel_setzen();
    speichern_knopf_->setEnabled(true);
    QApplication::restoreOverrideCursor();
    speichert_ = false;
    // The file may have a new name now, so the lock and the watched path are set again.
    datei_abgleichen();
}

void MainWindow::fokusSenke() {
    // Alternates between two sinks: asking the sink that already has the focus for it would take
    // the focus from nothing, so the other sink is used.
    if (senke_->hasFocus())
        senke2_->setFocus(Qt::OtherFocusReason);
    else
        senke_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::seitenwechsel(int) {
    BauePaarungen(*runde_, runde_->AktuellerSpieltag);
    AktualisiereAlleAnsichten();
}

// AktualisiereAlleAnsichten and AktualisiereAuswertung evaluate once for the
// league table and the standings: the standings read the table's positions.
// The ranges are first made what the boxes and the matchday overview show, as
// the export and the command line make them.
void MainWindow::AktualisiereAlleAnsichten() {
    AnsichtsbereicheVorbereiten(*runde_);
    ZeigeTippRegeln();
    ZeigeTeamliste();
    ZeigeTipperliste();
    ZeigeSpielpaarungen();
    ZeigeErgebnisseUndTipps();
    // Auswerten runs before the league table and standings are shown, since both show its result.
    auswerten();
    zeige_ligatabelle();
    zeige_tipperauswertung();
    ZeigeUebersichten();
    auswertung_->tipptabellen_zeigen();
}

// A narrower refresh than AktualisiereAlleAnsichten. It leaves out the team, tipper and pairing
// pages, keeps the matchday inside the tipper range, and shows that matchday before evaluating.
void MainWindow::AktualisiereAuswertung() {
    ZeigeTippRegeln();
    SpieltagInTipperbereich(*runde_);
    auswertung_->spieltag_zeigen();
    auswerten();
    zeige_ligatabelle();
    zeige_tipperauswertung();
    ZeigeUebersichten();
    auswertung_->tipptabellen_zeigen();
}

// The league table alone: what follows every typed result at once. The
// standings are evaluated anew with the next full refresh (a page change).
void MainWindow::AktualisiereLigatabelle() {
    // Evaluates only matchdays LigaVon..LigaBis and redraws the table page and the matchday
    // buttons.
    LigaAuswertung(*runde_, runde_->LigaVon, runde_->LigaBis);
    zeige_ligatabelle();
}

void MainWindow::AktualisiereTipperAuswertung() {
    auswerten();
    zeige_tipperauswertung();
}

void MainWindow::auswerten() {
    // Each warning from the evaluation gets its own information box; an empty list shows nothing.
    for (const std::string& warnung : Auswerten(*runde_))
        meldungen().information(meldungstext(warnung));
}

void MainWindow::zeige_ligatabelle() {
    spieltage_->knoepfe_setzen();
    auswertung_->ligatabelle_zeigen();
}

void MainWindow::zeige_tipperauswertung() {
    auswertung_->tipperauswertung_zeigen();
}

void MainWindow::FuelleZeitraumBoxen() {
    auswertung_->zeitraum_fuellen(ZeitraumVorbereiten(*runde_));
}

void MainWindow::ZeigeTeamliste() {
    // Showing the teams also refills the range boxes and redraws the pairings and results pages.
    liga_->zeige();
    FuelleZeitraumBoxen();
    ZeigeSpielpaarungen();
    ZeigeErgebnisseUndTipps();
}

void MainWindow::ZeigeTipperliste() {
    // Showing the tippers also refills the tipper boxes of the evaluation pages and the bonus part
    // of the rules page.
    tipper_->zeige();
    auswertung_->tipper_boxen_fuellen();
    regeln_->zeige_bonus();
}

void MainWindow::ZeigeSpielpaarungen() {
    spieltage_->zeige();
}

void MainWindow::ZeigeTippRegeln() {
    regeln_->zeige();
}

void MainWindow::ZeigeErgebnisseUndTipps() {
    auswertung_->ergebnisse_zeigen();
}

void MainWindow::ZeigeUebersichten() {
    auswertung_->uebersichten_zeigen();
}

void MainWindow::WaehrungAnzeigen(const QString& text) {
    auswertung_->waehrung_zeigen(text);
}

void MainWindow::DateinamenVergessen() {
    // Forgetting the name also clears the title suffix; the lock and the watched path then follow
    // the unnamed round.
    spieldatei_->VergissNamen();
    spieldatei_->Titelzusatz.clear();
    titel_setzen();
    datei_abgleichen();
}

void MainWindow::DatenLoeschen() {
    // Neu may refuse, for example when the user declines; nothing else changes then.
    if (!spieldatei_->Neu()) return;
    titel_setzen();
    datei_abgleichen();
    ZeigeTeamliste();
    AktualisiereAlleAnsichten();
}

void MainWindow::SpezialRegelnOeffnen() {
    SpezialRegelnDialog d(this);
    d.zeige(SpezialRegelnAnzeigen(runde_->Regeln), qs(runde_->Regeln.Waehrung));
    connect(&d, &SpezialRegelnDialog::supportMailAngeklickt, this, [] {
        QDesktopServices::openUrl(
            QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kSupportAdresse)));
    });
    // The form is taken over into the rules only when the dialog was accepted.
    if (d.exec() == QDialog::Accepted) SpezialRegelnUebernehmen(runde_->Regeln, d.formular());
    runde_->Gespeichert = false;
    AktualisiereAlleAnsichten();
}

void MainWindow::InfoZeigen() {
    InfoDialog d(this);
    // Once on, groessenanzeige stays on for the rest of the session, and each save then shows the
    // file size.
    connect(&d, &InfoDialog::groessenanzeigeAn, this, [this] { groessenanzeige = true; });
    d.exec();
}

void MainWindow::HilfeOeffnen(const QString& thema) {
    const QString hilfe = datendatei(QStringLiteral("help/index.html"));
    if (hilfe.isEmpty()) {
        meldungen().fehler(QStringLiteral("Die Hilfe wurde nicht gefunden."));
        return;
    }
    // HilfeUrl combines the found help file with the topic.
    QDesktopServices::openUrl(HilfeUrl(hilfe, thema));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Commits the field being edited first, so that Gespeichert reflects it.
    fokusSenke();
    if (!runde_->Gespeichert && dialoge_->frage(frage_jetzt_speichern())) {
        // schliesst_ stays true only within this block, so datei_pruefen waits during the pauses
        // and the save.
        const QScopedValueRollback beim_schliessen(schliesst_, true);
        warte_aktiv(1000);
        Speichern();
        warte_aktiv(3000);
        // "Ja" and nothing saved (another program holds the file, the user
        // would not overwrite its work or gave no name): the window stays,
        // so that the round is not lost.
        if (!runde_->Gespeichert) {
            event->ignore();
            return;
        }
    }
    // The page is remembered only when the window really closes.
    einstellungen_.ActivePage = seiten_->currentIndex();
    einstellungen_schreiben();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted; which files are taken is decided on the drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    DateienFallengelassen(event->mimeData()->urls());
    event->acceptProposedAction();
}

void MainWindow::DateienFallengelassen(const QList<QUrl>& urls) {
    std::vector<std::string> pfade;
    // Every URL is converted to a local path, and a URL that is not a local file gives an empty
    // one.
    for (const QUrl& url : urls) pfade.push_back(pfad(url.toLocalFile()));
    // The callback runs when the drop opened a round; it then does what opening a file does.
    spieldatei_->DateienAbgelegt(pfade, [this] {
        AktuellerTipper = -1;
        nach_oeffnen();
        AktualisiereAlleAnsichten();
    });
}

}  // namespace kw::ui
