/*
 * Checks the grid that lists each tipper's manipulation values for each matchday from a start to
 * an end matchday, with a total column, and the height of its dialog. Each test builds a round
 * with RundeBauer, writes the points or account maps directly and compares whole rows of text
 * through test::zeile.
 */
#include "views/manipulation_overview.h"

#include <gtest/gtest.h>

#include "grid_texts.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

TEST(ManipulationsUebersicht, PointsPerMatchdayAndTheirSum) {
    RundeBauer b;
    b.tipper("Hans").tipper("Inge");
    TTipprunde& r = b.runde();
    r.tipper(0).ManipulationPunkte[10] = 3;
    r.tipper(0).ManipulationPunkte[12] = -1;
    r.tipper(0).ManipulationPunkte[13] = 50;  // outside the range
    r.tipper(1).ManipulationKonto[11] = 250;

    // The range 9..12 makes four matchday columns. The key 13 entry is left out of both the cells
    // and the sum, so Hans totals 3 + (-1) = 2.
    const Grid g = ManipulationsUebersichtGrid(r, 9, 12, Manipulationseigenschaft::Punktestand, {});
    EXPECT_EQ(test::zeile(g, 0),
              (std::vector<std::string>{"Tipper/STag", "9", "10", "11", "12", "Ges."}));
    EXPECT_EQ(test::zeile(g, 1), (std::vector<std::string>{"Hans", "0", "3", "0", "-1", "2"}));
    EXPECT_EQ(test::zeile(g, 2), (std::vector<std::string>{"Inge", "0", "0", "0", "0", "0"}));
    // Widths are 100 for the name, 25 for each matchday and 35 for the sum.
    EXPECT_EQ(g.col_widths, (std::vector<int>{100, 25, 25, 25, 25, 35}));
    EXPECT_EQ(g.fixed_rows, 1);

    // The account view shows the stored value divided by 100 with a decimal comma, so 250 becomes
    // "2,5" in both the cell and the sum.
    const Grid k = ManipulationsUebersichtGrid(r, 9, 12, Manipulationseigenschaft::Kontostand, {});
    EXPECT_EQ(test::zeile(k, 2), (std::vector<std::string>{"Inge", "0", "0", "2,5", "0", "2,5"}));
}

TEST(ManipulationsUebersicht, EmptyCases) {
    RundeBauer b;
    // Without tippers: one empty row.
    Grid g =
        ManipulationsUebersichtGrid(b.runde(), 1, 3, Manipulationseigenschaft::Punktestand, {});
    // The grid has a header plus one blank row. The blank row is five cells wide: name, three
    // matchdays and sum.
    ASSERT_EQ(g.row_count(), 2);
    EXPECT_EQ(test::zeile(g, 1), (std::vector<std::string>{"", "", "", "", ""}));

    // A start above the end: no matchday columns, sums of 0.
    b.tipper("Hans");
    // Key 2 lies outside the empty range 3..2, so Hans's sum stays 0.
    b->tipper(0).ManipulationPunkte[2] = 7;
    g = ManipulationsUebersichtGrid(b.runde(), 3, 2, Manipulationseigenschaft::Punktestand, {});
    EXPECT_EQ(test::zeile(g, 0), (std::vector<std::string>{"Tipper/STag", "Ges."}));
    EXPECT_EQ(test::zeile(g, 1), (std::vector<std::string>{"Hans", "0"}));
}

TEST(ManipulationsUebersicht, RasterColoursWithoutTextColour) {
    RundeBauer b;
    b.tipper("A").tipper("B");
    Tabellenfarben f;
    f.TableColor = Rgb::from_hex(0x112233);
    f.TableRasterColor = Rgb::from_hex(0x445566);
    f.TableFontColor = Rgb::from_hex(0xFF0000);
    const Grid g =
        ManipulationsUebersichtGrid(b.runde(), 1, 2, Manipulationseigenschaft::Punktestand, f);
    // The header row gets no background. Body rows alternate, starting with TableColor, and
    // TableFontColor is applied to no cell.
    EXPECT_FALSE(g.at(0, 1).background);
    EXPECT_EQ(g.at(1, 1).background, f.TableColor);
    EXPECT_EQ(g.at(2, 1).background, f.TableRasterColor);
    for (const auto& zeile : g.rows)
        for (const Cell& c : zeile) EXPECT_FALSE(c.foreground);
}

TEST(ManipulationsUebersicht, DialogHeightFollowsTheTippers) {
    // The height starts at 196 and grows by 22 per tipper, so 10 tippers give 196 + 220 = 416. It
    // is capped at 500, which 14 tippers (504) already exceed.
    EXPECT_EQ(ManipulationsUebersichtHoehe(0), 196);
    EXPECT_EQ(ManipulationsUebersichtHoehe(10), 416);
    EXPECT_EQ(ManipulationsUebersichtHoehe(14), 500);
    EXPECT_EQ(ManipulationsUebersichtHoehe(200), 500);
}

}  // namespace
}  // namespace kw
