// Cells as the grids paint them: the points of a tip as a subscript stay
// apart from a mark that follows them, and a column measured for a cell
// holds all of its text.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "raster/cell_painter.h"

namespace kw::test {
namespace {

QFont schrift() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

// The columns of a painted cell that hold ink.
std::vector<bool> tinte(const std::string& text, int breite) {
    QImage bild(breite, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    QPalette pal;
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    Cell c;
    c.text = text;
    male_zelle(p, bild.rect(), c, false, false, pal, schrift());
    p.end();
    std::vector<bool> spalten(static_cast<std::size_t>(breite), false);
    for (int x = 0; x < breite; ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (qGray(bild.pixel(x, y)) < 160) spalten[static_cast<std::size_t>(x)] = true;
    return spalten;
}

int letzte(const std::vector<bool>& s) {
    for (int x = static_cast<int>(s.size()) - 1; x >= 0; --x)
        if (s[static_cast<std::size_t>(x)]) return x;
    return -1;
}

TEST(Zellen, AMarkAfterTheTipPointsKeepsAGap) {
    const std::string punkte = "\xA0\xA0\xA0     1:1 <SUB>3</SUB>";
    const int ende_punkte = letzte(tinte(punkte, 120));
    const std::vector<bool> mit = tinte(punkte + "$", 120);
    ASSERT_GT(ende_punkte, 0);
    // Right of the subscript's ink an empty column comes before the mark's.
    ASSERT_GT(letzte(mit), ende_punkte + 1);
    EXPECT_FALSE(mit[static_cast<std::size_t>(ende_punkte + 1)]);
}

TEST(Zellen, TheMeasuredWidthHoldsTheText) {
    for (const char* text : {"Niederlage", "\xA0\xA0\xA0     1:1 <SUB>3</SUB>$", "BAU\n:\nAEG",
                             "Demo-Tipprunde Saison 2024/25"}) {
        Cell c;
        c.text = text;
        const int breite = zellen_breite(c, schrift());
        // Painted in exactly that width, the last ink lies inside the cell,
        // clear of its right edge.
        EXPECT_LT(letzte(tinte(text, breite + 40)), breite - 2) << text;
    }
}

}  // namespace
}  // namespace kw::test
