// Texts as lists of lines, the way the intake hands them around.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// Splits a text at CR LF, LF or CR; a line break at the very end opens no
// further line.
std::vector<std::string> ZeilenAusText(std::string_view text);

// The lines joined with `umbruch`, with one after the last line as well.
std::string TextAusZeilen(const std::vector<std::string>& zeilen,
                          std::string_view umbruch = "\r\n");

}  // namespace kw
