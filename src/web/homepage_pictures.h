// The homepage's own pictures, drawn here: the logo of the block structure
// (62 x 50 pixels) and of the frame structure (141 x 113), a ball on a
// striped pitch with the program's initials, and the portrait shown for a
// tipper without a photo (150 x 200), a grey silhouette.
#pragma once

#include "views/drawing.h"

namespace kw {

inline constexpr int kLogoKleinBreite = 62, kLogoKleinHoehe = 50;
inline constexpr int kLogoGrossBreite = 141, kLogoGrossHoehe = 113;
inline constexpr int kPortraitBreite = 150, kPortraitHoehe = 200;

Drawing LogoKlein();
Drawing LogoGross();
Drawing KeinFoto();

}  // namespace kw
