// A small round that uses every part of the game file: fixtures with dates and
// times, results, validity codes, manipulations, tippers with tips, jokers,
// payments and table tips, rules with lists and the extension block, names
// with umlauts and "=".
#pragma once

#include <memory>
#include <string>

#include "files/text_blocks.h"
#include "model/round.h"

namespace kw::test {

std::unique_ptr<TTipprunde> BeispielRunde();

// The game text of a round as the writer produces it.
std::string spieltext(TTipprunde& runde, Layout layout = Layout::Aktuell);

}  // namespace kw::test
