/*
 * Edits the pairing table and kick-off texts of the round's current matchday. Every helper reads
 * that matchday through tag, which keeps the index within 1..kMaxSpieltage. A pairing cell is
 * found by scanning all teams for the byte that marks that pairing and side. Date and time are
 * stored on the home team, so a pairing without a home team cannot take them. Insert and take-back
 * refuse a round with Rueckrundenversatz set. Both clear Gespeichert on every call, while the
 * kick-off setters clear it only on an actual change.
 */
#include "model/fixture_editing.h"

#include <algorithm>

#include "model/kickoff.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

// Clamps the current matchday so it can index the per-matchday arrays even when AktuellerSpieltag
// is out of range.
int tag(const TTipprunde& r) {
    return std::clamp(r.AktuellerSpieltag, 1, kMaxSpieltage);
}

// Index of the team in the home or away cell of pairing `zeile`, -1 if empty.
int team_in_zelle(const TTipprunde& r, PaarungsZelle z) {
    // Only the home column (2) and away column (3) hold teams; date and time cells give -1.
    if (z.spalte != 2 && z.spalte != 3) return -1;
    if (z.zeile < 1 || z.zeile > kMaxSpiele) return -1;
    const int byte = pairing_byte(z.zeile, z.spalte == 2 ? Seite::Heim : Seite::Gast);
    const int d = tag(r);
    int gefunden = -1;
    // A later team on the same place wins, as in the match list.
    for (int i = 0; i < r.anzahl_teams(); ++i)
        if (r.team(i).Spielpaarung[d] == byte) gefunden = i;
    return gefunden;
}

int heimteam_index(const TTipprunde& r, int zeile) {
    return team_in_zelle(r, {zeile, 2});
}

}  // namespace

std::vector<int> FreieTeams(const TTipprunde& r) {
    std::vector<int> frei;
    const int d = tag(r);
    for (int i = 0; i < r.anzahl_teams(); ++i)
        if (r.team(i).Spielpaarung[d] == 0) frei.push_back(i);
    return frei;
}

EinfuegenErgebnis TeamEinfuegen(TTipprunde& r, int freie_zeile, PaarungsZelle zelle,
                                int grid_zeilen) {
    // Cleared before any check, so even a refused insert marks the round unsaved.
    r.Gespeichert = false;
    EinfuegenErgebnis e;
    e.cursor = zelle;
    const std::vector<int> frei = FreieTeams(r);
    if (r.Rueckrundenversatz != 0 || frei.empty()) return e;
    // The free list is built before the cell's old team is taken back, so that team does not shift
    // the indices freie_zeile refers to.
    if (freie_zeile < 0 || freie_zeile >= static_cast<int>(frei.size())) return e;
    if (zelle.zeile < 1 || zelle.zeile > kMaxSpiele) return e;
    const int d = tag(r);
    const int team = frei[static_cast<std::size_t>(freie_zeile)];

    const int bisher = team_in_zelle(r, zelle);
    if (bisher >= 0) r.team(bisher).Spielpaarung[d] = 0;

    // Any column other than away, including date and time cells, inserts a home team.
    const Seite seite = zelle.spalte == 3 ? Seite::Gast : Seite::Heim;
    if (!SetzeTeam(r, d, team, zelle.zeile, seite)) return e;
    e.eingefuegt = true;

    // After a home team the cursor moves to the away cell of the same row. After an away team on
    // the last shown row, with at least two free teams left and room below kMaxSpiele, it moves to
    // the home cell of a new row. For example, an away team placed on row 9 of 9 with 4 free teams
    // left sends the cursor to row 10, column 2.
    if (seite == Seite::Heim) {
        e.cursor = {zelle.zeile, 3};
    } else if (zelle.zeile >= grid_zeilen && FreieTeams(r).size() >= 2 &&
               zelle.zeile < kMaxSpiele) {
        e.cursor = {zelle.zeile + 1, 2};
        e.neue_zeile = true;
    }
    return e;
}

