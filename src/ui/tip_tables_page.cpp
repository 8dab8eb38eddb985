#include "ui/tip_tables_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/tip_tables_view.h"

namespace kw::ui {

TipptabellenSeite::TipptabellenSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* l = seitenspalte(inhalt);
    auto* oben = new QHBoxLayout;
    TipptabellenZeitraum = new Zeitraum;
    TipptabellenZeitraum->setObjectName(QStringLiteral("TipptabellenZeitraum"));
    oben->addWidget(TipptabellenZeitraum);
    auto* g = gruppe(QStringLiteral("Tipper"));
    auto* gl = new QHBoxLayout(g);
    TipperBox = neue_box("TipptabellenTipperBox", 180);
    gl->addWidget(TipperBox);
    oben->addWidget(g);
    oben->addStretch(1);
    l->addLayout(oben);

    auto* tabellen = new QHBoxLayout;
    LigaGruppe = gruppe(QString());
    LigaGruppe->setObjectName(QStringLiteral("TipperLigaGruppe"));
    auto* ll = new QVBoxLayout(LigaGruppe);
    TipperLigaTabelle = neue_tabelle("TipperLigaTabelle", true);
    ll->addWidget(TipperLigaTabelle);
    tabellen->addWidget(LigaGruppe);
    PunkteGruppe = gruppe(QString());
    PunkteGruppe->setObjectName(QStringLiteral("TipperPunkteGruppe"));
    auto* pl = new QVBoxLayout(PunkteGruppe);
    TipperLigaPunkteTabelle = neue_tabelle("TipperLigaPunkteTabelle", true);
    pl->addWidget(TipperLigaPunkteTabelle);
    tabellen->addWidget(PunkteGruppe);
    tabellen->addStretch(1);
    l->addLayout(tabellen, 1);

    auto* bem = gruppe(QStringLiteral("Bemerkung"));
    auto* bl = new QVBoxLayout(bem);
    auto* text = new QLabel(qs(TipptabellenBemerkung()));
    text->setWordWrap(true);
    bl->addWidget(text);
    l->addWidget(bem);

    connect(TipperBox, &QComboBox::activated, this, [this] { zeige(); });
}

void TipptabellenSeite::tipper_box_fuellen(const QStringList& tipper) {
    const QSignalBlocker still(TipperBox);
    const int alt = TipperBox->currentIndex();
    TipperBox->clear();
    TipperBox->addItem(QStringLiteral("Tipp-Gemeinschaft"));
    TipperBox->addItems(tipper);
    TipperBox->setCurrentIndex(alt >= 0 && alt < TipperBox->count() ? alt : 0);
}

void TipptabellenSeite::zeige() {
    TTipprunde& r = w_.runde();
    const int i = TipperBox->currentIndex();
    const TTipper* t = i >= 1 && i <= r.anzahl_tipper() ? &r.tipper(i - 1) : nullptr;
    TipptabellenAnsicht a = TipptabellenGrids(r, t, w_.farben());
    LigaGruppe->setTitle(qs(a.LigaTitel));
    PunkteGruppe->setTitle(qs(a.PunkteTitel));
    TipperLigaTabelle->setGrid(std::move(a.Ligatabelle));
    TipperLigaTabelle->setFixedWidth(TipperLigaTabelle->naturalWidth() + 18);
    TipperLigaPunkteTabelle->setGrid(std::move(a.Punktetabelle));
    TipperLigaPunkteTabelle->setFixedWidth(TipperLigaPunkteTabelle->naturalWidth() + 18);
}

}  // namespace kw::ui
