/*
 * Reads and writes the organiser's per-matchday corrections of a round: tipper points and money,
 * team goals and league points, and the validity code of a match. Each Anzeigen function turns
 * stored values into field texts, and each Uebernehmen function parses the texts back through the
 * local Schreiber, which writes field by field and clears Gespeichert on each write. Indices and
 * matchdays are checked first; out of range they show zeros and write nothing. Match validity is
 * one code kept in MGegenPunkte[d] of both teams, converted to and from the two check boxes by
 * GueltigkeitsCode and AusschlussAusCode.
 */
#include "model/manipulations.h"

#include "model/money.h"
#include "model/numbers.h"
#include "model/schedule.h"

namespace kw {

namespace {

// Matchday 0 of the per-day arrays is never read or written in this file; every access is gated by
// this check.
bool gueltiger_tag(int d) {
    return d >= 1 && d <= kMaxSpieltage;
}

// Reads the whole-number fields in order and writes each value before the
// next field is read; stops at the first faulty one with its message.
struct Schreiber {
    TTipprunde& runde;

    // On a parse failure the target keeps its old value and the message quotes the raw text; the
    // caller returns at once, so later fields stay unread.
    std::optional<std::string> ganzzahl(const std::string& text, int32_t& ziel) {
        const auto wert = parse_int(text);
        if (!wert) return invalid_int_message(text);
        schreibe(ziel, *wert);
        return std::nullopt;
    }
    // Like ganzzahl but through parse_money, so "1,5" is stored as 150 cents.
    std::optional<std::string> betrag(const std::string& text, Cent& ziel) {
        const auto wert = parse_money(text);
        if (!wert) return invalid_float_message(text);
        schreibe(ziel, *wert);
        return std::nullopt;
    }
    // Takes int32_t because Cent is int32_t, so both field kinds end here; every successful write
    // marks the round unsaved, even when the value did not change.
    void schreibe(int32_t& ziel, int32_t wert) {
        ziel = wert;
        runde.Gespeichert = false;
    }
};

}  // namespace

// Cuts the text to its longest leading whole number: "12ab" becomes "12", "abc" becomes empty.
std::string GanzzahlFeldVerlassen(std::string_view text) {
    return std::string(leading_int_text(text));
}

// Round-trips through cents so the field shows what will be stored: "3,10" gives 310 cents and
// shows "3,1"; unreadable text shows "0".
std::string BetragFeldVerlassen(std::string_view text) {
    return format_money(money_or_zero(text));
}

std::vector<std::string> ManipulationsSpieltage(const TTipprunde& runde) {
    std::vector<std::string> tage;
    // Bounded by AnzahlSpieltage, so zero or a negative count gives an empty list.
    const int n = AnzahlSpieltage(runde);
    for (int d = 1; d <= n; ++d) tage.push_back(std::to_string(d));
    return tage;
}

TipperManipulationsfelder TipperManipulationAnzeigen(const TTipprunde& r, int tipper, int d) {
    if (tipper < 0 || tipper >= r.anzahl_tipper() || !gueltiger_tag(d)) return {"0", "0"};
    const TTipper& t = r.tipper(tipper);
    return {std::to_string(t.ManipulationPunkte[d]), format_money(t.ManipulationKonto[d])};
}

std::optional<std::string> TipperManipulationUebernehmen(TTipprunde& r, int tipper, int d,
                                                         const TipperManipulationsfelder& f) {
    if (tipper < 0 || tipper >= r.anzahl_tipper() || !gueltiger_tag(d)) return std::nullopt;
    TTipper& t = r.tipper(tipper);
    Schreiber s{r};
    // A bad points text returns before the amount is read; with good points and a bad amount, the
    // points are already written when the message comes back.
    if (auto m = s.ganzzahl(f.Punkte, t.ManipulationPunkte[d])) return m;
    return s.betrag(f.Betrag, t.ManipulationKonto[d]);
}

TeamManipulationsfelder TeamManipulationAnzeigen(const TTipprunde& r, int team, int d) {
    if (team < 0 || team >= r.anzahl_teams() || !gueltiger_tag(d)) return {"0", "0", "0"};
    const TTeam& t = r.team(team);
    return {std::to_string(t.MTore[d]), std::to_string(t.MGegenTore[d]),
            std::to_string(t.MPunkte[d])};
}

std::optional<std::string> TeamManipulationUebernehmen(TTipprunde& r, int team, int d,
                                                       const TeamManipulationsfelder& f) {
    if (team < 0 || team >= r.anzahl_teams() || !gueltiger_tag(d)) return std::nullopt;
    TTeam& t = r.team(team);
    Schreiber s{r};
    // Each field is written before the next is parsed, so an error in goals leaves the new points
    // in place.
    if (auto m = s.ganzzahl(f.Punkte, t.MPunkte[d])) return m;
    if (auto m = s.ganzzahl(f.Tore, t.MTore[d])) return m;
    return s.ganzzahl(f.GegenTore, t.MGegenTore[d]);
}

// Both boxes give -3, only the overall box gives NurSpieltagauswertung (-2), only the matchday box
// gives NurGesamtauswertung (-1), neither gives 0.
int32_t GueltigkeitsCode(Ausschluss a) {
    if (a.Spieltagauswertung && a.Gesamtauswertung) return ZaehltNirgends;
    if (a.Gesamtauswertung) return NurSpieltagauswertung;
    if (a.Spieltagauswertung) return NurGesamtauswertung;
    return ZaehltUeberall;
}

// Inverse of GueltigkeitsCode; 0 and any unknown code give both boxes unticked.
Ausschluss AusschlussAusCode(int32_t code) {
    switch (code) {
        case ZaehltNirgends:
            return {true, true};
        case NurSpieltagauswertung:
            return {false, true};
        case NurGesamtauswertung:
            return {true, false};
        default:
            return {};
    }
}

int AnzahlSpiele(const TTipprunde& r, int d) {
    // An out-of-range matchday counts as zero matches instead of indexing Paarungen.
    return gueltiger_tag(d) ? static_cast<int>(r.Paarungen[d].size()) : 0;
}

SpielAnzeige SpielGueltigkeitAnzeigen(const TTipprunde& r, int d, int spiel) {
    const TPaarung* p = gueltiger_tag(d) ? paarung(r, d, spiel) : nullptr;
    // A missing match, or one with neither team, gives an empty display.
    if (p == nullptr || (p->Heim == nullptr && p->Gast == nullptr)) return {};
    SpielAnzeige a;
    a.Paarung = (p->Heim ? p->Heim->Name : std::string()) + " : " +
                (p->Gast ? p->Gast->Name : std::string());
    // The home team's code is read, the away team's only when there is no home team.
    a.Haken = AusschlussAusCode((p->Heim ? p->Heim : p->Gast)->MGegenPunkte[d]);
    return a;
}

void SpielGueltigkeitUebernehmen(TTipprunde& r, int d, int spiel, Ausschluss ausschluss) {
    const TPaarung* p = gueltiger_tag(d) ? paarung(r, d, spiel) : nullptr;
    if (p == nullptr) return;
    const int32_t code = GueltigkeitsCode(ausschluss);
    // The same code goes into both teams so either side reads it back; a missing side is skipped.
    for (TTeam* t : {p->Heim, p->Gast}) {
        if (t == nullptr) continue;
        t->MGegenPunkte[d] = code;
        r.Gespeichert = false;
    }
}

}  // namespace kw
