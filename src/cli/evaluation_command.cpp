// kugelwerkbl-cli auswertung: opens a game file as the program does, runs the
// full refresh and prints the league table and the tipper standings, as text
// or as one JSON object for scripts.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "evaluation/account.h"
#include "evaluation/refresh.h"
#include "files/game_file.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "model/money.h"
#include "model/numbers.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw::cli {

namespace {

using Json = nlohmann::ordered_json;

// A matchday range from the command line; gesetzt records whether the option was given, so an
// unset range leaves the round's stored range as it is.
struct Bereich {
    int von = 0, bis = 0;
    bool gesetzt = false;
};

// The parsed command line of auswertung; json selects the output form and klartext selects how
// oeffne reads the file.
struct Aufruf {
    std::string datei;
    Bereich liga, tipper;
    bool json = false;
    bool klartext = false;
};

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli auswertung DATEI [--liga VON:BIS] [--tipper VON:BIS] [--json] "
    "[--klartext]";

// "VON:BIS", two matchdays 1 to 200 in order.
bool lies_bereich(const std::string& text, Bereich& b) {
    // Example: "3:10" gives von 3 and bis 10. "10:3", "0:5", a bis above kMaxSpieltage or a
    // missing colon return false and leave b untouched.
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos) return false;
    const auto von = parse_int(text.substr(0, doppelpunkt));
    const auto bis = parse_int(text.substr(doppelpunkt + 1));
    if (!von || !bis || *von < 1 || *von > *bis || *bis > kMaxSpieltage) return false;
    b = {*von, *bis, true};
    return true;
}

std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            a.json = true;
        } else if (arg == "--klartext") {
            a.klartext = true;
        } else if ((arg == "--liga" || arg == "--tipper") && i + 1 < args.size()) {
            // ++i consumes the value, so args[i] in the message below is that value and not the
            // option name.
            if (!lies_bereich(args[++i], arg == "--liga" ? a.liga : a.tipper)) {
                fail_utf8(arg + " erwartet VON:BIS mit 1 <= VON <= BIS <= 200, nicht '" + args[i] +
                          "'");
                return std::nullopt;
            }
        } else if (!nimm_datei(a.datei, arg)) {
            return falscher_aufruf<Aufruf>(kAufruf);
        }
    }
    // Options alone, without a file, are also a wrong call.
    if (a.datei.empty()) return falscher_aufruf<Aufruf>(kAufruf);
    return a;
}

// Opens the file into the round: a game file through the container exactly as
// the window opens it, or a plain game text.
bool oeffne(const Aufruf& a, TTipprunde& runde) {
    KonsolenDialoge dialoge;
    if (a.klartext) {
        const std::string text = LeseDatei(a.datei);
        // rfind at position 0 only tests the prefix: text that starts with [Kugelwerk-BL] is read
        // in the current layout, anything else in the old one.
        const Layout layout = text.rfind("[Kugelwerk-BL]", 0) == 0 ? Layout::Aktuell : Layout::Alt;
        if (!LadeSpieltext(text, layout, runde).kopf_passt) {
            dialoge.meldung(W("Die Datei ist kein Klartext einer Spieldatei."));
            return false;
        }
        return true;
    }
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    // The dialogs created above receive whatever the game file reports while it is opened; the
    // return value decides whether the command continues.
    return datei.OeffnenFallsVorhanden(a.datei);
}

// Clamps a matchday into 0..kMaxSpieltage before it indexes Tabelle or Rangliste, so a stored
// LigaBis of -1 reads index 0.
int tag(int d) {
    return std::clamp(d, 0, kMaxSpieltage);
}

// Copies a per-matchday array into a JSON array in index order.
template <typename T>
Json liste(const ProTag<T>& werte) {
    Json j = Json::array();
    for (const T& v : werte) j.push_back(v);
    return j;
}

