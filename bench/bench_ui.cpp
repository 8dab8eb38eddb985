// The main window's full refresh (AktualisiereAlleAnsichten: the evaluation
// and every page filled from it) on the offscreen platform, for the typical
// season and the largest round of the evaluation benchmark; the evaluation
// alone on the same round is the reference. And one result typed into the
// grid of "Ergebnisse+Tipps" until every page shows it.
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_rounds.h"
#include "bench_util.h"
#include "evaluation/refresh.h"
#include "settings/memory_store.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/results_page.h"
#include "views/results_grid.h"

namespace {

// No message box may stop a benchmark: every text is counted instead.
class Stumm : public kw::ui::Meldungen {
  public:
    int anzahl = 0;
    void information(const QString&) override { ++anzahl; }
    void warnung(const QString&) override { ++anzahl; }
    void fehler(const QString&) override { ++anzahl; }
    bool frage(const QString&) override {
        ++anzahl;
        return false;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&,
                           const QString&) override {
        return {};
    }
};

struct Messung {
    double fenster_ms;
    double auswertung_ms;
    int meldungen;
};

// A window on the benchmark's round, every message counted instead of shown.
struct Fenster {
    kw::ui::MainWindow w{std::make_unique<kw::MemorySettingsStore>()};
    Stumm* stumm = nullptr;
    Fenster(int teams, int tage, int tipper) {
        auto s = std::make_unique<Stumm>();
        stumm = s.get();
        w.setMeldungen(std::move(s));
        kw::bench::baue_runde(w.runde(), teams, tage, tipper, 3);
        kw::bench::setze_regeln(w.runde().Regeln);
        w.show();
        QApplication::processEvents();
    }
};

Messung messen(int teams, int tage, int tipper, int laeufe) {
    Fenster f(teams, tage, tipper);
    kw::ui::MainWindow& w = f.w;
    Messung m;
    m.fenster_ms = kw::bench::median_seconds(laeufe,
                                             [&] {
                                                 w.AktualisiereAlleAnsichten();
                                                 QApplication::processEvents();
                                             }) *
                   1e3;
    m.auswertung_ms =
        kw::bench::median_seconds(laeufe, [&] { kw::bench::keep(kw::Auswerten(w.runde())); }) * 1e3;
    m.meldungen = f.stumm->anzahl;
    return m;
}

// The organiser types a new home score into the first pairing of the last
// matchday, leaves the grid (the results go into the round and the league
// table follows) and looks at the other pages (the refresh of a page change).
Messung ergebnis_tippen(int teams, int tage, int tipper, int laeufe) {
    Fenster f(teams, tage, tipper);
    kw::ui::MainWindow& w = f.w;
    w.runde().AktuellerSpieltag = tage;
    w.seiten()->setCurrentIndex(kw::ui::SeiteErgebnisse);
    QApplication::processEvents();
    kw::ui::GridView* g = w.auswertung()->ergebnisse()->ErgebnisUndTippListe;
    int tore = 0;
    Messung m;
    m.fenster_ms = kw::bench::median_seconds(laeufe,
                                             [&] {
                                                 g->setFocus(Qt::MouseFocusReason);
                                                 g->gridModel()->setData(
                                                     g->gridModel()->index(1, kw::SpalteHT),
                                                     QString::number(++tore % 7), Qt::EditRole);
                                                 w.fokusSenke();
                                                 w.AktualisiereAlleAnsichten();
                                                 QApplication::processEvents();
                                             }) *
                   1e3;
    m.auswertung_ms =
        kw::bench::median_seconds(laeufe, [&] { kw::bench::keep(kw::Auswerten(w.runde())); }) * 1e3;
    m.meldungen = f.stumm->anzahl;
    return m;
}

bool melden(const std::string& name, const Messung& m) {
    kw::bench::report(name, m.fenster_ms, "ms");
    kw::bench::report(name + "_to_evaluation", m.fenster_ms / m.auswertung_ms, "x");
    if (m.meldungen != 0) {
        std::fprintf(stderr, "%s: %d unexpected messages\n", name.c_str(), m.meldungen);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    using kw::kMaxSpieltage, kw::kMaxTeams, kw::kMaxTipper;
    bool gut = melden("ui_refresh_typical_season", messen(18, 34, 30, 41));
    gut =
        melden("ui_refresh_largest_round", messen(kMaxTeams, kMaxSpieltage, kMaxTipper, 5)) && gut;
    gut = melden("ui_one_result_typed_typical_season", ergebnis_tippen(18, 34, 30, 41)) && gut;
    gut = melden("ui_one_result_typed_largest_round",
                 ergebnis_tippen(kMaxTeams, kMaxSpieltage, kMaxTipper, 5)) &&
          gut;
    return gut ? 0 : 1;
}
