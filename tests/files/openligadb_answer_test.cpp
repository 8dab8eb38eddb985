/*
 * Checks how LiesOpenLigaDBAntwort turns an OpenLigaDB answer into a Spielplan of teams and
 * matches, and how it refuses damaged or unusable answers with a message. Built answers start from
 * `spiel`, one match object that single tests alter by replacing a piece of its text; recorded
 * answers are read from the source tree by `antwort`. Refusals are caught by `fehler_von`, which
 * yields the message as UTF-8 so it can be compared with the literals here.
 */
#include "files/openligadb_answer.h"

#include <gtest/gtest.h>

#include "model/error.h"
#include "model/text.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

// Reads a recorded answer from tests/net/openligadb below KW_SOURCE_DIR, so the tests depend on
// the source tree, not on the build folder.
std::string antwort(const std::string& name) {
    return test::read_file(std::string(KW_SOURCE_DIR) + "/tests/net/openligadb/" + name);
}

// One match in the documented shape; `ersetze` swaps a piece of it.
std::string spiel(const std::string& ersetze_von = "", const std::string& ersetze_durch = "") {
    // A finished match between team ids 40 and 7 with a half-time score of 1:0 and a final score
    // (resultTypeID 2) of 3:1; the tests below rely on these exact values and on each replaced
    // piece appearing in this text.
    std::string s = R"({"matchID": 61, "matchDateTime": "2025-08-22T20:30:00",
      "group": {"groupName": "1. Spieltag", "groupOrderID": 1, "groupID": 4},
      "team1": {"teamId": 40, "teamName": "Bayern Süd", "shortName": "Bayern"},
      "team2": {"teamId": 7, "teamName": "Borussia Nord", "shortName": "BVB"},
      "matchIsFinished": true,
      "matchResults": [
        {"resultName": "Halbzeit", "pointsTeam1": 1, "pointsTeam2": 0, "resultTypeID": 1, "resultOrderID": 1},
        {"resultName": "Endergebnis", "pointsTeam1": 3, "pointsTeam2": 1, "resultTypeID": 2, "resultOrderID": 2}]})";
    // Only the first occurrence is replaced; a piece that is not found throws, so a case whose
    // text no longer matches fails instead of quietly testing the unchanged match.
    if (!ersetze_von.empty()) {
        const auto p = s.find(ersetze_von);
        if (p == std::string::npos) throw std::invalid_argument(ersetze_von);
        s.replace(p, ersetze_von.size(), ersetze_durch);
    }
    return s;
}

// Only Fehler is caught; any other exception leaves the test, and a successful read returns "(kein
// Fehler)" so the comparison with the expected message fails and shows it.
std::string fehler_von(const std::string& json) {
    try {
        LiesOpenLigaDBAntwort(json);
    } catch (const Fehler& f) {
        // The message comes in Windows-1252 and is converted so that umlauts and the „“ quotes
        // compare equal to the UTF-8 literals.
        return cp1252_to_utf8(f.what());
    }
    return "(kein Fehler)";
}

// Teams are listed as team1 then team2, with teamId turned into text; "2025-08-22T20:30:00" gives
// Datum "22.08.25", Uhrzeit "20:30" and Zeitpunkt "2025-08-22T20:30", the seconds dropped.
TEST(OpenLigaDBAnswer, OneFinishedMatch) {
    const Spielplan p = LiesOpenLigaDBAntwort("[" + spiel() + "]");
    ASSERT_EQ(p.Teams.size(), 2u);
    EXPECT_EQ(p.Teams[0].Kennung, "40");
    EXPECT_EQ(cp1252_to_utf8(p.Teams[0].Name), "Bayern Süd");
    EXPECT_EQ(p.Teams[1].KurzName, "BVB");
    ASSERT_EQ(p.Spiele.size(), 1u);
    const SpielplanSpiel& s = p.Spiele[0];
    EXPECT_EQ(s.Kennung, "61");
    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_EQ(s.Datum, "22.08.25");
    EXPECT_EQ(s.Uhrzeit, "20:30");
    EXPECT_EQ(s.Zeitpunkt, "2025-08-22T20:30");
    EXPECT_EQ(s.Stand, Spielstand::Endergebnis);
    // The goals are the final score 3:1, not the half-time 1:0 listed before it.
    EXPECT_EQ(s.Tore, 3);
    EXPECT_EQ(s.GegenTore, 1);
}

