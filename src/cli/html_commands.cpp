// kugelwerkbl-cli html and formular: the HTML export of a game file and the
// tip form of a matchday, without a window, in the look of the user's
// settings.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/user_settings.h"
#include "evaluation/refresh.h"
#include "files/game_file.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/schedule.h"
#include "model/text.h"
#include "views/view_ranges.h"
#include "web/overview_export.h"
#include "web/overview_grids.h"
#include "web/tip_form.h"

#ifdef KW_HAVE_RASTER
#include "raster/chart_image.h"
#endif

namespace kw::cli {

namespace {

namespace fs = std::filesystem;

// The parsed command line shared by html and formular. The fields von, bis and spieltag stay 0
// unless their option is given, and the commands test them with > 0 to decide whether to override
// the file's defaults.
struct Aufruf {
    std::vector<std::string> frei;  // DATEI and the target
    std::string ini;
    int von = 0, bis = 0;
    int spieltag = 0;
    bool einzeln = false;
    bool statistik = false;
};

// Takes only a whole number from 1 to kMaxSpieltage. It writes d only on success, so a rejected
// text leaves the earlier value in place.
bool tag_lesen(const std::string& text, int& d) {
    const auto n = parse_int(text);
    if (!n || *n < 1 || *n > kMaxSpieltage) return false;
    d = *n;
    return true;
}

// The flag html decides which options count. Under formular, --einzeln, --statistik and
// --spieltage fall through to the usage message, and so does --spieltag under html. An option
// given as the last argument, with no value after it, also reaches the usage branch. On failure
// the message is printed and nullopt is returned, which both commands turn into exit code 2.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args, const char* aufruf,
                                  bool html) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (html && arg == "--einzeln") {
            a.einzeln = true;
        } else if (html && arg == "--statistik") {
            a.statistik = true;
        } else if (arg == "--einstellungen" && i + 1 < args.size()) {
            a.ini = args[++i];
        } else if (html && arg == "--spieltage" && i + 1 < args.size()) {
            const std::string& b = args[++i];
            // Example: "3:7" splits at p = 1 into "3" and "7". "7:3" fails because von > bis, and
            // "5" fails because it has no colon.
            const auto p = b.find(':');
            if (p == std::string::npos || !tag_lesen(b.substr(0, p), a.von) ||
                !tag_lesen(b.substr(p + 1), a.bis) || a.von > a.bis) {
                fail_utf8("--spieltage erwartet VON:BIS mit 1 <= VON <= BIS <= 200, nicht '" + b +
                          "'");
                return std::nullopt;
            }
        } else if (!html && arg == "--spieltag" && i + 1 < args.size()) {
            if (!tag_lesen(args[++i], a.spieltag)) {
                fail_utf8("--spieltag erwartet eine Zahl von 1 bis 200, nicht '" + args[i] + "'");
                return std::nullopt;
            }
        } else if (!arg.empty() && arg[0] != '-' && a.frei.size() < 2) {
            a.frei.push_back(arg);
        } else {
            fail_utf8(aufruf);
            return std::nullopt;
        }
    }
    // The game file and the target are both required, so fewer than two free words is a usage
    // error.
    if (a.frei.size() != 2) {
        fail_utf8(aufruf);
        return std::nullopt;
    }
    return a;
}

// Opens the game file as the program does and evaluates it over the ranges
// the window shows.
bool oeffne(const std::string& pfad, TTipprunde& runde) {
    // The file is opened with default-constructed settings, not with the user settings the
    // commands read. Warnings from the evaluation are shown through the console dialogs and do not
    // stop the run.
    KonsolenDialoge dialoge;
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Programmstart(runde);
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    if (!datei.OeffnenFallsVorhanden(pfad)) return false;
    AnsichtsbereicheVorbereiten(runde);
    for (const std::string& warnung : Auswerten(runde)) dialoge.meldung(warnung);
    return true;
}

// The export's questions answered without anyone to ask: every page goes
// into the target folder under its proposed name.
class OrdnerDialoge : public ExportDialoge {
  public:
    explicit OrdnerDialoge(fs::path ordner) : ordner_(std::move(ordner)) {}
    // Every message is counted. Both commands turn a nonzero count into exit code 1, even when
    // files were written.
    void meldung(const std::string& text) override {
        fail(text);
        ++meldungen;
    }
    // The proposed name is joined onto the target folder: folder "out" and proposal "Seite.html"
    // give "out/Seite.html".
    std::string speichern_unter(const std::string& vorschlag) override {
        return (ordner_ / vorschlag).string();
    }
    // Both arguments are ignored, so every folder question is answered with the target folder.
    std::string ordner_waehlen(const std::string&, const std::string&) override {
        return ordner_.string();
    }
    int meldungen = 0;

  private:
    fs::path ordner_;
};

const char* const kHtmlAufruf =
    "Aufruf: kugelwerkbl-cli html DATEI ZIELORDNER [--spieltage VON:BIS] [--einzeln] "
    "[--statistik] [--einstellungen DATEI.ini]";
const char* const kFormularAufruf =
    "Aufruf: kugelwerkbl-cli formular DATEI ZIEL.html [--spieltag N] [--einstellungen DATEI.ini]";

