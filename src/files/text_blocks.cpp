/*
 * Reads and writes a team's block and a tipper's tip lines in the key=value text of game files.
 * LeseTeamblock reads a block into TeamZeilen, taking the date and kick-off lists only in
 * Layout::Aktuell. Uebernimm copies that into a TTeam, and SchreibeTeamblock writes the same keys
 * in the same order. LeseTippanzahl splits a tip-line count from what follows a ';'.
 * LeseTipplinien then reads exactly that many "Tipps [d]=" lines and caps the tips per matchday.
 */
#include "files/text_blocks.h"

#include "model/limits.h"
#include "model/numbers.h"
#include "model/text.h"

namespace kw {

// The file's header line depends on the layout, so the layout also decides which header is
// written.
std::string_view kopfzeile(Layout layout) {
    return layout == Layout::Aktuell ? "[Kugelwerk-BL]" : "[Kugelwerk]";
}

// The program's own version is always the one written, whatever version the file was read with.
Version SchreibVersion() {
    return kProgrammVersion;
}

TeamZeilen LeseTeamblock(Zeilenleser& leser, Layout layout) {
    TeamZeilen z;
    // The value is read and dropped only so that the reader moves past that line.
    leser.wert("TeamNummer");  // the index; the position in the file counts
    z.Name = leser.kurztext("Name", kNameLaenge);
    z.KurzName = leser.kurztext("KurzName", kKurzNameLaenge);
    z.Spielpaarung = leser.als_byteliste(leser.wert("Spielpaarung"), kTage);
    if (layout == Layout::Aktuell) {
        // The team's name goes into the error text, so a damaged date or time list names its team.
        const std::string team = "von Team \"" + z.Name + "\"";
        z.SpielDatum = leser.als_textliste(leser.wert("SpielDatum"), kTage, kMaxSpielzeitText,
                                           "Die Spieldaten " + team);
        z.SpielUhrzeit = leser.als_textliste(leser.wert("SpielUhrzeit"), kTage, kMaxSpielzeitText,
                                             W("Die Anstoßzeiten ") + team);
    }
    z.Gueltig = leser.als_byteliste(leser.wert("Gueltig"), kTage);
    z.Tore = leser.als_liste(leser.wert("Tore"), kTage);
    z.GegenTore = leser.als_liste(leser.wert("GegenTore"), kTage);
    z.MPunkte = leser.als_liste(leser.wert("MPunkte"), kTage);
    z.MGegenPunkte = leser.als_liste(leser.wert("MGegenPunkte"), kTage);
    z.MTore = leser.als_liste(leser.wert("MTore"), kTage);
    z.MGegenTore = leser.als_liste(leser.wert("MGegenTore"), kTage);
    return z;
}

void Uebernimm(TTeam& t, const TeamZeilen& z, bool mit_gueltigkeit) {
    t.Name = z.Name;
    t.KurzName = z.KurzName;
    uebernehme(t.Spielpaarung, z.Spielpaarung);
    uebernehme(t.SpielDatum, z.SpielDatum);
    uebernehme(t.SpielUhrzeit, z.SpielUhrzeit);
    uebernehme(t.Gueltig, z.Gueltig);
    uebernehme(t.Tore, z.Tore);
    uebernehme(t.GegenTore, z.GegenTore);
    uebernehme(t.MPunkte, z.MPunkte);
    // Without mit_gueltigkeit, t keeps its former MGegenPunkte and every other field is replaced.
    if (mit_gueltigkeit) uebernehme(t.MGegenPunkte, z.MGegenPunkte);
    uebernehme(t.MTore, z.MTore);
    uebernehme(t.MGegenTore, z.MGegenTore);
}

// The keys follow LeseTeamblock's order. MGegenPunkte is written in both layouts, even though
// Uebernimm may skip it.
void SchreibeTeamblock(Zeilenschreiber& out, const TTeam& t, int index, Layout layout) {
    out.zahl("TeamNummer", index);
    out.text("Name", t.Name);
    out.text("KurzName", t.KurzName);
    out.liste("Spielpaarung", t.Spielpaarung);
    if (layout == Layout::Aktuell) {
        out.textliste("SpielDatum", t.SpielDatum);
        out.textliste("SpielUhrzeit", t.SpielUhrzeit);
    }
    out.liste("Gueltig", t.Gueltig);
    out.liste("Tore", t.Tore);
    out.liste("GegenTore", t.GegenTore);
    out.liste("MPunkte", t.MPunkte);
    out.liste("MGegenPunkte", t.MGegenPunkte);
    out.liste("MTore", t.MTore);
    out.liste("MGegenTore", t.MGegenTore);
}

std::pair<int, std::string_view> LeseTippanzahl(const Zeilenleser& leser, std::string_view wert) {
    // The count is read up to the first character that is not part of it.
    std::size_t ende = wert.find_first_not_of(' ');
    if (ende == std::string_view::npos) ende = wert.size();
    // One sign is taken with the number, so "-1" reaches the range check and gets its message
    // there.
    if (ende < wert.size() && (wert[ende] == '-' || wert[ende] == '+')) ++ende;
    ende = wert.find_first_not_of("0123456789", ende);
    if (ende == std::string_view::npos) ende = wert.size();
    const int32_t k = leser.als_zahl(wert.substr(0, ende));
    if (k < 0 || k > kTage)
        leser.fehler("Anzahl der Tippzeilen " + std::to_string(k) + " liegt nicht zwischen 0 und " +
                     std::to_string(kTage));
    // An empty rest means nothing followed the count. Any other character after the digits must be
    // ';'.
    if (ende == wert.size()) return {k, {}};
    if (wert[ende] != ';') leser.fehler(W("ungültige Anzahl der Tippzeilen"));
    return {k, wert.substr(ende + 1)};
}

std::vector<std::pair<int, std::vector<TTipp>>> LeseTipplinien(Zeilenleser& leser, int anzahl) {
    std::vector<std::pair<int, std::vector<TTipp>>> out;
    out.reserve(static_cast<std::size_t>(anzahl));
    std::array<std::size_t, kTage> je_tag{};  // lines of one matchday add up
    for (int i = 0; i < anzahl; ++i) {
        const auto [key, wert] = leser.schluessel_und_wert();
        // The matchday stands between the first "[" and the first "]".
        const std::size_t auf = key.find('['), zu = key.find(']');
        // "Tipps [5]" gives the text "5" between the first brackets. A "]" before the "[" or
        // another key start is refused.
        if (key.substr(0, 5) != "Tipps" || auf == std::string_view::npos ||
            zu == std::string_view::npos || zu < auf)
            leser.fehler("\"Tipps [Spieltag]=\" erwartet");
        const auto d = parse_int(key.substr(auf + 1, zu - auf - 1));
        if (!d || *d < 0 || *d > kMaxSpieltage)
            leser.fehler("Spieltag \"" + std::string(key.substr(auf + 1, zu - auf - 1)) +
                         "\" liegt nicht zwischen 0 und " + std::to_string(kMaxSpieltage));
        out.emplace_back(*d, leser.als_tippliste(wert));
        // Lines for the same matchday add up. Two "Tipps [3]" lines with 5 and 6 tips count 11
        // against kMaxSpiele.
        je_tag[*d] += out.back().second.size();
        if (je_tag[*d] > static_cast<std::size_t>(kMaxSpiele))
            leser.fehler(W("mehr als ") + std::to_string(kMaxSpiele) + " Tipps an Spieltag " +
                         std::to_string(*d));
    }
    return out;
}

void SchreibeTipplinien(Zeilenschreiber& out, const TTipper& t) {
    // Matchdays without tips get no line, so reading back gives only lines for days that have
    // tips.
    for (int d = 0; d < kTage; ++d)
        if (!t.Tipps[d].empty()) out.tipps(d, t.Tipps[d]);
}

}  // namespace kw
