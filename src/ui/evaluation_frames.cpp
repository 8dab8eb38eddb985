/*
 * Builds the evaluation pages and the helpers they share. AuswertungsSeiten creates the dialogs
 * and the six page objects once, styles each page, and wires the range boxes to the round. Each
 * choice in a range box changes the round's league or tipper range and asks the main window to
 * recompute. Its other methods pass the main window's refresh requests on to the page objects. The
 * free functions fill combo boxes without signals, make controls and fixed-size grids, and couple
 * a ranking grid with its name box.
 */
#include "ui/evaluation_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/navigation.h"
#include "ui/exchange_dialog.h"
#include "ui/grid_widget.h"
#include "ui/help_topics.h"
#include "ui/league_table_page.h"
#include "ui/main_window.h"
#include "ui/overview_pages.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "ui/results_page.h"
#include "ui/table_options_dialog.h"
#include "ui/table_tips_dialog.h"
#include "ui/tip_assistant_window.h"
#include "ui/tip_tables_page.h"
#include "ui/tipper_table_page.h"

namespace kw::ui {

void fuelle_spieltage(QComboBox* box, int n, int auswahl) {
    // Signals are blocked so that refilling does not look like a user choice.
    const QSignalBlocker still(box);
    box->clear();
    for (int d = 1; d <= n; ++d) box->addItem(QString::number(d));
    // Item i holds matchday i+1. An auswahl outside 1..n, for example 0 with n = 34, leaves
    // nothing selected (index -1).
    box->setCurrentIndex(auswahl >= 1 && auswahl <= n ? auswahl - 1 : -1);
}

Zeitraum::Zeitraum(QWidget* parent) : QGroupBox(QStringLiteral("Auswertungszeitraum"), parent) {
    auto* z = new QHBoxLayout(this);
    VonBox = new QComboBox;
    BisBox = new QComboBox;
    for (QComboBox* b : {VonBox, BisBox}) b->setMinimumWidth(50);
    z->addWidget(new QLabel(QStringLiteral("von")));
    z->addWidget(VonBox);
    z->addWidget(new QLabel(QStringLiteral("bis")));
    z->addWidget(BisBox);
    z->addWidget(new QLabel(QStringLiteral("Spieltage:")));
    z->addStretch(1);
    // activated fires on user choices, not on the index changes made by fuellen; index 0 is sent
    // as matchday 1.
    connect(VonBox, &QComboBox::activated, this, [this](int i) { emit vonGewaehlt(i + 1); });
    connect(BisBox, &QComboBox::activated, this, [this](int i) { emit bisGewaehlt(i + 1); });
}

void Zeitraum::fuellen(int n, int von, int bis) {
    fuelle_spieltage(VonBox, n, von);
    fuelle_spieltage(BisBox, n, bis);
}

QVBoxLayout* seitenspalte(QWidget* seite) {
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

QPushButton* neuer_knopf(const char* text, const char* name, const char* hinweis) {
    auto* b = new QPushButton(QString::fromUtf8(text));
    b->setObjectName(QString::fromLatin1(name));
    if (hinweis) b->setToolTip(QString::fromUtf8(hinweis));
    return b;
}

QComboBox* neue_box(const char* name, int breite) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(breite);
    return b;
}

GridView* neue_tabelle(const char* name, bool zeilenauswahl) {
    auto* g = new GridView;
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWholeRowSelection(zeilenauswahl);
    return g;
}

// The height is twice the frame width plus each row's own height, with GridView::kZeilenhoehe for
// rows beyond row_heights. For example, frame 1 and three rows with heights {20, 18} give 2 + 20 +
// 18 + kZeilenhoehe.
void setze_fest(GridView* view, Grid grid) {
    int hoehe = 2 * view->frameWidth();
    for (int z = 0; z < grid.row_count(); ++z)
        hoehe += static_cast<std::size_t>(z) < grid.row_heights.size()
                     ? grid.row_heights[static_cast<std::size_t>(z)]
                     : GridView::kZeilenhoehe;
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is summed before the grid is moved into the view; the width is asked of the view
    // only after setGrid.
    view->setGrid(std::move(grid));
    view->setFixedSize(view->naturalWidth(), hoehe);
}

void fuelle_auswahl(QComboBox* box, const QString& erster, const QStringList& namen) {
    const QSignalBlocker still(box);
    const int alt = box->currentIndex();
    box->clear();
    box->addItem(erster);
    box->addItems(namen);
    // The old choice is kept by position, not by name. For example, index 3 with only two names
    // left (count 3) falls back to item 0, the entry for all.
    box->setCurrentIndex(alt >= 0 && alt < box->count() ? alt : 0);
}

void verbinde_auswahl(QObject* kontext, Auswahlpaar p) {
    // Moving the cursor shows the record of that row; a row without a record (eintrag below 0)
    // changes nothing.
    QObject::connect(p.tabelle, &GridView::cursorMoved, kontext, [p](int row, int) {
        const int e = p.eintrag(row);
        if (e >= 0) p.zeige(e);
    });
    // The header stands for all only when there is someone to stand for.
    QObject::connect(p.tabelle, &GridView::fixedCellPressed, kontext, [p](int row, int) {
        // Other fixed rows do nothing. The header clears the selection and shows all as -1.
        if (row != 0 || p.anzahl() == 0) return;
        entferne_auswahl(p.tabelle);
        p.zeige(-1);
    });
    QObject::connect(p.box, &QComboBox::activated, kontext, [p](int i) {
        // Item i maps to record i-1, and item 0 or an index out of range maps to -1. For example,
        // item 2 gives record 1 and then that record's row.
        const int e = i >= 1 && i <= p.anzahl() ? i - 1 : -1;
        const int z = e >= 0 ? p.zeile(e) : 0;
        if (z > 0) {
            // The grid's signals are blocked so that cursorMoved does not call zeige a second
            // time; a record without a row (0) clears the selection instead.
            const QSignalBlocker still(p.tabelle);
            p.tabelle->setCursor(z, 0);
        } else {
            entferne_auswahl(p.tabelle);
        }
        p.zeige(e);
    });
}

void weisse_schalter(QWidget* seite) {
    // White captions, but the mark stays dark on its white box (a style
    // sheet's text colour would paint the mark white as well).
    for (QAbstractButton* b : seite->findChildren<QAbstractButton*>()) {
        // Only check boxes and radio buttons are restyled; other buttons keep their palette.
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        // Disabled captions turn grey instead of white.
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xB8, 0xB8, 0xB8));
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        b->setPalette(p);
    }
}

