// kugelwerkbl-cli drucken: the printouts of the dialog "Drucken" as one PDF
// file, painted by the same page painter as the window's printer. Only builds
// with Qt (the page painter needs Qt Gui).
#ifdef KW_HAVE_RASTER
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/user_settings.h"
#include "files/container.h"
#include "files/game_file.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/text.h"
#include "raster/grid_print.h"
#include "views/print_jobs.h"
#include "views/view_options.h"
#include "views/view_ranges.h"

namespace kw::cli {

namespace {

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli drucken DATEI AUS.pdf [--was LISTE] [--von N] [--bis N] "
    "[--einstellungen INI]";

// The fields von and bis stay empty unless given, and an empty one keeps the preselection of
// DruckauswahlStart.
struct Aufruf {
    std::string datei, pdf;
    std::vector<std::string> was;
    std::optional<int32_t> von, bis;
    std::optional<std::string> einstellungen;
};

// The check boxes of the dialog by the names the command line uses.
bool waehle(const std::string& name, Druckauswahl& a) {
    bool* const schalter[] = {&a.Ligatabelle, &a.Tippertabelle, &a.Spieltaguebersicht,
                              &a.Saisonuebersicht, &a.Tippzettel};
    const char* const namen[] = {"ligatabelle", "tippertabelle", "spieltaguebersicht",
                                 "saisonuebersicht", "tippzettel"};
    for (int i = 0; i < 5; ++i) {
        if (name == namen[i] || name == "alles") {
            *schalter[i] = true;
            if (name != "alles") return true;
        }
    }
    return name == "alles";
}

// Splits at every comma and keeps empty pieces: "a,,b" gives "a", "", "b"; "a," gives "a", ""
// because anfang reaches the size and the loop runs once more; "" gives one empty piece. An empty
// piece then fails in waehle.
std::vector<std::string> teile(const std::string& liste) {
    std::vector<std::string> namen;
    std::size_t anfang = 0;
    while (anfang <= liste.size()) {
        const std::size_t komma = std::min(liste.find(',', anfang), liste.size());
        namen.push_back(liste.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    return namen;
}

// Several --was options add up. Without any, "alles" is used. Unlike the other commands, drucken
// turns a nullopt into exit code 1.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hat_wert = i + 1 < args.size();
        if (arg == "--was" && hat_wert) {
            for (const std::string& n : teile(args[++i])) a.was.push_back(n);
        } else if ((arg == "--von" || arg == "--bis") && hat_wert) {
            const auto d = parse_int(args[++i]);
            if (!d) {
                fail_utf8(arg + " erwartet einen Spieltag, nicht '" + args[i] + "'");
                return std::nullopt;
            }
            (arg == "--von" ? a.von : a.bis) = d;
        } else if (arg == "--einstellungen" && hat_wert) {
            a.einstellungen = args[++i];
        } else if (!arg.empty() && arg[0] != '-' && dateien.size() < 2) {
            dateien.push_back(arg);
        } else {
            return falscher_aufruf<Aufruf>(kAufruf);
        }
    }
    if (dateien.size() != 2) return falscher_aufruf<Aufruf>(kAufruf);
    a.datei = dateien[0];
    a.pdf = dateien[1];
    if (a.was.empty()) a.was.push_back("alles");
    return a;
}

// The range boxes list the standings range; a matchday they do not list
// cannot be chosen.
bool setze_tag(const TTipprunde& r, std::optional<int32_t> wert, const char* option,
               int& von_oder_bis) {
    if (!wert) return true;
    const auto tage = DruckSpieltage(r);
    if (std::find(tage.begin(), tage.end(), *wert) == tage.end()) {
        fail_utf8(std::string(option) + ": Spieltag " + std::to_string(*wert) +
                  " liegt nicht im Auswertungszeitraum " + std::to_string(r.TipperVon) + " bis " +
                  std::to_string(r.TipperBis) + ".");
        return false;
    }
    von_oder_bis = *wert;
    return true;
}

int drucken(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    if (!a) return 1;

    // Fonts and the PDF writer need a GUI application; no window is shown.
    static int argc = 3;
    static char arg0[] = "kugelwerkbl-cli", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An application is created only if none exists yet; the unique_ptr destroys it when drucken
    // returns.
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QGuiApplication>(argc, argv);

    // Errors reading the settings are not caught here, unlike in openligadb.
    TEinstellungen e = lies_einstellungen(*oeffne_einstellungen(a->einstellungen));
    TTipprunde runde;
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    KonsolenDialoge dialoge(false);
    Spieldatei datei(runde, kompressor, e, dialoge);
    if (!datei.OeffnenFallsVorhanden(a->datei)) return 1;
    AnsichtsbereicheVorbereiten(runde);

    Druckauswahl auswahl = DruckauswahlStart(runde);
    for (const std::string& name : a->was)
        if (!waehle(name, auswahl))
            return fail_utf8("--was kennt '" + name +
                             "' nicht (ligatabelle, tippertabelle, spieltaguebersicht, "
                             "saisonuebersicht, tippzettel, alles)");
    if (!setze_tag(runde, a->von, "--von", auswahl.UebersichtVon) ||
        !setze_tag(runde, a->bis, "--bis", auswahl.UebersichtBis))
        return 1;
    // The tip sheets always use the same range as the matchday overviews.
    auswahl.ZettelVon = auswahl.UebersichtVon;
    auswahl.ZettelBis = auswahl.UebersichtBis;

    const QDate heute = QDate::currentDate();
    const auto auftraege = Druckauftraege(runde, auswahl, AnsichtsoptionenAus(e),
                                          Druckdatum(heute.day(), heute.month(), heute.year()));
    // An empty job list, for example --von after --bis with only overviews or tip sheets chosen,
    // ends with 0 and writes no file.
    if (auftraege.empty()) {
        std::cout << "Nichts zu drucken: " << a->pdf << " wurde nicht geschrieben.\n";
        return 0;
    }
    SchreibePdf(auftraege, a->pdf);
    std::cout << a->pdf << " geschrieben (" << auftraege.size() << " Druckauftr"
              << (auftraege.size() == 1 ? "ag" : "äge") << ").\n";
    return 0;
}

const Registrar registrar({
    "drucken",
    "Tabellen, Übersichten und Tippzettel einer Spieldatei als PDF drucken",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Druckt aus der Spieldatei DATEI, was der Dialog \"Drucken\" des Programms\n"
        "anbietet, in die PDF-Datei AUS.pdf (jeder Druckauftrag beginnt auf einer\n"
        "neuen Seite). Die Tabellen sehen aus wie im Programm (Farben, Kennzeichnungen\n"
        "und Sortierung aus den Einstellungen).\n"
        "\n"
        "  --was LISTE         durch Kommas getrennt: ligatabelle, tippertabelle,\n"
        "                      spieltaguebersicht, saisonuebersicht, tippzettel\n"
        "                      oder alles (Vorgabe: alles)\n"
        "  --von N, --bis N    die Spieltage der Spieltagübersichten und Tippzettel\n"
        "                      (Vorgabe: der aktuelle Spieltag der Datei; zur Wahl\n"
        "                      stehen die Spieltage des Auswertungszeitraums)\n" +
        std::string(kEinstellungenHilfe) +
        "\n"
        "Liegt --von hinter --bis, wird keine Übersicht und kein Tippzettel gedruckt;\n"
        "ist dann nichts zu drucken, wird AUS.pdf nicht geschrieben.\n",
    drucken,
});

}  // namespace

}  // namespace kw::cli

#endif  // KW_HAVE_RASTER
