/*
 * Turns an OpenLigaDB JSON answer, which is an array of match objects, into a Spielplan. Any field
 * that is missing or malformed throws Fehler with a German message naming the match number and the
 * field path. The plan is built locally and only returned at the end, so a failing answer yields
 * nothing. Spielpruefung does the typed field checks for one match. Teamliste merges teams by
 * teamId in order of first appearance, and lies_ergebnisse picks the final score.
 */
#include "files/openligadb_answer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <map>

#include "model/error.h"
#include "model/text.h"

namespace kw {
namespace {

using Json = nlohmann::json;

// resultTypeID 2 is taken as the final score and 1 as half-time. Other types are only listed by
// name. kMaxTore bounds the goals accepted on each side.
constexpr int kEndergebnis = 2;
constexpr int kHalbzeit = 1;
constexpr int64_t kMaxTore = 999;

std::string anfang() {
    return W("Die Antwort von OpenLigaDB ist unbrauchbar: ");
}

// Checks the fields of one match and names it in every complaint.
class Spielpruefung {
  public:
    Spielpruefung(const Json& spiel, std::size_t nummer) : spiel_(spiel), nummer_(nummer) {}

    // Example message: "…beim 3. Spiel „team1.teamId“ fehlt oder ist keine ganze Zahl."
    [[noreturn]] void fehler(const std::string& pfad, const std::string& was) const {
        throw Fehler(anfang() + "beim " + std::to_string(nummer_) + ". Spiel " + W("„") + pfad +
                     W("“ ") + was + ".");
    }

    const Json& objekt(const Json& o, const char* key, const std::string& pfad) const {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_object()) fehler(pfad, "fehlt oder ist kein Objekt");
        return *it;
    }
    // is_number_integer also accepts unsigned JSON numbers. Those above INT64_MAX are rejected, so
    // get<int64_t> cannot wrap them.
    int64_t ganzzahl(const Json& o, const char* key, const std::string& pfad) const {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_number_integer())
            fehler(pfad, "fehlt oder ist keine ganze Zahl");
        if (it->is_number_unsigned() && it->get<uint64_t>() > INT64_MAX)
            fehler(pfad, W("ist zu groß"));
        return it->get<int64_t>();
    }
    // A text; null or missing reads as empty when `leer_erlaubt`.
    std::string text(const Json& o, const char* key, const std::string& pfad,
                     bool leer_erlaubt) const {
        // The text is converted to CP1252 and trimmed before the emptiness check, so a value made
        // only of blanks counts as empty.
        const auto it = o.find(key);
        if (it == o.end() || it->is_null()) {
            if (leer_erlaubt) return {};
            fehler(pfad, "fehlt");
        }
        if (!it->is_string()) fehler(pfad, "ist kein Text");
        std::string s = trim(utf8_to_cp1252(it->get_ref<const std::string&>()));
        if (s.empty() && !leer_erlaubt) fehler(pfad, "ist leer");
        return s;
    }
    bool wahrheit(const Json& o, const char* key, const std::string& pfad) const {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_boolean()) fehler(pfad, "fehlt oder ist nicht true/false");
        return it->get<bool>();
    }

    const Json& spiel() const { return spiel_; }

  private:
    const Json& spiel_;
    std::size_t nummer_;
};

// Requires exactly `anzahl` decimal digits starting at `von`, and returns false if they run past
// the end. With at most four digits the value cannot overflow, for example "2024" gives 2024.
bool ziffern(std::string_view s, std::size_t von, std::size_t anzahl, int& wert) {
    if (von + anzahl > s.size()) return false;
    wert = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        wert = wert * 10 + (s[i] - '0');
    }
    return true;
}