void entferne_auswahl(GridView* view) {
    // Both calls are needed, because clearing the selection alone keeps the current index.
    view->clearSelection();
    view->setCurrentIndex(QModelIndex());
}

AuswertungsSeiten::AuswertungsSeiten(MainWindow& w, QWidget* ergebnisse, QWidget* ligatabelle,
                                     QWidget* tipprunde, QWidget* tipptabellen, QWidget* spieltag,
                                     QWidget* saison)
    : QObject(ergebnisse), w_(w) {
    // The dialogs are made once, three of them with the main window as parent, and the menu
    // commands reuse them.
    assistent_ = new TippAssistent(w);
    meister_ = new MeisterDialog(w.runde(), w.farben(), &w);
    optionen_ = new TabellenOptionenDialog(&w);
    export_ = new ExportDialog(&w);
    // The options dialog's help request opens the topic kTabellenoptionen in the main window.
    connect(optionen_, &TabellenOptionenDialog::hilfeAngefordert, &w,
            [&w] { w.HilfeOeffnen(hilfethema::kTabellenoptionen); });
    ergebnisse_ = new ErgebnisseSeite(w, *this, ergebnisse);
    ligatabelle_ = new LigatabelleSeite(w, ligatabelle);
    tipprunde_ = new TipprundeSeite(w, tipprunde);
    tipptabellen_ = new TipptabellenSeite(w, tipptabellen);
    spieltaguebersicht_ = new SpieltaguebersichtSeite(w, *this, spieltag);
    saison_ = new SaisonuebersichtSeite(w, saison);
    // Styling runs after all six page objects exist, so findChildren reaches the controls they
    // built.
    for (QWidget* seite : {ergebnisse, ligatabelle, tipprunde, tipptabellen, spieltag, saison}) {
        weisse_schalter(seite);
        kompakt(seite);
    }
    // Handed out so that other parts of the window reach these two controls without knowing the
    // pages.
    TeamBox = ligatabelle_->TeamBox;
    KassenStandEdit = tipprunde_->KassenStandEdit;

    // The league range.
    connect(ligatabelle_->LigaZeitraum, &Zeitraum::vonGewaehlt, this, [this](int d) {
        // The league range only recomputes the evaluation; the tipper range boxes and the results
        // grid are left alone.
        WaehleVon(w_.runde(), Bereich::Liga, d);
        w_.AktualisiereAuswertung();
    });
    connect(ligatabelle_->LigaZeitraum, &Zeitraum::bisGewaehlt, this, [this](int d) {
        WaehleBis(w_.runde(), Bereich::Liga, d);
        w_.AktualisiereAuswertung();
    });
    // The four pairs of the standings range.
    tipper_bereich(tipprunde_->TipprundeZeitraum, false);
    tipper_bereich(tipptabellen_->TipptabellenZeitraum, true);
    tipper_bereich(spieltaguebersicht_->UebersichtZeitraum, true);
    tipper_bereich(saison_->SaisonZeitraum, true);
}

