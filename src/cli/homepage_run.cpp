/*
 * Runs the homepage generator without a window. With raster support it starts an offscreen
 * application, takes the start selection for the round and aims it at the given folder, then
 * generates with console dialogs and RasterBild for the charts. Without raster support it only
 * reports that charts cannot be drawn.
 */
#include "cli/homepage_run.h"

#include "cli/commands.h"
#include "web/overview_export.h"
#include "web/overview_grids.h"

#ifdef KW_HAVE_RASTER
#include "raster/chart_image.h"
#endif

namespace kw::cli {

namespace {

// Nobody to ask: messages go to stderr, the form settings stay as they are.
class KonsolenHomepage : public ExportDialoge {
  public:
    void meldung(const std::string& text) override { fail(text); }
    // An empty path for every save-as request, so no prompt can pick a different file.
    std::string speichern_unter(const std::string&) override { return {}; }
};

}  // namespace

HomepageErgebnis SchreibeHomepage(TTipprunde& runde, TEinstellungen& e,
                                  const std::filesystem::path& ordner) {
#ifdef KW_HAVE_RASTER
    OffscreenAnwendung();
    HomepageAuswahl auswahl = HomepageAuswahlStart(runde);
    auswahl.Ordner = ordner;
    auswahl.Verwalter = VerwalterName();
    FensterUebersichten quelle(e);
    KonsolenHomepage dialoge;
    return ErzeugeHomepage(runde, e, auswahl, quelle, dialoge, RasterBild);
#else
    (void)runde;
    (void)e;
    (void)ordner;
    fail_utf8("Diese Ausgabe des Programms kann keine Diagramme zeichnen.");
    // No files and one failure, which makes the homepage command exit with 1.
    return {{}, 1};
#endif
}

}  // namespace kw::cli