// A score counts only when matchIsFinished is true and a result with the name Endergebnis and
// resultTypeID 2 exists; otherwise Tore stays -1, a running match is Offen and a finished one
// OhneEndergebnis. Results of other names land quoted in AndereErgebnisse, and of two final scores
// the one listed later, here 4:1 with resultOrderID 3, wins.
TEST(OpenLigaDBAnswer, ScoreOnlyFromTheFinalScoreOfAFinishedMatch) {
    const struct {
        const char* name;
        std::string json;
        Spielstand stand;
        int tore;
        std::string andere;
    } faelle[] = {
        {"running: live score ignored",
         spiel("\"matchIsFinished\": true", "\"matchIsFinished\": false"), Spielstand::Offen, -1,
         ""},
        {"finished, half-time only",
         spiel(R"(,
        {"resultName": "Endergebnis", "pointsTeam1": 3, "pointsTeam2": 1, "resultTypeID": 2, "resultOrderID": 2})",
               ""),
         Spielstand::OhneEndergebnis, -1, ""},
        {"finished, extra time only",
         spiel(
             R"("resultName": "Endergebnis", "pointsTeam1": 3, "pointsTeam2": 1, "resultTypeID": 2)",
             R"("resultName": "nach Verlängerung", "pointsTeam1": 3, "pointsTeam2": 1, "resultTypeID": 3)"),
         Spielstand::OhneEndergebnis, -1, "„nach Verlängerung“"},
        {"finished, results null", spiel(R"("matchResults": [)", R"("matchResults": null, "x": [)"),
         Spielstand::OhneEndergebnis, -1, ""},
        {"two final scores: the later one",
         spiel(
             R"("resultOrderID": 1})",
             R"("resultOrderID": 1}, {"resultName": "Endergebnis", "pointsTeam1": 4, "pointsTeam2": 1, "resultTypeID": 2, "resultOrderID": 3})"),
         Spielstand::Endergebnis, 4, ""},
    };
    for (const auto& f : faelle) {
        const Spielplan p = LiesOpenLigaDBAntwort("[" + f.json + "]");
        // `at` throws when no match was read, so an empty plan fails the case instead of reading
        // past the end.
        const SpielplanSpiel& s = p.Spiele.at(0);
        EXPECT_EQ(s.Stand, f.stand) << f.name;
        EXPECT_EQ(s.Tore, f.tore) << f.name;
        EXPECT_EQ(cp1252_to_utf8(s.AndereErgebnisse), f.andere) << f.name;
    }
}

