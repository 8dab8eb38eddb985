/*
 * Checks settings text line by line. zeilen splits the text while keeping each line's end, and
 * aufbau scans a trimmed line with the store reader's escape, quote and comment rules.
 * PruefeIniText then either copies each line byte for byte into the cleaned text or records it as
 * damage. The current section carries from line to line, so a damaged header makes every following
 * key line damaged until a good header comes. MeldungEinstellungenBeschaedigt turns the damage
 * list into a single message for the user.
 */
#include "settings/ini_check.h"

#include "model/text.h"

namespace kw {

namespace {

struct Zeile {
    std::string_view inhalt;  // without its line end
    std::string_view ganz;    // with it
    bool hat_ende = false;
};

// CR LF counts as one line end, and a lone CR or LF as one too. For example, "a\r\nb" gives "a"
// (ganz "a\r\n") and then "b" without an end. Empty text gives no lines.
std::vector<Zeile> zeilen(std::string_view text) {
    std::vector<Zeile> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos) {
            out.push_back({text.substr(pos), text.substr(pos), false});
            break;
        }
        std::size_t weiter = ende + 1;
        if (text[ende] == '\r' && weiter < text.size() && text[weiter] == '\n') ++weiter;
        out.push_back({text.substr(pos, ende - pos), text.substr(pos, weiter - pos), true});
        pos = weiter;
    }
    return out;
}

bool gueltiges_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // 0xC0, 0xC1 and any byte above 0xF4 are refused as lead bytes. Continuation bytes are
        // checked only for the 10xxxxxx pattern.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
        } else {
            return false;
        }
        // The sequence would run past the text. For example, a lone 0xC3 as the last byte fails
        // here.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

// The store writes control characters as escapes (DEL excepted), and its
// text as UTF-8.
bool lesbar(std::string_view s) {
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Tab is the only control character below 0x20 that is allowed.
        if (b < 0x20 && b != '\t') return false;
    }
    return gueltiges_utf8(s);
}

std::string_view ohne_raender(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t");
    // A line of blanks only becomes an empty view.
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// What the store's reader makes of a line: the position of its first "="
// outside quotes (npos when none), whether a quote is left open at its end,
// and whether it ends in a "\" that joins the next line to it. An unquoted
// ";" starts a comment that runs to the end of the line.
struct Aufbau {
    std::size_t gleich = std::string_view::npos;
    bool offenes_zitat = false;
    bool fortsetzung = false;
};

Aufbau aufbau(std::string_view t) {
    Aufbau a;
    bool zitat = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\\') {
            // Only a backslash as the very last character continues the line. Anywhere else it
            // skips the next character, so \" toggles no quote and \= is not the separator.
            if (i + 1 == t.size()) {
                a.fortsetzung = true;
                break;
            }
            ++i;
        } else if (c == '"') {
            zitat = !zitat;
        } else if (c == '=' && !zitat && a.gleich == std::string_view::npos) {
            a.gleich = i;
        } else if (c == ';' && !zitat) {
            // An unquoted ';' ends the scan, so a quote or '=' inside a comment counts for
            // nothing.
            break;
        }
    }
    a.offenes_zitat = zitat;
    return a;
}

std::string als_text(std::string_view utf8) {
    return utf8_to_cp1252(std::string(utf8));
}

}  // namespace

