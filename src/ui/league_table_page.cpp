/*
 * Builds the "Ligatabelle" page: the league table on the left and a statistics column on the right
 * with a team box, the team's record, the matchday and result lists in tabs, and the form curve.
 * verbinde_auswahl ties the table and the team box together, so picking a team in either place
 * calls zeige_statistik. zeige rebuilds the table and the box from the round and resets the
 * statistics to all teams. zeige_statistik fills every statistics widget for one team index, or
 * for all teams when the index is out of range.
 */
#include "ui/league_table_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/chart_widget.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/form_curves.h"
#include "views/league_table_view.h"
#include "views/team_statistics_view.h"
#include "views/view_options.h"

namespace kw::ui {

LigatabelleSeite::LigatabelleSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links);
    LigaZeitraum = new Zeitraum;
    LigaZeitraum->setObjectName(QStringLiteral("LigaZeitraum"));
    links->addWidget(LigaZeitraum);
    auto* tabelle = gruppe(QStringLiteral("Ligatabelle"));
    auto* tl = new QVBoxLayout(tabelle);
    LigaTabelle = neue_tabelle("LigaTabelle", true);
    // This first grid is built only so that naturalWidth can size the table; zeige replaces it
    // with the current one.
    LigaTabelle->setGrid(LigaTabelleGrid(w.runde(), w.farben()));
    // A full league fits the page's height: no room kept for a scroll bar.
    LigaTabelle->setFixedWidth(LigaTabelle->naturalWidth() + 2);
    tl->addWidget(LigaTabelle);
    links->addWidget(tabelle, 1);

    auto* stat = gruppe(QStringLiteral("Statistik"));
    auto* sl = new QGridLayout(stat);
    auto* teamzeile = new QHBoxLayout;
    teamzeile->addWidget(new QLabel(QStringLiteral("Team:")));
    TeamBox = neue_box("TeamBox", 180);
    teamzeile->addWidget(TeamBox);
    teamzeile->addStretch(1);
    sl->addLayout(teamzeile, 0, 0, 1, 2);
    TeamStat1 = neue_tabelle("TeamStat1", false);
    TeamStat1->setFocusPolicy(Qt::NoFocus);
    sl->addWidget(TeamStat1, 1, 0, 1, 2, Qt::AlignLeft);
    // The team's matchdays and the result frequencies share the room
    // between the record and the chart.
    Listen = new QTabWidget;
    Listen->setObjectName(QStringLiteral("StatistikListen"));
    SpielTageSammlungGrid = neue_tabelle("SpielTageSammlungGrid", true);
    TeamStat2 = neue_tabelle("TeamStat2", true);
    Listen->addTab(SpielTageSammlungGrid, QStringLiteral("Spieltage"));
    Listen->addTab(TeamStat2, QStringLiteral("Ergebnisse"));
    sl->addWidget(Listen, 2, 0, 1, 2);
    auto* kurve = gruppe(QStringLiteral("Formkurve"));
    auto* kl = new QVBoxLayout(kurve);
    Formkurve = new ChartWidget;
    Formkurve->setObjectName(QStringLiteral("TeamFormkurve"));
    Formkurve->setToolTip(
        QStringLiteral("Positionsverlauf und Ergebniskurve (Sieg/Remis/Niederlage)"));
    kl->addWidget(Formkurve);
    sl->addWidget(kurve, 3, 0, 1, 2, Qt::AlignLeft);
    sl->setRowStretch(2, 1);
    spalten->addWidget(stat, 1);

    // The link gets a table row to team index mapping (the team pointer at that row, then index),
    // the reverse mapping, the team count, and the action to run when the choice changes.
    verbinde_auswahl(
        this,
        {LigaTabelle, TeamBox,
         [this](int zeile) { return index(LigaTabellenTeam(w_.runde(), zeile)); },
         [this](int e) { return LigaTabellenZeile(w_.runde(), &w_.runde().team(e)); },
         [this] { return w_.runde().anzahl_teams(); }, [this](int e) { zeige_statistik(e); }});
}

// Searches by address, not by name, so two teams with the same name stay apart; a null pointer or
// a team outside the current round gives -1.
int LigatabelleSeite::index(const TTeam* team) const {
    const TTipprunde& r = w_.runde();
    for (int i = 0; i < r.anzahl_teams(); ++i)
        if (&r.team(i) == team) return i;
    return -1;
}

void LigatabelleSeite::zeige() {
    const TTipprunde& r = w_.runde();
    QStringList namen;
    for (int i = 0; i < r.anzahl_teams(); ++i) namen << qs(r.team(i).Name);
    // zeige_statistik relies on this layout of the box: entry 0 stands for all teams and team i
    // follows at entry i + 1.
    fuelle_auswahl(TeamBox, qs(r.Rundenname), namen);
    {
        // The blocker keeps the grid swap and the cleared selection from emitting selection
        // signals, which would run zeige_statistik for a row before the statistics are reset
        // below.
        const QSignalBlocker still(LigaTabelle);
        LigaTabelle->setGrid(LigaTabelleGrid(r, w_.farben()));
        entferne_auswahl(LigaTabelle);
    }
    zeige_statistik(-1);
}

void LigatabelleSeite::zeige_statistik(int e) {
    const TTipprunde& r = w_.runde();
    // Any index outside 0..anzahl_teams-1, including -1, leaves team null, which selects the
    // statistics of all teams.
    const TTeam* team = e >= 0 && e < r.anzahl_teams() ? &r.team(e) : nullptr;
    {
        const QSignalBlocker still(TeamBox);
        // Team e sits at entry e + 1, so e = 2 selects entry 3. When the box holds fewer entries
        // than that, entry 0 is used. The blocker keeps this from calling back into
        // zeige_statistik.
        TeamBox->setCurrentIndex(team && e + 1 < TeamBox->count() ? e + 1 : 0);
    }
    const bool prozent = AnsichtsoptionenAus(w_.einstellungen()).prozent();
    const Tabellenfarben& f = w_.farben();
    setze_fest(TeamStat1, TeamStat1Grid(r, team, prozent, f));
    SpielTageSammlungGrid->setGrid(kw::SpielTageSammlungGrid(r, team, f));
    TeamStat2->setGrid(TeamStat2Grid(r, team, prozent, f));
    // The tabs get at least the matchday list's natural width plus 20 pixels, so its columns are
    // not cut off.
    Listen->setMinimumWidth(SpielTageSammlungGrid->naturalWidth() + 20);
    Formkurve->setDrawing(TeamFormkurve(r, team));
}

}  // namespace kw::ui
