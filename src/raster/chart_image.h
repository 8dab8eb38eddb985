// Chart drawings as pixels for the PNG files of the pages: painted by the
// same QPainter code as on screen. Programs without a window (the command
// line tool, benchmarks) first get a Qt application on the offscreen
// platform, which painting text needs.
#pragma once

#include "views/drawing.h"
#include "web/png_file.h"

namespace kw {

// The drawing painted into pixels of its own size.
Bild RasterBild(const Drawing& zeichnung);

// Makes sure a Qt GUI application exists; without one, creates one on the
// offscreen platform that lives until the program ends.
void OffscreenAnwendung();

}  // namespace kw
