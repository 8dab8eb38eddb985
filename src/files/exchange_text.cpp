/*
 * Writes and reads the exchange text with the line writer and reader shared with the game text.
 * Reading has two stages. zerlege checks and collects the whole text into Austauschdaten without
 * touching the round. lese then merges it, overwriting team blocks in results mode or merging one
 * tipper through uebernimm_tipper. Writing emits the header line, the version, two blank lines and
 * "[ETP]", then either all team blocks or one tipper, and ends with the three Space values.
 */
#include "files/exchange_text.h"

#include <optional>

#include "files/file_messages.h"
#include "model/error.h"
#include "model/limits.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

void schreibe_schluss(Zeilenschreiber& out, const TTipprunde& r) {
    out.zahl("SpaceInt", r.SpaceInt);
    out.text("SpaceString", r.SpaceString);
    out.gleitzahl("SpaceFloat", r.SpaceFloat);
}

void lese_schluss(Zeilenleser& in) {
    in.zahl("SpaceInt");
    in.wert("SpaceString");
    in.gleitzahl("SpaceFloat");
    // Anything other than blank lines after the Space values marks the text as damaged.
    if (!in.nur_leerzeilen_uebrig()) {
        in.zeile();
        in.fehler("unerwartete Daten nach dem Ende");
    }
}

TipperZeilen lese_tipper(Zeilenleser& in) {
    in.erwarte("[Tipper]");
    // Anzahl must lie in 0..kMaxTipper and must not be 0, yet only one tipper block follows;
    // TipperNummer is read and discarded.
    if (in.zahl("Anzahl", 0, kMaxTipper) == 0) in.fehler(W("die Datei enthält keinen Tipper"));
    TipperZeilen z;
    in.wert("TipperNummer");
    z.Name = in.kurztext("Name", kNameLaenge);
    if (z.Name.empty()) in.fehler("der Tipper hat keinen Namen");
    // Only the count; a payment list after it (as in the game text) is not taken over.
    const int k = LeseTippanzahl(in, in.wert("Tipps")).first;
    z.Tipps = LeseTipplinien(in, k);
    z.ManipulationPunkte = in.als_liste(in.wert("ManipulationPunkte"), kTage);
    z.ManipulationKonto = in.als_liste(in.wert("ManipulationKonto"), kTage);
    // Older files have no table tips.
    for (int i = 0; i < 2; ++i) {
        const std::string key = "MeisterTipp[" + std::to_string(i) + "]";
        // Each table-tip line is optional and is read only when the next key matches, so a file
        // with MeisterTipp[0] alone still reads.
        if (in.naechste_hat(key)) z.MeisterTipp[i] = in.als_liste(in.wert(key), kPositionen);
    }
    in.erwarte("");
    lese_schluss(in);
    return z;
}

// Differences of imported tips from existing ones that already have goals.
int abweichungen(const std::vector<TTipp>& alt, const std::vector<TTipp>& neu, bool mit_joker) {
    int n = 0;
    for (std::size_t i = 0; i < alt.size() && i < neu.size(); ++i) {
        const TTipp& a = alt[i];
        const TTipp& b = neu[i];
        // Only tips for the same match whose existing tip is valid count. Under a joker rule a
        // changed joker adds one more. Example: existing 2:1 and imported 2:2 with jokers
        // unchanged gives 1.
        if (a.Spiel != b.Spiel || !a.gueltig()) continue;
        n += (a.Heim != b.Heim) + (a.Gast != b.Gast) + (mit_joker && a.Joker != b.Joker);
    }
    return n;
}

void fuehre_zusammen(std::vector<TTipp>& alt, const std::vector<TTipp>& neu) {
    // Merging goes by position: imported tips overwrite those at the same index and extend a
    // shorter list, while existing tips beyond the import's length stay.
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (i < alt.size())
            alt[i] = neu[i];
        else
            alt.push_back(neu[i]);
    }
}

