/*
 * Paints the program's pictures with QPainter: a title image, the program icon, a file icon and
 * 32-pixel toolbar symbols. A shared ball painter draws a shaded circle with pentagons clipped to
 * it; it appears in the title image and in both icons. The program and file icons are laid out as
 * fractions of the target width, so every size comes from the same proportions. programmsymbol
 * renders the program icon at seven sizes into one QIcon. The painters that receive a QPainter
 * save and restore its state, so callers keep their pen, brush and clip.
 */
#include "ui/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace kw::ui {

namespace {

// Returns five points on a circle of the given radius around mitte, 72° apart, starting at angle
// drehung in radians, with y pointing down as on screen. With drehung −π/2 the first corner points
// straight up.
QPolygonF fuenfeck(QPointF mitte, double radius, double drehung) {
    QPolygonF p;
    for (int i = 0; i < 5; ++i) {
        const double w = drehung + i * 2 * M_PI / 5;
        p << QPointF(mitte.x() + radius * std::cos(w), mitte.y() + radius * std::sin(w));
    }
    return p;
}

void male_ball(QPainter& p, QPointF mitte, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Offsetting the gradient's centre up and left by a third of the radius makes the highlight.
    // The gradient radius of 1.4 r reaches past the far edge of the ball.
    QRadialGradient glanz(mitte - QPointF(r / 3, r / 3), r * 1.4);
    glanz.setColorAt(0, Qt::white);
    glanz.setColorAt(1, QColor(0xB8, 0xB8, 0xB8));
    // The outline is r/25 wide, but never under 1 px: r = 50 gives 2 px.
    p.setPen(QPen(Qt::black, std::max(1.0, r / 25)));
    p.setBrush(glanz);
    p.drawEllipse(mitte, r, r);
    QPainterPath kreis;
    kreis.addEllipse(mitte, r, r);
    // The clip to the circle cuts off the parts of the outer pentagons that lie across the rim.
    p.setClipPath(kreis);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    // The centre pentagon has radius 0.36 r. The outer pentagons are centred at 0.95 r in the
    // directions of its corners, near the rim, so the clip trims them.
    const double k = r * 0.36;
    p.drawPolygon(fuenfeck(mitte, k, -M_PI / 2));
    for (int i = 0; i < 5; ++i) {
        const double w = -M_PI / 2 + i * 2 * M_PI / 5;
        const QPointF aussen(mitte.x() + r * 0.95 * std::cos(w),
                             mitte.y() + r * 0.95 * std::sin(w));
        p.drawPolygon(fuenfeck(aussen, k * 0.9, w + M_PI / 5 * 0 + M_PI));
        const QPointF innen(mitte.x() + k * std::cos(w), mitte.y() + k * std::sin(w));
        // The seams run from each corner of the centre pentagon to 72% of the way toward the
        // matching outer pentagon's centre.
        p.drawLine(innen, mitte + (aussen - mitte) * 0.72);
    }
    p.restore();
}

}  // namespace

