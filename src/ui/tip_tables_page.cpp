/*
 * The "Tipptabellen" page: a period control, a tipper box, and two grids in groups whose captions
 * come from the model. `TipptabellenGrids` builds a view from the round and either one tipper or
 * none. `zeige` copies its two titles and two grids onto the page, and it runs whenever the box is
 * activated.
 */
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
    // A group whose caption names whose tips the grid shows.
    const auto gruppe_mit = [tabellen](const char* gruppenname, const char* name, GridView*& grid) {
        auto* g = gruppe(QString());
        g->setObjectName(QString::fromLatin1(gruppenname));
        auto* gl = new QVBoxLayout(g);
        grid = neue_tabelle(name, true);
        gl->addWidget(grid);
        tabellen->addWidget(g);
        return g;
    };
    LigaGruppe = gruppe_mit("TipperLigaGruppe", "TipperLigaTabelle", TipperLigaTabelle);
    PunkteGruppe =
        gruppe_mit("TipperPunkteGruppe", "TipperLigaPunkteTabelle", TipperLigaPunkteTabelle);
    tabellen->addStretch(1);
    // Stretch factor 1 gives the tables the page's spare height.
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
    // `zeige` treats index 0 of the box as "Tipp-Gemeinschaft" and index i as tipper i - 1.
    fuelle_auswahl(TipperBox, QStringLiteral("Tipp-Gemeinschaft"), tipper);
}

void TipptabellenSeite::zeige() {
    TTipprunde& r = w_.runde();
    const int i = TipperBox->currentIndex();
    // Examples: index 0 gives nullptr (the whole community), index 3 gives tipper 2, and an index
    // above `anzahl_tipper` also gives nullptr.
    const TTipper* t = i >= 1 && i <= r.anzahl_tipper() ? &r.tipper(i - 1) : nullptr;
    TipptabellenAnsicht a = TipptabellenGrids(r, t, w_.farben());
    LigaGruppe->setTitle(qs(a.LigaTitel));
    PunkteGruppe->setTitle(qs(a.PunkteTitel));
    // The grids are moved out of `a`, which is not used again. Each width is fitted to the content
    // plus 18 pixels.
    TipperLigaTabelle->setGrid(std::move(a.Ligatabelle));
    TipperLigaTabelle->setFixedWidth(TipperLigaTabelle->naturalWidth() + 18);
    TipperLigaPunkteTabelle->setGrid(std::move(a.Punktetabelle));
    TipperLigaPunkteTabelle->setFixedWidth(TipperLigaPunkteTabelle->naturalWidth() + 18);
}

}  // namespace kw::ui
