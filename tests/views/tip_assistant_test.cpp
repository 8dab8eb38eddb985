/*
 * Checks the tip assistant grid, which compares the two teams of one pairing on a matchday: column
 * 0 holds twelve row labels, column 1 the home team and column 2 the away team, each with table
 * position, points, goals, their goals in the match with sides exchanged, series and home or away
 * counts. The values come from the evaluated range, so every test evaluates before building the
 * grid. saison() plays matchdays 1 to 4 and leaves matchday 5 without results.
 */
#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "grid_texts.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/tip_assistant_view.h"

namespace kw {
namespace {

using namespace test;

// Aachen against Bochum on matchday 5; they met with sides exchanged on 3.
RundeBauer saison() {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Celle 0:1, Bochum-Dessau 1:1")
        .spieltag(2, "Dessau-Aachen 0:2, Celle-Bochum 2:2")
        .spieltag(3, "Bochum-Aachen 0:3, Celle-Dessau 1:0")
        .spieltag(4, "Aachen-Dessau 2:1, Bochum-Celle 1:0")
        .spieltag(5, "Aachen-Bochum, Celle-Dessau")
        .bereich(1, 5);
    Auswerten(b.runde());
    return b;
}

TEST(TippAssistent, TabelleEinerPaarung) {
    RundeBauer b = saison();
    // Matchday 5, pairing 1: Aachen at home against Bochum.
    const Grid g = TippAssistentGrid(b.runde(), 5, 1, {});
    EXPECT_EQ(g.col_widths, (std::vector<int>{170, 176, 186}));
    EXPECT_EQ(g.fixed_cols, 1);
    EXPECT_EQ(g.fixed_rows, 0);
    EXPECT_EQ(spalte(g, 0),
              (Texte{"Team", "Tabellenposition", "Punkte", "Tore", W("Hin-/Rückspiel"),
                     "Allgemeine Serie", "Allgemeine Ausschlussserie", W("Heim-/Auswärtsserie"),
                     W("Heim-/Auswärtsausschlussserie"), W("Heim-/Auswärtssiege"),
                     W("Heim-/Auswärtsremis"), W("Heim-/Auswärtsniederlagen")}));
    // Aachen lost on matchday 1 and then won three times, 9 points from 0:1, 2:0, 3:0 and 2:1,
    // which give 7:2 goals; "3" is its goals in Bochum-Aachen 0:3 on matchday 3; at home it lost
    // on 1 and won on 4, hence one home win in a row.
    EXPECT_EQ(spalte(g, 1), (Texte{"Aachen", "1", "9", "7:2", "3", "3 Siege in Folge ",
                                   "3 Spiele ohne Niederlage", "1 Heimsiege in Folge ",
                                   "1 Spiele ohne Heimniederlage", "1", "0", "1"}));
    // Bochum's away matches are all drawn, and its goal difference is
    // negative: no away win.
    EXPECT_EQ(spalte(g, 2), (Texte{"Bochum", "3", "5", "4:6", "0", "1 Siege in Folge ",
                                   "1 Spiele ohne Niederlage", W("1 Auswärtsremis in Folge "),
                                   W("1 Spiele ohne Auswärtssieg"), "0", "1", "0"}));
    EXPECT_EQ(g.at(1, 1).align, Align::Center);
    EXPECT_EQ(g.at(1, 1).foreground, std::nullopt);
}

TEST(TippAssistent, KeinePaarungZeigtNurBeschriftungen) {
    RundeBauer b = saison();
    // Neither pairing 0 nor pairing 3 is among the two matches of matchday 5, so only the labels
    // show and both team columns hold twelve empty texts.
    for (int paarung : {0, 3}) {
        const Grid g = TippAssistentGrid(b.runde(), 5, paarung, {});
        EXPECT_EQ(g.at(0, 0).text, "Team");
        EXPECT_EQ(spalte(g, 1), Texte(12, ""));
        EXPECT_EQ(spalte(g, 2), Texte(12, ""));
    }
    // Once one team's entry for matchday 5 is cleared, the pairing is no longer found and even the
    // first team's name stays empty.
    b.runde().team(1).Spielpaarung[5] = 0;  // Bochum leaves the pairing
    EXPECT_EQ(TippAssistentGrid(b.runde(), 5, 1, {}).at(0, 1).text, "");
}

TEST(TippAssistent, Serien) {
    struct Fall {
        const char* name;
        const char* spiele;  // Aachen's matchdays 1..3, then Aachen-Bochum on 4
        Texte aachen;        // general series, exclusion, home series, home exclusion
        Texte bochum;
        std::string hin_rueck = "-";  // both cells of "Hin-/Rückspiel"
    };
    // Each case adds its matches, then Aachen-Bochum without result on matchday 4, and reads rows
    // 5 to 8 and row 4 over matchdays 1 to 4; in the second case Aachen wins on 1 and 3 and is
    // free on 2, giving one win in a row, 3 matches without defeat and two home wins in a row.
    const Fall faelle[] = {
        {"nichts gespielt",
         "",
         {"0 Remis in Folge ", "", "0 Heimremis in Folge ", ""},
         {"0 Remis in Folge ", "", W("0 Auswärtsremis in Folge "), ""}},
        // A free matchday counts as a draw and breaks a series of wins.
        {"spielfrei unterbricht",
         "1:Aachen-Celle 1:0, 3:Aachen-Dessau 2:0",
         {"1 Siege in Folge ", "3 Spiele ohne Niederlage", "2 Heimsiege in Folge ",
          "2 Spiele ohne Heimniederlage"},
         {"0 Remis in Folge ", "", W("0 Auswärtsremis in Folge "), ""}},
        // Only draws: the goal difference decides; at 0 the home team counts
        // as without a win, the away team as without a defeat.
        {"nur Remis",
         "1:Aachen-Bochum 1:1, 2:Bochum-Aachen 0:0",
         {"2 Remis in Folge ", "2 Spiele ohne Sieg", "1 Heimremis in Folge ",
          "1 Spiele ohne Heimsieg"},
         {"2 Remis in Folge ", "2 Spiele ohne Niederlage", W("1 Auswärtsremis in Folge "),
          W("1 Spiele ohne Auswärtsniederlage")},
         "0"},
        {"Niederlagen",
         "1:Celle-Aachen 2:0, 2:Aachen-Dessau 0:1, 3:Bochum-Celle 3:1",
         {"2 Niederlagen in Folge ", "2 Spiele ohne Sieg", "1 Heimniederlagen in Folge ",
          "1 Spiele ohne Heimsieg"},
         // Bochum is free on 1 and 2: draws, but no away match with a result.
         {"1 Siege in Folge ", "3 Spiele ohne Niederlage", W("0 Auswärtsremis in Folge "), ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"});
        std::string rest = f.spiele;
        // Splits the list at ", "; each piece is a one-digit matchday, a colon and the match text.
        while (!rest.empty()) {
            const auto komma = rest.find(", ");
            const std::string spiel = rest.substr(0, komma);
            rest = komma == std::string::npos ? "" : rest.substr(komma + 2);
            // spiel[0] - '0' gives the matchday and substr(2) skips the digit and the colon, so
            // only matchdays 1 to 9 can be written here.
            b.spieltag(spiel[0] - '0', spiel.substr(2));
        }
        b.spieltag(4, "Aachen-Bochum").bereich(1, 4);
        Auswerten(b.runde());
        const Grid g = TippAssistentGrid(b.runde(), 4, 1, {});
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(g.at(5 + i, 1).text, f.aachen[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(g.at(5 + i, 2).text, f.bochum[static_cast<std::size_t>(i)]) << i;
        }
        // Row 4 shows "-" without a Bochum-Aachen match, and "0" in both cells in the case where
        // matchday 2 ended Bochum-Aachen 0:0.
        EXPECT_EQ(g.at(4, 1).text, f.hin_rueck);
        EXPECT_EQ(g.at(4, 2).text, f.hin_rueck);
    }
}

TEST(TippAssistent, RueckspielNochNichtGespielt) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum 1:0").spieltag(2, "Bochum-Aachen");
    b.bereich(1, 2);
    Auswerten(b.runde());
    const Grid g = TippAssistentGrid(b.runde(), 1, 1, {});
    // On matchday 1 no earlier match with sides exchanged exists, so both cells show "-".
    EXPECT_EQ(g.at(4, 1).text, "-");
    EXPECT_EQ(g.at(4, 2).text, "-");
    const Grid rueck = TippAssistentGrid(b.runde(), 2, 1, {});
    // On matchday 2 Bochum is the home team and takes column 1; row 4 then holds each team's goals
    // from the 1:0 on matchday 1.
    EXPECT_EQ(rueck.at(0, 1).text, "Bochum");
    EXPECT_EQ(rueck.at(4, 1).text, "0");  // Bochum scored 0 in the first leg
    EXPECT_EQ(rueck.at(4, 2).text, "1");
}

}  // namespace
}  // namespace kw
