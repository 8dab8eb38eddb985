// Colours of grids, charts and pages: 0xRRGGBB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kw {

// One byte per channel, so every Rgb maps to exactly one 24-bit value and back.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
    // The casts keep only the low byte of each shift, so bits above 23 are dropped: 0x12345678
    // gives r=0x34, g=0x56, b=0x78.
    static constexpr Rgb from_hex(uint32_t rrggbb) {
        return {static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8),
                static_cast<uint8_t>(rrggbb)};
    }
    // The inverse of from_hex for any Rgb, e.g. {0, 128, 0} gives 0x008000.
    constexpr uint32_t hex() const { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }
};

namespace farbe {
constexpr Rgb Weiss = Rgb::from_hex(0xFFFFFF);
constexpr Rgb Grau = Rgb::from_hex(0x808080);
constexpr Rgb Schwarz = Rgb::from_hex(0x000000);
constexpr Rgb Blau = Rgb::from_hex(0x0000FF);
constexpr Rgb Rot = Rgb::from_hex(0xFF0000);
constexpr Rgb Gruen = Rgb::from_hex(0x008000);
}  // namespace farbe

}  // namespace kw
