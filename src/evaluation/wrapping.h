// Points and amounts are 32-bit numbers, as the game file stores them. Rules
// read from a file may hold any 32-bit value, so the evaluation adds and
// multiplies with 32-bit wrap-around instead of overflowing.
#pragma once

#include <cstdint>

namespace kw {

inline int32_t wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

inline void add32(int32_t& ziel, int64_t summand) {
    ziel = wrap32(int64_t{ziel} + int64_t{wrap32(summand)});
}

inline int32_t mul32(int64_t a, int64_t b) {
    return wrap32(int64_t{wrap32(a)} * int64_t{wrap32(b)});
}

}  // namespace kw
