// Small checks on generated texts (pages, mails, tip lists).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "intake/tip_parser.h"
#include "model/round.h"
#include "model/text.h"

namespace kw::test {

inline bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// How often `teil` stands in `text` (without overlaps).
inline std::size_t anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = 0; (p = text.find(teil, p)) != std::string::npos; p += teil.size()) ++n;
    return n;
}

// "2:1 -:3*" for a tip list: "-" for no goals, "*" for the joker.
inline std::string tipps_text(const std::vector<TTipp>& liste) {
    std::string s;
    for (const TTipp& t : liste) {
        if (!s.empty()) s += ' ';
        s += (t.Heim < 0 ? "-" : std::to_string(t.Heim)) + ":" +
             (t.Gast < 0 ? "-" : std::to_string(t.Gast));
        if (t.Joker != 0) s += '*';
    }
    return s;
}

// The parser's reports, one per line, "[box] " or "[log] " before each (UTF-8).
inline std::string berichte_text(const std::vector<Bericht>& berichte) {
    std::string s;
    for (const Bericht& b : berichte)
        s += std::string(b.art == Bericht::Art::Meldung ? "[box] " : "[log] ") +
             cp1252_to_utf8(b.text) + "\n";
    return s;
}

// "%" and two hexadecimal digits as the byte they name, as a mail program
// decodes the body of a "mailto:" address.
inline std::string prozent_dekodiert(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace kw::test
