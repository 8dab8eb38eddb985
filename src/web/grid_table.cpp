/*
 * Renders a Grid as HTML table text, using the border, spacing, padding and row colours from the
 * settings. GridToHTML takes a row class from the row's first visible column through zeilenklasse,
 * and the attributes of each cell through zellattribute; both compare the cell background with the
 * same four colours. OhneSpalte removes a column from the widths, the rows and the fixed count
 * before rendering.
 */
#include "web/grid_table.h"

#include "web/html_text.h"

namespace kw {

Tabellenstil TabellenstilAus(const TEinstellungen& e) {
    Tabellenstil s;
    s.Rahmen = e.TableBorderWidth;
    s.Abstand = e.TableCellSpacing;
    s.Auffuellung = e.TableCellPadding;
    s.TableColor = e.TableColor;
    s.TableRasterColor = e.TableRasterColor;
    s.TableTopColor = e.TableTopColor;
    s.TableFlopColor = e.TableFlopColor;
    // Styles built from the settings always have marking on; only a Tabellenstil filled in
    // directly can switch off type3 and type4.
    s.Marken = true;
    return s;
}

namespace {

// The class of a row whose first cell the window paints in these colours.
const char* zeilenklasse(const Tabellenstil& s, const Cell& c, bool fest) {
    // A cell without a background of its own gives type0 only when it is fixed; a plain cell gives
    // no class at all.
    if (!c.background) return fest ? "type0" : nullptr;
    const Rgb f = *c.background;
    const char* k = nullptr;
    // The checks run without else, so when two configured colours are equal the later class wins:
    // TableColor equal to TableTopColor gives type3 while Marken is on.
    if (f == s.TableColor) k = "type1";
    if (f == s.TableRasterColor) k = "type2";
    if (s.Marken && f == s.TableTopColor) k = "type3";
    if (s.Marken && f == s.TableFlopColor) k = "type4";
    return k;
}

std::string zellattribute(const Tabellenstil& s, const Cell& c) {
    std::string a;
    if (c.align == Align::Center) a += " align=\"center\"";
    if (c.align == Align::Right) a += " align=\"right\"";
    if (!c.background) return a;
    const Rgb f = *c.background;
    // The row class carries the row colours, so such a cell gets no bgcolor. Any other colour is
    // written out literally.
    if (f == s.TableColor || f == s.TableRasterColor) return a;
    if (f == s.TableTopColor || f == s.TableFlopColor) {
        // With Marken off, a cell in the best or worst colour gets neither a class nor a bgcolor.
        if (s.Marken) a += f == s.TableFlopColor ? " class=\"type4\"" : " class=\"type3\"";
        return a;
    }
    return a + " bgcolor=\"" + HTMLColor(f) + "\"";
}

}  // namespace

std::string GridToHTML(const Grid& g, const Tabellenstil& s) {
    std::string out = "<table border=\"" + std::to_string(s.Rahmen) + "\" cellspacing=\"" +
                      std::to_string(s.Abstand) + "\" cellpadding=\"" +
                      std::to_string(s.Auffuellung) + "\">\n";
    for (int r = 0; r < g.row_count(); ++r) {
        // erste is the first column with a positive width; a row in which every width is 0 gets a
        // bare tr.
        int erste = -1;
        for (int c = 0; c < g.col_count() && erste < 0; ++c)
            if (g.col_widths[static_cast<std::size_t>(c)] > 0) erste = c;
        const char* klasse =
            erste < 0 ? nullptr : zeilenklasse(s, g.at(r, erste), g.is_fixed(r, erste));
        out += klasse ? std::string("<tr class=\"") + klasse + "\">\n" : std::string("<tr>\n");
        for (int c = 0; c < g.col_count(); ++c) {
            if (g.col_widths[static_cast<std::size_t>(c)] <= 0) continue;
            const Cell& z = g.at(r, c);
            std::string text = html_zelle(z.text);
            if (z.bold && !text.empty()) text = "<b>" + text + "</b>";
            out += "<td" + zellattribute(s, z) + ">" + text + "</td>\n";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out;
}

Grid OhneSpalte(Grid g, int spalte) {
    if (spalte < 0 || spalte >= g.col_count()) return g;
    g.col_widths.erase(g.col_widths.begin() + spalte);
    for (auto& zeile : g.rows)
        if (spalte < static_cast<int>(zeile.size())) zeile.erase(zeile.begin() + spalte);
    // Removing a column inside the fixed area shrinks that area, so the remaining fixed columns
    // stay the same ones.
    if (spalte < g.fixed_cols) --g.fixed_cols;
    return g;
}

}  // namespace kw
