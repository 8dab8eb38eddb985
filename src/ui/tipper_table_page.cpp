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
    sl->addWidget(TipperStat1, 1, 0, Qt::AlignTop);
    sl->addWidget(TipperStat3, 2, 0, Qt::AlignTop);
    sl->addWidget(TipperStat4, 3, 0, 1, 2, Qt::AlignTop);
    sl->addWidget(TipperStat2, 1, 1, 2, 1);
    sl->setRowStretch(2, 1);
    auto* kurve = gruppe(QStringLiteral("Formkurve"));
    auto* kl = new QVBoxLayout(kurve);
    Formkurve = new ChartWidget;
    Formkurve->setObjectName(QStringLiteral("TipperFormkurve"));
    Formkurve->setToolTip(QStringLiteral("Positionsverlauf und Gewinnentwicklung"));
    kl->addWidget(Formkurve);
    sl->addWidget(kurve, 4, 0, 1, 2, Qt::AlignLeft);
    rechts->addWidget(stat, 1);

    connect(TipperTabelle, &GridView::cursorMoved, this, [this](int row, int) {
        if (const TTipper* t = TipperTabellenTipper(w_.runde(), row)) zeige_statistik(t);
    });
    connect(TipperTabelle, &GridView::fixedCellPressed, this, [this](int row, int) {
        if (row == 0 && w_.runde().anzahl_tipper() > 0) alle_tipper();
    });
    connect(TipperBox, &QComboBox::activated, this, [this](int i) {
        if (i <= 0 || i > w_.runde().anzahl_tipper()) {
            alle_tipper();
            return;
        }
        const TTipper* t = &w_.runde().tipper(i - 1);
        const int zeile = TipperTabellenZeile(w_.runde(), t);
        if (zeile > 0) {
            const QSignalBlocker still(TipperTabelle);
            TipperTabelle->setCursor(zeile, 0);
        } else {
            entferne_auswahl(TipperTabelle);
        }
        zeige_statistik(t);
    });
}

void TipprundeSeite::tipper_box_fuellen(const QStringList& tipper) {
    const QSignalBlocker still(TipperBox);
    const int alt = TipperBox->currentIndex();
    TipperBox->clear();
    TipperBox->addItem(QStringLiteral("Tipp-Gemeinschaft"));
    TipperBox->addItems(tipper);
    TipperBox->setCurrentIndex(alt >= 0 && alt < TipperBox->count() ? alt : 0);
}

void TipprundeSeite::waehrung_zeigen(const QString& text) {
    KassenWaehrung->setText(text);
}

void TipprundeSeite::zeige() {
    TTipprunde& r = w_.runde();
    {
        const QSignalBlocker still(TipperTabelle);
        TipperTabelle->setGrid(TipperTabelleGrid(r, w_.farben()));
        entferne_auswahl(TipperTabelle);
    }
    KassenStandEdit->setText(qs(KassenText(r)));
    zeige_statistik(nullptr);
}

void TipprundeSeite::alle_tipper() {
    entferne_auswahl(TipperTabelle);
    zeige_statistik(nullptr);
}

void TipprundeSeite::zeige_statistik(const TTipper* tipper) {
    TTipprunde& r = w_.runde();
    int index = 0;
    for (int i = 0; i < r.anzahl_tipper(); ++i)
        if (&r.tipper(i) == tipper) index = i + 1;
    {
        const QSignalBlocker still(TipperBox);
        TipperBox->setCurrentIndex(index < TipperBox->count() ? index : 0);
    }
    const bool prozent = AnsichtsoptionenAus(w_.einstellungen()).prozent();
    TipperStatistik s = TipperStatistikGrids(r, tipper, prozent, w_.farben());
    setze_fest(TipperStat1, std::move(s.Stat1));
    TipperStat2->setGrid(std::move(s.Stat2));
    TipperStat2->setFixedWidth(TipperStat2->naturalWidth() + 18);
    setze_fest(TipperStat3, std::move(s.Stat3));
    setze_fest(TipperStat4, std::move(s.Stat4));
    Formkurve->setDrawing(TipperFormkurve(r, tipper));
}

}  // namespace kw::ui
