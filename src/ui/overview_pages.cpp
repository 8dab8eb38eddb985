/*
 * Builds the matchday and season overview pages of the main window and connects their controls to
 * the round and the settings. Each page's zeige reads the view options through fensteroptionen and
 * sets its sort buttons without firing their signals. It then hands the grid built by the view
 * layer to its GridView and caps the grid's height at what its content needs. Control changes
 * write to the window's settings or round, then redraw only the page (sorting) or ask the window
 * to refresh every view. The matchday page also steps AktuellerSpieltag back and forth, rebuilding
 * that day's pairings before anything is redrawn.
 */
#include "ui/overview_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/navigation.h"
#include "model/schedule.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/matchday_overview.h"
#include "views/season_overview.h"
#include "views/view_options.h"

namespace kw::ui {

// Copies the view options from the settings and replaces their colours with the window's current
// table colours, so the grids are drawn with what the window paints.
Ansichtsoptionen fensteroptionen(MainWindow& w) {
    Ansichtsoptionen o = AnsichtsoptionenAus(w.einstellungen());
    o.farben = w.farben();
    return o;
}

// Button ids 0, 1 and 2 follow the order of texte, so a clicked id can be stored directly as a
// sort rule and waehle can check the button whose id equals the stored rule. knoepfe is returned
// through the reference so the caller can connect to the group, which is parented to the box.
QGroupBox* sortierung(const char* name, QButtonGroup*& knoepfe) {
    auto* g = gruppe(QStringLiteral("Sortierung"));
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    knoepfe = new QButtonGroup(g);
    const char* texte[] = {"Alphabetisch", "Punkte (akt. Tag)", "Punkte (gesamt)"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(texte[i]));
        knoepfe->addButton(b, i);
        l->addWidget(b);
    }
    return g;
}

namespace {

// Checks the button while the group's signals are blocked, so showing the stored rule does not
// fire idClicked and with it another write and redraw. An id with no button, outside 0..2, leaves
// the buttons as they are.
void waehle(QButtonGroup* g, int id) {
    const QSignalBlocker still(g);
    if (QAbstractButton* b = g->button(id)) b->setChecked(true);
}

// An overview grid: read only, whole rows, column widths the user may drag.
GridView* uebersicht(const char* name) {
    GridView* g = neue_tabelle(name, true);
    g->setSpaltenVeraenderbar(true);
    // AdjustIgnored stops the scroll area from sizing itself to its contents; its height is capped
    // in zeige through setMaximumHeight instead.
    g->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    return g;
}

// The grid is as high as its rows (and the horizontal scroll bar when the
// columns are wider than the page) and no higher; a shorter page scrolls.
int mit_rollbalken(GridView* g) {
    // Example: rows that need 300 px in a grid 500 px wide, whose columns need 620 px, give 300
    // plus the hinted height of the horizontal scroll bar.
    int h = g->naturalHeight();
    if (g->naturalWidth() > g->width()) h += g->horizontalScrollBar()->sizeHint().height();
    return h;
}

}  // namespace

SpieltaguebersichtSeite::SpieltaguebersichtSeite(MainWindow& w, AuswertungsSeiten& seiten,
                                                 QWidget* inhalt)
    : QObject(inhalt), w_(w), seiten_(seiten) {
    auto* l = seitenspalte(inhalt);
    auto* oben = new QHBoxLayout;
    oben->addWidget(sortierung("UebersichtSortierung", Sortierung));
    auto* mitte = new QVBoxLayout;
    UebersichtZeitraum = new Zeitraum;
    UebersichtZeitraum->setObjectName(QStringLiteral("UebersichtZeitraum"));
    mitte->addWidget(UebersichtZeitraum);
    auto* tag = gruppe(QStringLiteral("Angezeigter Spieltag"));
    auto* tl = new QHBoxLayout(tag);
    tl->addWidget(new QLabel(QStringLiteral("Spieltag:")));
    SpieltagBox = neue_box("UebersichtSpieltagBox", 60);
    tl->addWidget(SpieltagBox);
    SpieltagZurueckButton = neuer_knopf("Spieltag zurück", "UebersichtZurueckButton");
    SpieltagVorButton = neuer_knopf("Spieltag vor", "UebersichtVorButton");
    tl->addWidget(SpieltagZurueckButton);
    tl->addWidget(SpieltagVorButton);
    mitte->addWidget(tag);
    oben->addLayout(mitte);
    auto* rechts = new QVBoxLayout;
    auto* legende = gruppe(QStringLiteral("Legende"));
    legende->setObjectName(QStringLiteral("Legende"));
    auto* ll = new QGridLayout(legende);
    // Four labels in a 2×2 grid: i / 2 is the row and i % 2 the column, so entries 0 and 1 fill
    // the first row and entries 2 and 3 the second.
    for (int i = 0; i < 4; ++i) {
        Legende[i] = new QLabel;
        Legende[i]->setObjectName(QStringLiteral("Legende%1").arg(i));
        ll->addWidget(Legende[i], i / 2, i % 2);
    }
    rechts->addWidget(legende);
    VerteilungCheck = new QCheckBox(QStringLiteral("Tipptendenzverteilung anzeigen"));
    VerteilungCheck->setObjectName(QStringLiteral("VerteilungCheck"));
    rechts->addWidget(VerteilungCheck);
    rechts->addStretch(1);
    oben->addLayout(rechts);
    oben->addStretch(1);
    l->addLayout(oben);
    UebersichtGrid1 = uebersicht("UebersichtGrid1");
    // The grid grows to its rows and no further.
    l->addWidget(UebersichtGrid1, 100);
    // This stretch takes the room the height-capped grid leaves, so the grid stays at the top
    // instead of being spread over the page.
    l->addStretch(1);

    // Sorting changes only this page, so only zeige runs rather than a refresh of all views.
    connect(Sortierung, &QButtonGroup::idClicked, this, [this](int id) {
        w_.einstellungen().SortRule = id;
        zeige();
    });
    // The tendency distribution setting goes through a refresh of every view, not just this page.
    connect(VerteilungCheck, &QCheckBox::clicked, this, [this](bool an) {
        w_.einstellungen().TipTendency = an;
        w_.AktualisiereAlleAnsichten();
    });
    // activated reports a zero-based index, so item i selects matchday i + 1.
    // ergebnisse_uebernehmen runs first, while AktuellerSpieltag still names the previous day.
    connect(SpieltagBox, &QComboBox::activated, this, [this](int i) {
        seiten_.ergebnisse_uebernehmen();
        UebersichtSpieltagWaehlen(w_.runde(), i + 1);
        BauePaarungen(w_.runde(), w_.runde().AktuellerSpieltag);
        w_.AktualisiereAlleAnsichten();
        // The forward button follows ErgebnisseVorMoeglich for the newly chosen day. Stepping back
        // always enables it again.
        SpieltagVorButton->setEnabled(ErgebnisseVorMoeglich(w_.runde()));
    });
    connect(SpieltagVorButton, &QPushButton::clicked, this, [this] {
        UebersichtSpieltagVor(w_.runde());
        nach_spieltagwechsel();
        SpieltagVorButton->setEnabled(ErgebnisseVorMoeglich(w_.runde()));
    });
    connect(SpieltagZurueckButton, &QPushButton::clicked, this, [this] {
        UebersichtSpieltagZurueck(w_.runde());
        nach_spieltagwechsel();
        SpieltagVorButton->setEnabled(true);
    });
}

