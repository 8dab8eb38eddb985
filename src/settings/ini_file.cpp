/*
 * Reads the text of an INI file written in the QSettings format into a MemorySettingsStore.
 * LiesIniText strips a UTF-8 byte order mark and cuts the text into logical lines with zeilen.
 * Each line either sets the current section prefix from a "[name]" header or is split at its first
 * unquoted "=". The key goes through schluessel and the value through wert, which unescapes it
 * with entschluessle and then drops typed values with als_text or joins list parts. Each resulting
 * path is split at its first "/" into section and key and written in Windows-1252.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/text.h"

namespace kw {

namespace {

bool ist_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character for which ist_hex holds. OR-ing 0x20 folds 'A'..'F' onto 'a'..'f', so both
// 'C' and 'c' give 12.
int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Only space and tab count; line breaks are handled by zeilen, and ohne_blanks also strips '\r'.
bool ist_leer(char c) {
    return c == ' ' || c == '\t';
}

// Gives the character a C escape letter stands for; quote, question mark, apostrophe and backslash
// stand for themselves. nullopt leaves the escape to entschluessle's other branches.
std::optional<char> einfaches_escape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return c;
        default:
            return std::nullopt;
    }
}

// One value as QSettings reads it: escapes and quotes undone, blanks around
// unquoted parts dropped, commas outside quotes splitting a list. UTF-8.
struct Rohwert {
    // The parts in order; entschluessle always pushes at least one, so an empty value gives one
    // empty part.
    std::vector<std::string> teile;
    // Set by any unquoted comma, so "a" is no list but "a," is a list of "a" and "".
    bool liste = false;
};

// Builds the current part in akt. Only an unquoted part loses its trailing blanks, and only down
// to grenze, so blanks written by an escape are kept. Example: " a b " gives "a b", while "a\x20"
// gives "a " because grenze was moved past the escaped blank.
Rohwert entschluessle(std::string_view s) {
    Rohwert w;
    std::string akt;
    bool in_anfuehrung = false, angefuehrt = false;
    std::size_t i = 0, grenze = 0;  // blanks before `grenze` came from escapes: they stay
    // Moves grenze to the end of akt, so text already gathered, such as the inside of quotes, is
    // never trimmed afterwards.
    auto blanks_ueberspringen = [&] {
        while (i < s.size() && ist_leer(s[i])) ++i;
        grenze = akt.size();
    };
    auto blanks_kuerzen = [&] {
        while (akt.size() > grenze && ist_leer(akt.back())) akt.pop_back();
    };
    // Blanks in front of the value are dropped before anything is read.
    blanks_ueberspringen();
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            // A backslash as the last character is dropped and ends the value.
            if (++i >= s.size()) break;
            const char e = s[i++];
            if (const auto einfach = einfaches_escape(e)) {
                akt += *einfach;
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                // A code unit of 16 bits in hex ("\x") or octal, as long as
                // digits follow.
                const bool hex = e == 'x';
                // "\x" without a hex digit after it adds nothing; continue skips the shared grenze
                // update below, so it is done here.
                if (hex && (i >= s.size() || !ist_hex(s[i]))) {
                    grenze = akt.size();
                    continue;
                }
                // An octal escape's first digit is e itself: "\101" gives 0101 = 65, and "\x41"
                // gives 0x41 = 65. Digits are taken as long as they come, and the cast keeps the
                // low 16 bits.
                uint16_t wert = hex ? 0 : static_cast<uint16_t>(e - '0');
                while (i < s.size() && (hex ? ist_hex(s[i]) : s[i] >= '0' && s[i] <= '7')) {
                    wert = static_cast<uint16_t>(hex ? (wert << 4) + hex_wert(s[i])
                                                     : (wert << 3) + (s[i] - '0'));
                    ++i;
                }
                // The code unit is added to akt by append_utf8.
                append_utf8(akt, wert);
            } else if (e == '\n' || e == '\r') {
                // A line continued on the next one.
                if (i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != e) ++i;
            }
            // Any other escaped character is dropped.
            grenze = akt.size();
        } else if (c == '"') {
            ++i;
            angefuehrt = true;
            // Quotes toggle, and angefuehrt keeps the trailing blanks of a part that had any
            // quote; blanks after a closing quote are skipped, so "\"a b\"  " gives "a b".
            in_anfuehrung = !in_anfuehrung;
            if (!in_anfuehrung) blanks_ueberspringen();
        } else if (c == ',' && !in_anfuehrung) {
            if (!angefuehrt) blanks_kuerzen();
            w.liste = true;
            // Each unquoted comma closes a part, so "a,,b" gives three parts with an empty middle
            // one.
            w.teile.push_back(std::move(akt));
            akt.clear();
            angefuehrt = false;
            ++i;
            blanks_ueberspringen();
        } else {
            // Copies a run of plain characters up to the next backslash, quote or comma in one
            // step. A comma inside quotes lands here and is copied, because j starts past it.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\\' && s[j] != '"' && s[j] != ',') ++j;
            akt.append(s.substr(i, j - i));
            i = j;
        }
    }
    // The last part is always pushed, including an empty one after a trailing comma.
    if (!angefuehrt) blanks_kuerzen();
    w.teile.push_back(std::move(akt));
    return w;
}

bool beginnt(std::string_view s, std::string_view anfang) {
    // substr clamps, so an s shorter than anfang just compares unequal.
    return s.substr(0, anfang.size()) == anfang;
}

// A single value: the type marks QSettings puts in front of what is no plain
// text. Only texts are values of ours.
std::optional<std::string> als_text(std::string s) {
    // Only a value starting with "@" can carry a type mark; any other value, the empty one too, is
    // text as it is.
    if (s.empty() || s[0] != '@') return s;
    if (s.back() == ')') {
        // A mark counts only with its closing ")": the prefix lengths 8 and 11 plus one for ")"
        // give 9 and 12, so "@String(x)" gives "x".
        if (beginnt(s, "@String(")) return s.substr(8, s.size() - 9);
        if (beginnt(s, "@ByteArray(")) return s.substr(11, s.size() - 12);
        for (std::string_view typ :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (beginnt(s, typ)) return std::nullopt;
    }
    // "@@" escapes a leading "@": "@@x" gives "@x". Any other "@..." stays unchanged.
    if (beginnt(s, "@@")) return s.substr(1);
    return s;
}

// A single part goes through als_text, and a list's parts are joined with ", ". In a list, any
// part starting with "@" but not "@@" makes the whole value nullopt: "a, @@b" gives "a, @b", and
// "a, @String(b)" gives nothing.
std::optional<std::string> wert(std::string_view roh) {
    Rohwert w = entschluessle(roh);
    if (!w.liste) return als_text(std::move(w.teile.front()));
    std::string text;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        std::string_view teil = w.teile[i];
        if (teil.starts_with('@')) {
            if (!teil.starts_with("@@")) return std::nullopt;
            teil.remove_prefix(1);
        }
        if (i > 0) text += ", ";
        text += teil;
    }
    return text;
}

// Keys and section names: "%XX" and "%UXXXX" stand for a character, "\" for "/".
std::string schluessel(std::string_view s) {
    // Example: "a%20b\c" gives "a b/c", and "%U00E4" adds the character 0xE4 in UTF-8.
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\\') {
            out += '/';
            ++i;
            continue;
        }
        // A "%" at the end, or without enough hex digits after it, is copied as it is: "%2" and
        // "%G1" stay unchanged.
        if (s[i] == '%' && i + 1 < s.size()) {
            // "%U" takes four digits after the U; otherwise two digits follow the "%" directly.
            const std::size_t anfang = i + 1 + (s[i + 1] == 'U' ? 1 : 0);
            const std::size_t ziffern = s[i + 1] == 'U' ? 4 : 2;
            bool ok = anfang + ziffern <= s.size();
            char32_t c = 0;
            for (std::size_t k = 0; ok && k < ziffern; ++k) {
                ok = ist_hex(s[anfang + k]);
                if (ok) c = (c << 4) + static_cast<char32_t>(hex_wert(s[anfang + k]));
            }
            if (ok) {
                append_utf8(out, c);
                i = anfang + ziffern;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// Trims spaces, tabs and carriage returns at both ends; it is used for the blank-line test,
// section names and keys.
std::string_view ohne_blanks(std::string_view s) {
    while (!s.empty() && (ist_leer(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (ist_leer(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The logical lines: a line goes on past a line break inside quotes or after
// a backslash; a ";" outside quotes starts a comment up to the line's end.
std::vector<std::string_view> zeilen(std::string_view text) {
    // The slices point into text and stay valid only as long as it does.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t anfang = i;
        bool in_anfuehrung = false;
        std::size_t ende = std::string_view::npos;
        while (i < text.size()) {
            const char c = text[i];
            if ((c == '\n' || c == '\r') && !in_anfuehrung) break;
            // Only the first unquoted ";" counts. Once it is found, quotes no longer toggle, so a
            // quote inside a comment cannot carry the line past its break.
            if (c == ';' && !in_anfuehrung && ende == std::string_view::npos) ende = i;
            if (c == '"' && ende == std::string_view::npos) in_anfuehrung = !in_anfuehrung;
            // A backslash hides the next character from these checks, so an escaped break
            // continues the line, with a CR LF or LF CR pair counted once. The break stays in the
            // slice, and entschluessle drops it.
            if (c == '\\' && i + 1 < text.size()) {
                ++i;
                if ((text[i] == '\n' || text[i] == '\r') && i + 1 < text.size() &&
                    (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != text[i])
                    ++i;
            }
            ++i;
        }
        // min picks the comment start when there is one; runs of line breaks, empty lines
        // included, are then skipped.
        out.push_back(text.substr(anfang, std::min(i, ende) - anfang));
        while (i < text.size() && (text[i] == '\n' || text[i] == '\r')) ++i;
    }
    return out;
}

}  // namespace

MemorySettingsStore LiesIniText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    MemorySettingsStore store;
    std::string sektion;  // the prefix of the keys below, with its "/"
    for (std::string_view zeile : zeilen(text)) {
        // Blanks at the end belong to the value: quotes or escapes may keep them.
        while (!zeile.empty() && ist_leer(zeile.front())) zeile.remove_prefix(1);
        // A line holding only blanks or carriage returns is skipped.
        if (ohne_blanks(zeile).empty()) continue;
        if (zeile.front() == '[') {
            // Without "]" the rest of the line is the name.
            const std::size_t zu = zeile.find(']');
            const std::string_view name =
                ohne_blanks(zeile.substr(1, zu == zeile.npos ? zeile.npos : zu - 1));
            std::string klein(name);
            for (char& c : klein)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // "[General]" in any case means no prefix; "[%General]" is a section named "General"
            // in its own letters, taken past schluessel.
            if (klein == "general")
                sektion.clear();
            else if (klein == "%general")
                sektion = std::string(name.substr(1)) + "/";
            else
                sektion = schluessel(name) + "/";
            continue;
        }
        // The first "=" outside quotes ends the key.
        std::size_t gleich = std::string_view::npos;
        bool in_anfuehrung = false;
        // An escaped character cannot end the key.
        for (std::size_t i = 0; i < zeile.size() && gleich == zeile.npos; ++i) {
            if (zeile[i] == '\\')
                ++i;
            else if (zeile[i] == '"')
                in_anfuehrung = !in_anfuehrung;
            else if (zeile[i] == '=' && !in_anfuehrung)
                gleich = i;
        }
        // A line with no "=", or with "=" first, has no key and is skipped.
        if (gleich == zeile.npos || gleich == 0) continue;
        // "[S]" and "k\x=..." give the path "S/k/x".
        const std::string pfad = sektion + schluessel(ohne_blanks(zeile.substr(0, gleich)));
        const std::optional<std::string> v = wert(zeile.substr(gleich + 1));
        // A value of another type than text leaves the key unset.
        if (!v) continue;
        const std::size_t strich = pfad.find('/');
        const std::string_view p(pfad);
        // A path without "/" goes to the section named "". A later line with the same path
        // replaces the earlier value, since write assigns.
        if (strich == pfad.npos)
            store.write("", utf8_to_cp1252(p), utf8_to_cp1252(*v));
        else
            store.write(utf8_to_cp1252(p.substr(0, strich)), utf8_to_cp1252(p.substr(strich + 1)),
                        utf8_to_cp1252(*v));
    }
    return store;
}

// Uses XDG_CONFIG_HOME when it is set and not empty, else "$HOME/.config", else ".config" relative
// to the working directory.
std::filesystem::path BenutzerEinstellungsdatei() {
    std::filesystem::path ordner;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        ordner = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        ordner = std::filesystem::path(home) / ".config";
    else
        ordner = ".config";
    return ordner / "Kugelwerk" / "Kugelwerk BL.conf";
}

}  // namespace kw