// Clears Gespeichert first, then refuses a mirrored season or an empty cell before calling
// EntferneTeam.
bool TeamZurueck(TTipprunde& r, PaarungsZelle zelle) {
    r.Gespeichert = false;
    if (r.Rueckrundenversatz != 0) return false;
    if (team_in_zelle(r, zelle) < 0) return false;
    return EntferneTeam(r, tag(r), zelle.zeile, zelle.spalte == 2 ? Seite::Heim : Seite::Gast);
}

std::optional<std::string> TerminPruefen(const TTipprunde& r, int zeile) {
    if (heimteam_index(r, zeile) < 0) return meldung_teams_zuerst();
    return std::nullopt;
}

namespace {

// `lies` gives the text as stored, nothing when the typed text is none of its
// kind; an empty text clears the kick-off.
std::optional<std::string> setze_termin(TTipprunde& r, int zeile, std::string_view text,
                                        ProTag<std::string> TTeam::*feld,
                                        std::optional<std::string> (*lies)(std::string_view),
                                        std::string (*meldung)(std::string_view)) {
    // Without a home team there is nowhere to store the text.
    const int h = heimteam_index(r, zeile);
    if (h < 0) return meldung_teams_zuerst();
    // The trimmed text is parsed, and the parser's result is stored rather than the typed text.
    std::string neu = trim(text);
    if (!neu.empty()) {
        auto gelesen = lies(neu);
        if (!gelesen) return meldung(neu);
        neu = std::move(*gelesen);
    }
    std::string& alt = (r.team(h).*feld)[static_cast<std::size_t>(tag(r))];
    // Gespeichert changes only when the stored text actually differs.
    if (alt != neu) {
        alt = std::move(neu);
        r.Gespeichert = false;
    }
    return std::nullopt;
}

// Reads the field through the member pointer at the current matchday.
std::string termin(const TTipprunde& r, int zeile, ProTag<std::string> TTeam::*feld) {
    const int h = heimteam_index(r, zeile);
    if (h < 0) return {};
    return (r.team(h).*feld)[static_cast<std::size_t>(tag(r))];
}

}  // namespace

std::optional<std::string> SetzeDatum(TTipprunde& r, int zeile, std::string_view text) {
    return setze_termin(r, zeile, text, &TTeam::SpielDatum, DatumAusEingabe, meldung_kein_datum);
}
std::optional<std::string> SetzeUhrzeit(TTipprunde& r, int zeile, std::string_view text) {
    return setze_termin(r, zeile, text, &TTeam::SpielUhrzeit, UhrzeitAusEingabe,
                        meldung_keine_uhrzeit);
}
std::string GespeichertesDatum(const TTipprunde& r, int zeile) {
    return termin(r, zeile, &TTeam::SpielDatum);
}
std::string GespeicherteUhrzeit(const TTipprunde& r, int zeile) {
    return termin(r, zeile, &TTeam::SpielUhrzeit);
}

void SpieltageSeiteVor(TTipprunde& r) {
    // Forward stops at kMaxSpieltage. TipperBis follows, so a newly defined matchday falls within
    // the tipper range.
    r.AktuellerSpieltag = std::min(tag(r) + 1, kMaxSpieltage);
    if (r.TipperBis < r.AktuellerSpieltag) r.TipperBis = r.AktuellerSpieltag;
}

void SpieltageSeiteZurueck(TTipprunde& r) {
    r.AktuellerSpieltag = std::max(tag(r) - 1, 1);
}

SpieltagKnoepfe SpieltageSeiteKnoepfe(const TTipprunde& r) {
    SpieltagKnoepfe k;
    // Reads AktuellerSpieltag unclamped. Forward is off at kMaxSpieltage and, in a mirrored
    // season, also from the last matchday on; for example, with 34 matchdays, forward is off on
    // matchday 34.
    k.zurueck = r.AktuellerSpieltag >= 2;
    k.vor = !(r.AktuellerSpieltag > kMaxSpieltage - 1 ||
              (r.Rueckrundenversatz != 0 && r.AktuellerSpieltag >= AnzahlSpieltage(r)));
    return k;
}

}  // namespace kw
