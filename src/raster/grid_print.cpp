#include "raster/grid_print.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>
#include <optional>

#include "files/safe_file.h"
#include "files/temp_file.h"
#include "model/text.h"
#include "raster/cell_painter.h"

namespace kw {

namespace {

// Grids are laid out in screen pixels of 96 per inch.
constexpr double kBildschirmDpi = 96;
constexpr int kTitelband = 32;            // grid pixels above the grid
constexpr int kZeilenhoehe = 20;          // rows without a height of their own
constexpr int kSchriftPixel = 11;         // 8 points at 96 per inch
constexpr int kTitelPixel = 16;           // 12 points
constexpr QRgb kKnopfflaeche = 0xF0F0F0;  // fixed cells: the system's button face

int zeilenhoehe(const Grid& g, int zeile) {
    const auto z = static_cast<std::size_t>(zeile);
    return z < g.row_heights.size() ? g.row_heights[z] : kZeilenhoehe;
}

QString text(const std::string& cp1252) {
    return QString::fromStdString(cp1252_to_utf8(cp1252));
}

QFont schrift(int pixel, bool fett = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The grid's own colours; fixed cells in the button face, and their edge
// lines in the same colour, so that no cell border is printed.
QPalette druckpalette() {
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(kKnopfflaeche));
    p.setColor(QPalette::Mid, QColor(kKnopfflaeche));
    return p;
}

// The width a cell's text needs: its widest line, markup left out, and the
// margins the cell painter keeps.
int textbreite(const Cell& c, const QFontMetrics& normal, const QFontMetrics& fett) {
    QString t = text(c.text);
    t.remove(QStringLiteral("<SUB>"), Qt::CaseInsensitive);
    t.remove(QStringLiteral("</SUB>"), Qt::CaseInsensitive);
    int w = 0;
    for (const QString& zeile : t.split(QChar('\n')))
        w = std::max(w, (c.bold ? fett : normal).horizontalAdvance(zeile));
    return t.isEmpty() ? 0 : w + 6;
}

// On screen the user widens a column when a name does not fit; paper cannot,
// so every column gets the width its longest text needs.
std::vector<int> druckspalten(const Grid& g) {
    const QFontMetrics normal(schrift(kSchriftPixel)), fett(schrift(kSchriftPixel, true));
    std::vector<int> breiten = g.col_widths;
    for (int c = 0; c < g.col_count(); ++c) {
        int& w = breiten[static_cast<std::size_t>(c)];
        if (w <= 0) continue;  // a hidden column
        for (int z = 0; z < g.row_count(); ++z)
            w = std::max(w, textbreite(g.at(z, c), normal, fett));
    }
    return breiten;
}

void male_seite(QPainter& p, const Druckauftrag& a, const Drucklayout& layout,
                const Druckseite& seite, int breite) {
    p.save();
    p.scale(layout.titelskala, layout.titelskala);
    p.setPen(Qt::black);
    const QRectF band(0, 0, breite / layout.titelskala, kTitelband);
    p.setFont(schrift(kTitelPixel, true));
    p.drawText(
        band,
        Qt::AlignTop | (a.position == Titelposition::ObenMitte ? Qt::AlignHCenter : Qt::AlignLeft),
        text(a.titel));
    if (!a.datum.empty()) {
        p.setFont(schrift(kSchriftPixel));
        p.drawText(band, Qt::AlignTop | Qt::AlignRight, text(a.datum));
    }
    p.restore();

    p.save();
    p.translate(0, layout.titelhoehe);
    p.scale(layout.skala, layout.skala);
    const QPalette palette = druckpalette();
    const QFont f = schrift(kSchriftPixel);
    const Grid& g = a.grid;
    int y = 0;
    for (int z : seite.zeilen) {
        const int h = zeilenhoehe(g, z);
        int x = 0;
        for (int c = 0; c < g.col_count(); ++c) {
            const int w = layout.spalten[static_cast<std::size_t>(c)];
            if (w <= 0) continue;
            male_zelle(p, QRect(x, y, w, h), g.at(z, c), g.is_fixed(z, c), false, palette, f);
            x += w;
        }
        y += h;
    }
    p.restore();
}

}  // namespace

Drucklayout LayoutFuer(const Druckauftrag& a, int breite, int hoehe, int dpi) {
    const Grid& g = a.grid;
    const double s0 = dpi / kBildschirmDpi;
    Drucklayout l;
    l.spalten = druckspalten(g);
    int gitterbreite = 0;
    for (int w : l.spalten) gitterbreite += std::max(w, 0);
    const double passend = breite / s0 / std::max(gitterbreite, 1);
    const double faktor =
        a.einpassung == Einpassung::Verkleinern ? std::min(1.0, passend) : passend;
    l.skala = s0 * faktor;
    l.titelskala = s0 * std::max(1.0, faktor);
    l.titelhoehe = static_cast<int>(kTitelband * l.titelskala + 0.5);
    const double platz = (hoehe - l.titelhoehe) / l.skala;

    const int kopf = std::clamp(g.fixed_rows, 0, g.row_count());
    int z = 0;
    do {
        Druckseite s;
        double y = 0;
        if (z > 0 && a.kopf_wiederholen) {
            for (int k = 0; k < kopf; ++k) {
                s.zeilen.push_back(k);
                y += zeilenhoehe(g, k);
            }
        }
        // At least one row of its own on every page, however tall.
        bool eigene = false;
        while (z < g.row_count() && (!eigene || y + zeilenhoehe(g, z) <= platz)) {
            s.zeilen.push_back(z);
            y += zeilenhoehe(g, z);
            ++z;
            eigene = true;
        }
        l.seiten.push_back(std::move(s));
    } while (z < g.row_count());
    return l;
}

bool MaleAuftraege(QPagedPaintDevice& geraet, std::span<const Druckauftrag> auftraege) {
    QPainter p;
    for (const Druckauftrag& a : auftraege) {
        // A new orientation takes effect with the next page begun.
        geraet.setPageOrientation(a.ausrichtung == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
        if (!p.isActive()) {
            if (!p.begin(&geraet)) return false;
        } else {
            geraet.newPage();
        }
        const int breite = geraet.width(), hoehe = geraet.height(), dpi = geraet.logicalDpiX();
        const Drucklayout layout = LayoutFuer(a, breite, hoehe, dpi);
        for (std::size_t i = 0; i < layout.seiten.size(); ++i) {
            if (i > 0) geraet.newPage();
            male_seite(p, a, layout, layout.seiten[i], breite);
        }
    }
    return !p.isActive() || p.end();
}

std::string PdfAusAuftraegen(std::span<const Druckauftrag> auftraege) {
    if (auftraege.empty()) return {};
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("Kugelwerk BL"));
        pdf.setTitle(text(auftraege.front().titel));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        if (!MaleAuftraege(pdf, auftraege)) return {};
    }
    return bytes.toStdString();
}

void SchreibePdf(std::span<const Druckauftrag> auftraege, const std::string& pfad) {
    const std::string pdf = PdfAusAuftraegen(auftraege);
    std::optional<TempFile> neu;
    LegeNebenZielAn(neu, pfad, "~druck");
    SchreibeDatei(neu->path().string(), pdf);
    Ersetze(*neu, pfad);
}

}  // namespace kw
