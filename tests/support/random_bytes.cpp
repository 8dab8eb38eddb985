/*
 * Fills n bytes from std::mt19937 seeded with seed, so equal seeds give equal bytes.
 */
#include "support/random_bytes.h"

#include <random>

namespace kw::test {

std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

}  // namespace kw::test