// "YYYY-MM-DDTHH:MM" with optional seconds, fraction and zone; the wall clock
// as given is the kick-off.
bool lies_zeitpunkt(std::string_view s, SpielplanSpiel& spiel) {
    // Example: "2024-08-23T20:30:00+02:00" gives Datum "23.08.24", Uhrzeit "20:30" and Zeitpunkt
    // "2024-08-23T20:30". Seconds and zone are ignored.
    int jahr, monat, tag, stunde, minute;
    // ziffern checks bounds itself, and s.size() < 16 is tested before any direct index up to
    // s[13] is read.
    if (!ziffern(s, 0, 4, jahr) || s.size() < 16 || s[4] != '-' || !ziffern(s, 5, 2, monat) ||
        s[7] != '-' || !ziffern(s, 8, 2, tag) || (s[10] != 'T' && s[10] != ' ') ||
        !ziffern(s, 11, 2, stunde) || s[13] != ':' || !ziffern(s, 14, 2, minute))
        return false;
    // Only digits were parsed, so no field can be negative and only the upper limits and the year
    // need checking.
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31 || stunde > 23 || minute > 59 || jahr < 1900)
        return false;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%02d", tag, monat, jahr % 100);
    spiel.Datum = puffer;
    std::snprintf(puffer, sizeof puffer, "%02d:%02d", stunde, minute);
    spiel.Uhrzeit = puffer;
    spiel.Zeitpunkt = std::string(s.substr(0, 10)) + "T" + spiel.Uhrzeit;
    return true;
}

// index maps a teamId to its position in plan.Teams, and the team ids become the ids of
// plan.Teams.
struct Teamliste {
    Spielplan& plan;
    std::map<int64_t, int> index;

    int team(const Spielpruefung& p, const Json& t, const std::string& pfad) {
        const int64_t id = p.ganzzahl(t, "teamId", pfad + ".teamId");
        const std::string name = p.text(t, "teamName", pfad + ".teamName", false);
        const std::string kurz = p.text(t, "shortName", pfad + ".shortName", true);
        // emplace keeps an existing entry. A team seen again returns its first index, and its
        // later name and short name are checked but not stored.
        const auto [it, neu] = index.emplace(id, static_cast<int>(plan.Teams.size()));
        if (neu) plan.Teams.push_back({std::to_string(id), name, kurz});
        return it->second;
    }
};

// All entries of matchResults are validated even for an unfinished match. A missing or null
// matchResults counts as having no results.
void lies_ergebnisse(const Spielpruefung& p, bool beendet, SpielplanSpiel& s) {
    const Json& spiel = p.spiel();
    const auto it = spiel.find("matchResults");
    std::vector<const Json*> ergebnisse;
    if (it != spiel.end() && !it->is_null()) {
        if (!it->is_array()) p.fehler("matchResults", "ist keine Liste");
        for (const Json& e : *it) ergebnisse.push_back(&e);
    }
    const Json* ende = nullptr;
    int64_t ende_ordnung = INT64_MIN;
    std::string andere;
    for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
        const Json& e = *ergebnisse[i];
        const std::string pfad = "matchResults[" + std::to_string(i) + "]";
        if (!e.is_object()) p.fehler(pfad, "ist kein Objekt");
        const int64_t typ = p.ganzzahl(e, "resultTypeID", pfad + ".resultTypeID");
        for (const char* seite : {"pointsTeam1", "pointsTeam2"}) {
            const int64_t tore = p.ganzzahl(e, seite, pfad + "." + seite);
            if (tore < 0 || tore > kMaxTore) p.fehler(pfad + "." + seite, "ist keine Toranzahl");
        }
        const std::string name = p.text(e, "resultName", pfad + ".resultName", true);
        const auto ordnung_it = e.find("resultOrderID");
        // Without an integer resultOrderID, the array position is used as the order.
        const int64_t ordnung = ordnung_it != e.end() && ordnung_it->is_number_integer()
                                    ? ordnung_it->get<int64_t>()
                                    : static_cast<int64_t>(i);
        if (typ == kEndergebnis) {
            // Several final scores: the one the source orders last.
            if (!ende || ordnung >= ende_ordnung) ende = &e, ende_ordnung = ordnung;
        } else if (typ != kHalbzeit) {
            if (!andere.empty()) andere += ", ";
            andere +=
                W("„") + (name.empty() ? "Ergebnistyp " + std::to_string(typ) : name) + W("“");
        }
    }
    // For an unfinished match, Stand and the goals keep the defaults of SpielplanSpiel.
    if (!beendet) return;
    if (!ende) {
        // The match has finished but has no final score, so the other result names are kept for
        // the user.
        s.Stand = Spielstand::OhneEndergebnis;
        s.AndereErgebnisse = andere;
        return;
    }
    s.Stand = Spielstand::Endergebnis;
    // Both sides were already checked to be 0..999, so the narrowing to int keeps the value.
    s.Tore = static_cast<int>((*ende)["pointsTeam1"].get<int64_t>());
    s.GegenTore = static_cast<int>((*ende)["pointsTeam2"].get<int64_t>());
}

}  // namespace

