// Texts of the round and the settings on their way into HTML markup. Pages
// are declared "iso-8859-1"; every character beyond ASCII is written as a
// character reference, so a page reads the same whatever a browser makes of
// that declaration, and no name can break or inject into the markup.
#pragma once

#include <string>
#include <string_view>

#include "views/color.h"

namespace kw {

// A Windows-1252 text as HTML text or attribute value: "&", "<", ">", '"'
// and "'" as references, the umlauts and "ß" as their named entities, the
// no-break space as "&nbsp;", every other byte above 0x7F as a numeric
// reference to its character.
std::string html_text(std::string_view cp1252);

// HTML the organiser typed (the start page's messages): the markup stays as
// it stands, every character beyond ASCII becomes its reference as in
// html_text.
std::string html_markup(std::string_view cp1252);

// The text of a grid cell: escaped like html_text, with its line breaks as
// "<br>" and its markup "<SUB>...</SUB>" as a subscript.
std::string html_zelle(std::string_view cp1252);

// The colour notation of the pages: "#" and red, green, blue as two
// upper-case hexadecimal digits each ("#E5E5DC").
std::string HTMLColor(Rgb farbe);

}  // namespace kw
