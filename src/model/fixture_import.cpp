/*
 * Plans and applies taking a source's fixtures into a round: teams, each matchday's pairings,
 * dates, times and final results. PlaneSpielplan first checks the source with pruefe_quelle. A
 * round without teams is then built from scratch by neuaufbau; otherwise ordne_zu maps source
 * teams to round teams and abgleich compares matchday by matchday. Both only fill a
 * Spielplanabgleich with pending changes, log lines and notes; the round is not touched.
 * UebernimmSpielplan later writes those changes, stores the mapping, league and season under keys
 * starting with the source name, and rebuilds the match lists, so it must get a plan made for the
 * round as it still is.
 */
#include "model/fixture_import.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "model/error.h"
#include "model/numbers.h"
#include "model/round_extras.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {
namespace {

// Key prefix of the remembered mapping: source "X" gives "X.Team.", and source team id 40 is then
// stored as "X.Team.40".
std::string team_praefix(const std::string& quelle) {
    return quelle + ".Team.";
}

// Form used by the last name-matching pass: trimmed, passed through name_key and ASCII-uppercased,
// so names that differ only in outer blanks or ASCII case compare equal.
std::string vergleichsname(const std::string& name) {
    return upper_ascii(name_key(trim(name)));
}

std::string tage_text(int d) {
    return std::to_string(d) + ". Spieltag";
}

std::string begegnung(int d, const std::string& heim, const std::string& gast) {
    return tage_text(d) + ", " + heim + " - " + gast + ": ";
}

// A negative count on either side stands for no score and prints "-:-"; 2 and 1 print "2:1".
std::string tore_text(int tore, int gegentore) {
    if (tore < 0 || gegentore < 0) return "-:-";
    return std::to_string(tore) + ":" + std::to_string(gegentore);
}

std::string termin_text(const std::string& datum, const std::string& uhrzeit) {
    if (datum.empty() && uhrzeit.empty()) return W("ohne Termin");
    if (uhrzeit.empty()) return datum;
    return datum + " " + uhrzeit;
}

// Indices of the source's matches of each matchday, in kick-off order (the
// source's order where the kick-off is the same or unknown).
std::map<int, std::vector<int>> spiele_je_tag(const Spielplan& plan) {
    std::map<int, std::vector<int>> tage;
    for (int i = 0; i < static_cast<int>(plan.Spiele.size()); ++i)
        tage[plan.Spiele[static_cast<std::size_t>(i)].Spieltag].push_back(i);
    for (auto& [d, liste] : tage)
        std::stable_sort(liste.begin(), liste.end(), [&](int a, int b) {
            const auto& za = plan.Spiele[static_cast<std::size_t>(a)].Zeitpunkt;
            const auto& zb = plan.Spiele[static_cast<std::size_t>(b)].Zeitpunkt;
            // If exactly one kick-off is unknown, a goes first only when b is the unknown one, so
            // untimed matches sort after all timed ones of the day.
            if (za.empty() != zb.empty()) return zb.empty();
            // The "YYYY-MM-DDTHH:MM" texts compare as strings in time order; stable_sort keeps the
            // source order for equal texts.
            return za < zb;
        });
    return tage;
}

// The source must fit a round: at most 150 teams, each team at most once on
// a matchday, at most 127 matches on a matchday.
void pruefe_quelle(const Spielplan& plan) {
    if (static_cast<int>(plan.Teams.size()) > kMaxTeams)
        throw Fehler(plan.Quelle + " liefert " + std::to_string(plan.Teams.size()) +
                     W(" Teams; eine Tipprunde fasst höchstens ") + std::to_string(kMaxTeams) +
                     ".");
    // A failed insert means the team already plays on that matchday, which the round's one pairing
    // per team and matchday cannot hold.
    std::set<std::pair<int, int>> gesehen;  // (matchday, team)
    std::map<int, int> anzahl;
    for (const SpielplanSpiel& s : plan.Spiele) {
        // Checked first, because the matchday later indexes the round's per-matchday arrays.
        if (s.Spieltag < 1 || s.Spieltag > kMaxSpieltage)
            throw Fehler(plan.Quelle + W(" liefert ein Spiel am ") + std::to_string(s.Spieltag) +
                         W(". Spieltag; eine Tipprunde hat die Spieltage 1 bis 200."));
        for (int t : {s.Heim, s.Gast})
            if (!gesehen.insert({s.Spieltag, t}).second)
                throw Fehler(plan.Teams[static_cast<std::size_t>(t)].Name + W(" spielt laut ") +
                             plan.Quelle + " am " + tage_text(s.Spieltag) + " zweimal.");
        // The counter is raised before the test, so the 128th match of a matchday throws.
        if (++anzahl[s.Spieltag] > kMaxSpiele)
            throw Fehler(plan.Quelle + W(" liefert mehr als ") + std::to_string(kMaxSpiele) +
                         W(" Spiele am ") + tage_text(s.Spieltag) + ".");
    }
}

std::string hinweis_ohne_endergebnis(const SpielplanSpiel& s) {
    if (s.AndereErgebnisse.empty()) return W("beendet, aber ohne Endergebnis; nicht übernommen.");
    return W("beendet, aber ohne Endergebnis (nur ") + s.AndereErgebnisse +
           W("); nicht übernommen.");
}

// Creates one new team per source team and every source match as a pairing, filling `index`
// (source team index to new team index) so the matches can name the new teams.
void neuaufbau(const Spielplan& plan, Spielplanabgleich& a) {
    std::vector<int> reihenfolge(plan.Teams.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // New teams are added in order of their uppercased names; stable_sort keeps the source order
    // for equal names.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int x, int y) {
        return upper_ascii(plan.Teams[static_cast<std::size_t>(x)].Name) <
               upper_ascii(plan.Teams[static_cast<std::size_t>(y)].Name);
    });
    std::vector<int> index(plan.Teams.size());
    std::set<std::string> kurznamen;
    for (int i : reihenfolge) {
        const SpielplanTeam& t = plan.Teams[static_cast<std::size_t>(i)];
        std::string kurz = KurznameAus(t.KurzName, t.Name);
        // Short names tell teams apart in narrow columns: keep them distinct.
        for (int n = 2; kurznamen.count(kurz) && n < 1000; ++n) {
            const std::string zahl = std::to_string(n);
            // The number replaces the tail so the result stays at five characters. If "NORDO" is
            // taken, n=2 gives platz 4 and "NORD2"; if that is taken too, n=3 turns "NORD2" into
            // "NORD3". After n=999 the loop gives up.
            const std::size_t platz = static_cast<std::size_t>(kKurzNameLaenge) - zahl.size();
            kurz = kurz.substr(0, std::min(kurz.size(), platz)) + zahl;
        }
        kurznamen.insert(kurz);
        // The new index is the team's position in NeueTeams, which UebernimmSpielplan relies on by
        // adding the teams in this same order.
        index[static_cast<std::size_t>(i)] = static_cast<int>(a.NeueTeams.size());
        a.Zuordnung[t.Kennung] = static_cast<int>(a.NeueTeams.size());
        a.NeueTeams.push_back({cut(t.Name, kNameLaenge), kurz});
        a.Protokoll.push_back("Team angelegt: " + a.NeueTeams.back().Name + " (" + kurz + ")");
    }
    int spiele = 0, ergebnisse = 0;
    const auto tage = spiele_je_tag(plan);
    for (const auto& [d, liste] : tage) {
        int nummer = 0;
        for (int i : liste) {
            const SpielplanSpiel& s = plan.Spiele[static_cast<std::size_t>(i)];
            const int heim = index[static_cast<std::size_t>(s.Heim)];
            const int gast = index[static_cast<std::size_t>(s.Gast)];
            // Match numbers run from 1 within each matchday, in kick-off order.
            a.Paarungen.push_back({d, ++nummer, heim, gast});
            ++spiele;
            // A kick-off is only recorded when the source knows a date or a time.
            if (!s.Datum.empty() || !s.Uhrzeit.empty())
                a.Termine.push_back({d, heim, s.Datum, s.Uhrzeit});
            // Only finished matches with a final score become results; a finished match without
            // one becomes a note, and open matches add nothing further.
            if (s.Stand == Spielstand::Endergebnis) {
                a.Ergebnisse.push_back({d, heim, gast, s.Tore, s.GegenTore});
                ++ergebnisse;
            } else if (s.Stand == Spielstand::OhneEndergebnis) {
                a.Hinweise.push_back(begegnung(d, a.NeueTeams[static_cast<std::size_t>(heim)].Name,
                                               a.NeueTeams[static_cast<std::size_t>(gast)].Name) +
                                     hinweis_ohne_endergebnis(s));
            }
        }
    }
    a.Protokoll.push_back(std::to_string(tage.size()) + " Spieltage mit " + std::to_string(spiele) +
                          " Begegnungen angelegt.");
    a.Protokoll.push_back(W("Ergebnisse von ") + std::to_string(ergebnisse) +
                          W(" beendeten Spielen übernommen."));
}

