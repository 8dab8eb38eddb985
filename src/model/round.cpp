/*
 * Keeps the round's team and tipper lists consistent as records are added, renamed, removed or
 * sorted, and resets rules and settings. The lists own their records through unique_ptr, while
 * tables, match lists and rankings hold raw pointers into them, so a step that removes records or
 * reorders teams first empties or rebuilds those derived lists. Each add, rename, delete and sort
 * clears Gespeichert; Reset sets it. Lookups by name or pointer are linear scans that return -1
 * when nothing matches.
 */
#include "model/round.h"

#include <algorithm>

#include "model/schedule.h"
#include "model/text.h"

namespace kw {

int TTipprunde::index_of(const TTeam* t) const {
    // Compares addresses, so only the record's own pointer is found, never an equal copy.
    for (std::size_t i = 0; i < Teams.size(); ++i)
        if (Teams[i].get() == t) return static_cast<int>(i);
    return -1;
}

int TTipprunde::index_of(const TTipper* t) const {
    for (std::size_t i = 0; i < Tipper.size(); ++i)
        if (Tipper[i].get() == t) return static_cast<int>(i);
    return -1;
}

std::string meldung_max_teams() { return "Maximale Anzahl an Teams erreicht!"; }
std::string meldung_max_tipper() { return "Maximale Anzahl an Tippern erreicht!"; }

void Reset(TTipprunde& r) {
    TTippRegeln& g = r.Regeln;
    // Saved before the rules are replaced by a default TTippRegeln, then restored.
    const int32_t gueltigkeit = g.Gueltigkeit, toto = g.Toto;
    g = TTippRegeln{};
    g.Gueltigkeit = gueltigkeit;
    g.Toto = toto;
    // League points are zeroed here; Programmstart sets 3, 1, 0 afterwards.
    g.SiegPunkte = g.UnentschiedenPunkte = g.NiederlagePunkte = 0;
    g.Joker = 0;
    r.Rundenname.clear();
    r.AktuellerSpieltag = 1;
    r.Rueckrundenversatz = 0;
    r.TipperVon = r.TipperBis = r.LigaVon = r.LigaBis = 1;
    r.SpaceInt = 0;
    r.SpaceString.clear();
    r.SpaceFloat = 0;
    r.Gespeichert = true;
}

void Programmstart(TTipprunde& r) {
    Reset(r);
    r.Regeln.SiegPunkte = 3;
    r.Regeln.UnentschiedenPunkte = 1;
    r.Regeln.NiederlagePunkte = 0;
}

namespace {

// Derived lists hold pointers into the team and tipper lists; whenever a record
// goes away they are emptied (and the match lists rebuilt) so that nothing
// points at a discarded record.
void forget_team_references(TTipprunde& r) {
    // Tables and the bye list point at teams; rebuilding Paarungen for every matchday 0..kTage-1
    // drops pointers to a removed team and follows the new list order.
    for (auto& t : r.Tabelle) t.clear();
    r.Spielfrei.clear();
    for (int d = 0; d < kTage; ++d) BauePaarungen(r, d);
}

void forget_tipper_references(TTipprunde& r) {
    // Only the rankings hold tipper pointers.
    for (auto& l : r.Rangliste) l.clear();
    for (auto& l : r.Tagesrangliste) l.clear();
}

template <typename P>
void sort_by_name(std::vector<std::unique_ptr<P>>& list) {
    // stable_sort keeps records with equal names in their previous order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return upper_ascii(a->Name) < upper_ascii(b->Name);
    });
}

}  // namespace

void ClearRound(TTipprunde& r) {
    // Match lists are emptied before Teams is cleared so no TPaarung points at a freed team.
    for (auto& l : r.Paarungen) l.clear();
    forget_tipper_references(r);
    for (auto& t : r.Tabelle) t.clear();
    r.Spielfrei.clear();
    r.Teams.clear();
    r.Tipper.clear();
    // Gespeichert is left unchanged here.
    r.Rueckrundenversatz = 0;
}

std::optional<std::string> AddTeam(TTipprunde& r, std::string_view name,
                                   std::string_view kurzname) {
    // At kMaxTeams nothing is added and the refusal text is returned.
    if (r.anzahl_teams() >= kMaxTeams) return meldung_max_teams();
    auto t = std::make_unique<TTeam>();
    t->Name = cut(name, kNameLaenge);
    t->KurzName = cut(kurzname, kKurzNameLaenge);
    r.Teams.push_back(std::move(t));
    r.Gespeichert = false;
    return std::nullopt;
}

void RenameTeam(TTipprunde& r, int index, std::string_view name, std::string_view kurzname) {
    // index must be valid: team() indexes without a check.
    TTeam& t = r.team(index);
    t.Name = cut(name, kNameLaenge);
    t.KurzName = cut(kurzname, kKurzNameLaenge);
    r.Gespeichert = false;
}

void DeleteTeam(TTipprunde& r, int index) {
    // Erasing frees the record, so the derived lists are rebuilt right after.
    r.Teams.erase(r.Teams.begin() + index);
    forget_team_references(r);
    r.Gespeichert = false;
}

std::optional<std::string> AddTipper(TTipprunde& r, std::string_view name,
                                     std::string_view email, std::string_view passwort) {
    // Same limit rule with kMaxTipper; email and password are cut to kNameLaenge as well.
    if (r.anzahl_tipper() >= kMaxTipper) return meldung_max_tipper();
    auto t = std::make_unique<TTipper>();
    t->Name = cut(name, kNameLaenge);
    t->Email = cut(email, kNameLaenge);
    t->Passwort = cut(passwort, kNameLaenge);
    r.Tipper.push_back(std::move(t));
    r.Gespeichert = false;
    return std::nullopt;
}

void RenameTipper(TTipprunde& r, int index, std::string_view name, std::string_view email,
                  std::string_view passwort) {
    TTipper& t = r.tipper(index);
    t.Name = cut(name, kNameLaenge);
    t.Email = cut(email, kNameLaenge);
    t.Passwort = cut(passwort, kNameLaenge);
    r.Gespeichert = false;
}

void DeleteTipper(TTipprunde& r, int index) {
    // Rankings are emptied before the record is freed.
    forget_tipper_references(r);
    r.Tipper.erase(r.Tipper.begin() + index);
    r.Gespeichert = false;
}

void SortTeams(TTipprunde& r) {
    sort_by_name(r.Teams);
    // Paarungen are rebuilt because the match lists follow the order of Teams.
    forget_team_references(r);
    r.Gespeichert = false;
}

void SortTipper(TTipprunde& r) {
    // Moving unique_ptrs leaves each record at its address, so ranking pointers still refer to the
    // same tippers.
    sort_by_name(r.Tipper);
    r.Gespeichert = false;
}

bool TipperNameZulaessig(const TTipprunde& r, std::string_view name) {
    // An empty name and the round's own name are refused before the duplicate check.
    if (name.empty() || name == r.Rundenname) return false;
    return FindTipper(r, name) < 0;
}

int FindTipper(const TTipprunde& r, std::string_view name) {
    for (int i = 0; i < r.anzahl_tipper(); ++i)
        if (r.tipper(i).Name == name) return i;
    return -1;
}

int FindTeam(const TTipprunde& r, std::string_view text) {
    for (int i = 0; i < r.anzahl_teams(); ++i) {
        const std::string& n = r.team(i).Name;
        // The full name or its name_key may match; the first team in list order wins.
        if (n == text || name_key(n) == text) return i;
    }
    return -1;
}

}  // namespace kw