// Teams and tipper appear in their stored order, and Tabelle and Rangliste list indexes into those
// two arrays, not names; names are converted to UTF-8.
Json als_json(TTipprunde& r) {
    Json j;
    j["Kasse"] = r.Kasse;
    j["Tageshoechstpunkte"] = liste(r.Tageshoechstpunkte);
    j["Tagesminimum"] = liste(r.Tagesminimum);
    Json teams = Json::array();
    for (const auto& t : r.Teams)
        teams.push_back({{"Name", cp1252_to_utf8(t->Name)},
                         {"Spiele", t->Spiele},
                         {"Punkte", liste(t->Punkte)},
                         {"Tore", liste(t->Tore)},
                         {"GegenTore", liste(t->GegenTore)},
                         {"Platz", liste(t->Platz)}});
    j["Teams"] = std::move(teams);
    Json tabelle = Json::array();
    for (const TTeam* t : r.Tabelle[tag(r.LigaBis)]) tabelle.push_back(r.index_of(t));
    j["Tabelle"] = std::move(tabelle);

    Json tipper = Json::array();
    for (const auto& t : r.Tipper) {
        Json konto = Json::array(), tipps = Json::object();
        // KontoSpieltag is computed only for matchdays inside TipperVon..TipperBis and is 0
        // elsewhere. Tips outside the range or on empty days are left out, and the tips are keyed
        // by the matchday as a string.
        for (int d = 0; d < kTage; ++d) {
            const bool im_bereich = d >= r.TipperVon && d <= r.TipperBis;
            konto.push_back(im_bereich ? KontoSpieltag(r, *t, d) : 0);
            if (!im_bereich || t->Tipps[d].empty()) continue;
            Json tag_tipps = Json::array();
            // Each tip becomes a two-element array [Punkte, Wertung].
            for (const TTipp& tipp : t->Tipps[d]) tag_tipps.push_back({tipp.Punkte, tipp.Wertung});
            tipps[std::to_string(d)] = std::move(tag_tipps);
        }
        tipper.push_back({{"Name", cp1252_to_utf8(t->Name)},
                          {"AnzahlTipps", t->AnzahlTipps},
                          {"Kontostand", t->Kontostand},
                          {"Punkte", liste(t->Punkte)},
                          {"Platz", liste(t->Platz)},
                          {"TagesPlatz", liste(t->TagesPlatz)},
                          {"Exakt", liste(t->Exakt)},
                          {"Differenz", liste(t->Differenz)},
                          {"Tendenz", liste(t->Tendenz)},
                          {"TabellenPunkte", liste(t->TabellenPunkte)},
                          {"KontoSpieltag", std::move(konto)},
                          {"Tipps", std::move(tipps)}});
    }
    j["Tipper"] = std::move(tipper);
    Json rangliste = Json::array();
    for (const TTipper* t : r.Rangliste[tag(r.TipperBis)]) rangliste.push_back(r.index_of(t));
    j["Rangliste"] = std::move(rangliste);
    return j;
}

// The "Pos" column: the position, blank where a row shares the position of
// the row above, and the position after the comparison matchday in brackets
// while that lies inside the range.
std::vector<std::string> positionen(const std::vector<int>& ende, const std::vector<int>& vorher,
                                    bool mit_vorher) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ende.size(); ++i) {
        // Example: ende {1,2,2,4} with vorher {2,1,3,4} gives "1 (2)", "2 (1)", "   (3)", "4 (4)".
        // The blank row gets three spaces so its bracket stands where it would after a one-digit
        // position.
        std::string s = i > 0 && ende[i] == ende[i - 1] ? "" : std::to_string(ende[i]);
        if (mit_vorher) s += (s.empty() ? "   (" : " (") + std::to_string(vorher[i]) + ")";
        out.push_back(s);
    }
    return out;
}

int vergleichstag(const TTipprunde& r, int von, int bis) {
    // The comparison day is one before the last result day, capped at bis-1 and at least 1. With
    // results up to day 10, range 1..34 gives 9, while range 12..34 gives 0, which means no
    // bracket.
    const int p = std::max(1, std::min(LetzterErgebnisSpieltag(r) - 1, bis - 1));
    return von <= p && p < bis ? p : 0;
}