IniPruefung PruefeIniText(std::string_view text) {
    IniPruefung p;
    std::string abschnitt;
    int kaputter_kopf = 0;  // the line of the damaged header the lines stand under, or 0
    int nummer = 0;
    for (const Zeile& z : zeilen(text)) {
        ++nummer;
        const std::string_view t = ohne_raender(z.inhalt);
        std::string grund;
        std::string schluessel;
        const bool ist_kopf = !t.empty() && t.front() == '[';
        // Blank and comment lines are always kept and never count as damage, even under a damaged
        // header.
        if (t.empty() || t.front() == ';') {
            p.bereinigt += z.ganz;
            continue;
        }
        const Aufbau a = aufbau(t);
        // The checks run in this order and only the first failing one is reported.
        if (!z.hat_ende) {
            grund = "bricht ohne Zeilenende ab (die Datei ist abgeschnitten)";
        } else if (!lesbar(z.inhalt)) {
            grund = W("enthält unlesbare Zeichen");
        } else if (a.offenes_zitat) {
            grund = W("ein Anführungszeichen ohne Gegenstück");
        } else if (a.fortsetzung) {
            grund = "endet mit \"\\\"";
        } else if (ist_kopf && t.find(']') == std::string_view::npos) {
            grund = W("Abschnittskopf ohne \"]\"");
        } else if (!ist_kopf && a.gleich == std::string_view::npos) {
            grund = "Zeile ohne \"=\"";
        }
        // The key is taken even from a line damaged for another reason, so the message can name
        // it. It is taken only from readable text.
        if (!ist_kopf && a.gleich != std::string_view::npos && lesbar(z.inhalt))
            schluessel = als_text(ohne_raender(t.substr(0, a.gleich)));

        if (ist_kopf) {
            if (grund.empty()) {
                // The name runs from '[' to the first ']', and anything after the ']' is ignored.
                // For example, "[Fenster] x" gives "Fenster".
                abschnitt = als_text(t.substr(1, t.find(']') - 1));
                kaputter_kopf = 0;
                p.bereinigt += z.ganz;
                continue;
            }
            // The lines below belong to a section nobody can name for sure.
            abschnitt = lesbar(z.inhalt) ? als_text(ohne_raender(t.substr(1))) + "?" : "?";
            kaputter_kopf = nummer;
            // The header is reported with no key and is not copied into the cleaned text.
            p.schaeden.push_back({nummer, abschnitt, "", grund});
            continue;
        }
        // A line that is otherwise fine is dropped as well when it stands under a damaged header,
        // and the reason names that header's line.
        if (grund.empty() && kaputter_kopf != 0)
            grund = W("steht unter dem beschädigten Abschnittskopf in Zeile ") +
                    std::to_string(kaputter_kopf);
        if (grund.empty()) {
            p.bereinigt += z.ganz;
            continue;
        }
        p.schaeden.push_back({nummer, abschnitt, schluessel, grund});
    }
    return p;
}

std::string MeldungEinstellungenBeschaedigt(const std::string& datei,
                                            const std::vector<IniSchaden>& schaeden,
                                            const std::string& kopie,
                                            const std::string& nicht_gespeichert) {
    // Only this many damaged lines are listed. For example, 15 damages give 12 lines plus "… und 3
    // weitere Zeilen".
    constexpr std::size_t kHoechstens = 12;
    std::string text = "Die Einstellungsdatei " + datei +
                       W(" war beschädigt. Diese Einstellungen konnten nicht gelesen werden und "
                         "haben ihre Standardwerte:");
    for (std::size_t i = 0; i < schaeden.size() && i < kHoechstens; ++i) {
        const IniSchaden& s = schaeden[i];
        // "\r" separates the lines of the message.
        text += "\rZeile " + std::to_string(s.zeile);
        // With a key the entry reads "([section] key)". With only a section it reads "(Abschnitt
        // [section])". With neither, only the line number is given.
        if (!s.schluessel.empty())
            text +=
                " (" + (s.abschnitt.empty() ? "" : "[" + s.abschnitt + "] ") + s.schluessel + ")";
        else if (!s.abschnitt.empty())
            text += " (Abschnitt [" + s.abschnitt + "])";
        text += ": " + s.grund;
    }
    if (schaeden.size() > kHoechstens)
        text += W("\r… und ") + std::to_string(schaeden.size() - kHoechstens) + " weitere Zeilen";
    if (!kopie.empty())
        text += W("\rDie Datei, wie sie war, liegt unverändert unter ") + kopie + ".";
    else
        text += "\rDie Datei, wie sie war, konnte nicht beiseitegelegt werden.";
    if (!nicht_gespeichert.empty())
        text +=
            W("\rGeänderte Einstellungen werden deshalb in dieser Sitzung nicht gespeichert:\r") +
            nicht_gespeichert;
    return text;
}

}  // namespace kw