// The pairings of the new AktuellerSpieltag are built before the window redraws the results page
// and the overviews, so both read the new day.
void SpieltaguebersichtSeite::nach_spieltagwechsel() {
    BauePaarungen(w_.runde(), w_.runde().AktuellerSpieltag);
    w_.ZeigeErgebnisseUndTipps();
    w_.ZeigeUebersichten();
}

void SpieltaguebersichtSeite::zeige() {
    TTipprunde& r = w_.runde();
    const Ansichtsoptionen o = fensteroptionen(w_);
    const auto legende = UebersichtLegende(o);
    // At most four legend entries are shown. With fewer entries, the remaining labels keep their
    // earlier text.
    for (int i = 0; i < 4 && i < static_cast<int>(legende.size()); ++i)
        Legende[i]->setText(qs(legende[static_cast<std::size_t>(i)].Marke) + QChar(' ') +
                            qs(legende[static_cast<std::size_t>(i)].Bedeutung));
    {
        // Signals are blocked while the box is set from the setting, so this sync fires none of
        // them.
        const QSignalBlocker still(VerteilungCheck);
        VerteilungCheck->setChecked(o.TipTendency);
    }
    waehle(Sortierung, o.SortRule);
    // When the range is widened, nothing is drawn here. The window refills the range boxes and
    // re-evaluates, and that redraws this page with the new range.
    if (TipperbereichErweitern(r)) {
        w_.FuelleZeitraumBoxen();
        w_.ZeigeErgebnisseUndTipps();
        w_.AktualisiereAuswertung();  // draws this page anew
        return;
    }
    UebersichtGrid1->setGrid(UebersichtGrid(r, r.AktuellerSpieltag, o));
    // The cap is set after setGrid so that the height is measured with the new rows and columns.
    UebersichtGrid1->setMaximumHeight(mit_rollbalken(UebersichtGrid1));
}

SaisonuebersichtSeite::SaisonuebersichtSeite(MainWindow& w, QWidget* inhalt)
    : QObject(inhalt), w_(w) {
    auto* l = seitenspalte(inhalt);
    auto* oben = new QHBoxLayout;
    SaisonZeitraum = new Zeitraum;
    SaisonZeitraum->setObjectName(QStringLiteral("SaisonZeitraum"));
    oben->addWidget(SaisonZeitraum, 0, Qt::AlignTop);
    oben->addWidget(sortierung("SaisonSortierung", Sortierung));
    oben->addStretch(1);
    l->addLayout(oben);
    SaisonGrid = uebersicht("SaisonGrid");
    // Scroll bars appear in both directions as needed. The height cap still adds the horizontal
    // bar's room when the columns overflow.
    SaisonGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SaisonGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->addWidget(SaisonGrid, 100);
    l->addStretch(1);

    // Stores SortRuleSaison, which is kept apart from the matchday page's SortRule, so the two
    // pages sort independently.
    connect(Sortierung, &QButtonGroup::idClicked, this, [this](int id) {
        w_.einstellungen().SortRuleSaison = id;
        zeige();
    });
}

void SaisonuebersichtSeite::zeige() {
    const TTipprunde& r = w_.runde();
    const Ansichtsoptionen o = fensteroptionen(w_);
    waehle(Sortierung, o.SortRuleSaison);
    // The kw:: qualifier is required because the member SaisonGrid hides the free function of the
    // same name.
    SaisonGrid->setGrid(kw::SaisonGrid(r, o));
    SaisonGrid->setMaximumHeight(mit_rollbalken(SaisonGrid));
}

}  // namespace kw::ui
