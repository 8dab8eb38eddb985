/*
 * Tests the grid builders behind the league lists and the rules pages. Each builder takes the
 * round or its rules plus the table colours and returns a Grid whose row 0 is a header. The tests
 * read texts, editability, widths and colours from its cells. Rounds come from RundeBauer, and an
 * empty TTipprunde checks the empty case.
 */
#include "views/league_lists.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/round_builder.h"
#include "views/rules_grids.h"

namespace kw {
namespace {

using test::RundeBauer;

// Collects column c from top to bottom, header included.
std::vector<std::string> spalte(const Grid& g, int c) {
    std::vector<std::string> s;
    for (int r = 0; r < g.row_count(); ++r) s.push_back(g.at(r, c).text);
    return s;
}

TEST(LeagueLists, EmptyListsShowOneEmptyRow) {
    TTipprunde r;
    // Each of these lists keeps its header plus one empty row when there is nothing to show, while
    // the free teams grid has no rows at all.
    for (const Grid& g : {TeamListeGrid(r, {}), TipperListeGrid(r, {}), SpielpaarungGrid(r, {}),
                          BonusGrid(r, false, {})}) {
        ASSERT_EQ(g.row_count(), 2);
        EXPECT_EQ(g.at(1, g.col_count() - 1).text, "");
    }
    EXPECT_EQ(FreieTeamsGrid(r, {}).row_count(), 0);
    EXPECT_EQ(TeamListeGrid(r, {}).at(0, 1).text, W("Teamname ausführlich"));
}

TEST(LeagueLists, FixtureGridFollowsThePairingBytes) {
    RundeBauer b;
    TTipprunde& r = b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
                        .spieltag(5, "Aachen-Bochum")
                        .termin(5, 1, "12.08.23", "15:30")
                        .runde();
    // Sets a team's pairing byte for matchday 5 directly, so the grid shows Dessau by itself in
    // the second row.
    r.team(3).Spielpaarung[5] = 4;  // Dessau alone away in pairing 2
    r.AktuellerSpieltag = 5;
    const Grid g = SpielpaarungGrid(r, {});
    // These are the widths of the date, time, home and away columns.
    EXPECT_EQ(g.col_widths, (std::vector<int>{65, 61, 138, 138}));
    ASSERT_EQ(g.row_count(), 3);
    EXPECT_EQ(g.rows[1][0].text, "12.08.23");
    EXPECT_EQ(g.rows[1][1].text, "15:30");
    EXPECT_EQ(g.rows[1][2].text, "Aachen");
    EXPECT_EQ(g.rows[1][3].text, "Bochum");
    EXPECT_TRUE(g.rows[1][0].editable);
    EXPECT_EQ(g.rows[2][3].text, "Dessau");
    // The date cell is not editable in a row without a home team. The home team cell is not
    // editable even in a full row.
    EXPECT_FALSE(g.rows[2][0].editable);  // no home team yet
    EXPECT_FALSE(g.rows[1][2].editable);

    // With the third argument 4, the grid has five rows.
    EXPECT_EQ(SpielpaarungGrid(r, {}, 4).row_count(), 5);
    // Celle plays in no pairing on matchday 5, so it is the only free team.
    EXPECT_EQ(spalte(FreieTeamsGrid(r, {}), 0), std::vector<std::string>{"Celle"});
}

TEST(LeagueLists, CommonCellColours) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C"}).runde();
    Tabellenfarben f;
    f.TableColor = Rgb::from_hex(0x112233);
    f.TableRasterColor = Rgb::from_hex(0x445566);
    f.TableFontColor = Rgb::from_hex(0x778899);
    Grid g = TeamListeGrid(r, f);
    EXPECT_EQ(g.at(0, 0).background, std::nullopt);  // header keeps the button face
    EXPECT_EQ(g.at(0, 0).foreground, f.TableFontColor);
    // Data rows alternate from row 1 on: odd rows get the table colour and even rows the raster
    // colour.
    EXPECT_EQ(g.at(1, 1).background, f.TableColor);
    EXPECT_EQ(g.at(2, 1).background, f.TableRasterColor);
    EXPECT_EQ(g.at(3, 1).background, f.TableColor);
    f.UseRasterColor = false;
    g = TeamListeGrid(r, f);
    // Without UseRasterColor, the even rows take the table colour too.
    EXPECT_EQ(g.at(2, 1).background, f.TableColor);
}

TEST(LeagueLists, RulesGrids) {
    RundeBauer b;
    TTipprunde& r = b.tipper("A").tipper("B").runde();
    r.Regeln.TippExaktPunkte = {3, 4, 5};
    r.Regeln.BonusJedenSpieltag[0] = 250;
    const Grid t = TippPunkteGrid(r.Regeln, {});
    EXPECT_EQ(spalte(t, 0), (std::vector<std::string>{"", "Exakt", "Differenz", "Tendenz"}));
    // Row 1 is Exakt, and TippExaktPunkte[1] shows in column 2.
    EXPECT_EQ(t.at(1, 2).text, "4");
    EXPECT_EQ(t.at(0, 3).text, W("Auswärtssieg"));
    EXPECT_TRUE(t.at(3, 3).editable);
    EXPECT_FALSE(t.at(1, 0).editable);
    const Grid l = LigaPunkteGrid(r.Regeln, {});
    EXPECT_EQ(l.at(1, 1).text, "3");
    EXPECT_EQ(l.at(1, 0).text, "Punkte");
    const Grid bonus = BonusGrid(r, false, {});
    // Bonus amounts are hundredths shown with a decimal comma, so 250 gives 2,5. The second
    // tipper's unset amount stays blank.
    EXPECT_EQ(spalte(bonus, 1), (std::vector<std::string>{"Bonus/Malus", "2,5", ""}));
    // Column 0 numbers the tippers, so the second tipper's row shows 2.
    EXPECT_EQ(bonus.at(2, 0).text, "2");
}

}  // namespace
}  // namespace kw