// Exit codes: 2 for a wrong call, 1 when the settings, the game file or the target folder fail or
// when the export reported any message, 0 otherwise.
int html(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args, kHtmlAufruf, true);
    if (!a) return 2;
    TEinstellungen e;
    if (!LiesBenutzereinstellungen(a->ini, e)) return 1;
    TTipprunde runde;
    if (!oeffne(a->frei[0], runde)) return 1;
    const fs::path ziel = a->frei[1];
    // The error_code overload keeps create_directories from throwing. Success is judged only by
    // is_directory afterwards, so an existing folder passes and a path that names a file fails.
    std::error_code ec;
    fs::create_directories(ziel, ec);
    if (!fs::is_directory(ziel))
        return fail_utf8("Kann Ordner " + ziel.string() + " nicht anlegen!");

    // Starts from the dialog's preselection and then switches on the pages the command always
    // writes. The tip-standings evaluation is added only when points for it are set.
    ExportAuswahl w = ExportAuswahlStart(runde, e);
    w.Uebersicht = true;
    w.Ergebnisse = w.Ligatabelle = w.Tippertabelle = w.Saison = true;
    w.Tabellentippauswertung = TabellentippPunkteFestgelegt(runde);
    w.Einzeln = a->einzeln;
    // With --spieltage, both ranges and the standard day are set. For example, 3:7 gives results
    // and overviews for matchdays 3 to 7, with standard day 7. Without it, the preselection stays.
    if (a->von > 0) {
        w.ErgebnisVon = w.UebersichtVon = a->von;
        w.ErgebnisBis = w.UebersichtBis = a->bis;
        w.Standard = a->bis;
    }
    Diagrammzeichner zeichner;
    // A build without raster support fails here, before any folder content is written. With
    // support, the offscreen application is set up before RasterBild is chosen as the chart
    // painter.
    if (a->statistik) {
#ifdef KW_HAVE_RASTER
        OffscreenAnwendung();
        zeichner = RasterBild;
#else
        return fail_utf8("Diese Ausgabe des Programms kann keine Diagramme zeichnen.");
#endif
        w.StatistikTeam = w.StatistikTipper = true;
        w.StatTeam = kAlleTeams;
        w.StatTipper = kAlleTipper;
    }
    FensterUebersichten quelle(e);
    OrdnerDialoge dialoge(ziel);
    const auto dateien = HtmlExport(runde, e, w, quelle, dialoge, zeichner);
    // Each written path goes on its own line on stdout.
    for (const fs::path& p : dateien) std::cout << p.string() << "\n";
    return dialoge.meldungen == 0 ? 0 : 1;
}

int formular(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args, kFormularAufruf, false);
    if (!a) return 2;
    TEinstellungen e;
    if (!LiesBenutzereinstellungen(a->ini, e)) return 1;
    TTipprunde runde;
    if (!oeffne(a->frei[0], runde)) return 1;
    // Overrides the round's current matchday only in memory, so the form is built for that day.
    if (a->spieltag > 0) runde.AktuellerSpieltag = a->spieltag;
    // A page of its own: the homepage's block frame belongs to the homepage.
    e.LayoutInt = TEinstellungen::Rahmen;
    FensterUebersichten quelle(e);
    OrdnerDialoge dialoge(".");
    try {
        FormularFuerSpieltag(runde, e, quelle, a->frei[1], dialoge);
    } catch (const Fehler& f) {
        return fail(f.what());
    }
    std::cout << a->frei[1] << "\n";
    return dialoge.meldungen == 0 ? 0 : 1;
}

const Registrar registrar_html({
    "html",
    "HTML-Seiten der Übersichten einer Spieldatei",
    std::string(kHtmlAufruf) +
        "\n"
        "\n"
        "Öffnet die Spieldatei DATEI und schreibt nach ZIELORDNER die Spieltagpaarungen\n"
        "mit Ergebnissen, die Ligatabelle, die Tippertabelle, die Spieltagübersichten,\n"
        "die Tabellentippauswertung (wenn Punkte dafür festgelegt sind) und den\n"
        "Saisonüberblick: auf einer Seite \"SpieltagVON-BIS.html\", mit --einzeln jede\n"
        "Übersicht auf einer eigenen Seite. Ohne --spieltage gilt der aktuelle Spieltag.\n"
        "Mit --statistik kommen die Statistikseiten aller Teams und Tipper und der\n"
        "Tipp-Gemeinschaft mit ihren Formkurven (PNG) dazu.\n"
        "Farben, Schrift und Stylesheet folgen den Einstellungen des Programms oder der\n"
        "mit --einstellungen genannten INI-Datei.",
    html,
});

const Registrar registrar_formular({
    "formular",
    "HTML-Tippformular eines Spieltags",
    std::string(kFormularAufruf) +
        "\n"
        "\n"
        "Schreibt das Tippabgabeformular des Spieltags N (ohne --spieltag: des aktuellen\n"
        "Spieltags der Datei) nach ZIEL.html, mit den Formulareinstellungen des\n"
        "Programms (Adresse, Web-Skript, Kennwortkontrolle).",
    formular,
});

}  // namespace

}  // namespace kw::cli
