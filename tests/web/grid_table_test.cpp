// Grids of the window as HTML tables: the row classes follow the colours the
// window paints, cells carry their own marks, texts are escaped.
#include <gtest/gtest.h>

#include "model/text.h"
#include "views/table_colors.h"
#include "web/grid_table.h"

namespace kw {
namespace {

// In the marks test, a row filled with kTop becomes class type3 and a cell with kFlop becomes
// type4; any other colour is written as bgcolor.
const Rgb kTop = Rgb::from_hex(0x00C400), kFlop = Rgb::from_hex(0xFF2424);

// A header row and `n` data rows of two columns, coloured as the window does.
Grid raster(int n, bool raster_an) {
    Grid g;
    // One width per column; a later test shows that a column of width 0 is left out of the HTML.
    g.resize(n + 1, {40, 100});
    g.at(0, 0).text = "Pos";
    g.at(0, 1).text = "Tipper";
    for (int r = 1; r <= n; ++r) {
        g.at(r, 0).text = std::to_string(r);
        g.at(r, 1).text = "T" + std::to_string(r);
    }
    Tabellenfarben f;
    f.UseRasterColor = raster_an;
    // Applies the window's colouring, from which GridToHTML derives the row classes.
    faerbe_tabelle(g, f);
    return g;
}

// Collects each opening <tr ...> tag up to its '>'. The ++p moves the search past the last match.
std::vector<std::string> zeilenanfaenge(const std::string& html) {
    std::vector<std::string> out;
    for (std::size_t p = 0; (p = html.find("<tr", p)) != std::string::npos; ++p)
        out.push_back(html.substr(p, html.find('>', p) - p + 1));
    return out;
}

// The header row is always type0. With the raster on, data rows alternate type1 and type2,
// starting with type1; with it off, every data row is type1.
TEST(GridTable, RowClassesFollowTheRasterOfTheWindow) {
    struct Fall {
        bool raster;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {true,
         {"<tr class=\"type0\">", "<tr class=\"type1\">", "<tr class=\"type2\">",
          "<tr class=\"type1\">"}},
        {false,
         {"<tr class=\"type0\">", "<tr class=\"type1\">", "<tr class=\"type1\">",
          "<tr class=\"type1\">"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeilenanfaenge(GridToHTML(raster(3, f.raster), Tabellenstil{})), f.zeilen)
            << f.raster;
}

TEST(GridTable, TableAttributesCellsAndMarkup) {
    Grid g = raster(1, true);
    g.at(1, 1).text = W("<b>Hans & \"Grete\"</b>");
    g.at(1, 0).align = Align::Right;
    g.at(0, 1).bold = true;
    Tabellenstil s;
    s.Rahmen = 2;
    s.Abstand = 3;
    s.Auffuellung = 4;
    // Attributes come in the order border, cellspacing, cellpadding. The bold header cell gets
    // <b>, the right-aligned cell gets align, and <, >, & and quotes in cell text are escaped.
    EXPECT_EQ(GridToHTML(g, s),
              "<table border=\"2\" cellspacing=\"3\" cellpadding=\"4\">\n"
              "<tr class=\"type0\">\n<td>Pos</td>\n<td><b>Tipper</b></td>\n</tr>\n"
              "<tr class=\"type1\">\n<td align=\"right\">1</td>\n"
              "<td>&lt;b&gt;Hans &amp; &quot;Grete&quot;&lt;/b&gt;</td>\n</tr>\n</table>\n");
}

TEST(GridTable, BestAndWorstMarksOnRowsAndCells) {
    Grid g = raster(3, true);
    for (Cell& c : g.rows[1]) c.background = kTop;    // best row
    g.at(2, 1).background = kFlop;                    // worst single cell
    g.at(3, 1).background = Rgb::from_hex(0x123456);  // a colour of its own stays
    std::string html = GridToHTML(g, Tabellenstil{});
    // Index 0 is the header, so index 1 is the first data row, the one painted kTop.
    EXPECT_EQ(zeilenanfaenge(html)[1], "<tr class=\"type3\">");
    EXPECT_NE(html.find("<td class=\"type4\">T2</td>"), std::string::npos);
    EXPECT_NE(html.find("<td bgcolor=\"#123456\">T3</td>"), std::string::npos);

    Tabellenstil ohne;
    ohne.Marken = false;
    html = GridToHTML(g, ohne);
    // With Marken off, the row gets no class at all, not even its raster class.
    EXPECT_EQ(zeilenanfaenge(html)[1], "<tr>");
    EXPECT_EQ(html.find("type3"), std::string::npos);
    EXPECT_EQ(html.find("type4"), std::string::npos);
}

TEST(GridTable, HiddenAndRemovedColumnsAreLeftOut) {
    Grid g;
    g.resize(2, {30, 0, 50, 60});
    for (int c = 0; c < 4; ++c) g.at(1, c).text = "c" + std::to_string(c);
    EXPECT_EQ(GridToHTML(g, Tabellenstil{}).find("c1"), std::string::npos);
    // Removes the column at index 2, so the former column 3 moves to index 2.
    const Grid ohne = OhneSpalte(g, 2);
    EXPECT_EQ(ohne.col_count(), 3);
    EXPECT_EQ(ohne.at(1, 2).text, "c3");
    // An index beyond the last column leaves all four columns in place.
    EXPECT_EQ(OhneSpalte(g, 9).col_count(), 4);
}

}  // namespace
}  // namespace kw
