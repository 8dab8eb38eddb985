/*
 * Splits text into lines and joins lines back. Joining the split of a non-empty text gives that
 * text with every break made the same and exactly one break at the end.
 */
#include "intake/text_lines.h"

namespace kw {

std::vector<std::string> ZeilenAusText(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        // The scan runs one past the end so that a last line without a break is still pushed;
        // stopping when nothing is pending keeps "a\n" at one line instead of "a" and "".
        if (i == text.size() && anfang == i) break;
        zeilen.emplace_back(text.substr(anfang, i - anfang));
        // CR LF counts as one break: skipping the LF keeps "a\r\nb" at two lines instead of three.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    return zeilen;
}

std::string TextAusZeilen(const std::vector<std::string>& zeilen, std::string_view umbruch) {
    std::string text;
    for (const auto& z : zeilen) {
        text += z;
        text += umbruch;
    }
    return text;
}

}  // namespace kw