void male_titelbild(QPainter& p, const QRect& rect) {
    p.save();
    p.fillRect(rect, Qt::black);
    // A strip of pitch with its centre line and circle.
    const QRect rasen(rect.left(), rect.top() + rect.height() * 2 / 3, rect.width(),
                      rect.height() / 3);
    QLinearGradient gras(rasen.topLeft(), rasen.bottomLeft());
    gras.setColorAt(0, QColor(0x00, 0x30, 0x10));
    gras.setColorAt(1, QColor(0x10, 0x70, 0x28));
    p.fillRect(rasen, gras);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.drawLine(rasen.center().x(), rasen.top(), rasen.center().x(), rasen.bottom());
    // The centre circle is flattened, with radii of a third and a sixth of the strip height. A 300
    // px image gives a 100 px strip and radii of 33 and 16.
    p.drawEllipse(QPoint(rasen.center().x(), rasen.top() + rasen.height() / 2), rasen.height() / 3,
                  rasen.height() / 6);

    // The ball radius is 0.22 of the height, centred at 24% of the width and 42% of the height.
    // For 400×300 that gives r = 66 at (96, 126).
    const double r = rect.height() * 0.22;
    male_ball(p, QPointF(rect.left() + rect.width() * 0.24, rect.top() + rect.height() * 0.42), r);

    QFont titel(QStringLiteral("Arial"));
    // Font sizes scale with the height but stay at least 8 px, or 7 px for the subtitle.
    titel.setPixelSize(std::max(8, rect.height() / 7));
    titel.setBold(true);
    p.setFont(titel);
    // Three text rows, each a fifth of the height, start at 42% of the width, right of the ball.
    // Each row is placed by translating this rectangle down by its own height.
    const QRect text(rect.left() + rect.width() * 42 / 100, rect.top() + rect.height() / 5,
                     rect.width() * 56 / 100, rect.height() / 5);
    p.setPen(QColor(0xF0, 0xC0, 0x30));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kugelwerk"));
    QFont bl = titel;
    bl.setPixelSize(std::max(8, rect.height() / 5));
    p.setFont(bl);
    p.setPen(Qt::white);
    p.drawText(text.translated(0, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("BL"));
    QFont unter(QStringLiteral("Arial"));
    unter.setPixelSize(std::max(7, rect.height() / 22));
    p.setFont(unter);
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    p.drawText(text.translated(0, text.height() * 2), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Die Tipprunde der Saison"));
    p.restore();
}

// Every coordinate is a fraction of the width s, mapped through at. The height of rect is never
// read, so a rect that is not square is drawn as a square of its width.
void male_programmsymbol(QPainter& p, const QRectF& rect) {
    const double s = rect.width();
    const QPointF o = rect.topLeft();
    auto at = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The square of pitch, with the stripes a mower leaves where there is room.
    const double rand = std::max(0.5, s * 0.04);
    const QRectF feld(o.x() + rand, o.y() + rand, s - 2 * rand, s - 2 * rand);
    QPainterPath ecken;
    ecken.addRoundedRect(feld, s * 0.18, s * 0.18);
    QLinearGradient gras(feld.topLeft(), feld.bottomLeft());
    gras.setColorAt(0, QColor(0x2A, 0x9A, 0x48));
    gras.setColorAt(1, QColor(0x0B, 0x4D, 0x1E));
    p.fillPath(ecken, gras);
    if (s >= 32) {
        p.save();
        p.setClipPath(ecken);
        // Four light stripes cover the odd eighths (1, 3, 5 and 7) of the field's width and are
        // clipped to the rounded corners.
        for (int i = 1; i < 8; i += 2)
            p.fillRect(QRectF(feld.left() + feld.width() * i / 8, feld.top(), feld.width() / 8,
                              feld.height()),
                       QColor(255, 255, 255, 22));
        p.restore();
    }
    p.setPen(QPen(QColor(0x06, 0x33, 0x12), std::max(1.0, s / 64)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ecken);

    if (s < 32) {  // only the ball: the steps would be a few grey pixels
        male_ball(p, at(0.5, 0.5), s * 0.34);
        p.restore();
        return;
    }
    // From 32 px up, the ball is smaller and moved up and left to make room for the steps.
    male_ball(p, at(0.40, 0.40), s * 0.26);
    // The steps of the ranking: second, first, third place.
    struct Stufe {
        double links, oben;
        QColor farbe;
    };
    // links and oben are fractions of s. Every step is 0.12 wide and ends at 0.86, so the smaller
    // oben value is the taller step: first place, at 0.50, stands in the middle.
    const Stufe stufen[] = {{0.52, 0.62, QColor(0xC8, 0xCC, 0xD4)},
                            {0.64, 0.50, QColor(0xF2, 0xC1, 0x2E)},
                            {0.76, 0.70, QColor(0xCD, 0x7F, 0x32)}};
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0, s / 64)));
    for (const Stufe& st : stufen) {
        p.setBrush(st.farbe);
        // The rectangle runs from the step's top-left corner to the shared foot line at 0.86.
        p.drawRect(QRectF(at(st.links, st.oben), at(st.links + 0.12, 0.86)));
    }
    p.restore();
}

void male_dateisymbol(QPainter& p, const QRectF& rect) {
    const double s = rect.width();
    const QPointF o = rect.topLeft();
    auto at = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // knick is the size of the folded corner as a fraction of s. The outline cuts that corner off
    // diagonally, and ecke fills the triangle of the fold.
    const double knick = 0.22;
    QPolygonF blatt;
    blatt << at(0.16, 0.04) << at(0.84 - knick, 0.04) << at(0.84, 0.04 + knick) << at(0.84, 0.96)
          << at(0.16, 0.96);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), std::max(1.0, s / 48)));
    p.setBrush(Qt::white);
    p.drawPolygon(blatt);
    // A strip of pitch along the foot of the sheet.
    p.fillRect(QRectF(at(0.16, 0.74), at(0.84, 0.96)).adjusted(0.5, 0, -0.5, -0.5),
               QColor(0x1E, 0x7A, 0x38));
    QPolygonF ecke;
    ecke << at(0.84 - knick, 0.04) << at(0.84 - knick, 0.04 + knick) << at(0.84, 0.04 + knick);
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPolygon(ecke);
    male_ball(p, at(0.48, 0.48), s * 0.22);
    p.restore();
}

QIcon programmsymbol() {
    QIcon icon;
    // Each size is painted on its own rather than scaled from one image, so sizes under 32 get the
    // ball-only form. QIcon then picks the closest pixmap for each use.
    for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        // Premultiplied ARGB with a transparent fill keeps the area outside the rounded field
        // see-through.
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        male_programmsymbol(p, QRectF(0, 0, groesse, groesse));
        // The painter is ended before the image is converted, because until then it is still
        // painting on the image.
        p.end();
        icon.addPixmap(QPixmap::fromImage(bild));
    }
    return icon;
}

