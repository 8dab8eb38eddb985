/*
 * Draws the homepage's logos and placeholder portrait as Drawing shapes. rasen lays the pitch and
 * ball adds the ball. Each public function sets the canvas size from the header constants before
 * calling them, because rasen takes its coordinates from z.width and z.height. Shapes are appended
 * in the order they are meant to stack.
 */
#include "web/homepage_pictures.h"

#include <cmath>
#include <numbers>

namespace kw {

namespace {

constexpr Rgb kRasen = Rgb::from_hex(0x1F6B2E);
constexpr Rgb kRasenHell = Rgb::from_hex(0x2A7D3A);
constexpr Rgb kKreide = farbe::Weiss;

// A pitch seen from above: mown stripes, the touch line, the halfway line and
// the centre circle.
void rasen(Drawing& z, int streifen) {
    z.background = kRasen;
    // The stripe width rounds up so the stripes span the whole width. For LogoKlein, 62 wide with
    // 6 stripes, breite is 11, and every second stripe is light: x 11-21, 33-43 and 55-65.
    const int breite = (z.width + streifen - 1) / streifen;
    for (int i = 1; i < streifen; i += 2)
        z.shapes.push_back(RectShape{{i * breite, 0}, {(i + 1) * breite - 1, z.height - 1},
                                     kRasenHell, kRasenHell});
    // The touch line runs 2 pixels in from each edge; for 62 x 50 its corners are (2,2) and
    // (59,47).
    const int r = 2, b = z.width - 3, u = z.height - 3;
    z.shapes.push_back(PolylineShape{{{r, r}, {b, r}, {b, u}, {r, u}, {r, r}}, kKreide, 1});
    // The halfway line sits at two thirds of the width, x 41 for LogoKlein and 94 for LogoGross.
    // Both balls sit left of it.
    const int mitte = z.width * 2 / 3;
    z.shapes.push_back(LineShape{{mitte, r}, {mitte, u}, kKreide, 1});
    // The circle as a ring: a chalk circle filled with the lawn around it.
    const int kreis = z.height / 5;
    z.shapes.push_back(CircleShape{{mitte, z.height / 2}, kreis, kKreide, kRasen});
}

// A ball: white, a black patch in the middle with its five seams, and a
// patch on each seam near the edge.
void ball(Drawing& z, Point m, int radius) {
    z.shapes.push_back(CircleShape{m, radius, farbe::Schwarz, farbe::Weiss});
    const double pi = std::numbers::pi;
    // Gives the point at an angle and distance from m; y is subtracted so that angle pi/2 lands
    // straight above m.
    const auto punkt = [&](double winkel, double abstand) {
        return Point{m.x + static_cast<int>(std::lround(std::cos(winkel) * abstand)),
                     m.y - static_cast<int>(std::lround(std::sin(winkel) * abstand))};
    };
    std::vector<Point> fuenfeck;
    // Six points, the sixth repeating the first so the polyline closes. For radius 15 the top
    // vertex is lround(5.7) = 6 above the centre.
    for (int k = 0; k <= 5; ++k) fuenfeck.push_back(punkt(pi / 2 + k * 2 * pi / 5, radius * 0.38));
    for (int k = 0; k < 5; ++k) {
        const double w = pi / 2 + k * 2 * pi / 5;
        z.shapes.push_back(LineShape{punkt(w, radius * 0.38), punkt(w, radius), farbe::Schwarz, 1});
        // Each edge patch sits at 0.8 of the radius and is at least 1 pixel: 15 / 6 gives 2.
        z.shapes.push_back(CircleShape{punkt(w, radius * 0.8), std::max(1, radius / 6),
                                       farbe::Schwarz, farbe::Schwarz});
    }
    // The centre patch has 30% of the ball's radius and at least 2 pixels: 4 for radius 15, 8 for
    // radius 28.
    z.shapes.push_back(CircleShape{m, std::max(2, radius * 3 / 10), farbe::Schwarz,
                                   farbe::Schwarz});
    z.shapes.push_back(PolylineShape{fuenfeck, farbe::Schwarz, 1});
}

}  // namespace

Drawing LogoKlein() {
    Drawing z;
    z.width = kLogoKleinBreite;
    z.height = kLogoKleinHoehe;
    rasen(z, 6);
    ball(z, {20, 25}, 15);
    z.shapes.push_back(TextShape{{38, 14}, "BL", kKreide, 12});
    return z;
}

Drawing LogoGross() {
    Drawing z;
    z.width = kLogoGrossBreite;
    z.height = kLogoGrossHoehe;
    rasen(z, 8);
    ball(z, {42, 46}, 28);
    z.shapes.push_back(TextShape{{80, 26}, "BL", kKreide, 22});
    z.shapes.push_back(TextShape{{10, 83}, "Kugelwerk", kKreide, 13});
    return z;
}

Drawing KeinFoto() {
    constexpr Rgb hell = Rgb::from_hex(0xEEEEEE), grau = Rgb::from_hex(0xB4B4B4),
                  schrift = Rgb::from_hex(0x606060);
    Drawing z;
    z.width = kPortraitBreite;
    z.height = kPortraitHoehe;
    z.background = hell;
    // Shoulders first, the head over them.
    z.shapes.push_back(CircleShape{{75, 205}, 68, grau, grau});
    z.shapes.push_back(CircleShape{{75, 98}, 34, grau, grau});
    // A 1-pixel frame on the outermost pixels, 0..149 by 0..199, matching kPortraitBreite and
    // kPortraitHoehe.
    z.shapes.push_back(
        PolylineShape{{{0, 0}, {149, 0}, {149, 199}, {0, 199}, {0, 0}}, grau, 1});
    z.shapes.push_back(TextShape{{46, 14}, "kein Foto", schrift, 11});
    z.shapes.push_back(TextShape{{42, 32}, "vorhanden", schrift, 11});
    return z;
}

}  // namespace kw
