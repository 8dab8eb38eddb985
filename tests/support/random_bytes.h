// Reproducible bytes of every value, for files that must arrive unchanged.
#pragma once

#include <cstddef>
#include <string>

namespace kw::test {

std::string random_bytes(std::size_t n, unsigned seed);

}  // namespace kw::test