void AuswertungsSeiten::tipper_bereich(Zeitraum* z, bool ergebnisse_neu) {
    // Every pair shows the range at once, not only after the next page change.
    connect(z, &Zeitraum::vonGewaehlt, this, [this, ergebnisse_neu](int d) {
        WaehleVon(w_.runde(), Bereich::Tipper, d);
        // Refilling every range box keeps the four pairs equal, since all of them show TipperVon
        // and TipperBis.
        w_.FuelleZeitraumBoxen();
        if (ergebnisse_neu) w_.ZeigeErgebnisseUndTipps();
        w_.AktualisiereAuswertung();
    });
    connect(z, &Zeitraum::bisGewaehlt, this, [this, ergebnisse_neu](int d) {
        WaehleBis(w_.runde(), Bereich::Tipper, d);
        w_.FuelleZeitraumBoxen();
        if (ergebnisse_neu) w_.ZeigeErgebnisseUndTipps();
        w_.AktualisiereAuswertung();
    });
}

void AuswertungsSeiten::zeitraum_fuellen(int n) {
    const TTipprunde& r = w_.runde();
    // The league pair shows LigaVon..LigaBis, the four tipper pairs TipperVon..TipperBis, and both
    // matchday boxes AktuellerSpieltag. All of them get n items with signals blocked.
    ligatabelle_->LigaZeitraum->fuellen(n, r.LigaVon, r.LigaBis);
    for (Zeitraum* z : {tipprunde_->TipprundeZeitraum, tipptabellen_->TipptabellenZeitraum,
                        spieltaguebersicht_->UebersichtZeitraum, saison_->SaisonZeitraum})
        z->fuellen(n, r.TipperVon, r.TipperBis);
    fuelle_spieltage(ergebnisse_->SpieltagBox, n, r.AktuellerSpieltag);
    fuelle_spieltage(spieltaguebersicht_->SpieltagBox, n, r.AktuellerSpieltag);
}

void AuswertungsSeiten::spieltag_zeigen() {
    const int d = w_.runde().AktuellerSpieltag;
    for (QComboBox* b : {ergebnisse_->SpieltagBox, spieltaguebersicht_->SpieltagBox}) {
        const QSignalBlocker still(b);
        // Only the selection changes and the items stay; a matchday beyond the item count selects
        // nothing.
        b->setCurrentIndex(d >= 1 && d <= b->count() ? d - 1 : -1);
    }
}

void AuswertungsSeiten::tipper_boxen_fuellen() {
    const TTipprunde& r = w_.runde();
    QStringList namen;
    for (int i = 0; i < r.anzahl_tipper(); ++i) namen << qs(r.tipper(i).Name);
    // Only the results page gets the round name as its first item; the other two get just the
    // names.
    ergebnisse_->tipper_box_fuellen(qs(r.Rundenname), namen);
    tipprunde_->tipper_box_fuellen(namen);
    tipptabellen_->tipper_box_fuellen(namen);
}

void AuswertungsSeiten::ergebnisse_zeigen() {
    ergebnisse_->zeige();
}

void AuswertungsSeiten::ergebnisse_uebernehmen() {
    ergebnisse_->uebernehmen();
}

void AuswertungsSeiten::ligatabelle_zeigen() {
    ligatabelle_->zeige();
}

void AuswertungsSeiten::tipperauswertung_zeigen() {
    tipprunde_->zeige();
}

void AuswertungsSeiten::uebersichten_zeigen() {
    spieltaguebersicht_->zeige();
    saison_->zeige();
}

void AuswertungsSeiten::tipptabellen_zeigen() {
    tipptabellen_->zeige();
}

void AuswertungsSeiten::verbinde_befehle() {
    // The three actions are looked up by object name in the main window.
    ergebnisse_->verbinde_internet(w_.aktion(QStringLiteral("Zwischenablage1")),
                                   w_.aktion(QStringLiteral("EMailVorlage1")),
                                   w_.aktion(QStringLiteral("TippAssistent1")));
    // The HTML form button calls MainWindow::HtmlFormular through this callback.
    ergebnisse_->setHtmlFormular([this] { w_.HtmlFormular(); });
}

void AuswertungsSeiten::waehrung_zeigen(const QString& text) {
    tipprunde_->waehrung_zeigen(text);
}

}  // namespace kw::ui