void uebernimm_tipper(TTipprunde& r, const TipperZeilen& z, Dialoge& dialoge) {
    int index = -1;
    for (int j = 0; j < r.anzahl_tipper(); ++j)  // the last one of that name counts
        if (r.tipper(j).Name == z.Name) index = j;
    std::unique_ptr<TTipper> neu;
    // A new tipper is built aside and appended only at the end. Because zugestimmt starts true for
    // him, he is never asked about and is always added.
    if (index < 0) {
        if (r.anzahl_tipper() >= kMaxTipper) throw Fehler(meldung_max_tipper());
        neu = std::make_unique<TTipper>();
        neu->Name = z.Name;
    }
    TTipper& t = neu ? *neu : r.tipper(index);
    const bool mit_joker = r.Regeln.Joker != 0;
    bool zugestimmt = neu != nullptr;
    for (const auto& [d, tipps] : z.Tipps) {
        auto& liste = t.Tipps[static_cast<std::size_t>(d)];
        // The question comes at most once, because after a Yes later matchdays merge without
        // asking. A No returns before the manipulation values and table tips are taken over.
        if (!zugestimmt && abweichungen(liste, tipps, mit_joker) > 0) {
            if (!dialoge.frage(frage_manipulation(d))) {
                r.Gespeichert = false;
                return;  // what was merged so far stays
            }
            zugestimmt = true;
        }
        fuehre_zusammen(liste, tipps);
    }
    uebernehme(t.ManipulationPunkte, z.ManipulationPunkte);
    // ManipulationKonto and the table tips are zeroed before taking over, so whatever uebernehme
    // leaves unwritten ends as 0. ManipulationPunkte is not cleared.
    t.ManipulationKonto.fill(0);
    uebernehme(t.ManipulationKonto, z.ManipulationKonto);
    for (int i = 0; i < 2; ++i) {
        t.MeisterTipp[i].fill(0);
        if (z.MeisterTipp[i]) uebernehme(t.MeisterTipp[i], *z.MeisterTipp[i]);
    }
    if (neu) r.Tipper.push_back(std::move(neu));
    r.Gespeichert = false;
}

}  // namespace

void SchreibeAustauschtext(std::ostream& os, const TTipprunde& r, Layout layout, int id) {
    // Only an index that is too large is refused; any negative id writes results mode.
    if (id >= r.anzahl_tipper()) throw Fehler("Tipper " + std::to_string(id) + " gibt es nicht.");
    Zeilenschreiber out(os);
    out.zeile(kopfzeile(layout));
    out.version("Version", SchreibVersion());
    out.zeile("");
    out.zeile("");
    out.zeile("[ETP]");
    if (id < 0) {
        out.zahl("ID", kErgebnisModus);
        out.zahl("Anzahl", r.anzahl_teams());
        for (int i = 0; i < r.anzahl_teams(); ++i) SchreibeTeamblock(out, r.team(i), i, layout);
        out.zahl("Dual", r.Rueckrundenversatz);
        schreibe_schluss(out, r);
        return;
    }
    out.zahl("ID", id);
    out.zeile("[Tipper]");
    // Anzahl carries the round's tipper count, although the text holds only this one tipper.
    out.zahl("Anzahl", r.anzahl_tipper());
    const TTipper& t = r.tipper(id);
    out.zahl("TipperNummer", id);
    out.text("Name", t.Name);
    // The count of the tip lines that follow, not the evaluation's AnzahlTipps:
    // a reader takes exactly this many lines.
    out.zahl("Tipps", ZaehleTippSpieltage(t));
    SchreibeTipplinien(out, t);
    out.liste("ManipulationPunkte", t.ManipulationPunkte);
    out.liste("ManipulationKonto", t.ManipulationKonto);
    out.liste("MeisterTipp[0]", t.MeisterTipp[0]);
    out.liste("MeisterTipp[1]", t.MeisterTipp[1]);
    out.zeile("");
    schreibe_schluss(out, r);
}

