/*
 * Builds the "Tipprunde" page and refills it. The left column holds the period selector, the
 * tipper table, and a read-only pot field with its currency label. The right column holds the
 * statistics group: four grids and the form-curve chart. verbinde_auswahl ties table rows and the
 * tipper box to list indices through the lambdas passed to it. zeige rebuilds the table and then
 * shows the community's statistics. zeige_statistik keeps the box in step with the chosen index
 * and fills every grid and the chart from the round.
 */
#include "ui/tipper_table_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/chart_widget.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/form_curves.h"
#include "views/tipper_statistics_view.h"
#include "views/tipper_table_view.h"
#include "views/view_options.h"

namespace kw::ui {

TipprundeSeite::TipprundeSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links);
    TipprundeZeitraum = new Zeitraum;
    TipprundeZeitraum->setObjectName(QStringLiteral("TipprundeZeitraum"));
    links->addWidget(TipprundeZeitraum);
    auto* tabelle = gruppe(QStringLiteral("Tippertabelle"));
    auto* tl = new QVBoxLayout(tabelle);
    TipperTabelle = neue_tabelle("TipperTabelle", true);
    TipperTabelle->setGrid(TipperTabelleGrid(w.runde(), w.farben()));
    // The table is fixed at its natural width plus 18 pixels, so the left column does not widen
    // with the window.
    TipperTabelle->setFixedWidth(TipperTabelle->naturalWidth() + 18);
    tl->addWidget(TipperTabelle);
    links->addWidget(tabelle, 1);
    auto* kasse = new QHBoxLayout;
    kasse->addWidget(new QLabel(QStringLiteral("Kassenstand:")));
    KassenStandEdit = new QLineEdit;
    KassenStandEdit->setObjectName(QStringLiteral("KassenStandEdit"));
    KassenStandEdit->setReadOnly(true);
    KassenStandEdit->setFixedWidth(80);
    kasse->addWidget(KassenStandEdit);
    KassenWaehrung = new QLabel;
    KassenWaehrung->setObjectName(QStringLiteral("KassenWaehrung"));
    kasse->addWidget(KassenWaehrung);
    kasse->addStretch(1);
    links->addLayout(kasse);

    auto* rechts = new QVBoxLayout;
    spalten->addLayout(rechts, 1);
    auto* stat = gruppe(QStringLiteral("Allgemeine Tipper-Statistik"));
    auto* sl = new QGridLayout(stat);
    auto* tipperzeile = new QHBoxLayout;
    tipperzeile->addWidget(new QLabel(QStringLiteral("Tipper:")));
    TipperBox = neue_box("TipprundeTipperBox", 180);
    tipperzeile->addWidget(TipperBox);
    tipperzeile->addStretch(1);
    sl->addLayout(tipperzeile, 0, 0, 1, 2);
    TipperStat1 = neue_tabelle("TipperStat1", false);
    TipperStat1->setFocusPolicy(Qt::NoFocus);
    TipperStat2 = neue_tabelle("TipperStat2", false);
    TipperStat3 = neue_tabelle("TipperStat3", false);
    TipperStat4 = neue_tabelle("TipperStat4", false);
    TipperStat4->setFocusPolicy(Qt::NoFocus);
    // The two small tables one under the other, the list of results beside
    // them showing some of its lines.
    auto* klein = new QVBoxLayout;
    klein->addWidget(TipperStat1);
    klein->addWidget(TipperStat3);
    klein->addStretch(1);
    sl->addLayout(klein, 1, 0);
    sl->addWidget(TipperStat2, 1, 1);
    // At least eight rows of the result list stay visible even when the group is short.
    TipperStat2->setMinimumHeight(8 * GridView::kZeilenhoehe);
    sl->addWidget(TipperStat4, 3, 0, 1, 2, Qt::AlignTop);
    auto* kurve = gruppe(QStringLiteral("Formkurve"));
    auto* kl = new QVBoxLayout(kurve);
    Formkurve = new ChartWidget;
    Formkurve->setObjectName(QStringLiteral("TipperFormkurve"));
    Formkurve->setToolTip(QStringLiteral("Positionsverlauf und Gewinnentwicklung"));
    kl->addWidget(Formkurve);
    sl->addWidget(kurve, 4, 0, 1, 2, Qt::AlignLeft);
    // A large window leaves its room right of and below the statistics
    // instead of spreading them apart.
    sl->setColumnStretch(2, 1);
    sl->setRowStretch(5, 1);
    rechts->addWidget(stat, 1);

    // The lambdas map a table row to a tipper's list index through index(), map an index back to
    // its row, give the tipper count, and show the statistics for an index.
    verbinde_auswahl(
        this,
        {TipperTabelle, TipperBox,
         [this](int zeile) { return index(TipperTabellenTipper(w_.runde(), zeile)); },
         [this](int e) { return TipperTabellenZeile(w_.runde(), &w_.runde().tipper(e)); },
         [this] { return w_.runde().anzahl_tipper(); }, [this](int e) { zeige_statistik(e); }});
}