// Byte positions count from 1: for "[" + match + "] x" the bytes are "[" at 1, the match, "]" at
// size + 2, the blank at size + 3 and the stray "x" at size + 4, the reported byte. A cut after
// 100 bytes of the match plus "[" reports 101 bytes. Matches are counted from 1 in the messages.
TEST(OpenLigaDBAnswer, DamagedAnswersAreRefusedWithTheReason) {
    const struct {
        std::string json;
        std::string meldung;
    } faelle[] = {
        {"[" + spiel().substr(0, 100),
         "Die Antwort von OpenLigaDB bricht nach 101 Bytes mitten im JSON ab; sie ist "
         "unvollständig. Es wurde nichts übernommen."},
        {"<html>Wartung</html>",
         "Die Antwort von OpenLigaDB ist kein vollständiges JSON (Fehler bei Byte 1); sie ist "
         "abgeschnitten oder beschädigt. Es wurde nichts übernommen."},
        {" \r\n", "Die Antwort von OpenLigaDB ist leer. Es wurde nichts übernommen."},
        {"[" + spiel() + "] x",
         "Die Antwort von OpenLigaDB ist kein vollständiges JSON (Fehler bei Byte " +
             std::to_string(spiel().size() + 4) +
             "); sie ist abgeschnitten oder beschädigt. Es wurde nichts übernommen."},
        {R"({"matchID": 1})",
         "Die Antwort von OpenLigaDB ist unbrauchbar: sie ist keine Liste von Spielen."},
        {"[]",
         "OpenLigaDB liefert keine Spiele: die Liga oder die Saison ist dort unbekannt. Es wurde "
         "nichts übernommen."},
        {"[" + spiel() + ", 5]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: das 2. Spiel ist kein Objekt."},
        {"[" + spiel("\"matchID\": 61", "\"matchID\": \"61\"") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchID“ fehlt oder ist "
         "keine ganze Zahl."},
        {"[" + spiel() + "," + spiel() + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 2. Spiel „matchID“ kommt doppelt vor "
         "(61)."},
        {"[" + spiel("\"groupOrderID\": 1", "\"groupOrderID\": 201") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „group.groupOrderID“ ist kein "
         "Spieltag von 1 bis 200."},
        {"[" + spiel("\"group\": {", "\"gruppe\": {") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „group“ fehlt oder ist kein "
         "Objekt."},
        {"[" + spiel("\"teamName\": \"Bayern Süd\"", "\"teamName\": 12") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „team1.teamName“ ist kein "
         "Text."},
        {"[" + spiel("\"teamName\": \"Borussia Nord\"", "\"teamName\": \"  \"") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „team2.teamName“ ist leer."},
        {"[" + spiel("\"teamId\": 7", "\"teamId\": 40") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „team2“ ist dasselbe Team wie "
         "team1."},
        {"[" + spiel("\"matchIsFinished\": true", "\"matchIsFinished\": 1") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchIsFinished“ fehlt oder "
         "ist nicht true/false."},
        {"[" + spiel("2025-08-22T20:30:00", "22.08.2025 20:30") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchDateTime“ ist kein "
         "Zeitpunkt (22.08.2025 20:30)."},
        {"[" + spiel("2025-08-22T20:30:00", "2025-13-22T20:30:00") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchDateTime“ ist kein "
         "Zeitpunkt (2025-13-22T20:30:00)."},
        {"[" + spiel("\"pointsTeam1\": 3", "\"pointsTeam1\": -3") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchResults[1].pointsTeam1“ "
         "ist keine Toranzahl."},
        {"[" +
             spiel("\"pointsTeam2\": 1, \"resultTypeID\": 2",
                   "\"pointsTeam2\": 1.5, \"resultTypeID\": 2") +
             "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchResults[1].pointsTeam2“ "
         "fehlt oder ist keine ganze Zahl."},
        // Numbers no double holds: the fuzzer's find (a lone one, cut by a NUL), and one
        // inside a match.
        {std::string("19999E992\0\0\0\0but \"t", 19),
         "Die Antwort von OpenLigaDB ist unbrauchbar: sie enthält eine Zahl außerhalb jedes "
         "Wertebereichs. Es wurde nichts übernommen."},
        {"[" + spiel("\"matchID\": 61", "\"matchID\": 6E999") + "]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: sie enthält eine Zahl außerhalb jedes "
         "Wertebereichs. Es wurde nichts übernommen."},
        {"[" + spiel("\"matchResults\": [", "\"matchResults\": {\"a\": [") + "}]",
         "Die Antwort von OpenLigaDB ist unbrauchbar: beim 1. Spiel „matchResults“ ist keine "
         "Liste."},
    };
    // Up to 300 bytes of the answer are printed with a failure to tell the cases apart.
    for (const auto& f : faelle) EXPECT_EQ(fehler_von(f.json), f.meldung) << f.json.substr(0, 300);
}

// 18 teams and 306 matches, as in a season where every pair of 18 teams meets twice.
TEST(OpenLigaDBAnswer, RecordedSeason) {
    const Spielplan p = LiesOpenLigaDBAntwort(antwort("saison.json"));
    EXPECT_EQ(p.Teams.size(), 18u);
    EXPECT_EQ(p.Spiele.size(), 306u);
    int ende = 0, ohne = 0;
    for (const auto& s : p.Spiele) {
        ende += s.Stand == Spielstand::Endergebnis;
        ohne += s.Stand == Spielstand::OhneEndergebnis;
    }
    EXPECT_EQ(ende, 27 + 6);  // three matchdays, and six matches of the fourth
    EXPECT_EQ(ohne, 2);
    // A team without a short name keeps an empty one; the import derives it.
    bool ohne_kurz = false;
    for (const auto& t : p.Teams) ohne_kurz |= t.KurzName.empty();
    EXPECT_TRUE(ohne_kurz);
    // The recorded answer with wrong types is refused by naming the match and the field, with the
    // index inside matchResults counted from 1.
    EXPECT_EQ(fehler_von(antwort("falsche_typen.json")),
              "Die Antwort von OpenLigaDB ist unbrauchbar: beim 21. Spiel "
              "„matchResults[1].pointsTeam1“ fehlt oder ist keine ganze Zahl.");
    // Only the part of the message about a cut answer is checked, since the byte count depends on
    // the recorded file.
    EXPECT_NE(fehler_von(antwort("abgeschnitten.json")).find("mitten im JSON ab"),
              std::string::npos);
}

}  // namespace
}  // namespace kw
