/*
 * Runs the command-line tool's auswertung command on a saved game file and checks its output
 * against the program's own evaluation of the same file. The fixture saves the sample round with
 * results on a second matchday, then reopens it into offen_. Each test runs the tool first and
 * then calls Auswerten on offen_, so both sides evaluate the same data. The JSON tests compare
 * keys, money, per-team and per-tipper arrays, and both orderings by index. The text test looks
 * for table headings, and the failure test checks German messages on stderr with stdout left
 * empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "evaluation/account.h"
#include "evaluation/refresh.h"
#include "files/game_file.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

using json = nlohmann::ordered_json;
using test::run_program;
using test::TempDir;

// The sample round saved as a game file, and the same round as the program
// has it after opening that file.
class Auswertung : public ::testing::Test {
  protected:
    // kompressor_ is configured first because the same object both writes the container and reads
    // it back.
    void SetUp() override {
        KonfiguriereKompressor(kompressor_);
        auto runde = test::BeispielRunde();
        // Results on the second matchday too, so that ranks and money move.
        runde->team(1).Tore[2] = 1, runde->team(1).GegenTore[2] = 1;
        runde->team(2).Tore[2] = 1, runde->team(2).GegenTore[2] = 1;
        runde->team(3).Tore[2] = 0, runde->team(3).GegenTore[2] = 2;
        runde->team(0).Tore[2] = 2, runde->team(0).GegenTore[2] = 0;
        // Saves through Spieldatei; if gespeichert is false, ASSERT_TRUE ends SetUp and the test
        // fails before any tool run.
        Spieldatei d(*runde, kompressor_, einstellungen_, dlg_);
        d.SpeichernName = datei_;
        ASSERT_TRUE(d.Speichern().gespeichert);
        // Programmstart prepares offen_ before Oeffnen reads the file into it. The expected values
        // come from this reopened round, not from runde, so anything the file does not keep shows
        // up as a difference.
        Programmstart(offen_);
        Spieldatei o(offen_, kompressor_, einstellungen_, dlg_);
        ASSERT_TRUE(o.Oeffnen(datei_));
    }

    TempDir dir_;
    // datei_ is built from dir_, which works only because dir_ is declared above it: members
    // initialise in declaration order.
    std::string datei_ = (dir_ / "runde.bltip").string();
    TKgwkCryptLib kompressor_;
    TEinstellungen einstellungen_;
    test::AufzeichnendeDialoge dlg_;
    TTipprunde offen_;
};

// Runs the tool and records a non-zero exit as a failure, with stderr attached, then parses stdout
// as JSON. Output that is not JSON makes parse throw, which fails the calling test.
json ausgabe(const std::vector<std::string>& args) {
    const auto r = run_program(KW_CLI, args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return json::parse(r.out);
}

// Copies a per-matchday array into a vector so it compares directly with a JSON array read back
// with get<std::vector<T>>.
template <typename T>
std::vector<T> werte(const ProTag<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

TEST_F(Auswertung, JsonObjectHoldsTheEvaluatedRound) {
    const json j = ausgabe({"auswertung", datei_, "--json"});
    Auswerten(offen_);

    // json is ordered_json, so items() yields keys in the order the tool wrote them; the
    // comparison pins both the set and the order of the seven top-level keys.
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"Kasse", "Tageshoechstpunkte", "Tagesminimum",
                                              "Teams", "Tabelle", "Tipper", "Rangliste"}));
    EXPECT_EQ(j["Kasse"], offen_.Kasse);
    EXPECT_EQ(j["Tageshoechstpunkte"].get<std::vector<int>>(), werte(offen_.Tageshoechstpunkte));
    // Tagesminimum, like each team's Tore below, is checked only for its length of 201 entries,
    // not for its values.
    EXPECT_EQ(j["Tagesminimum"].size(), 201u);

    ASSERT_EQ(j["Teams"].size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const json& t = j["Teams"][static_cast<std::size_t>(i)];
        // The model holds names in CP1252 while the JSON carries UTF-8, hence the conversion
        // before comparing.
        EXPECT_EQ(t["Name"], cp1252_to_utf8(offen_.team(i).Name));
        EXPECT_EQ(t["Spiele"], offen_.team(i).Spiele);
        EXPECT_EQ(t["Punkte"].get<std::vector<int>>(), werte(offen_.team(i).Punkte));
        EXPECT_EQ(t["Platz"].get<std::vector<int>>(), werte(offen_.team(i).Platz));
        EXPECT_EQ(t["Tore"].size(), 201u);
    }
    EXPECT_EQ(j["Teams"][0]["Name"], "Borussia Mönchfeld");
    std::vector<int> tabelle;
    // Tabelle is indexed by matchday and holds team pointers; the JSON gives team indexes, so each
    // pointer after matchday LigaBis is mapped back with index_of.
    for (const TTeam* t : offen_.Tabelle[offen_.LigaBis]) tabelle.push_back(offen_.index_of(t));
    EXPECT_EQ(j["Tabelle"].get<std::vector<int>>(), tabelle);
    EXPECT_EQ(tabelle.size(), 4u);

    ASSERT_EQ(j["Tipper"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const json& t = j["Tipper"][static_cast<std::size_t>(i)];
        const TTipper& p = offen_.tipper(i);
        EXPECT_EQ(t["AnzahlTipps"], p.AnzahlTipps);
        EXPECT_EQ(t["Kontostand"], p.Kontostand);
        EXPECT_EQ(t["Punkte"].get<std::vector<int>>(), werte(p.Punkte));
        EXPECT_EQ(t["TagesPlatz"].get<std::vector<int>>(), werte(p.TagesPlatz));
        EXPECT_EQ(t["Exakt"].get<std::vector<int>>(), werte(p.Exakt));
        // The account array has all 201 entries. Entries 0 and 3 are zero in this round, and entry
        // 1 must match what KontoSpieltag computes for matchday 1.
        const auto konto = t["KontoSpieltag"].get<std::vector<int>>();
        ASSERT_EQ(konto.size(), 201u);
        EXPECT_EQ(konto[0], 0);
        EXPECT_EQ(konto[3], 0);
        EXPECT_EQ(konto[1], KontoSpieltag(offen_, p, 1));
    }
    // Tipps is an object keyed by the matchday number as a string. The first tipper has tips on
    // two matchdays, and each tip is a pair of Punkte then Wertung.
    const json& hans = j["Tipper"][0]["Tipps"];
    EXPECT_EQ(hans.size(), 2u);
    ASSERT_EQ(hans["1"].size(), 2u);
    EXPECT_EQ(hans["1"][0][0], offen_.tipper(0).Tipps[1][0].Punkte);
    EXPECT_EQ(hans["1"][0][1], offen_.tipper(0).Tipps[1][0].Wertung);
    // A tipper without tips still gets an empty object, not an empty array or null.
    EXPECT_TRUE(j["Tipper"][2]["Tipps"].empty());
    EXPECT_TRUE(j["Tipper"][2]["Tipps"].is_object());
    std::vector<int> rangliste;
    for (const TTipper* t : offen_.Rangliste[offen_.TipperBis])
        rangliste.push_back(offen_.index_of(t));
    EXPECT_EQ(j["Rangliste"].get<std::vector<int>>(), rangliste);
}

TEST_F(Auswertung, RangesFromTheCommandLine) {
    // Both ranges are limited to matchday 1 on the command line. The expected side sets TipperBis
    // and LigaBis to 1 before evaluating, so both are compared under the same limits.
    const json j = ausgabe({"auswertung", datei_, "--json", "--tipper", "1:1", "--liga", "1:1"});
    offen_.TipperBis = offen_.LigaBis = 1;
    Auswerten(offen_);
    EXPECT_EQ(j["Tipper"][0]["Tipps"].size(), 1u);
    EXPECT_TRUE(j["Tipper"][0]["Tipps"].contains("1"));
    // Matchday 2 lies outside the range, so its account entry is zero although the file has
    // results there.
    EXPECT_EQ(j["Tipper"][0]["KontoSpieltag"][2], 0);
    EXPECT_EQ(j["Kasse"], offen_.Kasse);
    EXPECT_EQ(j["Teams"][0]["Punkte"][0], offen_.team(0).Punkte[0]);
}

// spieltext writes offen_ as plain text. With --klartext the tool reads that text, and its JSON
// must equal the JSON it produces from the encrypted file.
TEST_F(Auswertung, PlainTextGivesTheSameObject) {
    const std::string klar = (dir_ / "runde.txt").string();
    test::write_file(klar, test::spieltext(offen_));
    EXPECT_EQ(ausgabe({"auswertung", klar, "--klartext", "--json"}),
              ausgabe({"auswertung", datei_, "--json"}));
}

TEST_F(Auswertung, TextShowsBothTables) {
    // Without --json the tool prints text. Each fragment is searched anywhere in stdout, so
    // content is checked but not position.
    const auto r = run_program(KW_CLI, {"auswertung", datei_});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Auswerten(offen_);
    for (const std::string& teil :
         {std::string("Tipprunde Süd: 2024\n\nLigatabelle (Spieltag 1 bis 2)\n"),
          std::string("Pos       Teamname                     Spiele     T:G  Diff  Punkte\n"),
          std::string("Tipprunde (Spieltag 1 bis 2)\n"),
          std::string("Pos       Tipper                        Tipps     Konto  Punkte\n"),
          "Kassenstand: " + cp1252_to_utf8(format_money(offen_.Kasse)) + " €\n"})
        EXPECT_NE(r.out.find(teil), std::string::npos) << teil << "\n" << r.out;
    // Tabelle[2] is the table after matchday 2, the end of the range the headings name; its first
    // team's name must appear in the text.
    const TTeam& erster = *offen_.Tabelle[2][0];
    EXPECT_NE(r.out.find(cp1252_to_utf8(erster.Name)), std::string::npos);
}

TEST_F(Auswertung, FailuresInGerman) {
    // A file of plain words is neither a container nor a readable game text.
    test::write_file(dir_ / "kaputt.bltip", "kein Container");
    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    };
    // Besides missing and damaged files, the cases cover a reversed liga range, a tipper range
    // starting at 0, a game file read as plain text, and a call without a file.
    const std::vector<Fall> faelle = {
        {{"auswertung", (dir_ / "fehlt.bltip").string()}, "Datei nicht gefunden!"},
        {{"auswertung", (dir_ / "kaputt.bltip").string()}, "Datei beschädigt! Senden Sie"},
        {{"auswertung", datei_, "--liga", "5:2"}, "--liga erwartet VON:BIS"},
        {{"auswertung", datei_, "--tipper", "0:3"}, "--tipper erwartet VON:BIS"},
        {{"auswertung", datei_, "--klartext"}, "kein Klartext einer Spieldatei"},
        {{"auswertung"}, "Aufruf: kugelwerkbl-cli auswertung DATEI"},
    };
    // Every case must exit non-zero, carry its message on stderr and write nothing to stdout.
    for (const Fall& f : faelle) {
        const auto r = run_program(KW_CLI, f.args);
        EXPECT_NE(r.exit_code, 0) << f.meldung;
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Uses the demo file from the source tree directly, without the fixture.
TEST(AuswertungDemo, BundledSeasonEvaluates) {
    const auto r = run_program(
        KW_CLI, {"auswertung", std::string(KW_SOURCE_DIR) + "/data/demo.bltip", "--json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["Teams"].size(), 18u);
    EXPECT_EQ(j["Tabelle"].size(), 18u);
    EXPECT_EQ(j["Rangliste"].size(), 12u);
    long summe = 0;
    for (const auto& t : j["Tipper"]) summe += t["Kontostand"].get<long>();
    // Kasse must be exactly the negative of the sum of every tipper's Kontostand.
    EXPECT_EQ(j["Kasse"].get<long>(), -summe);
    EXPECT_EQ(j["Teams"][0]["Spiele"], 17);
}

}  // namespace
}  // namespace kw