// Finds the tipper by address, not by value, in a linear search. A pointer that is not into this
// round's list, nullptr included, gives -1.
int TipprundeSeite::index(const TTipper* tipper) const {
    const TTipprunde& r = w_.runde();
    for (int i = 0; i < r.anzahl_tipper(); ++i)
        if (&r.tipper(i) == tipper) return i;
    return -1;
}

void TipprundeSeite::tipper_box_fuellen(const QStringList& tipper) {
    fuelle_auswahl(TipperBox, QStringLiteral("Tipp-Gemeinschaft"), tipper);
}

void TipprundeSeite::waehrung_zeigen(const QString& text) {
    KassenWaehrung->setText(text);
}

void TipprundeSeite::zeige() {
    TTipprunde& r = w_.runde();
    {
        // Blocks the table's signals while the grid is replaced and the selection removed, so this
        // does not count as a user's choice. The blocker lifts at the end of the block.
        const QSignalBlocker still(TipperTabelle);
        TipperTabelle->setGrid(TipperTabelleGrid(r, w_.farben()));
        entferne_auswahl(TipperTabelle);
    }
    KassenStandEdit->setText(qs(KassenText(r)));
    // -1 shows the "Tipp-Gemeinschaft", and the box goes back to entry 0.
    zeige_statistik(-1);
}

void TipprundeSeite::zeige_statistik(int e) {
    TTipprunde& r = w_.runde();
    // Any e outside 0..anzahl_tipper()-1, including -1, gives nullptr, and that selects the
    // community statistics.
    const TTipper* tipper = e >= 0 && e < r.anzahl_tipper() ? &r.tipper(e) : nullptr;
    {
        const QSignalBlocker still(TipperBox);
        // Entry 0 stands for the community and tipper e sits at entry e+1. For example, e=2 in a
        // box with 5 entries selects entry 3. If the box holds too few entries, it falls back to
        // 0. Signals are blocked so this call does not start itself again.
        TipperBox->setCurrentIndex(tipper && e + 1 < TipperBox->count() ? e + 1 : 0);
    }
    // The percent option is read on each call, so a changed setting shows at the next refresh.
    const bool prozent = AnsichtsoptionenAus(w_.einstellungen()).prozent();
    TipperStatistik s = TipperStatistikGrids(r, tipper, prozent, w_.farben());
    setze_fest(TipperStat1, std::move(s.Stat1));
    TipperStat2->setGrid(std::move(s.Stat2));
    // The width is recomputed each time because the grid's content, and with it its natural width,
    // changes with the tipper.
    TipperStat2->setFixedWidth(TipperStat2->naturalWidth() + 18);
    setze_fest(TipperStat3, std::move(s.Stat3));
    setze_fest(TipperStat4, std::move(s.Stat4));
    Formkurve->setDrawing(TipperFormkurve(r, tipper));
}

}  // namespace kw::ui
