// A mail form ("mailto:" with ENCTYPE text/plain) as browsers really put it
// into a mail. Chromium builds the body from the URL-encoded fields: it turns
// every "&" into a line break and every "+" into a blank, encodes the page's
// Windows-1252 text twice as UTF-8 and percent-encodes the lot; Firefox
// percent-encodes the plain-text fields once in UTF-8. Mail programs hand the
// body on percent-encoded or decoded once. Here such a body becomes the
// form's fields again, one "Name=Wert" line each, in Windows-1252, so that
// "Jörg" and "Blau&Weiß" arrive as they were typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A URL-encoded text decoded: "+" a blank, "%" and two hexadecimal digits
// the byte they name; anything else as it stands.
std::string ProzentDekodiert(std::string_view text);

// The form's lines when `zeilen` (Windows-1252, as the mail decoder gives
// them) are a browser's body of one of our mail forms; the lines unchanged
// otherwise.
std::vector<std::string> BrowserFormularZeilen(const std::vector<std::string>& zeilen);

}  // namespace kw