// Maps source teams to round teams in four passes of falling priority: the user's choice, the
// remembered mapping, equal names, then equal comparison names. Unmatched source teams end in
// NichtZugeordnet.
void ordne_zu(const TTipprunde& runde, const Spielplan& plan, const Teamzuordnung& von_hand,
              Spielplanabgleich& a) {
    const int n = runde.anzahl_teams();
    std::vector<bool> vergeben(static_cast<std::size_t>(n), false);
    std::vector<bool> fertig(plan.Teams.size(), false);
    auto setze = [&](std::size_t i, int team) {
        // setze ignores a source team that is already placed, an index outside the round, and a
        // round team that is already taken. That way each round team gets at most one source team
        // and an earlier pass always wins.
        if (fertig[i] || team < 0 || team >= n || vergeben[static_cast<std::size_t>(team)]) return;
        fertig[i] = true;
        vergeben[static_cast<std::size_t>(team)] = true;
        a.Zuordnung[plan.Teams[i].Kennung] = team;
    };
    const Teamzuordnung erinnert = ErinnerteZuordnung(runde, plan.Quelle);
    // The user's mapping is applied before the remembered one, so it wins where both name a team.
    for (const Teamzuordnung* quelle : {&von_hand, &erinnert})
        for (std::size_t i = 0; i < plan.Teams.size(); ++i) {
            const auto it = quelle->find(plan.Teams[i].Kennung);
            if (it != quelle->end()) setze(i, it->second);
        }
    for (std::size_t i = 0; i < plan.Teams.size(); ++i)
        for (int t = 0; t < n && !fertig[i]; ++t)
            if (runde.team(t).Name == plan.Teams[i].Name) setze(i, t);
    for (std::size_t i = 0; i < plan.Teams.size(); ++i) {
        const std::string name = vergleichsname(plan.Teams[i].Name);
        for (int t = 0; t < n && !fertig[i]; ++t)
            if (vergleichsname(runde.team(t).Name) == name) setze(i, t);
    }
    for (std::size_t i = 0; i < plan.Teams.size(); ++i)
        if (!fertig[i]) a.NichtZugeordnet.push_back(static_cast<int>(i));
}

