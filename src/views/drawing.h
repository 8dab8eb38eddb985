// A chart as data: the shapes a chart consists of, in painting order, with
// their positions and colours in pixels of a picture of width x height. The
// chart widget paints it with QPainter; the statistics pages rasterise it into
// PNG files. Coordinates are those of the picture, (0, 0) at the top left.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "views/color.h"

namespace kw {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct LineShape {  // a straight line
    Point from, to;
    Rgb pen;
    int width = 1;
};

struct PolylineShape {  // lines joining consecutive points
    std::vector<Point> points;
    Rgb pen;
    int width = 1;
};

struct CircleShape {  // a circle around `center`, filled with `fill`
    Point center;
    int radius = 3;
    Rgb pen;
    Rgb fill;
};

struct RectShape {  // filled and outlined rectangle between two corners
    Point from, to;
    Rgb pen;
    Rgb fill;
};

struct TextShape {  // text with its top-left corner at `pos`, transparent background
    Point pos;
    std::string text;  // Windows-1252
    Rgb color;
    int point_size = 8;  // Arial (Liberation Sans)
};

using Shape = std::variant<LineShape, PolylineShape, CircleShape, RectShape, TextShape>;

struct Drawing {
    int width = 0;
    int height = 0;
    Rgb background = farbe::Weiss;
    std::vector<Shape> shapes;
};

}  // namespace kw
