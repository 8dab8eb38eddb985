#include "intake/browser_mail.h"

#include <cctype>
#include <string_view>

#include "intake/text_lines.h"
#include "model/text.h"

namespace kw {
namespace {

bool enthaelt(std::string_view s, std::string_view teil) {
    return s.find(teil) != std::string_view::npos;
}

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ProzentDekodiert(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexwert(s[i + 1]) >= 0 &&
                   hexwert(s[i + 2]) >= 0) {
            out += static_cast<char>(hexwert(s[i + 1]) * 16 + hexwert(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

namespace {

// Text that was UTF-8 and got read as Windows-1252 (once or twice) as what it
// was; a line that is no such text stays as it is.
std::string entwirrt(std::string s) {
    constexpr char kFremd = '\x01';
    for (int runde = 0; runde < 3; ++runde) {
        bool hoch = false;
        for (unsigned char c : s) hoch = hoch || c >= 0x80;
        if (!hoch || enthaelt(s, std::string_view(&kFremd, 1))) break;
        std::string t = utf8_to_cp1252(s, kFremd);
        if (enthaelt(t, std::string_view(&kFremd, 1)) || t == s) break;
        s = std::move(t);
    }
    return s;
}

bool ziffern_dann(std::string_view s, std::size_t ab, char ende) {
    std::size_t i = ab;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > ab && i < s.size() && s[i] == ende;
}

// A line that starts one of our forms' fields. Another line without "=", or
// after a name without its "=", is the rest of a value (or of a name) that
// held an "&".
bool feldanfang(std::string_view z) {
    for (std::string_view name : {"-=", "<===", "Spieltag=", "Tabellentipp=", "Joker=",
                                  "Spieltagtore=", "Tipper=", "Code=", "Abgeschickt="})
        if (z.substr(0, name.size()) == name) return true;
    if (z.substr(0, 5) == "Tipp_" || z.substr(0, 5) == "Tipp ") return ziffern_dann(z, 5, ';');
    if (z.substr(0, 7) == "Tabpos.") return ziffern_dann(z, 7, ';');
    if (z.substr(0, 1) == "(") return ziffern_dann(z, 1, ')');
    return false;
}

}  // namespace

std::vector<std::string> BrowserFormularZeilen(const std::vector<std::string>& zeilen) {
    std::vector<std::string> z = zeilen;
    // Percent-encoded, perhaps wrapped by the mail program: one text whose
    // line breaks are encoded.
    std::string ganz;
    for (const auto& zeile : z) ganz += zeile;
    const bool kodiert = (enthaelt(ganz, "%0D%0A") || enthaelt(ganz, "%0A")) &&
                         (enthaelt(ganz, "Diese%20Email") || enthaelt(ganz, "Diese+Email"));
    if (kodiert) z = ZeilenAusText(ProzentDekodiert(ganz));

    bool formular = false, mailform = false;
    for (const auto& zeile : z) {
        formular = formular || enthaelt(zeile, "Diese Email wurde erzeugt mit einem Formular");
        mailform = mailform || enthaelt(zeile, "Abgeschickt=Senden");
    }
    if (!formular || !mailform) return kodiert ? z : zeilen;

    std::vector<std::string> felder;
    bool im_formular = false;
    for (std::string& zeile : z) {
        zeile = entwirrt(std::move(zeile));
        if (enthaelt(zeile, "Diese Email wurde erzeugt mit einem Formular")) im_formular = true;
        // An "&" of a value became a line break: the rest joins its field.
        if (im_formular && !felder.empty() && !feldanfang(zeile) && !zeile.empty() &&
            (!enthaelt(zeile, "=") || !enthaelt(felder.back(), "=")) &&
            !enthaelt(felder.back(), "Abgeschickt=Senden"))
            felder.back() += "&" + zeile;
        else
            felder.push_back(std::move(zeile));
    }
    return felder;
}

}  // namespace kw
