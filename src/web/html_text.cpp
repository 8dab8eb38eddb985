/*
 * Escapes text for the single-byte ISO-8859-1 pages. html_text escapes markup characters and
 * writes every byte above 0x7F as a named or numeric entity. html_markup escapes only those high
 * bytes, so tags pass through, and html_zelle adds line breaks and <SUB> handling for table cells.
 * HTMLColor formats an Rgb as #RRGGBB.
 */
#include "web/html_text.h"

#include <cstdio>

#include "model/text.h"

namespace kw {
namespace {

// The Unicode code point of a Windows-1252 byte.
unsigned code_point(unsigned char b) {
    // Runs the byte through cp1252_to_utf8 and rebuilds the code point from the UTF-8 bytes. If
    // they come back as C3 A9, (0x03 << 6) | 0x29 gives 233.
    const std::string u = cp1252_to_utf8(std::string_view(reinterpret_cast<const char*>(&b), 1));
    if (u.size() == 2) return ((u[0] & 0x1Fu) << 6) | (u[1] & 0x3Fu);
    if (u.size() == 3) return ((u[0] & 0x0Fu) << 12) | ((u[1] & 0x3Fu) << 6) | (u[2] & 0x3Fu);
    // Any other length keeps the byte value itself.
    return b;
}

}  // namespace

std::string html_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // The five markup characters, the no-break space and the German letters get named
        // entities. Every other byte of 0x80 or above becomes &#n; from code_point, and the
        // remaining ASCII is copied unchanged.
        switch (b) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case 0xA0:
                out += "&nbsp;";
                break;
            case 0xC4:
                out += "&Auml;";
                break;
            case 0xD6:
                out += "&Ouml;";
                break;
            case 0xDC:
                out += "&Uuml;";
                break;
            case 0xE4:
                out += "&auml;";
                break;
            case 0xF6:
                out += "&ouml;";
                break;
            case 0xFC:
                out += "&uuml;";
                break;
            case 0xDF:
                out += "&szlig;";
                break;
            default:
                if (b < 0x80) {
                    out += ch;
                } else {
                    out += "&#" + std::to_string(code_point(b)) + ";";
                }
        }
    }
    return out;
}

std::string html_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each high byte goes through html_text on its own; ASCII, including <, > and &, stays as
        // written.
        if (static_cast<unsigned char>(text[i]) < 0x80)
            out += text[i];
        else
            out += html_text(text.substr(i, 1));
    }
    return out;
}

std::string html_zelle(std::string_view text) {
    static constexpr std::string_view kAuf = "<SUB>", kZu = "</SUB>";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t auf = text.find(kAuf, i);
        // A <SUB> with no </SUB> after it counts as plain text, and html_text then escapes its
        // angle brackets.
        const std::size_t zu = auf == std::string_view::npos ? auf : text.find(kZu, auf);
        const std::size_t ende = zu == std::string_view::npos ? text.size() : auf;
        // Line breaks of the plain part become <br>.
        std::string_view teil = text.substr(i, ende - i);
        std::size_t j = 0;
        for (std::size_t nl; (nl = teil.find('\n', j)) != std::string_view::npos; j = nl + 1)
            out += html_text(teil.substr(j, nl - j)) + "<br>";
        out += html_text(teil.substr(j));
        if (zu == std::string_view::npos) break;
        // H<SUB>2</SUB>O gives H<sub>2</sub>O; a newline inside the sub part is not turned into
        // <br>.
        out +=
            "<sub>" + html_text(text.substr(auf + kAuf.size(), zu - auf - kAuf.size())) + "</sub>";
        i = zu + kZu.size();
    }
    return out;
}

std::string HTMLColor(Rgb f) {
    char buf[8];
    // Eight bytes hold the '#', six hex digits and the terminator; %.2X pads each part to two
    // upper-case digits.
    std::snprintf(buf, sizeof buf, "#%.2X%.2X%.2X", f.r, f.g, f.b);
    return buf;
}

}  // namespace kw
