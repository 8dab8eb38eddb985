// kugelwerkbl-cli pruefen: what a game or exchange file holds, or why it
// cannot be read.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "files/container.h"
#include "files/exchange_text.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "model/error.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw::cli {

namespace {

// substr clamps to the text's length, so a text shorter than anfang never matches.
bool beginnt_mit(std::string_view text, std::string_view anfang) {
    return text.substr(0, anfang.size()) == anfang;
}

// The plain text of a file: deciphered once or twice, or as it stands.
struct Klartext {
    std::string text;
    std::string verschluesselt;  // how it was stored
};

// "[Kugelwerk" is the common start of both headers, so either layout stored as plain text is taken
// as it stands. A file that fails to decipher at all throws with the message below.
Klartext entschluesselt(const std::string& pfad) {
    Klartext k;
    const std::string roh = LeseDatei(pfad);
    if (beginnt_mit(roh, "[Kugelwerk")) {
        k.text = roh;
        k.verschluesselt = "nein (Klartext)";
        return k;
    }
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    // Deciphered in memory: the plain text lands in no file.
    auto einmal = kompressor.DecryptData(roh);
    if (!einmal)
        throw Fehler(
            W("Die Datei lässt sich nicht entschlüsseln: sie ist keine Datei von "
              "Kugelwerk BL, oder sie ist gekürzt, verlängert oder beschädigt."));
    k.text = std::move(*einmal);
    k.verschluesselt = "ja";
    // A second layer is tried only when the first result lacks a header. If that second try fails,
    // the first result is kept, and pruefen then refuses it by its header.
    if (!beginnt_mit(k.text, "[Kugelwerk")) {
        if (auto zweimal = kompressor.DecryptData(k.text)) {
            k.text = std::move(*zweimal);
            k.verschluesselt = "ja, zweifach";
        }
    }
    return k;
}

// Joins runs where each value is the previous one plus 1. For example, {1,2,3,5,7,8} gives "6
// (1–3, 5, 7–8)". The dash is the UTF-8 en dash.
std::string bereich(const std::vector<int>& tage) {
    if (tage.empty()) return "keine";
    std::string s = std::to_string(tage.size()) + " (";
    for (std::size_t i = 0; i < tage.size();) {
        std::size_t j = i;
        while (j + 1 < tage.size() && tage[j + 1] == tage[j] + 1) ++j;
        if (i > 0) s += ", ";
        s += std::to_string(tage[i]);
        if (j > i) s += "–" + std::to_string(tage[j]);
        i = j + 1;
    }
    return s + ")";
}

// The report, printed only once the whole file was read.
std::ostringstream bericht;

// Pads the field and its colon to 27 characters, counting UTF-8 characters rather than bytes, with
// at least one space. "Verschlüsselt:" is 15 bytes but 14 characters, so it gets 13 spaces.
// "Spieltage mit Ergebnissen:" is 26 characters and gets 1.
void zeile(const std::string& feld, const std::string& wert_utf8) {
    std::string f = feld + ":";
    std::size_t zeichen = 0;  // UTF-8: continuation bytes take no column
    // Counts every byte that is not a continuation byte (10xxxxxx).
    for (char c : f) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    f.append(zeichen < 27 ? 27 - zeichen : 1, ' ');
    bericht << f << wert_utf8 << "\n";
}

std::string layout_text(Layout layout) {
    return layout == Layout::Aktuell ? "aktuell ([Kugelwerk-BL])" : "älter ([Kugelwerk])";
}

void zeige_spieldatei(TTipprunde& r, Layout layout, Version v) {
    zeile("Inhalt", "Spieldatei");
    zeile("Format", layout_text(layout));
    zeile("Version", version_text(v));
    zeile("Tipprunde", cp1252_to_utf8(r.Rundenname));
    zeile("Teams", std::to_string(r.anzahl_teams()));
    zeile("Tipper", std::to_string(r.anzahl_tipper()));
    zeile("Spieltage", std::to_string(AnzahlSpieltage(r)));
    std::vector<int> ergebnisse, tipps;
    // Matchdays are numbered from 1. A day counts as having tips as soon as one tipper has a
    // non-empty list for it.
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        if (SpieltagBegonnen(r, d)) ergebnisse.push_back(d);
        for (const auto& t : r.Tipper)
            if (!t->Tipps[d].empty()) {
                tipps.push_back(d);
                break;
            }
    }
    zeile("Spieltage mit Ergebnissen", bereich(ergebnisse));
    zeile("Spieltage mit Tipps", bereich(tipps));
}

void zeige_austauschdatei(const Austauschdaten& a, Layout layout) {
    // A negative id marks a file of results, for which only the team count is shown.
    zeile("Inhalt", a.id < 0 ? "Austauschdatei mit Ergebnissen" : "Austauschdatei eines Tippers");
    zeile("Format", layout_text(layout));
    zeile("Version", version_text(a.version));
    if (a.id < 0) {
        zeile("Teams", std::to_string(a.teams.size()));
        return;
    }
    zeile("Tipper", cp1252_to_utf8(a.tipper.Name));
    std::vector<int> tage;
    for (const auto& [d, liste] : a.tipper.Tipps)
        if (!liste.empty()) tage.push_back(d);
    zeile("Spieltage mit Tipps", bereich(tage));
}

// Checks run in order: the usage, then whether the file exists, then deciphering. A deciphered
// text whose start matches neither kopfzeile is refused. A Fehler from any reader leaves the
// report unprinted and reaches run, which prints its text and returns 1.
int pruefen(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return fail_utf8("Aufruf: kugelwerkbl-cli pruefen DATEI");
    const std::string& pfad = args[0];
    if (!std::filesystem::exists(pfad)) return fail(meldung_kann_nicht_lesen(pfad));
    const Klartext k = entschluesselt(pfad);
    // Any text that does not start with "[Kugelwerk-BL]" is checked against the older header.
    const Layout layout = beginnt_mit(k.text, "[Kugelwerk-BL]") ? Layout::Aktuell : Layout::Alt;
    if (!beginnt_mit(k.text, kopfzeile(layout)))
        return fail(W("Die Datei ist keine Spiel- oder Austauschdatei von Kugelwerk BL."));

    zeile("Datei", pfad);
    zeile("Verschlüsselt", k.verschluesselt);
    if (IstAustauschtext(k.text)) {
        const auto daten = ZerlegeAustauschtext(k.text, layout);
        zeige_austauschdatei(*daten, layout);
    } else {
        TTipprunde r;
        Programmstart(r);
        const Lesebefund b = LadeSpieltext(k.text, layout, r);
        zeige_spieldatei(r, layout, b.version);
    }
    std::cout << bericht.str();
    return 0;
}

const Registrar registrar({
    "pruefen",
    "zeigen, was eine Spiel- oder Austauschdatei enthält",
    "Aufruf: kugelwerkbl-cli pruefen DATEI\n"
    "\n"
    "Öffnet eine Spieldatei (.bltip, .bltip.bak, .kgwk), eine Austauschdatei\n"
    "(.blexd, .kexd) oder einen Klartext davon und zeigt, was sie enthält:\n"
    "Format, Version des schreibenden Programms, Teams, Tipper und die\n"
    "Spieltage mit Ergebnissen und Tipps. Das Format wird am Inhalt erkannt,\n"
    "nicht am Namen.\n"
    "\n"
    "Lässt sich die Datei nicht lesen, nennt der Befehl den Grund (bei einer\n"
    "beschädigten Datei die Zeile) und endet mit dem Rückgabewert 1.\n",
    pruefen,
});

}  // namespace

}  // namespace kw::cli
