// The program's pseudo-random generator: a draw of range m advances the state
// S to S * 134775813 + 1 (mod 2^32) and gives the upper half of the 64-bit
// product S * m, a number 0 .. m-1 (0 for m == 0, with S still advanced). The
// container's cipher depends on exactly this sequence.
#pragma once

#include <cstdint>

namespace kw {

class Generator {
  public:
    explicit Generator(uint32_t seed = 0) : state_(seed) {}
    void seed(uint32_t s) { state_ = s; }
    uint32_t state() const { return state_; }
    uint32_t draw(uint32_t range) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(state_) * range) >> 32);
    }

  private:
    uint32_t state_;
};

// The clock seed: the local time of day in milliseconds,
// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
uint32_t clock_seed_now();

}  // namespace kw
