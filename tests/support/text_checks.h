// Small checks on generated texts (pages, mails, tip lists).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/round.h"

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

}  // namespace kw::test
