// The rules of the pages' look, written into "kugelwerkbl.css" or inline
// into each page: the plain variant for exported pages, forms and the frame
// structure of the homepage, the block variant for the homepage's block
// layout. The row classes type0 to type4 are the same in both.
#pragma once

#include <string>

#include "settings/settings.h"

namespace kw {

inline constexpr const char* kStylesheetDatei = "kugelwerkbl.css";

// The media queries of the pages' part for narrow screens: the homepage's
// blocks for phones and any window narrower than their 980 pixels; the plain
// pages (the frame structure's among them) for phones only, by the width of
// the screen, since the frames of a desktop's frameset are narrow themselves.
inline constexpr const char* kSchmalerBildschirm = "(max-width: 999px)";
inline constexpr const char* kSchmalesGeraet = "(max-device-width: 760px)";

enum class Stilvariante {
    Schlicht,        // the file of plain pages, with its two body rules
    SchlichtInline,  // inline in a plain page: without the body rules
    Block,           // the homepage's block layout
};

// StyleSheetText: the rules, one declaration per line, colours in the page
// colour notation.
std::string StyleSheetText(const TEinstellungen& e, Stilvariante variante);

}  // namespace kw