// A pairing byte of 0 means no match, so the matchday is empty when no team has a non-zero byte on
// it.
bool spieltag_leer(const TTipprunde& runde, int d) {
    for (const auto& t : runde.Teams)
        if (t->Spielpaarung[static_cast<std::size_t>(d)] != 0) return false;
    return true;
}

// Brings dates, times and results of existing pairings up to date. Matches the round does not pair
// the same way only become notes, and empty matchdays are filled in when Rueckrundenversatz is 0.
void abgleich(const TTipprunde& runde, const Spielplan& plan, Spielplanabgleich& a) {
    // Zuordnung.at throws for an unmapped source team; abgleich is only called when every source
    // team is mapped.
    auto team_von = [&](int quelle_index) {
        return a.Zuordnung.at(plan.Teams[static_cast<std::size_t>(quelle_index)].Kennung);
    };
    for (const auto& [d, liste] : spiele_je_tag(plan)) {
        const auto du = static_cast<std::size_t>(d);
        if (spieltag_leer(runde, d)) {
            // With a non-zero Rueckrundenversatz the empty matchday is only reported, not filled.
            if (runde.Rueckrundenversatz != 0) {
                a.Hinweise.push_back(tage_text(d) +
                                     W(" fehlt in der Tipprunde; nicht übernommen."));
                continue;
            }
            int nummer = 0;
            for (int i : liste) {
                const SpielplanSpiel& s = plan.Spiele[static_cast<std::size_t>(i)];
                const int heim = team_von(s.Heim), gast = team_von(s.Gast);
                a.Paarungen.push_back({d, ++nummer, heim, gast});
                if (!s.Datum.empty() || !s.Uhrzeit.empty())
                    a.Termine.push_back({d, heim, s.Datum, s.Uhrzeit});
                if (s.Stand == Spielstand::Endergebnis)
                    a.Ergebnisse.push_back({d, heim, gast, s.Tore, s.GegenTore});
                else if (s.Stand == Spielstand::OhneEndergebnis)
                    a.Hinweise.push_back(
                        begegnung(d, runde.team(heim).Name, runde.team(gast).Name) +
                        hinweis_ohne_endergebnis(s));
            }
            a.Protokoll.push_back(tage_text(d) + ": " + std::to_string(nummer) +
                                  " Begegnungen angelegt.");
            continue;
        }
        for (int i : liste) {
            const SpielplanSpiel& s = plan.Spiele[static_cast<std::size_t>(i)];
            const int heim = team_von(s.Heim), gast = team_von(s.Gast);
            const TTeam& h = runde.team(heim);
            const TTeam& g = runde.team(gast);
            const std::string wo = begegnung(d, h.Name, g.Name);
            const int bh = h.Spielpaarung[du], bg = g.Spielpaarung[du];
            // The round pairs the two as the source does only when the home team's byte is a home
            // byte and the guest's byte is exactly one more.
            const bool gepaart = bh != 0 && ist_heim(bh) && bg == bh + 1;
            if (!gepaart) {
                // The same test with the roles swapped tells a reversed home side apart from a
                // match the round does not have at all.
                const bool vertauscht = bg != 0 && ist_heim(bg) && bh == bg + 1;
                a.Hinweise.push_back(wo + (vertauscht
                                               ? W("Heimrecht in der Tipprunde vertauscht; nicht "
                                                   "übernommen.")
                                               : W("nicht im Spielplan der Tipprunde; nicht "
                                                   "übernommen.")));
                continue;
            }
            // An unknown source date or time keeps the round's value instead of clearing it.
            const std::string datum = s.Datum.empty() ? h.SpielDatum[du] : s.Datum;
            const std::string uhrzeit = s.Uhrzeit.empty() ? h.SpielUhrzeit[du] : s.Uhrzeit;
            // A kick-off change is only planned and logged when date or time actually differ.
            if (datum != h.SpielDatum[du] || uhrzeit != h.SpielUhrzeit[du]) {
                a.Termine.push_back({d, heim, datum, uhrzeit});
                a.Protokoll.push_back(wo + "Termin " + termin_text(datum, uhrzeit) + " (bisher " +
                                      termin_text(h.SpielDatum[du], h.SpielUhrzeit[du]) + ")");
            }
            if (s.Stand == Spielstand::OhneEndergebnis) {
                a.Hinweise.push_back(wo + hinweis_ohne_endergebnis(s));
            } else if (s.Stand == Spielstand::Endergebnis &&
                       (h.Tore[du] != s.Tore || h.GegenTore[du] != s.GegenTore ||
                        g.Tore[du] != s.GegenTore || g.GegenTore[du] != s.Tore)) {
                a.Ergebnisse.push_back({d, heim, gast, s.Tore, s.GegenTore});
                a.Protokoll.push_back(wo + "Ergebnis " + tore_text(s.Tore, s.GegenTore) +
                                      " (bisher " + tore_text(h.Tore[du], h.GegenTore[du]) + ")");
            }
        }
    }
    if (!a.aendert_etwas()) a.Protokoll.push_back(W("Keine Änderungen."));
}

}  // namespace