namespace {

std::optional<Austauschdaten> zerlege(Zeilenleser& in, Layout layout,
                                      const std::function<void(Version)>& bei_version) {
    // A missing or foreign first line returns nothing rather than throwing, and lese reports that
    // as a wrong kind of file; damage after it throws.
    if (in.am_ende() || in.zeile() != kopfzeile(layout)) return std::nullopt;
    Austauschdaten daten;
    daten.version = in.version("Version");
    if (bei_version) bei_version(daten.version);
    in.zeile();  // reserved
    in.erwarte("");
    in.erwarte("[ETP]");
    daten.id = in.zahl("ID");
    // An ID of 0 or more selects tipper mode; kErgebnisModus (-1) and any other negative value
    // select results mode.
    if (daten.id >= 0) {
        daten.tipper = lese_tipper(in);
    } else {
        const int n = in.zahl("Anzahl", 0, kMaxTeams);
        daten.teams.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) daten.teams.push_back(LeseTeamblock(in, layout));
        // "Dual=" and the reserved values after the teams belong to the writer's
        // round; the import takes none of them, so whatever stands there (or a
        // file that ends before them) does not matter.
    }
    daten.hinweise = in.hinweise();
    return daten;
}

bool lese(Zeilenleser& in, Layout layout, TTipprunde& r, bool manipulationen_importieren,
          Dialoge& dialoge) {
    const auto daten = zerlege(in, layout, [&](Version v) {
        if (versionsnummer_breit(v) > versionsnummer_breit(kProgrammVersion))
            dialoge.meldung(meldung_neuere_version());
    });
    if (!daten) {
        dialoge.meldung(layout == Layout::Aktuell ? meldung_keine_kugelwerk_bl_datei()
                                                  : meldung_keine_kugelwerk_datei());
        return false;
    }
    if (!daten->hinweise.empty()) dialoge.meldung(meldung_gekuerzt(daten->hinweise));
    if (daten->id >= 0) {
        uebernimm_tipper(r, daten->tipper, dialoge);
        return true;
    }
    // For files older than kVersionOhneGueltigkeit, MGegenPunkte of each updated team is cleared
    // after the merge, but only when manipulations are imported.
    const bool alt =
        versionsnummer_breit(daten->version) < versionsnummer_breit(kVersionOhneGueltigkeit);
    // Teams beyond the open round's are not taken over.
    for (std::size_t i = 0; i < daten->teams.size() && i < r.Teams.size(); ++i) {
        TTeam& t = *r.Teams[i];
        Uebernimm(t, daten->teams[i], manipulationen_importieren);
        if (manipulationen_importieren && alt) t.MGegenPunkte.fill(0);
    }
    BaueAllePaarungen(r);
    r.Gespeichert = false;
    return true;
}

}  // namespace

std::optional<Austauschdaten> ZerlegeAustauschtext(
    std::string_view text, Layout layout, const std::function<void(Version)>& bei_version) {
    Zeilenleser in(text);
    return zerlege(in, layout, bei_version);
}

bool IstAustauschtext(std::string_view text) {
    // The fifth line: "[ETP]" here, "[Teams]" after the round's name in a game text.
    Zeilenleser in(text);
    // Four lines are skipped and the fifth is compared; a text with fewer than five lines is not
    // an exchange text.
    for (int i = 1; i < 5; ++i) {
        if (in.am_ende()) return false;
        in.zeile();
    }
    return !in.am_ende() && in.zeile() == "[ETP]";
}

bool LeseAustauschtext(std::string_view text, Layout layout, TTipprunde& r,
                       bool manipulationen_importieren, Dialoge& dialoge) {
    Zeilenleser in(text);
    return lese(in, layout, r, manipulationen_importieren, dialoge);
}

bool LeseAustauschtext(ByteSource& text, Layout layout, TTipprunde& r,
                       bool manipulationen_importieren, Dialoge& dialoge) {
    Zeilenleser in(text);
    return lese(in, layout, r, manipulationen_importieren, dialoge);
}

std::string VorschlagAustauschdatei(const TTipprunde& r, int eintrag, bool abwaertskompatibel) {
    std::string name;
    // Entry 0 or below names the results. An entry beyond the tipper count gets an empty name:
    // with 3 tippers, entry 5 proposes just ".blexd".
    if (eintrag <= 0) {
        name = name_key(r.Rundenname);
    } else if (eintrag <= r.anzahl_tipper()) {
        name = r.tipper(eintrag - 1).Name;
        // A name is proposed as it is, except for what would name a folder.
        for (char& c : name)
            if (c == '/' || c == '\\') c = '_';
    }
    return name + (abwaertskompatibel ? ".kexd" : ".blexd");
}

}  // namespace kw
