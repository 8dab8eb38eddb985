/*
 * Turns the texts of the rule page's fields and grid cells into a round's rule set and clears
 * Gespeichert for each change. Whole-number fields fall back to 0 through int_or, and money fields
 * accept a decimal comma. The league points, the joker and the interval compare first and leave
 * Gespeichert alone when nothing differs. TippPunkteUebernehmen and the two Setze functions clear
 * it on every call, and BonusUebernehmen clears it on every successful call.
 */
#include "model/rules_editing.h"

#include <algorithm>

#include "model/numbers.h"

namespace kw {

int32_t GanzzahlFeld(std::string_view text) {
    return int_or(text, 0);
}

std::string GeldFeldNormalisieren(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

Cent GeldFeld(std::string_view text) {
    return money_or_zero(GeldFeldNormalisieren(text));
}

void LigaPunkteUebernehmen(TTipprunde& r, const std::array<std::string, 3>& z) {
    TTippRegeln& g = r.Regeln;
    const int32_t sieg = GanzzahlFeld(z[0]), remis = GanzzahlFeld(z[1]),
                  niederlage = GanzzahlFeld(z[2]);
    // The comparison must come before the assignments, which overwrite the old values.
    if (sieg != g.SiegPunkte || remis != g.UnentschiedenPunkte || niederlage != g.NiederlagePunkte)
        r.Gespeichert = false;
    g.SiegPunkte = sieg;
    g.UnentschiedenPunkte = remis;
    g.NiederlagePunkte = niederlage;
}

void TippPunkteUebernehmen(TTipprunde& r, const std::array<std::array<std::string, 3>, 3>& z) {
    TTippRegeln& g = r.Regeln;
    for (std::size_t a = 0; a < 3; ++a) {
        g.TippExaktPunkte[a] = GanzzahlFeld(z[0][a]);
        g.TippDifferenzPunkte[a] = GanzzahlFeld(z[1][a]);
        g.TippTendenzPunkte[a] = GanzzahlFeld(z[2][a]);
    }
    r.Gespeichert = false;
}

void JokerAusFeld(TTipprunde& r, bool multiplizieren, std::string_view text) {
    const int32_t n = GanzzahlFeld(text);
    // The sign carries the mode: "3" with multiplizieren stores -3, and without it stores 3. A 0
    // means no joker either way.
    const int32_t joker = multiplizieren ? -n : n;
    if (joker != r.Regeln.Joker) r.Gespeichert = false;
    r.Regeln.Joker = joker;
}

std::optional<std::string> BonusUebernehmen(TTipprunde& r, bool besonderer,
                                            std::vector<std::string>& zellen) {
    auto& betraege = besonderer ? r.Regeln.BonusBesondererSpieltag : r.Regeln.BonusJedenSpieltag;
    // Rows beyond the number of tippers or the array size are not read, so a grid with more rows
    // than tippers leaves the extra amounts untouched.
    const std::size_t n =
        std::min({zellen.size(), static_cast<std::size_t>(r.anzahl_tipper()), betraege.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (zellen[i].empty()) zellen[i] = "0";
        const auto wert = parse_money(zellen[i]);
        // Returns before Gespeichert is cleared, but the placements before this cell are already
        // written.
        if (!wert) return invalid_float_message(zellen[i]);
        betraege[i] = *wert;
    }
    r.Gespeichert = false;
    return std::nullopt;
}

std::string BesondererSpieltagUebernehmen(TTipprunde& r, std::string_view text) {
    const int32_t n = GanzzahlFeld(text);
    if (n != r.Regeln.BesondererSpieltag) r.Gespeichert = false;
    r.Regeln.BesondererSpieltag = n;
    return std::to_string(n);
}

void SetzeGeld(TTipprunde& r, Cent TTippRegeln::*feld, Cent wert) {
    r.Regeln.*feld = wert;
    r.Gespeichert = false;
}

void SetzeSlot(TTipprunde& r, Slot slot, int32_t wert) {
    r.Regeln[slot] = wert;
    r.Gespeichert = false;
}

}  // namespace kw
