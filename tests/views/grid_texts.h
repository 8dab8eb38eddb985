// Reading a kw::Grid in tests: one column or one row as texts.
#pragma once

#include <string>
#include <vector>

#include "views/grid.h"

namespace kw::test {

using Texte = std::vector<std::string>;

// One and two no-break spaces, as the grids use them for alignment.
inline const std::string nb = "\xA0";
inline const std::string nb2 = "\xA0\xA0";

inline std::vector<std::string> spalte(const Grid& g, int c) {
    std::vector<std::string> s;
    for (int r = 0; r < g.row_count(); ++r) s.push_back(g.at(r, c).text);
    return s;
}

inline std::vector<std::string> zeile(const Grid& g, int r) {
    std::vector<std::string> s;
    for (int c = 0; c < g.col_count(); ++c) s.push_back(g.at(r, c).text);
    return s;
}

}  // namespace kw::test
