// Chart pictures as PNG files: 4 bits per pixel with a palette, zlib level 9.
#pragma once

#include <filesystem>
#include <vector>

#include "views/color.h"

namespace kw {

struct Bild {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row, width * height entries
};

// Writes the picture as a palette PNG of 4 bits per pixel. The palette holds
// the colours of `vorrang` (the colours a chart was drawn in, whether or not a
// pixel has them exactly), then its other colours, the most frequent first; a
// picture with more than 16 colours (anti-aliased text, say) first gets each
// colour of `vorrang` half-way to its background, and has every further
// colour drawn in the nearest of those 16. The file is written beside the
// target and renamed over it when complete. Throws Fehler when it cannot be
// written.
void SchreibePng(const std::filesystem::path& ziel, const Bild& bild,
                 const std::vector<Rgb>& vorrang = {});

// Reads a PNG of any kind back into RGB pixels (for checks of written charts).
Bild LiesPng(const std::filesystem::path& quelle);

}  // namespace kw
