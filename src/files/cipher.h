// The container's cipher: a password-driven stream cipher over a linear
// congruential generator, with a running key fed by every enciphered byte and a
// permutation drawn afresh for every block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/random.h"

namespace kw {

// CRC-32 over the reflected table of polynomial 0xEDB88320, starting at 0 and
// without the final inversion.
uint32_t crc_without_inversion(const uint8_t* data, std::size_t n);

// The number formed by up to four password bytes, the first in the lowest byte.
uint32_t password_word(std::string_view password, std::size_t first);

class Cipher {
  public:
    static constexpr std::size_t kBlock = 32768;
    static constexpr std::size_t kHeader = 8;

    // Key setup: the password words K1, K2 (from 4 characters on) and K3 (from
    // 8 on), the running key R = K2, the salt drawn from `clock_seed`, the key
    // block drawn from K1, K2 and K3, and the generator left at K1.
    Cipher(std::string_view password, int32_t add_key, int32_t mult_key, uint32_t clock_seed);

    // One block of any length up to kBlock; generator and running key carry on
    // from block to block.
    void encipher(uint8_t* block, std::size_t length);
    void decipher(uint8_t* block, std::size_t length);

    // The 8-byte header for a payload of n bytes (mod 2^32), enciphered. Call
    // once, right after construction.
    std::array<uint8_t, kHeader> header(uint32_t n);
    // Deciphers a header read from a file and tells whether it belongs to a
    // payload of n bytes under this password and these keys. Call once, right
    // after construction; afterwards the cipher is ready for the payload.
    bool check_header(std::array<uint8_t, kHeader> bytes, uint32_t n);

    uint32_t salt() const { return salt_; }
    const std::array<uint8_t, 16>& key_block() const { return key_block_; }

  private:
    // The enciphered key block's CRC; brings generator and running key to the
    // state both sides share before the header.
    uint32_t key_check();
    void draw_permutation(std::size_t length);

    Generator gen_;
    uint32_t k1_, k2_, k3_;
    uint32_t running_;
    uint32_t add_, mult_;
    uint32_t salt_;
    std::array<uint8_t, 16> key_block_{};
    std::vector<uint32_t> permutation_;  // P[i] - 1 for i = 1..L
};

}  // namespace kw