// Pads UTF-8 text to a number of columns.
std::string spalte(const std::string& text, std::size_t breite, bool rechts = false) {
    std::size_t zeichen = 0;
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so "Müller" counts 6, not
    // 7. Text wider than breite is not cut.
    for (char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::string rand(zeichen < breite ? breite - zeichen : 0, ' ');
    return rechts ? rand + text : text + rand;
}

void als_text(TTipprunde& r) {
    std::cout << cp1252_to_utf8(r.Rundenname) << "\n\n";
    std::cout << "Ligatabelle (Spieltag " << r.LigaVon << " bis " << r.LigaBis << ")\n";
    std::cout << spalte("Pos", 10) << spalte("Teamname", 28) << spalte("Spiele", 7, true)
              << spalte("T:G", 8, true) << spalte("Diff", 6, true) << spalte("Punkte", 8, true)
              << "\n";
    const auto& tabelle = r.Tabelle[tag(r.LigaBis)];
    const int p_liga = vergleichstag(r, r.LigaVon, r.LigaBis);
    std::vector<int> ende, vorher;
    // Platz[0] is the shown position and Platz[p_liga] the one after the comparison day; when
    // p_liga is 0 the second value is collected but not printed.
    for (const TTeam* t : tabelle) ende.push_back(t->Platz[0]), vorher.push_back(t->Platz[p_liga]);
    const auto pos_liga = positionen(ende, vorher, p_liga > 0);
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const TTeam& t = *tabelle[i];
        std::cout << spalte(pos_liga[i], 10) << spalte(cp1252_to_utf8(t.Name), 28)
                  << spalte(std::to_string(t.Spiele), 7, true)
                  << spalte(std::to_string(t.Tore[0]) + ":" + std::to_string(t.GegenTore[0]), 8,
                            true)
                  << spalte(std::to_string(t.Tore[0] - t.GegenTore[0]), 6, true)
                  << spalte(std::to_string(t.Punkte[0]), 8, true) << "\n";
    }

    std::cout << "\nTipprunde (Spieltag " << r.TipperVon << " bis " << r.TipperBis << ")\n";
    std::cout << spalte("Pos", 10) << spalte("Tipper", 28) << spalte("Tipps", 7, true)
              << spalte("Konto", 10, true) << spalte("Punkte", 8, true) << "\n";
    const auto& rangliste = r.Rangliste[tag(r.TipperBis)];
    const int p_tipper = vergleichstag(r, r.TipperVon, r.TipperBis);
    // The vectors are reused for the tipper table, so they must be emptied first.
    ende.clear();
    vorher.clear();
    for (const TTipper* t : rangliste)
        ende.push_back(t->Platz[0]), vorher.push_back(t->Platz[p_tipper]);
    const auto pos_tipper = positionen(ende, vorher, p_tipper > 0);
    for (std::size_t i = 0; i < rangliste.size(); ++i) {
        const TTipper& t = *rangliste[i];
        std::cout << spalte(pos_tipper[i], 10) << spalte(cp1252_to_utf8(t.Name), 28)
                  << spalte(std::to_string(t.AnzahlTipps), 7, true)
                  << spalte(cp1252_to_utf8(format_money(t.Kontostand)), 10, true)
                  << spalte(std::to_string(t.Punkte[0]), 8, true) << "\n";
    }
    // Money is formatted by the core in Windows-1252 and converted here, just like the currency
    // name.
    std::cout << "\nKassenstand: " << cp1252_to_utf8(format_money(r.Kasse)) << " "
              << cp1252_to_utf8(r.Regeln.Waehrung) << "\n";
}

// Parse errors return 2 and an unreadable file returns 1. Ranges from the options replace the
// stored ones after opening and before Auswerten, so the evaluation uses them.
int auswertung(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    if (!a) return 2;
    TTipprunde runde;
    Programmstart(runde);
    if (!oeffne(*a, runde)) return 1;
    if (a->liga.gesetzt) runde.LigaVon = a->liga.von, runde.LigaBis = a->liga.bis;
    if (a->tipper.gesetzt) runde.TipperVon = a->tipper.von, runde.TipperBis = a->tipper.bis;
    // Warnings go to stderr, so stdout holds only the table text or the single JSON line.
    for (const std::string& warnung : Auswerten(runde)) std::cerr << fuer_terminal(warnung) << "\n";
    if (a->json)
        std::cout << als_json(runde).dump() << "\n";
    else
        als_text(runde);
    return 0;
}

// The help text starts with the same kAufruf line that wrong calls print.
const Registrar registrar({
    "auswertung",
    "Ligatabelle und Tipper-Rangliste einer Spieldatei (Text oder JSON)",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Öffnet die Spieldatei DATEI (.bltip, .bltip.bak, .kgwk) so wie das Programm,\n"
        "wertet sie über die gespeicherten Zeiträume aus und zeigt die Ligatabelle\n"
        "und die Rangliste der Tipper mit Tipps, Konto und Punkten.\n"
        "\n"
        "  --liga VON:BIS     Zeitraum der Ligatabelle (Spieltage 1 bis 200)\n"
        "  --tipper VON:BIS   Zeitraum der Tipper-Auswertung\n"
        "  --json             alles als ein JSON-Objekt (UTF-8): Kasse,\n"
        "                     Tageshoechstpunkte, Tagesminimum, Teams, Tabelle,\n"
        "                     Tipper (mit KontoSpieltag und Tipps) und Rangliste\n"
        "  --klartext         DATEI ist der unverschlüsselte Text einer Spieldatei\n"
        "\n"
        "Warnungen der Auswertung stehen auf der Fehlerausgabe. Kann die Datei\n"
        "nicht gelesen werden, endet der Befehl mit dem Rückgabewert 1.\n",
    auswertung,
});

}  // namespace

}  // namespace kw::cli
