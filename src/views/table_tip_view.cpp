/*
 * Builds the grids and combo lists of the table-tip dialog. Points per position come from
 * TippMeisterPunkte[h], whose entries are decoded into class and points by klasse_von and
 * punkte_von; a position whose entry is 0 is unscored and is left out of the tip grid and of the
 * check for teams already chosen. A tipper's tip stores the team index plus one, with 0 for no
 * team. A table other than 0 or 1 yields grids with headers and empty rows and a combo holding
 * only the no-team item.
 */
#include "views/table_tip_view.h"

#include "evaluation/table_tips.h"
#include "model/text.h"

namespace kw {

namespace {

bool gueltige_tabelle(int h) {
    return h == 0 || h == 1;
}

// Positions 1..number of teams of table h with a non-zero entry.
std::vector<int> gewertete_positionen(const TTipprunde& r, int h) {
    std::vector<int> p;
    if (!gueltige_tabelle(h)) return p;
    const auto& tabelle = r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)];
    // Scans only positions 1 up to the number of teams and below kPositionen.
    for (int i = 1; i <= r.anzahl_teams() && i < kPositionen; ++i)
        if (tabelle[static_cast<std::size_t>(i)] != 0) p.push_back(i);
    return p;
}

int32_t getippt(const TTipper& t, int h, int p) {
    return t.MeisterTipp[static_cast<std::size_t>(h)][static_cast<std::size_t>(p)];
}

}  // namespace

std::string MeisterTabellenTitel(bool zwei_tabellen, int h) {
    if (!zwei_tabellen) return "Tabelle";
    return h == 0 ? "Hinrundentabelle" : W("Rückrundentabelle");
}

Grid MeisterPunkteGrid(const TTipprunde& r, int h, bool mit_klassen, const Tabellenfarben& farben) {
    Grid g;
    g.fixed_cols = 1;
    // Caps the positions so p never reaches kPositionen; max(n, 1) keeps at least one body row.
    const int n = std::min(r.anzahl_teams(), kPositionen - 1);
    // With mit_klassen off the class column gets width 0 but is still filled and editable.
    g.resize(1 + std::max(n, 1), {40, 50, mit_klassen ? 50 : 0});
    g.at(0, SpaltePlatz).text = "Platz";
    g.at(0, SpaltePunkte).text = "Punkte";
    g.at(0, SpalteKlasse).text = "Klasse";
    if (gueltige_tabelle(h)) {
        const auto& tabelle = r.Regeln.TippMeisterPunkte[static_cast<std::size_t>(h)];
        for (int p = 1; p <= n; ++p) {
            const int32_t e = tabelle[static_cast<std::size_t>(p)];
            // An entry without a class (class 0) is shown as class 27.
            const int klasse = klasse_von(e) == 0 ? 27 : klasse_von(e);
            g.at(p, SpaltePlatz).text = std::to_string(p);
            g.at(p, SpaltePunkte).text = std::to_string(punkte_von(e));
            g.at(p, SpalteKlasse).text = std::string(1, klassen_buchstabe(klasse));
            g.at(p, SpaltePunkte).editable = g.at(p, SpalteKlasse).editable = true;
            g.at(p, SpaltePunkte).align = g.at(p, SpalteKlasse).align = Align::Center;
        }
    }
    faerbe_tabelle(g, farben);
    return g;
}

std::vector<std::string> KlassenAuswahl(const TTipprunde& r) {
    std::vector<std::string> buchstaben;
    for (int i = 0; i < r.anzahl_teams(); ++i)
        buchstaben.emplace_back(1, static_cast<char>('A' + i));
    return buchstaben;
}

std::string KeinTeamText() {
    return "-- kein Team gesetzt --";
}

Grid MeisterTippGrid(const TTipprunde& r, const TTipper& t, int h, bool anzeige,
                     const Tabellenfarben& farben) {
    const std::vector<int> positionen = gewertete_positionen(r, h);
    Grid g;
    g.fixed_cols = 1;
    std::vector<int> breiten{40, 200};
    if (anzeige) breiten.push_back(50);
    // Rows list only scored positions, so row and position can differ: with positions 1, 2 and 5
    // scored, rows 1 to 3 show 1, 2 and 5.
    g.resize(1 + std::max<int>(1, static_cast<int>(positionen.size())), breiten);
    g.at(0, SpaltePlatz).text = "Platz";
    g.at(0, SpalteTeam).text = "Team";
    if (anzeige) g.at(0, 2).text = "Punkte";
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        const int p = positionen[i];
        const int z = static_cast<int>(i) + 1;
        const int32_t k = getippt(t, h, p);
        g.at(z, SpaltePlatz).text = std::to_string(p);
        // A stored value outside 1..number of teams, including 0, shows the no-team text.
        g.at(z, SpalteTeam).text =
            k >= 1 && k <= r.anzahl_teams() ? r.team(k - 1).Name : KeinTeamText();
        g.at(z, SpalteTeam).editable = !anzeige;
        if (anzeige) {
            // Display mode shows the points this position earned in its half, from
            // HalbrundenPunkte.
            g.at(z, 2).text = std::to_string(HalbrundenPunkte(r, t, h, p));
            g.at(z, 2).align = Align::Center;
        }
    }
    faerbe_tabelle(g, farben);
    return g;
}

std::vector<std::string> TeamAuswahl(const TTipprunde& r, const TTipper& t, int h, int p) {
    std::vector<std::string> auswahl{KeinTeamText()};
    if (!gueltige_tabelle(h)) return auswahl;
    // Marks the teams the tipper put on other scored positions; the team of position p itself, and
    // tips on unscored positions, do not block a team. The list keeps the teams in round order
    // after the no-team item.
    std::vector<char> vergeben(static_cast<std::size_t>(r.anzahl_teams()), 0);
    for (int andere : gewertete_positionen(r, h)) {
        const int32_t k = getippt(t, h, andere);
        if (andere != p && k >= 1 && k <= r.anzahl_teams())
            vergeben[static_cast<std::size_t>(k - 1)] = 1;
    }
    for (int i = 0; i < r.anzahl_teams(); ++i)
        if (!vergeben[static_cast<std::size_t>(i)]) auswahl.push_back(r.team(i).Name);
    return auswahl;
}

}  // namespace kw
