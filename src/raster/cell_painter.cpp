/*
 * Paints a grid cell and measures the column width it needs, both from the same split of each text
 * line into plain and <SUB> pieces. The cell text is Windows-1252; it is converted to UTF-8 and
 * split at newlines. zerlege cuts each line into pieces, tiefschrift gives the smaller subscript
 * font, and vorschub gives each piece's advance, which zellen_breite and male_zelle both add up.
 * Measuring and painting stay in step only while both go through vorschub.
 */
#include "raster/cell_painter.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "model/text.h"

namespace kw {

namespace {

QColor qfarbe(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

struct Stueck {
    QString text;
    bool tief = false;  // subscript
};

// One line of a cell as pieces of plain text and <SUB> text.
std::vector<Stueck> zerlege(const QString& zeile) {
    std::vector<Stueck> teile;
    int pos = 0;
    while (pos < zeile.size()) {
        // Tags match in any case. The 5 and 6 below are the lengths of "<SUB>" and "</SUB>".
        const int auf = zeile.indexOf(QStringLiteral("<SUB>"), pos, Qt::CaseInsensitive);
        if (auf < 0) {
            teile.push_back({zeile.mid(pos), false});
            break;
        }
        // No empty plain piece is kept before a tag, so "<SUB>x</SUB>" yields only the subscript
        // piece. An empty line yields no pieces at all.
        if (auf > pos) teile.push_back({zeile.mid(pos, auf - pos), false});
        const int zu = zeile.indexOf(QStringLiteral("</SUB>"), auf + 5, Qt::CaseInsensitive);
        // An unclosed <SUB> makes the rest of the line subscript. For example, "a<SUB>b" gives "a"
        // plain and "b" subscript, and pos jumps to the line's end.
        const int ende = zu < 0 ? zeile.size() : zu;
        teile.push_back({zeile.mid(auf + 5, ende - auf - 5), true});
        pos = zu < 0 ? zeile.size() : zu + 6;
    }
    return teile;
}

// The smaller font of subscripts.
QFont tiefschrift(const QFont& f) {
    QFont klein = f;
    // A point-sized font reports a pixel size of -1, so only a pixel-sized font takes this branch.
    // For example, 11 pixels becomes 11 * 3 / 4 = 8, never less than 1.
    if (f.pixelSize() > 0)
        klein.setPixelSize(std::max(1, f.pixelSize() * 3 / 4));
    else
        klein.setPointSizeF(f.pointSizeF() * 0.75);
    return klein;
}

// The advance of piece i: a subscript followed by more text keeps a small
// gap, so that the points and a mark after them ("$") do not run together.
int vorschub(const std::vector<Stueck>& teile, std::size_t i, const QFontMetrics& fm,
             const QFontMetrics& fmk) {
    const Stueck& s = teile[i];
    if (!s.tief) return fm.horizontalAdvance(s.text);
    // The gap is added only when a non-empty piece follows. It is half a space of the small font,
    // at least one pixel.
    const bool mehr = i + 1 < teile.size() && !teile[i + 1].text.isEmpty();
    return fmk.horizontalAdvance(s.text) +
           (mehr ? std::max(1, fmk.horizontalAdvance(QChar(' ')) / 2) : 0);
}

int zeilenbreite(const std::vector<Stueck>& teile, const QFontMetrics& fm,
                 const QFontMetrics& fmk) {
    int breite = 0;
    for (std::size_t i = 0; i < teile.size(); ++i) breite += vorschub(teile, i, fm, fmk);
    return breite;
}

constexpr int kRand = 2;  // pixels left and right of the text

}  // namespace

int zellen_breite(const Cell& cell, const QFont& font) {
    // A cell without text needs no width, not even its margins.
    if (cell.text.empty()) return 0;
    QFont f = font;
    f.setBold(cell.bold);
    // These metrics use no paint device, so they measure for the screen. male_zelle measures for
    // the device it paints on.
    const QFontMetrics fm(f), fmk(tiefschrift(f));
    int breite = 0;
    for (const QString& zeile :
         QString::fromStdString(cp1252_to_utf8(cell.text)).split(QChar('\n')))
        breite = std::max(breite, zeilenbreite(zerlege(zeile), fm, fmk));
    // The grid line at the right edge takes one pixel of the column.
    return breite + 2 * kRand + 1;
}

void male_zelle(QPainter& p, const QRect& rect, const Cell& cell, bool fixed, bool selected,
                const QPalette& palette, const QFont& font) {
    // A cell's own colour wins. Otherwise fixed cells take Button and the others Base. Selection
    // overrides both colours.
    QColor hinter = cell.background
                        ? qfarbe(*cell.background)
                        : (fixed ? palette.color(QPalette::Button) : palette.color(QPalette::Base));
    QColor vorder = cell.foreground ? qfarbe(*cell.foreground) : palette.color(QPalette::Text);
    if (selected) {
        hinter = palette.color(QPalette::Highlight);
        vorder = palette.color(QPalette::HighlightedText);
    }
    p.fillRect(rect, hinter);
    // The edge lines are drawn before the empty-text return, so empty fixed cells get them too.
    if (fixed) {
        p.setPen(palette.color(QPalette::Mid));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (cell.text.empty()) return;

    QFont f = font;
    f.setBold(cell.bold);
    const QFont klein = tiefschrift(f);
    // Metrics of the device painted on: a printer has its own resolution.
    const QFontMetrics fm(f, p.device()), fmk(klein, p.device());
    const QStringList zeilen = QString::fromStdString(cp1252_to_utf8(cell.text)).split(QChar('\n'));
    const int hoehe = fm.height() * static_cast<int>(zeilen.size());
    // The text block is centred vertically but starts at least 2 pixels below the top. For
    // example, a 20-pixel row with one 14-pixel line gives (20 - 14) / 2 = 3. Text taller than the
    // row gives a negative share, so 2 is used.
    int y = rect.top() + std::max(2, (rect.height() - hoehe) / 2);
    const QRect innen = rect.adjusted(kRand, 0, -kRand, 0);
    p.setPen(vorder);
    p.save();
    // The clip keeps overflowing text inside this cell. save and restore stop it from affecting
    // whatever is painted next.
    p.setClipRect(rect);
    for (const QString& zeile : zeilen) {
        const std::vector<Stueck> teile = zerlege(zeile);
        const int breite = zeilenbreite(teile, fm, fmk);
        int x = innen.left();
        if (cell.align == Align::Center) x = innen.left() + (innen.width() - breite) / 2;
        if (cell.align == Align::Right) x = innen.right() - breite;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const Stueck& s = teile[i];
            p.setFont(s.tief ? klein : f);
            // A subscript sits on a baseline lowered by the normal font's descent, below the plain
            // text's baseline.
            const int basis = y + fm.ascent() + (s.tief ? fm.descent() : 0);
            p.drawText(x, basis, s.text);
            // This uses the same advance as zeilenbreite, so centred and right-aligned lines end
            // where their measured width says.
            x += vorschub(teile, i, fm, fmk);
        }
        y += fm.height();
    }
    p.restore();
}

}  // namespace kw
