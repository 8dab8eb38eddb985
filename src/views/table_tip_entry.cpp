/*
 * Writes what the table-tip dialog changes into the round. Every write goes through setze, which
 * marks the round as unsaved only when the stored value actually changes, so storing the same
 * values again leaves Gespeichert as it was. MeisterRegelnUebernehmen bundles the rule fields
 * behind one call.
 */
#include "views/table_tip_entry.h"

#include "evaluation/wrapping.h"
#include "model/numbers.h"
#include "views/table_tip_view.h"

namespace kw {

namespace {

void setze(TTipprunde& r, int32_t& feld, int32_t wert) {
    if (feld == wert) return;
    feld = wert;
    r.Gespeichert = false;
}

}  // namespace

void MeisterPunkteUebernehmen(TTipprunde& r, int h, const Grid& g) {
    // A table other than 0 or 1, or a grid without a class column, writes nothing.
    if ((h != 0 && h != 1) || g.col_count() <= SpalteKlasse) return;
    auto& tabelle = r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)];
    // Row 0 is the header and is skipped; rows stop below kPositionen even if the grid has more.
    for (int p = 1; p < g.row_count() && p < kPositionen; ++p) {
        const auto punkte = parse_int(g.at(p, SpaltePunkte).text);
        int32_t eintrag = 0;
        if (punkte) {
            const std::string& klasse = g.at(p, SpalteKlasse).text;
            // E.g. class cell "B" (code 66) with points 10 gives class 3 and entry 3 x 256 + 10 =
            // 778, wrapped to 32 bits by wrap32.
            const int code = klasse.empty() ? 0 : static_cast<unsigned char>(klasse[0]) - 63;
            eintrag = wrap32(int64_t{code < 0 ? 0 : code} * 256 + *punkte);
        }
        setze(r, tabelle[static_cast<std::size_t>(p)], eintrag);
    }
}

void MeisterTippSetzen(TTipprunde& r, TTipper& t, int h, int p, std::string_view team) {
    if ((h != 0 && h != 1) || p < 1 || p >= kPositionen) return;
    // The team index is stored plus one, so "no team" (-1) becomes 0 and the first team becomes 1.
    const int index = team == KeinTeamText() ? -1 : FindTeam(r, team);
    setze(r, t.MeisterTipp[static_cast<std::size_t>(h)][static_cast<std::size_t>(p)], index + 1);
}

bool MeisterIntervallSetzen(TTipprunde& r, std::string_view text) {
    const auto n = parse_int(text);
    if (!n) return false;
    setze(r, r.Regeln.MeisterIntervall(), *n);
    return true;
}

void MeisterMindestensSetzen(TTipprunde& r, bool mindestens) {
    setze(r, r.Regeln.MeisterMindestens(), mindestens ? 1 : 0);
}

void MeisterRegelnUebernehmen(TTipprunde& r, const MeisterRegelwahl& w) {
    TTippRegeln& g = r.Regeln;
    setze(r, g.MeisterKlassen(), w.Klassen ? 1 : 0);
    setze(r, g.MeisterHalbrunden(), w.Halbrunden);
    setze(r, g.MeisterZaehltZumTag(), w.ZaehltZumTag ? 1 : 0);
    // An interval text that is not a whole number leaves MeisterIntervall unchanged; the result is
    // not checked here.
    MeisterIntervallSetzen(r, w.Intervall);
    MeisterMindestensSetzen(r, w.Mindestens);
}

}  // namespace kw
