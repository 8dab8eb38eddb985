/*
 * Paints the shapes of a Drawing with QPainter: the background is filled first, then each shape
 * goes through std::visit to the matching Maler overload. zeichnung_als_bild runs the same
 * painting into a new image. Colours are Rgb values turned into QColor, and text is Windows-1252
 * turned into UTF-8.
 */
#include "raster/drawing_painter.h"

#include <QFont>
#include <QPolygon>

#include "model/text.h"

namespace kw {

namespace {

QColor qfarbe(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QFont schrift(int punkte) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(punkte);
    return f;
}

// Each overload sets its own pen and brush, because the painter keeps whatever the previous shape
// left.
struct Maler {
    QPainter& p;

    void operator()(const LineShape& s) const {
        p.setPen(QPen(qfarbe(s.pen), s.width));
        p.drawLine(s.from.x, s.from.y, s.to.x, s.to.y);
    }
    void operator()(const PolylineShape& s) const {
        QPolygon poly;
        for (const Point& pt : s.points) poly << QPoint(pt.x, pt.y);
        p.setPen(QPen(qfarbe(s.pen), s.width));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(poly);
    }
    void operator()(const CircleShape& s) const {
        p.setPen(QPen(qfarbe(s.pen), 1));
        p.setBrush(qfarbe(s.fill));
        p.drawEllipse(QPoint(s.center.x, s.center.y), s.radius, s.radius);
    }
    void operator()(const RectShape& s) const {
        p.setPen(QPen(qfarbe(s.pen), 1));
        p.setBrush(qfarbe(s.fill));
        // normalized() lets from and to be any two opposite corners.
        p.drawRect(QRect(QPoint(s.from.x, s.from.y), QPoint(s.to.x, s.to.y)).normalized());
    }
    void operator()(const TextShape& s) const {
        const QFont f = schrift(s.point_size);
        p.setFont(f);
        p.setPen(qfarbe(s.color));
        const QFontMetrics fm(f, p.device());
        // s.pos is the top-left of the text, but drawText takes a baseline, hence the ascent.
        p.drawText(s.pos.x, s.pos.y + fm.ascent(), QString::fromStdString(cp1252_to_utf8(s.text)));
    }
};

}  // namespace

void male_zeichnung(QPainter& p, const Drawing& d) {
    // save and restore give the caller its painter back without this clip or pen.
    p.save();
    p.fillRect(QRect(0, 0, d.width, d.height), qfarbe(d.background));
    p.setClipRect(QRect(0, 0, d.width, d.height));
    const Maler maler{p};
    for (const Shape& s : d.shapes) std::visit(maler, s);
    p.restore();
}

QImage zeichnung_als_bild(const Drawing& d) {
    // Sizes are raised to at least 1 x 1, so a zero or negative drawing size still yields a valid
    // image.
    QImage bild(std::max(1, d.width), std::max(1, d.height), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    male_zeichnung(p, d);
    p.end();
    return bild;
}

}  // namespace kw
