/*
 * Converts HTML to text in one left-to-right pass. Wandler walks the input with an index: on '<'
 * it handles a tag, on '&' it decodes a reference, and every other byte goes through zeichen,
 * which collapses white space outside pre. Tags only add line breaks or blanks to the growing
 * text. Afterwards the trailing blanks of each line and the trailing line breaks are stripped.
 * Bytes are copied as they stand, so UTF-8 input stays UTF-8, and decoded references are appended
 * as UTF-8.
 */
#include "intake/html_text.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "model/text.h"

namespace kw {
namespace {

struct Entity {
    std::string_view name;
    uint32_t zeichen;
};
// The named references German mails use; others stay as written.
constexpr std::array<Entity, 23> kEntities = {{
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},    {"apos", '\''},
    {"nbsp", ' '},     {"auml", 0xE4},    {"ouml", 0xF6},    {"uuml", 0xFC},   {"Auml", 0xC4},
    {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},   {"euro", 0x20AC}, {"eacute", 0xE9},
    {"egrave", 0xE8},  {"agrave", 0xE0},  {"ccedil", 0xE7},  {"copy", 0xA9},   {"ndash", 0x2013},
    {"mdash", 0x2014}, {"bdquo", 0x201E}, {"ldquo", 0x201C},
}};

// Compared with the lower-cased tag name, for opening and closing tags alike.
bool ist_blockende(std::string_view tag) {
    static constexpr std::array<std::string_view, 16> kBlock = {
        "br", "p",  "div", "tr",    "li", "h1", "h2",         "h3",
        "h4", "h5", "h6",  "table", "ul", "ol", "blockquote", "hr"};
    for (auto b : kBlock)
        if (tag == b) return true;
    return false;
}

std::string klein(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

class Wandler {
  public:
    explicit Wandler(std::string_view html) : h_(html) {}

    std::string lauf() {
        while (i_ < h_.size()) {
            const char c = h_[i_];
            if (c == '<')
                tag();
            else if (c == '&')
                referenz();
            else {
                zeichen(c);
                ++i_;
            }
        }
        // Lines end without trailing blanks; the text ends with its last line.
        std::string out;
        std::size_t anfang = 0;
        // The <= lets the text after the last line break, or an empty text, be handled once: "a
        // \nb" gives "a\nb".
        while (anfang <= text_.size()) {
            auto ende = text_.find('\n', anfang);
            if (ende == std::string::npos) ende = text_.size();
            std::string_view zeile(text_.data() + anfang, ende - anfang);
            while (!zeile.empty() && zeile.back() == ' ') zeile.remove_suffix(1);
            out.append(zeile);
            if (ende < text_.size()) out += '\n';
            anfang = ende + 1;
        }
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

  private:
    std::string_view h_;
    std::size_t i_ = 0;
    std::string text_;
    // Depth of open pre elements; while it is positive, bytes are copied as they are except
    // carriage returns.
    int pre_ = 0;

    void zeichen(char c) {
        if (pre_ > 0) {
            if (c != '\r') text_ += c;
            return;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
            // A run of white space becomes at most one blank, and none at the text start or right
            // after a line break.
            if (!text_.empty() && text_.back() != ' ' && text_.back() != '\n') text_ += ' ';
            return;
        }
        text_ += c;
    }

    // <br> always ends a line; a block boundary ends only a line with text.
    void zeilenende(bool immer) {
        while (!text_.empty() && text_.back() == ' ') text_.pop_back();
        // Trailing blanks are dropped first; two block tags in a row give one line break, while
        // two br tags give an empty line.
        if (immer || (!text_.empty() && text_.back() != '\n')) text_ += '\n';
    }

    // Skips everything up to the closing tag `name` (script, style, head).
    void ueberspringe_bis_ende(std::string_view name) {
        const std::string ende = "</" + std::string(name);
        while (i_ < h_.size()) {
            const auto p = h_.find('<', i_);
            if (p == std::string_view::npos) {
                i_ = h_.size();
                return;
            }
            // The closing tag is compared case-insensitively; without one, everything up to the
            // end of the input is skipped.
            if (klein(h_.substr(p, ende.size())) == ende) {
                const auto gt = h_.find('>', p);
                i_ = gt == std::string_view::npos ? h_.size() : gt + 1;
                return;
            }
            i_ = p + 1;
        }
    }

    void tag() {
        if (h_.substr(i_, 4) == "<!--") {
            const auto e = h_.find("-->", i_ + 4);
            i_ = e == std::string_view::npos ? h_.size() : e + 3;
            return;
        }
        const auto gt = h_.find('>', i_);
        // A '<' opens a tag only when a '>' follows somewhere and the next byte is a letter, '/',
        // '!' or '?'.
        const char naechstes = i_ + 1 < h_.size() ? h_[i_ + 1] : ' ';
        if (gt == std::string_view::npos ||
            !(std::isalpha(static_cast<unsigned char>(naechstes)) || naechstes == '/' ||
              naechstes == '!' || naechstes == '?')) {  // "a < b" is text
            zeichen('<');
            ++i_;
            return;
        }
        std::string_view inhalt = h_.substr(i_ + 1, gt - i_ - 1);
        i_ = gt + 1;
        const bool schliessend = !inhalt.empty() && inhalt.front() == '/';
        if (schliessend) inhalt.remove_prefix(1);
        std::size_t n = 0;
        while (n < inhalt.size() && std::isalnum(static_cast<unsigned char>(inhalt[n]))) ++n;
        const std::string name = klein(inhalt.substr(0, n));
        // The name is the leading run of letters and digits, so "<br/>" gives "br".
        if (name.empty()) return;  // <!DOCTYPE>, <?xml?> and the like
        if (!schliessend &&
            (name == "script" || name == "style" || name == "head" || name == "title")) {
            // A self-closing form such as "<script/>" has no content to skip.
            if (inhalt.empty() || inhalt.back() != '/') ueberspringe_bis_ende(name);
            return;
        }
        if (name == "pre") {
            // A closing pre without an open one leaves the depth at zero.
            pre_ += schliessend ? (pre_ > 0 ? -1 : 0) : 1;
            zeilenende(false);
            return;
        }
        if (ist_blockende(name)) {
            zeilenende(name == "br");
        } else if (schliessend && (name == "td" || name == "th")) {
            zeichen(' ');
        }
    }

    void referenz() {
        const auto semi = h_.find(';', i_);
        // A reference spans at most ten bytes from '&' to ';'; a longer or unterminated one keeps
        // the '&' as text.
        if (semi == std::string_view::npos || semi - i_ > 10) {
            zeichen('&');
            ++i_;
            return;
        }
        const std::string_view name = h_.substr(i_ + 1, semi - i_ - 1);
        uint32_t c = 0;
        bool gefunden = false;
        if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            uint32_t v = 0;
            std::size_t k = hex ? 2 : 1;
            gefunden = k < name.size();
            for (; k < name.size() && gefunden; ++k) {
                const char d = name[k];
                int w = -1;
                if (d >= '0' && d <= '9') w = d - '0';
                if (hex && d >= 'a' && d <= 'f') w = d - 'a' + 10;
                if (hex && d >= 'A' && d <= 'F') w = d - 'A' + 10;
                // A non-digit, or a value already past the Unicode range, rejects the reference;
                // "&#x;" is rejected because no digit follows.
                if (w < 0 || v > 0x10FFFF) gefunden = false;
                v = v * (hex ? 16 : 10) + static_cast<uint32_t>(w);
            }
            c = v;
        } else {
            for (const Entity& e : kEntities)
                if (e.name == name) {
                    c = e.zeichen;
                    gefunden = true;
                }
        }
        if (!gefunden) {
            zeichen('&');
            ++i_;
            return;
        }
        i_ = semi + 1;
        // A decoded blank, tab or line break, such as from nbsp or "&#10;", is appended as one
        // blank without the collapsing in zeichen.
        if (c == ' ' || c == '\n' || c == '\t') {
            text_ += ' ';  // a non-breaking space stays even between blanks
            return;
        }
        // Null, out-of-range values and surrogate halves become U+FFFD before UTF-8 encoding.
        if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        append_utf8(text_, c);
    }
};

}  // namespace

std::string TextAusHtml(std::string_view html) {
    return Wandler(html).lauf();
}

}  // namespace kw
