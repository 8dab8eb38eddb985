/*
 * Provides the page for entering a matchday's results or, for a chosen tipper, their tips, using a
 * grid, matchday and tipper choosers, the specials group (joker, matchday goals, paid) and the
 * internet buttons. zeige() builds the grid from the round for the current matchday and the
 * window's current tipper, where -1 means the real results, and records which matchday, tipper
 * index and tipper record it showed. uebernehmen() writes the grid and the special fields back
 * into exactly that recorded matchday and tipper. Every navigation first calls uebernehmen, then
 * changes the round's matchday or the window's tipper, and redraws. Leaving the grid or a special
 * field also rebuilds the pairings and the league table.
 */
#include "ui/results_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/navigation.h"
#include "model/schedule.h"
#include "ui/evaluation_frames.h"
#include "ui/focus_events.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "ui/tip_assistant_window.h"
#include "views/results_entry.h"
#include "views/results_grid.h"

namespace kw::ui {

namespace {

// Zelle is {row, column} while QPoint is (x = column, y = row), so the two swap; for example
// QPoint(2, 5) becomes row 5, column 2.
Zelle zelle(QPoint p) {
    return {p.y(), p.x()};
}

QPoint punkt(Zelle z) {
    return {z.spalte, z.zeile};
}

}  // namespace

ErgebnisseSeite::ErgebnisseSeite(MainWindow& w, AuswertungsSeiten& seiten, QWidget* inhalt)
    : QObject(inhalt), w_(w), seiten_(seiten) {
    auto* l = seitenspalte(inhalt);

    auto* paarungen = gruppe(QStringLiteral("Spielpaarungen"));
    auto* pl = new QGridLayout(paarungen);
    SpieltagBox = neue_box("ErgebnisSpieltagBox", 60);
    SpieltagZurueckButton = neuer_knopf("Spieltag zurück", "ErgebnisZurueckButton");
    SpieltagVorButton = neuer_knopf("Spieltag vor", "ErgebnisVorButton");
    TipperBox = neue_box("ErgebnisTipperBox", 160);
    TipperZurueckButton = neuer_knopf("Tipper zurück", "TipperZurueckButton");
    TipperVorButton = neuer_knopf("Tipper vor", "TipperVorButton");
    pl->addWidget(new QLabel(QStringLiteral("Spieltag:")), 0, 0);
    pl->addWidget(SpieltagBox, 0, 1);
    pl->addWidget(SpieltagZurueckButton, 0, 2);
    pl->addWidget(SpieltagVorButton, 0, 3);
    pl->addWidget(new QLabel(QStringLiteral("Tipper:")), 1, 0);
    pl->addWidget(TipperBox, 1, 1);
    pl->addWidget(TipperZurueckButton, 1, 2);
    pl->addWidget(TipperVorButton, 1, 3);
    ErgebnisUndTippListe = new GridView;
    ErgebnisUndTippListe->setObjectName(QStringLiteral("ErgebnisUndTippListe"));
    // The first grid (matchday 1, real results) is set here so the view can fix its width from the
    // grid's natural width.
    ErgebnisUndTippListe->setGrid(ErgebnisUndTippGrid(w.runde(), 1, -1, w.farben()));
    ErgebnisUndTippListe->setFixedWidth(ErgebnisUndTippListe->naturalWidth() + 18);
    // As high as its rows while the page has room.
    ErgebnisUndTippListe->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    pl->addWidget(ErgebnisUndTippListe, 2, 0, 1, 5);
    // The grid spans all five columns, and the stretch of the empty column 4 keeps the navigation
    // buttons packed to the left.
    pl->setColumnStretch(4, 1);
    l->addWidget(paarungen);

    auto* unten = new QHBoxLayout;
    Besonderheiten = gruppe(QStringLiteral("Besonderheiten"));
    Besonderheiten->setObjectName(QStringLiteral("Besonderheiten"));
    auto* bl = new QGridLayout(Besonderheiten);
    JokerLabel = new QLabel(QStringLiteral("Jokerspiel:"));
    JokerEdit = new QLineEdit;
    JokerEdit->setObjectName(QStringLiteral("JokerEdit"));
    JokerEdit->setFixedWidth(40);
    JokerFuerAlleButton =
        neuer_knopf("Für alle übernehmen", "JokerFuerAlleButton",
                    "Übernimmt das Jokerspiel für alle Tipper an diesem Spieltag");
    SpieltagtoreLabel = new QLabel(QStringLiteral("Spieltagtore:"));
    SpieltagtoreEdit = new QLineEdit;
    SpieltagtoreEdit->setObjectName(QStringLiteral("SpieltagtoreEdit"));
    SpieltagtoreEdit->setFixedWidth(40);
    AusTippsButton = neuer_knopf("Aus Tipps berechnen", "AusTippsButton",
                                 "Berechnet die Spieltagtore aus obigen Tipps");
    BezahltCheck = new QCheckBox(QStringLiteral("Bezahlt"));
    BezahltCheck->setObjectName(QStringLiteral("BezahltCheck"));
    BezahltAlleButton =
        neuer_knopf("Für alle Tage übernehmen", "BezahltAlleButton",
                    "Setzt den Status der Bezahlung für alle Spieltage auf den eingestellten Wert");
    bl->addWidget(JokerLabel, 0, 0);
    bl->addWidget(JokerEdit, 0, 1);
    bl->addWidget(JokerFuerAlleButton, 0, 2);
    bl->addWidget(SpieltagtoreLabel, 1, 0);
    bl->addWidget(SpieltagtoreEdit, 1, 1);
    bl->addWidget(AusTippsButton, 1, 2);
    bl->addWidget(BezahltCheck, 2, 0, 1, 2);
    bl->addWidget(BezahltAlleButton, 2, 2);
    unten->addWidget(Besonderheiten);

    auto* internet = gruppe(QStringLiteral("Internet"));
    auto* il = new QGridLayout(internet);
    HtmlFormularButton =
        neuer_knopf("HTML-Formular", "HtmlFormularButton",
                    "Erzeugt ein HTML-Formular zur Tippeingabe auf Ihrer Homepage");
    ZwischenablageButton = neuer_knopf("Zwischenablage Import", "ZwischenablageButton",
                                       "Fügt Tipp-Text aus der Zwischenablage ein.");
    EMailVorlageButton =
        neuer_knopf("E-Mail-Vorlage", "EMailVorlageButton",
                    "Erzeugt einen Text, der als Vorlage einer E-Mail geeignet ist.");
    TippAssistentButton =
        neuer_knopf("Tipp-Assistent", "TippAssistentButton",
                    "Der Tipp-Assistent gibt einen Übersicht über vergangen und noch ausstehende "
                    "Partien des betreffenden Teams");
    // The internet buttons stay disabled until verbinde_internet or setHtmlFormular gives them a
    // command.
    for (QPushButton* b :
         {HtmlFormularButton, ZwischenablageButton, EMailVorlageButton, TippAssistentButton})
        b->setEnabled(false);
    il->addWidget(HtmlFormularButton, 0, 0);
    il->addWidget(ZwischenablageButton, 0, 1);
    il->addWidget(EMailVorlageButton, 1, 0);
    il->addWidget(TippAssistentButton, 1, 1);
    unten->addWidget(internet, 0, Qt::AlignTop);
    unten->setAlignment(Besonderheiten, Qt::AlignTop);
    unten->addStretch(1);
    l->addLayout(unten);
    l->addStretch(1);
    // Hidden until zeige() decides from BesonderheitenAnzeigen which parts the rules and mode call
    // for.
    Besonderheiten->setVisible(false);

    // The grid: only HT and GT are edited, the cursor keeps to them.
    GridView* g = ErgebnisUndTippListe;
    // The cursor rule passes the from and to cells and the last row index to ErgebnisCursorZiel; a
    // nullopt result refuses the move.
    g->setCursorRegel([g](QPoint von, QPoint nach) -> std::optional<QPoint> {
        const auto z = ErgebnisCursorZiel(zelle(von), zelle(nach), g->rows() - 1);
        if (!z) return std::nullopt;
        return punkt(*z);
    });
    // The filter handles the Delete key; see eventFilter.
    g->installEventFilter(this);
    beim_betreten(g, [this, g] {
        // Entering the grid counts as editing, typed or not.
        w_.runde().Gespeichert = false;
        // On entry the cursor is moved to the cell that ErgebnisCursorBeimFokus picks from the
        // current position.
        const Zelle z = ErgebnisCursorBeimFokus(zelle(g->cursor()), g->rows() - 1);
        g->setCursor(z.zeile, z.spalte);
    });
    // Leaving the grid or either special field commits the entries and refreshes pairings and
    // league table.
    beim_verlassen(g, [this] { verlassen(); });
    beim_verlassen(JokerEdit, [this] { verlassen(); });
    beim_verlassen(SpieltagtoreEdit, [this] { verlassen(); });
    // The tip assistant follows the grid row under the cursor.
    connect(g, &GridView::cursorMoved, this,
            [this](int row, int) { seiten_.assistent()->folge(row); });

    connect(SpieltagBox, &QComboBox::activated, this, [this](int i) {
        // The commit comes before the matchday changes, so edits go to the matchday that was
        // shown. Box indexes are 0-based and matchdays 1-based, so index 2 selects matchday 3.
        uebernehmen();
        w_.runde().AktuellerSpieltag = i + 1;
        tag_zeigen();
    });
    connect(SpieltagVorButton, &QPushButton::clicked, this, [this] {
        uebernehmen();
        ErgebnisseSpieltagVor(w_.runde());
        tag_zeigen();
    });
    connect(SpieltagZurueckButton, &QPushButton::clicked, this, [this] {
        uebernehmen();
        ErgebnisseSpieltagZurueck(w_.runde());
        tag_zeigen();
        // Stepping back re-enables Vor after tag_zeigen has already set it from
        // ErgebnisseVorMoeglich.
        SpieltagVorButton->setEnabled(true);
    });
    // Item 0 of the tipper box is the round name, so index i means tipper i - 1, and item 0 gives
    // -1, the real results.
    connect(TipperBox, &QComboBox::activated, this, [this](int i) { tipper_waehlen(i - 1); });
    connect(TipperVorButton, &QPushButton::clicked, this,
            [this] { tipper_waehlen(NaechsterTipper(w_.runde(), w_.AktuellerTipper)); });
    connect(TipperZurueckButton, &QPushButton::clicked, this,
            [this] { tipper_waehlen(VorigerTipper(w_.runde(), w_.AktuellerTipper)); });

    connect(JokerFuerAlleButton, &QPushButton::clicked, this, [this] {
        // JokerFuerAlle gets the typed joker text, and the edit then shows the number it returns.
        const int32_t n =
            JokerFuerAlle(w_.runde(), w_.runde().AktuellerSpieltag, cp(JokerEdit->text()));
        JokerEdit->setText(QString::number(n));
    });
    connect(AusTippsButton, &QPushButton::clicked, this, [this] {
        // The goals are counted from the grid as it is shown, including edits not yet committed.
        SpieltagtoreEdit->setText(
            QString::number(SpieltagToreAusZellen(ErgebnisUndTippListe->grid())));
    });
    connect(BezahltAlleButton, &QPushButton::clicked, this, [this] {
        // Applies the check box state to every matchday of the current tipper.
        BezahltFuerAlleTage(w_.runde(), w_.AktuellerTipper, BezahltCheck->isChecked());
    });
    connect(HtmlFormularButton, &QPushButton::clicked, this, [this] {
        // The window's fokusSenke is called first; the command runs only if one has been set.
        w_.fokusSenke();
        if (html_formular_) html_formular_();
    });
}

void ErgebnisseSeite::verbinde_internet(QAction* zwischenablage, QAction* vorlage,
                                        QAction* assistent) {
    // Each button mirrors its action's enabled state now and on every change, and a click triggers
    // the action. A null action leaves its button disabled, and the button serves as the
    // connection context, so mirroring ends with the button.
    const std::pair<QPushButton*, QAction*> paare[] = {{ZwischenablageButton, zwischenablage},
                                                       {EMailVorlageButton, vorlage},
                                                       {TippAssistentButton, assistent}};
    for (const auto& [knopf, aktion] : paare) {
        if (!aktion) continue;
        knopf->setEnabled(aktion->isEnabled());
        connect(aktion, &QAction::changed, knopf,
                [knopf, aktion] { knopf->setEnabled(aktion->isEnabled()); });
        connect(knopf, &QPushButton::clicked, aktion, &QAction::trigger);
    }
}

void ErgebnisseSeite::setHtmlFormular(std::function<void()> befehl) {
    html_formular_ = std::move(befehl);
    // An empty function disables the button.
    HtmlFormularButton->setEnabled(static_cast<bool>(html_formular_));
}

void ErgebnisseSeite::tipper_box_fuellen(const QString& rundenname, const QStringList& tipper) {
    // Signals are blocked while the box is refilled. The index is the current tipper plus one,
    // falling back to 0 (the round name) when out of range; for example, tipper 4 with three names
    // gives 5 against a count of 4, so item 0 is selected.
    const QSignalBlocker still(TipperBox);
    TipperBox->clear();
    TipperBox->addItem(rundenname);
    TipperBox->addItems(tipper);
    const int i = w_.AktuellerTipper + 1;
    TipperBox->setCurrentIndex(i >= 0 && i < TipperBox->count() ? i : 0);
}

void ErgebnisseSeite::zeige() {
    TTipprunde& r = w_.runde();
    const int d = r.AktuellerSpieltag;
    // A tipper that no longer exists (a new round) leaves the real results.
    if (w_.AktuellerTipper >= r.anzahl_tipper()) w_.AktuellerTipper = -1;
    const int t = w_.AktuellerTipper;
    GridView* g = ErgebnisUndTippListe;
    // The old cursor is kept so the position survives the rebuilt grid, adjusted by
    // ErgebnisCursorNachNeuzeichnen.
    const Zelle alt = zelle(g->cursor());
    Grid grid = ErgebnisUndTippGrid(r, d, t, w_.farben());
    seiten_.spieltag_zeigen();
    {
        const QSignalBlocker still(TipperBox);
        // Blocked so that syncing the box to the shown tipper does not count as a choice.
        TipperBox->setCurrentIndex(t + 1 < TipperBox->count() ? t + 1 : 0);
    }
    const kw::Besonderheiten b = BesonderheitenAnzeigen(r, d, t, grid);
    // The fields are refilled only when the group is shown; otherwise they keep their earlier
    // text.
    if (b.Gruppe) {
        JokerEdit->setText(qs(b.JokerText));
        SpieltagtoreEdit->setText(qs(b.SpieltagtoreText));
        BezahltCheck->setChecked(b.BezahltHaken);
    }
    // The group follows the rules and the mode whatever changed them.
    Besonderheiten->setVisible(b.Gruppe);
    for (QWidget* x : {static_cast<QWidget*>(JokerLabel), static_cast<QWidget*>(JokerEdit),
                       static_cast<QWidget*>(JokerFuerAlleButton)})
        x->setVisible(b.Jokerspiel);
    for (QWidget* x :
         {static_cast<QWidget*>(SpieltagtoreLabel), static_cast<QWidget*>(SpieltagtoreEdit),
          static_cast<QWidget*>(AusTippsButton)})
        x->setVisible(b.Spieltagtore);
    BezahltCheck->setVisible(b.Bezahlt);
    BezahltAlleButton->setVisible(b.Bezahlt);

    g->setGrid(std::move(grid));
    // What was shown is recorded so that uebernehmen writes there even after the round's matchday
    // or the window's tipper has changed.
    gezeigter_tag_ = d;
    const bool tippermodus = t >= 0 && t < r.anzahl_tipper();
    gezeigter_tipper_ = tippermodus ? t : -1;
    // The record's address lets uebernehmen detect that the tipper at this index is no longer the
    // same one.
    gezeigter_tipper_satz_ = tippermodus ? &r.tipper(t) : nullptr;
    const Zelle neu = ErgebnisCursorNachNeuzeichnen(alt, g->rows() - 1);
    g->setCursor(neu.zeile, neu.spalte);
    seiten_.assistent()->folge(g->selectedRow());
}

void ErgebnisseSeite::uebernehmen() {
    TTipprunde& r = w_.runde();
    // A recorded matchday below 1 means no grid has been shown yet, so nothing is written.
    if (gezeigter_tag_ < 1) return;
    const int t = gezeigter_tipper_;
    // A tipper removed since the grid was filled takes nothing.
    if (t >= 0 && (t >= r.anzahl_tipper() || &r.tipper(t) != gezeigter_tipper_satz_)) return;
    GridView* g = ErgebnisUndTippListe;
    Grid grid = g->grid();
    const Besonderheitenfelder felder{cp(JokerEdit->text()), cp(SpieltagtoreEdit->text()),
                                      BezahltCheck->isChecked()};
    // The local copy of the grid goes to the model; when Gekuerzt is set, the HT and GT cells of
    // the copy that now differ from the view are written back into it, starting at row 1.
    const Uebernahme u = UebernehmeErgebnisseUndTipps(r, gezeigter_tag_, t, grid, felder);
    if (!u.Gekuerzt) return;
    for (int z = 1; z < grid.row_count(); ++z)
        for (int c : {SpalteHT, SpalteGT})
            if (grid.at(z, c).text != g->text(z, c)) g->setText(z, c, grid.at(z, c).text);
}

void ErgebnisseSeite::verlassen() {
    // Commits first, then rebuilds the current matchday's pairings and refreshes the league table.
    uebernehmen();
    TTipprunde& r = w_.runde();
    BauePaarungen(r, r.AktuellerSpieltag);
    w_.AktualisiereLigatabelle();
}

void ErgebnisseSeite::tag_zeigen() {
    TTipprunde& r = w_.runde();
    // Pairings are built before zeige() so the grid is made from them, and Vor is then enabled
    // only where ErgebnisseVorMoeglich allows.
    BauePaarungen(r, r.AktuellerSpieltag);
    zeige();
    w_.ZeigeUebersichten();
    SpieltagVorButton->setEnabled(ErgebnisseVorMoeglich(r));
}

void ErgebnisseSeite::tipper_waehlen(int t) {
    // Commits to the tipper still shown before switching.
    uebernehmen();
    w_.AktuellerTipper = t;
    zeige();
}

bool ErgebnisseSeite::eventFilter(QObject* o, QEvent* e) {
    // Delete empties the cursor cell only when ErgebnisZelleLeerbar allows it, and the key is
    // consumed either way, so the view never receives Delete.
    if (o == ErgebnisUndTippListe && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        const QPoint c = ErgebnisUndTippListe->cursor();
        if (ErgebnisZelleLeerbar(zelle(c))) ErgebnisUndTippListe->setText(c.y(), c.x(), {});
        return true;
    }
    return QObject::eventFilter(o, e);
}

}  // namespace kw::ui
