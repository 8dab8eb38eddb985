// The layout of printed pages: scaling to the page width, columns as wide as
// their texts, rows continued on further pages with the header again.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "raster/grid_print.h"

namespace kw {
namespace {

// A grid of `zeilen` rows (the first `kopf` fixed) with empty cells.
Druckauftrag auftrag(std::vector<int> breiten, int zeilen, int kopf, Einpassung e,
                     bool wiederholen) {
    Druckauftrag a;
    a.grid.fixed_rows = kopf;
    a.grid.resize(zeilen, std::move(breiten));
    a.einpassung = e;
    a.kopf_wiederholen = wiederholen;
    return a;
}

TEST(Druckseiten, ScaledToThePageWidthAsTheJobSays) {
    struct Fall {
        int gitterbreite;
        Einpassung einpassung;
        double skala;
    };
    // A page 960 device pixels wide at 192 per inch: 480 grid pixels.
    const Fall faelle[] = {
        {240, Einpassung::Verkleinern, 2.0},   // fits: natural size
        {960, Einpassung::Verkleinern, 1.0},   // twice too wide: half size
        {240, Einpassung::Vergroessern, 4.0},  // grown to the width
        {960, Einpassung::Vergroessern, 1.0},
    };
    for (const Fall& f : faelle) {
        const auto l =
            LayoutFuer(auftrag({f.gitterbreite / 2, f.gitterbreite / 2}, 3, 1, f.einpassung, false),
                       960, 2000, 192);
        EXPECT_DOUBLE_EQ(l.skala, f.skala) << f.gitterbreite;
        // The title never shrinks below its size, and grows with the grid.
        EXPECT_DOUBLE_EQ(l.titelskala, std::max(2.0, f.skala));
    }
}

TEST(Druckseiten, RowsContinueWithTheHeaderAgain) {
    for (bool wiederholen : {true, false}) {
        // 2 header rows and 41 body rows of 20 pixels; 200 grid pixels of room
        // below the title band, 10 rows a page.
        Druckauftrag a = auftrag({100}, 43, 2, Einpassung::Verkleinern, wiederholen);
        const auto l = LayoutFuer(a, 960, 200 + 32, 96);
        ASSERT_EQ(l.titelhoehe, 32);
        std::vector<int> gedruckt;
        for (std::size_t i = 0; i < l.seiten.size(); ++i) {
            const auto& zeilen = l.seiten[i].zeilen;
            EXPECT_LE(zeilen.size(), 10u);
            if (i > 0 && wiederholen) {
                ASSERT_GE(zeilen.size(), 3u);
                EXPECT_EQ(zeilen[0], 0);
                EXPECT_EQ(zeilen[1], 1);
                gedruckt.insert(gedruckt.end(), zeilen.begin() + 2, zeilen.end());
            } else {
                gedruckt.insert(gedruckt.end(), zeilen.begin(), zeilen.end());
            }
        }
        // Every row once, in order, on as few pages as the rows need.
        std::vector<int> alle(43);
        std::iota(alle.begin(), alle.end(), 0);
        EXPECT_EQ(gedruckt, alle);
        EXPECT_EQ(l.seiten.size(), wiederholen ? 6u : 5u);
    }
}

TEST(Druckseiten, ARowTallerThanThePageStillGetsPrinted) {
    Druckauftrag a = auftrag({100}, 3, 1, Einpassung::Verkleinern, true);
    a.grid.row_heights = {20, 500, 20};
    const auto l = LayoutFuer(a, 960, 232, 96);
    ASSERT_EQ(l.seiten.size(), 3u);
    EXPECT_EQ(l.seiten[1].zeilen, (std::vector<int>{0, 1}));
    EXPECT_EQ(l.seiten[2].zeilen, (std::vector<int>{0, 2}));
}

TEST(Druckseiten, ColumnsAsWideAsTheirTexts) {
    Druckauftrag a = auftrag({20, 0, 300}, 2, 1, Einpassung::Verkleinern, false);
    a.grid.at(1, 0).text = "Claudia Fehrs (24) aus Niederwaldhausen";
    a.grid.at(1, 1).text = "verborgen";
    a.grid.at(1, 2).text = "kurz";
    const auto l = LayoutFuer(a, 960, 1000, 96);
    EXPECT_GT(l.spalten[0], 150);  // widened for the name
    EXPECT_EQ(l.spalten[1], 0);    // a hidden column stays hidden
    EXPECT_EQ(l.spalten[2], 300);  // never narrower than on screen
}

TEST(Druckseiten, PdfOfNoJobIsEmpty) {
    EXPECT_TRUE(PdfAusAuftraegen({}).empty());
    Druckauftrag a = auftrag({100}, 2, 1, Einpassung::Verkleinern, false);
    a.titel = "Test";
    EXPECT_EQ(PdfAusAuftraegen({&a, 1}).rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace kw
