// The main window's full refresh (AktualisiereAlleAnsichten: the evaluation
// and every page filled from it) on the offscreen platform, for the typical
// season and the largest round of the evaluation benchmark; the evaluation
// alone on the same round is the reference.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench_rounds.h"
#include "bench_util.h"
#include "evaluation/refresh.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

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
    QString dateiOeffnen(const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
};

struct Messung {
    double fenster_ms;
    double auswertung_ms;
    int meldungen;
};

Messung messen(int teams, int tage, int tipper, int laeufe) {
    kw::ui::MainWindow w(std::make_unique<kw::MemorySettingsStore>());
    auto stumm = std::make_unique<Stumm>();
    Stumm* s = stumm.get();
    w.setMeldungen(std::move(stumm));
    kw::bench::baue_runde(w.runde(), teams, tage, tipper, 3);
    kw::bench::setze_regeln(w.runde().Regeln);
    w.show();
    QApplication::processEvents();
    Messung m;
    m.fenster_ms = kw::bench::median_seconds(laeufe,
                                             [&] {
                                                 w.AktualisiereAlleAnsichten();
                                                 QApplication::processEvents();
                                             }) *
                   1e3;
    m.auswertung_ms =
        kw::bench::median_seconds(laeufe, [&] { kw::bench::keep(kw::Auswerten(w.runde())); }) * 1e3;
    m.meldungen = s->anzahl;
    return m;
}

bool melden(const char* name, const Messung& m) {
    kw::bench::report(std::string("ui_refresh_") + name, m.fenster_ms, "ms");
    kw::bench::report(std::string("ui_refresh_") + name + "_to_evaluation",
                      m.fenster_ms / m.auswertung_ms, "x");
    if (m.meldungen != 0) {
        std::fprintf(stderr, "%s: %d unexpected messages during the refresh\n", name, m.meldungen);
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
    bool gut = melden("typical_season", messen(18, 34, 30, 41));
    gut =
        melden("largest_round", messen(kw::kMaxTeams, kw::kMaxSpieltage, kw::kMaxTipper, 5)) && gut;
    return gut ? 0 : 1;
}
