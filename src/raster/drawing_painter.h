// Paints a chart drawing of views/ with QPainter: on screen in the chart
// widget, and into an image for the PNG files of the statistics pages.
#pragma once

#include <QImage>
#include <QPainter>

#include "views/drawing.h"

namespace kw {

// Paints `drawing` with its top-left corner at the painter's origin.
void male_zeichnung(QPainter& painter, const Drawing& drawing);

// The drawing as an image of its own size (32-bit, white where nothing is).
QImage zeichnung_als_bild(const Drawing& drawing);

}  // namespace kw
