// The whole homepage of a round in the middle of the season (evaluation
// pages of the first half, tip forms of the second, every statistics page
// with its chart painted and written as PNG): a typical season and a large
// round of 100 tippers.
#include <filesystem>
#include <string>

#include "bench_rounds.h"
#include "bench_util.h"
#include "evaluation/refresh.h"
#include "raster/chart_image.h"
#include "support/temp_dir.h"
#include "web/homepage.h"
#include "web/overview_grids.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

class Stumm : public ExportDialoge {
  public:
    void meldung(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    std::string speichern_unter(const std::string&) override { return {}; }
};

std::size_t dateien(const fs::path& ordner) {
    std::size_t n = 0;
    for (const auto& x : fs::recursive_directory_iterator(ordner)) n += x.is_regular_file();
    return n;
}

void messen(const std::string& name, int tipper, int laeufe) {
    TTipprunde r;
    bench::baue_runde(r, 18, 34, tipper, 3);
    bench::setze_regeln(r.Regeln);
    Auswerten(r);
    test::TempDir dir;
    TEinstellungen e;
    e.HTMLEmail = "tipps@example.org";
    e.StyleSheet = true;
    e.Registration = true;
    HomepageAuswahl a;
    a.Ordner = dir.path() / "homepage";
    a.Aktuell = 17;
    a.AuswertungVon = 1;
    a.AuswertungBis = 17;
    a.FormVon = 18;
    a.FormBis = 34;
    Stumm dialoge;
    const double s = bench::median_seconds(laeufe, [&] {
        FensterUebersichten quelle(e);
        bench::keep(ErzeugeHomepage(r, e, a, quelle, dialoge, RasterBild));
    });
    bench::report("homepage_" + name + "_median", s * 1e3, "ms");
    bench::report("homepage_" + name + "_files", static_cast<double>(dateien(a.Ordner)), "files");
}

}  // namespace
}  // namespace kw

int main() {
    kw::OffscreenAnwendung();
    kw::messen("typical_18teams_34days_30tippers", 30, 7);
    kw::messen("large_18teams_34days_100tippers", 100, 3);
    return 0;
}
