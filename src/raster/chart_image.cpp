#include "raster/chart_image.h"

#include <QGuiApplication>
#include <QImage>

#include "raster/drawing_painter.h"

namespace kw {

Bild RasterBild(const Drawing& z) {
    const QImage bild = zeichnung_als_bild(z).convertToFormat(QImage::Format_RGB32);
    Bild b;
    b.width = bild.width();
    b.height = bild.height();
    b.pixels.reserve(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    for (int y = 0; y < b.height; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < b.width; ++x)
            b.pixels.push_back({static_cast<uint8_t>(qRed(zeile[x])),
                                static_cast<uint8_t>(qGreen(zeile[x])),
                                static_cast<uint8_t>(qBlue(zeile[x]))});
    }
    return b;
}

void OffscreenAnwendung() {
    if (QGuiApplication::instance()) return;
    // Whatever display the caller has: these programs draw only into images.
    static int argc = 3;
    static char name[] = "kugelwerkbl";
    static char option[] = "-platform";
    static char plattform[] = "offscreen";
    static char* argv[] = {name, option, plattform, nullptr};
    // Left to the end of the process: tearing Qt down among the static
    // destructors gains nothing.
    new QGuiApplication(argc, argv);
}

}  // namespace kw