QIcon symbol(Symbol s) {
    // Every symbol is drawn on one transparent 32×32 pixmap in absolute pixel coordinates, and
    // QIcon scales it for other sizes.
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen rand(QColor(0x30, 0x30, 0x30), 1.5);
    p.setPen(rand);
    // Draws a sheet with a folded top-right corner, used by Neu and Html. It leaves the brush set
    // to farbe and keeps the current pen.
    auto blatt = [&](QColor farbe) {
        QPolygonF b;
        b << QPointF(7, 3) << QPointF(20, 3) << QPointF(26, 9) << QPointF(26, 29) << QPointF(7, 29);
        p.setBrush(farbe);
        p.drawPolygon(b);
        p.drawLine(QPointF(20, 3), QPointF(20, 9));
        p.drawLine(QPointF(20, 9), QPointF(26, 9));
    };
    switch (s) {
        case Symbol::Neu:
            blatt(Qt::white);
            // A plus sign in amber at the lower right, 10 px each way, crossing at (22, 23).
            p.setPen(QPen(QColor(0xE0, 0xA0, 0x00), 2));
            p.drawLine(22, 18, 22, 28);
            p.drawLine(17, 23, 27, 23);
            break;
        case Symbol::Oeffnen: {
            p.setBrush(QColor(0xE8, 0xC0, 0x50));
            p.drawRect(QRectF(3, 8, 24, 19));
            QPolygonF klappe;
            klappe << QPointF(3, 27) << QPointF(9, 14) << QPointF(30, 14) << QPointF(27, 27);
            p.setBrush(QColor(0xF8, 0xD8, 0x70));
            p.drawPolygon(klappe);
            break;
        }
        case Symbol::Speichern:
            p.setBrush(QColor(0x30, 0x50, 0xA0));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 5, 14, 9));
            p.setBrush(QColor(0xC0, 0xC0, 0xC0));
            p.drawRect(QRectF(9, 19, 14, 9));
            break;
        case Symbol::Ergebnisse: {
            p.setBrush(QColor(0x40, 0x90, 0xD0));
            p.drawEllipse(QPointF(14, 16), 11, 11);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(14, 16), 5, 11);
            p.drawLine(QPointF(3, 16), QPointF(25, 16));
            p.setPen(QPen(QColor(0x00, 0x90, 0x20), 3));
            p.drawLine(QPointF(24, 20), QPointF(24, 30));
            p.drawLine(QPointF(20, 26), QPointF(24, 30));
            p.drawLine(QPointF(28, 26), QPointF(24, 30));
            break;
        }
        case Symbol::Ablage:
            p.setBrush(QColor(0xB0, 0x80, 0x50));
            p.drawRoundedRect(QRectF(6, 5, 20, 25), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 9, 14, 18));
            p.setBrush(QColor(0x90, 0x90, 0x90));
            p.drawRect(QRectF(11, 3, 10, 5));
            // Lines at y = 13, 17, 21 and 25 stand for text on the clipboard's sheet.
            for (int y = 13; y < 26; y += 4) p.drawLine(11, y, 21, y);
            break;
        case Symbol::Postfach:
            p.setBrush(QColor(0xFF, 0xF8, 0xD0));
            p.drawRect(QRectF(3, 8, 26, 17));
            p.drawLine(QPointF(3, 8), QPointF(16, 18));
            p.drawLine(QPointF(29, 8), QPointF(16, 18));
            break;
        case Symbol::Drucken:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 3, 14, 10));
            p.setBrush(QColor(0x80, 0x80, 0x80));
            p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 20, 16, 9));
            break;
        case Symbol::Html: {
            blatt(Qt::white);
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(9);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0xC0, 0x30, 0x30));
            p.drawText(QRectF(7, 12, 19, 14), Qt::AlignCenter, QStringLiteral("</>"));
            break;
        }
        case Symbol::Homepage: {
            QPolygonF dach;
            dach << QPointF(2, 16) << QPointF(16, 3) << QPointF(30, 16);
            p.setBrush(QColor(0xC0, 0x40, 0x30));
            p.drawPolygon(dach);
            p.setBrush(QColor(0xF0, 0xE0, 0xC0));
            p.drawRect(QRectF(6, 16, 20, 13));
            p.setBrush(QColor(0x70, 0x50, 0x30));
            p.drawRect(QRectF(13, 20, 6, 9));
            break;
        }
        case Symbol::Hilfe: {
            p.setBrush(QColor(0x30, 0x70, 0xC0));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(20);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Symbol::Beenden:
            p.setBrush(QColor(0x90, 0x60, 0x30));
            p.drawRect(QRectF(8, 3, 16, 26));
            p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 3));
            p.drawLine(QPointF(11, 10), QPointF(21, 22));
            p.drawLine(QPointF(21, 10), QPointF(11, 22));
            break;
    }
    p.end();
    return QIcon(bild);
}

}  // namespace kw::ui
