#include "web/png_file.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "model/error.h"
#include "model/text.h"

namespace kw {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

uint32_t schluessel(Rgb c) {
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

Rgb halbwegs(Rgb a, Rgb b) {
    return {static_cast<uint8_t>((a.r + b.r + 1) / 2), static_cast<uint8_t>((a.g + b.g + 1) / 2),
            static_cast<uint8_t>((a.b + b.b + 1) / 2)};
}

// The shades of anti-aliased text are many but each is rare: chosen by order
// of appearance they could push a chart's curve colour out of the 16. So the
// colours the chart names come first, present in a pixel or not (small blue
// text may have no pixel of pure blue, and its shades must not fall to the
// grey of the frame); when the picture has more colours than fit, each named
// colour half-way to the background follows, to take the edges of its
// strokes in its own hue; then the other colours, the most frequent first.
std::vector<Rgb> palette_of(const Bild& bild, const std::vector<Rgb>& vorrang) {
    struct Zaehlung {
        Rgb farbe;
        std::size_t anzahl = 0;
    };
    std::vector<Zaehlung> farben;  // in order of first appearance
    std::unordered_map<uint32_t, std::size_t> stelle;
    for (const Rgb& c : bild.pixels) {
        const auto [it, neu] = stelle.try_emplace(schluessel(c), farben.size());
        if (neu) farben.push_back({c, 0});
        ++farben[it->second].anzahl;
    }
    std::vector<Rgb> palette;
    const auto nimm = [&](Rgb c) {
        if (palette.size() < 16 && std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    };
    for (const Rgb& c : vorrang) nimm(c);
    std::stable_sort(farben.begin(), farben.end(),
                     [](const Zaehlung& a, const Zaehlung& b) { return a.anzahl > b.anzahl; });
    std::size_t fehlend = 0;  // colours of the picture not yet in the palette
    for (const Zaehlung& z : farben)
        fehlend += std::find(palette.begin(), palette.end(), z.farbe) == palette.end();
    if (!farben.empty() && palette.size() + fehlend > 16)
        for (const Rgb& c : vorrang)
            if (!(c == farben.front().farbe)) nimm(halbwegs(c, farben.front().farbe));
    for (const Zaehlung& z : farben) nimm(z.farbe);
    if (palette.empty()) palette.push_back(farbe::Weiss);
    return palette;
}

uint8_t index_of(const std::vector<Rgb>& palette, Rgb c) {
    std::size_t best = 0;
    int best_d = distance(palette[0], c);
    for (std::size_t i = 1; i < palette.size() && best_d != 0; ++i) {
        const int d = distance(palette[i], c);
        if (d < best_d) best = i, best_d = d;
    }
    return static_cast<uint8_t>(best);
}

std::string fehlertext(const std::filesystem::path& p) {
    return "Kann Datei " + p.string() + " nicht erzeugen!";
}

// The libpng part: nothing in here owns memory, so the error jump of libpng
// can leave it at any point. Returns false when libpng reported an error.
bool schreibe_png_zeilen(std::FILE* f, int width, int height, const png_color* plte, int farben,
                         const png_byte* zeilen, std::size_t zeilenlaenge) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, plte, farben);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, zeilen + static_cast<std::size_t>(y) * zeilenlaenge);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void SchreibePng(const std::filesystem::path& ziel, const Bild& bild,
                 const std::vector<Rgb>& vorrang) {
    if (bild.width <= 0 || bild.height <= 0 ||
        bild.pixels.size() != static_cast<std::size_t>(bild.width) * bild.height)
        throw Fehler(fehlertext(ziel));
    const std::vector<Rgb> palette = palette_of(bild, vorrang);
    png_color plte[16];
    for (std::size_t i = 0; i < palette.size(); ++i)
        plte[i] = {palette[i].r, palette[i].g, palette[i].b};
    // Two pixels per byte, the left one in the high half.
    const std::size_t zeilenlaenge = static_cast<std::size_t>((bild.width + 1) / 2);
    std::vector<png_byte> zeilen(zeilenlaenge * static_cast<std::size_t>(bild.height), 0);
    for (int y = 0; y < bild.height; ++y)
        for (int x = 0; x < bild.width; ++x) {
            const uint8_t i =
                index_of(palette, bild.pixels[static_cast<std::size_t>(y) * bild.width + x]);
            zeilen[static_cast<std::size_t>(y) * zeilenlaenge + static_cast<std::size_t>(x / 2)] |=
                (x % 2 == 0) ? static_cast<png_byte>(i << 4) : i;
        }

    std::filesystem::path temp = ziel;
    temp += ".tmp";
    File f(std::fopen(temp.c_str(), "wb"));
    if (!f) throw Fehler(fehlertext(ziel));
    const bool geschrieben =
        schreibe_png_zeilen(f.get(), bild.width, bild.height, plte,
                            static_cast<int>(palette.size()), zeilen.data(), zeilenlaenge) &&
        std::fflush(f.get()) == 0;
    f.reset();
    std::error_code ec;
    if (geschrieben) std::filesystem::rename(temp, ziel, ec);
    if (!geschrieben || ec) {
        std::filesystem::remove(temp, ec);
        throw Fehler(fehlertext(ziel));
    }
}

Bild LiesPng(const std::filesystem::path& quelle) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string fehler = W("Kann Datei ") + quelle.string() + W(" nicht lesen!");
    if (!png_image_begin_read_from_file(&image, quelle.c_str())) throw Fehler(fehler);
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        throw Fehler(fehler);
    }
    Bild bild;
    bild.width = static_cast<int>(image.width);
    bild.height = static_cast<int>(image.height);
    bild.pixels.resize(static_cast<std::size_t>(bild.width) * bild.height);
    for (std::size_t i = 0; i < bild.pixels.size(); ++i)
        bild.pixels[i] = {buffer[3 * i], buffer[3 * i + 1], buffer[3 * i + 2]};
    return bild;
}

}  // namespace kw