// Lists the names of all unmatched source teams, separated by ", ".
std::string Spielplanabgleich::meldung_nicht_anwendbar(const Spielplan& plan) const {
    if (anwendbar()) return {};
    std::string namen;
    for (int i : NichtZugeordnet) {
        if (!namen.empty()) namen += ", ";
        namen += plan.Teams[static_cast<std::size_t>(i)].Name;
    }
    return "Diese Teams von " + plan.Quelle + W(" sind keinem Team der Tipprunde zugeordnet: ") +
           namen + ".";
}

// The remembered entries store team names, not indices; each is mapped to the first round team
// with that name, and entries whose name no team has are left out.
Teamzuordnung ErinnerteZuordnung(const TTipprunde& runde, const std::string& quelle) {
    Teamzuordnung z;
    for (const auto& [kennung, name] : Rundenzusatz::aus(runde).mit_praefix(team_praefix(quelle)))
        for (int t = 0; t < runde.anzahl_teams(); ++t)
            if (runde.team(t).Name == name) {
                z[kennung] = t;
                break;
            }
    return z;
}

Spielplanherkunft ErinnerteHerkunft(const TTipprunde& runde, const std::string& quelle) {
    const Rundenzusatz z = Rundenzusatz::aus(runde);
    Spielplanherkunft h;
    h.Liga = z.wert(quelle + ".Liga").value_or("");
    // A missing season entry is passed to int_or with 0 as the fallback.
    h.Saison = int_or(z.wert(quelle + ".Saison").value_or(""), 0);
    return h;
}

