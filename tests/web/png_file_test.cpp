/*
 * Checks the PNG writer and reader. Images are stored as 4-bit palette files, come back pixel for
 * pixel when they have few colours, and otherwise fall to the nearest palette entry. A list of
 * named colours given to the writer keeps those colours in the palette ahead of frequent or rare
 * shades. header_of reads the header with libpng directly, so bit depth, colour type and palette
 * size are checked without LiesPng.
 */
#include "web/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include "model/error.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

// Gives a white image with a blue row at h/2 and a red column at x = 3: three colours. The
// crossing pixel is red because the column loop runs last.
Bild chart_like(int w, int h) {
    Bild b{w, h, std::vector<Rgb>(static_cast<std::size_t>(w) * h, farbe::Weiss)};
    for (int x = 0; x < w; ++x) b.pixels[static_cast<std::size_t>(h / 2) * w + x] = farbe::Blau;
    for (int y = 0; y < h; ++y) b.pixels[static_cast<std::size_t>(y) * w + 3] = farbe::Rot;
    return b;
}

struct PngHeader {
    png_uint_32 width, height;
    int bit_depth, color_type, palette_size;
};

// Reads only the IHDR and PLTE data through libpng. palette_size stays 0 if the file has no
// palette, because h is value-initialised.
PngHeader header_of(const std::filesystem::path& p) {
    FILE* f = std::fopen(p.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    PngHeader h{};
    png_get_IHDR(png, info, &h.width, &h.height, &h.bit_depth, &h.color_type, nullptr, nullptr,
                 nullptr);
    png_colorp plte = nullptr;
    png_get_PLTE(png, info, &plte, &h.palette_size);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return h;
}

TEST(PngFile, WritesFourBitPaletteAndReadsBack) {
    test::TempDir dir;
    const Bild bild = chart_like(336, 175);  // odd-sized rows pack half bytes too
    SchreibePng(dir / "team.png", bild);
    const PngHeader h = header_of(dir / "team.png");
    EXPECT_EQ(h.width, 336u);
    EXPECT_EQ(h.height, 175u);
    EXPECT_EQ(h.bit_depth, 4);
    EXPECT_EQ(h.color_type, PNG_COLOR_TYPE_PALETTE);
    // White, blue and red make a palette of exactly three entries.
    EXPECT_EQ(h.palette_size, 3);
    const Bild back = LiesPng(dir / "team.png");
    EXPECT_EQ(back.pixels, bild.pixels);
    EXPECT_FALSE(std::filesystem::exists(dir / "team.png.tmp"));
}

// Sixteen reds from 0 to 240 in steps of 16 fill the palette. The seventeenth, 241, is 1 away from
// 240 and is stored as it.
TEST(PngFile, MoreThanSixteenColoursMapToNearest) {
    test::TempDir dir;
    Bild bild{17, 1, {}};
    for (int i = 0; i < 16; ++i) bild.pixels.push_back({static_cast<uint8_t>(i * 16), 0, 0});
    bild.pixels.push_back({241, 0, 0});  // nearest: (240, 0, 0)
    SchreibePng(dir / "x.png", bild);
    EXPECT_EQ(LiesPng(dir / "x.png").pixels.back(), (Rgb{240, 0, 0}));
}

// The marker has a single pixel and the twenty shades have one each. Only its place in the named
// list keeps the marker exact once the sixteen entries are full.
TEST(PngFile, ChartColoursOutrankTheShadesOfText) {
    // Twenty rare shades (anti-aliased text) first, then a curve and its marks.
    test::TempDir dir;
    Bild bild = chart_like(40, 20);
    for (int i = 0; i < 20; ++i) bild.pixels[static_cast<std::size_t>(i)] = {200, 200, uint8_t(i)};
    const Rgb marke{0, 160, 0};
    bild.pixels[static_cast<std::size_t>(20 * 40 - 1)] = marke;
    SchreibePng(dir / "x.png", bild, {farbe::Weiss, marke, farbe::Rot});
    const Bild back = LiesPng(dir / "x.png");
    EXPECT_EQ(back.pixels.back(), marke);
    // The frequent colours stay too; rare shades fall to their nearest.
    EXPECT_EQ(back.pixels[static_cast<std::size_t>(10 * 40 + 20)], farbe::Blau);
    EXPECT_EQ(back.pixels[static_cast<std::size_t>(5 * 40 + 3)], farbe::Rot);
    EXPECT_EQ(header_of(dir / "x.png").palette_size, 16);
}

// Twenty grey levels from 0 to 228 in steps of 12, five pixels each, come first, followed by one
// blue core pixel and one lighter blue edge pixel. The named blue takes the core, and the edge
// must stay clearly blue, its blue more than 100 above its red.
TEST(PngFile, NamedColoursNeedNoPixelOfTheirOwnAndEdgesKeepTheirHue) {
    // Small blue text on white beside grey and black text: anti-aliased, the
    // blue has no pixel of its own, and the grey shades outnumber its edges.
    test::TempDir dir;
    Bild bild{40, 20, std::vector<Rgb>(40 * 20, farbe::Weiss)};
    std::size_t i = 0;
    for (int stufe = 0; stufe < 20; ++stufe)
        for (int n = 0; n < 5; ++n)
            bild.pixels[i++] = {uint8_t(stufe * 12), uint8_t(stufe * 12), uint8_t(stufe * 12)};
    const Rgb kern{40, 40, 255}, rand{128, 128, 255};
    bild.pixels[i++] = kern;
    bild.pixels[i++] = rand;
    SchreibePng(dir / "x.png", bild, {farbe::Weiss, farbe::Grau, farbe::Schwarz, farbe::Blau});
    const Bild back = LiesPng(dir / "x.png");
    EXPECT_EQ(back.pixels[i - 2], farbe::Blau);
    const Rgb r = back.pixels[i - 1];
    EXPECT_GT(r.b, r.r + 100) << int(r.r) << "," << int(r.g) << "," << int(r.b);
    EXPECT_EQ(header_of(dir / "x.png").palette_size, 16);
}

// A missing folder, an image whose size does not match its empty pixel list, and a missing file to
// read all throw Fehler.
TEST(PngFile, UnwritableTargetIsReported) {
    EXPECT_THROW(SchreibePng("/nonexistent-folder/x.png", chart_like(4, 4)), Fehler);
    test::TempDir dir;
    EXPECT_THROW(SchreibePng(dir / "bad.png", Bild{2, 2, {}}), Fehler);
    EXPECT_THROW(LiesPng(dir / "missing.png"), Fehler);
}

}  // namespace
}  // namespace kw
