// The main window's full redraw (AktualisiereAlleAnsichten) on the offscreen
// platform, for a typical season and for the largest round the model allows;
// and one result typed into the grid of "Ergebnisse+Tipps" until every page
// shows it.
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "bench_rounds.h"
#include "bench_util.h"
#include "model/round.h"
#include "model/schedule.h"
#include "settings/memory_store.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/results_page.h"
#include "views/results_grid.h"

namespace {

// n teams playing every matchday 1..tage in rotating pairs, `tipper` tippers
// with a tip for every match.
void fuelle(kw::TTipprunde& r, int teams, int tage, int tipper) {
    for (int i = 0; i < teams; ++i)
        kw::AddTeam(r, "Team " + std::to_string(i), "T" + std::to_string(i));
    for (int d = 1; d <= tage; ++d) {
        for (int i = 0; i < teams; ++i) {
            const int m = i / 2 + 1;
            const int t = (i + d) % teams;
            r.team(t).Spielpaarung[d] = static_cast<uint8_t>(
                kw::pairing_byte(m, i % 2 ? kw::Seite::Gast : kw::Seite::Heim));
            r.team(t).SpielDatum[d] = "01.01.24";
            r.team(t).SpielUhrzeit[d] = "15:30";
        }
    }
    for (int p = 0; p < tipper; ++p) {
        kw::AddTipper(r, "Tipper " + std::to_string(p), "", "");
        for (int d = 1; d <= tage; ++d)
            for (int m = 1; m <= teams / 2; ++m) {
                kw::TTipp t;
                t.Spiel = m;
                t.Heim = (p + m) % 4;
                t.Gast = (p + d) % 3;
                r.tipper(p).Tipps[d].push_back(t);
            }
    }
    kw::BaueAllePaarungen(r);
    r.TipperVon = r.LigaVon = 1;
    r.TipperBis = r.LigaBis = tage;
}

double messen(int teams, int tage, int tipper, int laeufe) {
    kw::ui::MainWindow w(std::make_unique<kw::MemorySettingsStore>());
    fuelle(w.runde(), teams, tage, tipper);
    w.show();
    return kw::bench::median_seconds(laeufe, [&] {
        w.AktualisiereAlleAnsichten();
        QApplication::processEvents();
    });
}

// The cell changes, the grid is left (the results go into the round and the
// league table follows), and the refresh of a page change redraws every page.
double ergebnis_tippen(int teams, int tage, int tipper, int laeufe) {
    kw::ui::MainWindow w(std::make_unique<kw::MemorySettingsStore>());
    kw::TTipprunde& r = w.runde();
    kw::bench::baue_runde(r, teams, tage, tipper, 3);
    kw::bench::setze_regeln(r.Regeln);
    r.Regeln.Buchfuehrung() = 1;
    r.AktuellerSpieltag = tage;
    w.show();
    w.seiten()->setCurrentIndex(kw::ui::SeiteErgebnisse);
    w.AktualisiereAlleAnsichten();
    QApplication::processEvents();
    kw::ui::GridView* g = w.auswertung()->ergebnisse()->ErgebnisUndTippListe;
    int tore = 0;
    return kw::bench::median_seconds(laeufe, [&] {
        g->setFocus(Qt::MouseFocusReason);
        g->gridModel()->setData(g->gridModel()->index(1, kw::SpalteHT), QString::number(++tore % 7),
                                Qt::EditRole);
        w.fokusSenke();
        w.AktualisiereAlleAnsichten();
        QApplication::processEvents();
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    kw::bench::report("ui_refresh_typical_season", messen(18, 34, 30, 21) * 1000, "ms");
    kw::bench::report("ui_refresh_largest_round", messen(150, 200, 250, 5) * 1000, "ms");
    kw::bench::report("ui_one_result_typed_typical_season", ergebnis_tippen(18, 34, 30, 21) * 1000,
                      "ms");
    kw::bench::report("ui_one_result_typed_largest_round",
                      ergebnis_tippen(kw::kMaxTeams, kw::kMaxSpieltage, kw::kMaxTipper, 5) * 1000,
                      "ms");
    return 0;
}