Spielplan LiesOpenLigaDBAntwort(std::string_view text) {
    if (trim(text).empty())
        throw Fehler(W("Die Antwort von OpenLigaDB ist leer. Es wurde nichts übernommen."));
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // A parse error reported past the last byte means the JSON was cut off, not malformed
        // inside.
        if (e.byte > text.size())
            throw Fehler(W("Die Antwort von OpenLigaDB bricht nach ") +
                         std::to_string(text.size()) +
                         W(" Bytes mitten im JSON ab; sie ist unvollständig. Es wurde nichts "
                           "übernommen."));
        throw Fehler(W("Die Antwort von OpenLigaDB ist kein vollständiges JSON (Fehler bei Byte ") +
                     std::to_string(e.byte) +
                     W("); sie ist abgeschnitten oder beschädigt. Es wurde nichts übernommen."));
    } catch (const Json::out_of_range&) {
        // A number beyond any double ("1E999") is well-formed JSON, but no answer of theirs.
        throw Fehler(anfang() + W("sie enthält eine Zahl außerhalb jedes Wertebereichs. Es wurde "
                                  "nichts übernommen."));
    }
    if (!json.is_array()) throw Fehler(anfang() + "sie ist keine Liste von Spielen.");
    if (json.empty())
        throw Fehler(
            W("OpenLigaDB liefert keine Spiele: die Liga oder die Saison ist dort "
              "unbekannt. Es wurde nichts übernommen."));

    Spielplan plan;
    Teamliste teams{plan, {}};
    // Maps each matchID to its position, only to reject duplicates.
    std::map<int64_t, std::size_t> ids;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& spiel = json[i];
        if (!spiel.is_object())
            throw Fehler(anfang() + "das " + std::to_string(i + 1) + ". Spiel ist kein Objekt.");
        const Spielpruefung p(spiel, i + 1);
        SpielplanSpiel s;
        const int64_t id = p.ganzzahl(spiel, "matchID", "matchID");
        if (!ids.emplace(id, i).second)
            p.fehler("matchID", "kommt doppelt vor (" + std::to_string(id) + ")");
        s.Kennung = std::to_string(id);
        const Json& gruppe = p.objekt(spiel, "group", "group");
        const int64_t tag = p.ganzzahl(gruppe, "groupOrderID", "group.groupOrderID");
        // Example: a groupOrderID of 0 or 201 is rejected, and 34 becomes Spieltag 34.
        if (tag < 1 || tag > 200) p.fehler("group.groupOrderID", "ist kein Spieltag von 1 bis 200");
        s.Spieltag = static_cast<int>(tag);
        // matchDateTime may be missing or empty. Then Datum, Uhrzeit and Zeitpunkt stay unset.
        const std::string zeit = p.text(spiel, "matchDateTime", "matchDateTime", true);
        if (!zeit.empty() && !lies_zeitpunkt(zeit, s))
            p.fehler("matchDateTime", "ist kein Zeitpunkt (" + zeit + ")");
        s.Heim = teams.team(p, p.objekt(spiel, "team1", "team1"), "team1");
        s.Gast = teams.team(p, p.objekt(spiel, "team2", "team2"), "team2");
        // Heim and Gast are team indices, so equal values mean the same teamId on both sides.
        if (s.Heim == s.Gast) p.fehler("team2", "ist dasselbe Team wie team1");
        const bool beendet = p.wahrheit(spiel, "matchIsFinished", "matchIsFinished");
        lies_ergebnisse(p, beendet, s);
        plan.Spiele.push_back(std::move(s));
    }
    // The plan is returned only after every match has passed, with the teams in order of first
    // appearance.
    return plan;
}

}  // namespace kw
