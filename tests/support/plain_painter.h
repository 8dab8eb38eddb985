// Core tests paint no charts: a picture of the drawing's size in its
// background colour stands in for what QPainter would make of it.
#pragma once

#include "views/drawing.h"
#include "web/png_file.h"

namespace kw::test {

inline Bild flaeche(const Drawing& z) {
    Bild b;
    b.width = z.width;
    b.height = z.height;
    b.pixels.assign(static_cast<std::size_t>(z.width) * static_cast<std::size_t>(z.height),
                    z.background);
    return b;
}

}  // namespace kw::test
