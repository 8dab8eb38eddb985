/*
 * Turns a typed SHA-256 fingerprint into 32 upper-case hex pairs joined by colons, and words the
 * refusal of a text that is not one.
 */
#include "settings/fingerprint.h"

#include <cctype>

#include "model/text.h"

namespace kw {

std::optional<std::string> NormiereFingerabdruck(std::string_view text) {
    // Everything up to the last '=' is dropped, so "sha256 Fingerprint=AB:CD…" keeps only the hex
    // part.
    if (const auto gleich = text.rfind('='); gleich != std::string_view::npos)
        text.remove_prefix(gleich + 1);
    std::string ziffern;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ':' || std::isspace(c)) continue;
        // A 65th hex digit is refused at once, before the final count check.
        if (!std::isxdigit(c) || ziffern.size() == 64) return std::nullopt;
        ziffern += static_cast<char>(std::toupper(c));
    }
    if (ziffern.size() != 64) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < ziffern.size(); i += 2) {
        if (i > 0) out += ':';
        out += ziffern.substr(i, 2);
    }
    return out;
}

std::string MeldungKeinFingerabdruck(const std::string& text) {
    return "'" + text +
           W("' ist kein SHA-256-Fingerabdruck (64 Hexadezimalziffern, mit oder ohne "
             "Doppelpunkte).");
}

}  // namespace kw