Spielplanabgleich PlaneSpielplan(const TTipprunde& runde, const Spielplan& plan,
                                 const Teamzuordnung& von_hand) {
    pruefe_quelle(plan);
    Spielplanabgleich a;
    // A round without teams is always built anew; team matching needs existing teams.
    if (runde.Teams.empty()) {
        a.Neuaufbau = true;
        neuaufbau(plan, a);
        return a;
    }
    ordne_zu(runde, plan, von_hand, a);
    // Without a full mapping no comparison is made; the plan then holds only the unmatched teams.
    if (a.anwendbar()) abgleich(runde, plan, a);
    return a;
}

void UebernimmSpielplan(TTipprunde& runde, const Spielplan& plan, const Spielplanabgleich& a) {
    if (!a.anwendbar()) throw Fehler(a.meldung_nicht_anwendbar(plan));
    // A rough check that the round has not changed since planning: a planned rebuild needs a still
    // empty round, and the added teams must still fit into kMaxTeams.
    if (a.Neuaufbau != runde.Teams.empty() ||
        runde.anzahl_teams() + static_cast<int>(a.NeueTeams.size()) > kMaxTeams)
        throw Fehler(W("Die Tipprunde hat sich seit dem Abruf geändert; bitte erneut abrufen."));
    if (a.Neuaufbau) runde.Rueckrundenversatz = 0;
    // Adding the teams in plan order gives them the indices neuaufbau already used in Paarungen,
    // Termine and Ergebnisse.
    for (const auto& t : a.NeueTeams) AddTeam(runde, t.Name, t.KurzName);
    for (const auto& p : a.Paarungen) {
        runde.team(p.heim).Spielpaarung[static_cast<std::size_t>(p.d)] =
            static_cast<uint8_t>(pairing_byte(p.nummer, Seite::Heim));
        runde.team(p.gast).Spielpaarung[static_cast<std::size_t>(p.d)] =
            static_cast<uint8_t>(pairing_byte(p.nummer, Seite::Gast));
    }
    for (const auto& t : a.Termine) {
        runde.team(t.team).SpielDatum[static_cast<std::size_t>(t.d)] = t.datum;
        runde.team(t.team).SpielUhrzeit[static_cast<std::size_t>(t.d)] = t.uhrzeit;
    }
    // Each result is stored from both sides: the guest's goals are the home team's goals against.
    for (const auto& e : a.Ergebnisse) {
        const auto d = static_cast<std::size_t>(e.d);
        runde.team(e.heim).Tore[d] = e.tore;
        runde.team(e.heim).GegenTore[d] = e.gegentore;
        runde.team(e.gast).Tore[d] = e.gegentore;
        runde.team(e.gast).GegenTore[d] = e.tore;
    }
    Rundenzusatz z = Rundenzusatz::aus(runde);
    // Old mapping entries of this source are removed first, so ids the source no longer sends do
    // not stay behind.
    z.entferne_praefix(team_praefix(plan.Quelle));
    for (const auto& [kennung, team] : a.Zuordnung)
        z.setze(team_praefix(plan.Quelle) + kennung, runde.team(team).Name);
    if (!plan.Liga.empty()) z.setze(plan.Quelle + ".Liga", plan.Liga);
    if (plan.Saison > 0) z.setze(plan.Quelle + ".Saison", std::to_string(plan.Saison));
    z.speichere_in(runde);
    // The match lists are rebuilt only after all pairing bytes, kick-offs and results are written.
    BaueAllePaarungen(runde);
    runde.Gespeichert = false;
}

// Example: "Nord-Ost 04" is longer than five characters, loses its blank and hyphen to give
// "NordOst04", and is cut to "NordO". An empty short name falls back to the trimmed name.
std::string KurznameAus(const std::string& kurz, const std::string& name) {
    std::string s = trim(kurz);
    if (s.empty()) s = trim(name);
    if (s.size() <= static_cast<std::size_t>(kKurzNameLaenge)) return s;
    std::string ohne;
    for (char c : s)
        if (c != ' ' && c != '.' && c != '-') ohne += c;
    return cut(ohne, kKurzNameLaenge);
}

}  // namespace kw
