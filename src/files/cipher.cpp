/*
 * Implements the container cipher. The constructor derives three password words, draws the salt
 * from the clock seed, fills the 16-byte key block from the generator seeded with each word in
 * turn, and leaves the generator seeded with K1. Each block draws a permutation from that
 * generator, XORs every byte with a byte folded from the running key and with one more draw, and
 * feeds the enciphered byte back into the running key. The permutation is applied as swaps after
 * enciphering and undone before deciphering. Because generator and running key carry on between
 * calls, writer and reader must run key_check, the header and then payload blocks of the same
 * lengths in the same order.
 */
#include "files/cipher.h"

#include <zlib.h>

#include <utility>

namespace kw {

namespace {

// Folds the four bytes of v by XOR: 0x01020304 gives 1 ^ 2 ^ 3 ^ 4 = 4.
uint32_t xor_of_bytes(uint32_t v) {
    return (v ^ (v >> 8) ^ (v >> 16) ^ (v >> 24)) & 0xFF;
}

// Stores the low byte first, matching get_word.
void put_word(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

uint32_t get_word(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

uint32_t crc_without_inversion(const uint8_t* data, std::size_t n) {
    // zlib inverts on the way in and out; inverting around it leaves the plain
    // table walk that starts at 0.
    return ~static_cast<uint32_t>(::crc32(0xFFFFFFFFul, data, static_cast<uInt>(n)));
}

uint32_t password_word(std::string_view password, std::size_t first) {
    uint32_t word = 0;
    for (std::size_t k = 0; k < 4 && first + k < password.size(); ++k)
        word |= static_cast<uint32_t>(static_cast<uint8_t>(password[first + k])) << (8 * k);
    return word;
}

Cipher::Cipher(std::string_view password, int32_t add_key, int32_t mult_key, uint32_t clock_seed)
    : k1_(password_word(password, 0)),
      // An 8-character password gives K3 = 0: its third word starts beyond it.
      k2_(password.size() >= 4 ? password_word(password, 4) : 0),
      k3_(password.size() >= 8 ? password_word(password, 8) : 0),
      running_(k2_),
      add_(static_cast<uint32_t>(add_key)),
      mult_(static_cast<uint32_t>(mult_key)) {
    gen_.seed(clock_seed);
    // The salt comes from the clock seed before any password seeding, so headers differ between
    // runs under the same password.
    salt_ = gen_.draw(4294967294u);
    gen_.seed(k1_);
    // Of the key block's 16 bytes, 4 come from K1, 4 from K2 and 8 from K3.
    for (int i = 0; i < 4; ++i) key_block_[i] = static_cast<uint8_t>(gen_.draw(255));
    gen_.seed(k2_);
    for (int i = 4; i < 8; ++i) key_block_[i] = static_cast<uint8_t>(gen_.draw(255));
    gen_.seed(k3_);
    for (int i = 8; i < 16; ++i) key_block_[i] = static_cast<uint8_t>(gen_.draw(255));
    // Reseeding with K1 lets the reader reach the same generator state from the password alone,
    // since the clock-based salt is read back from the header.
    gen_.seed(k1_);
    permutation_.reserve(kBlock);
}

void Cipher::draw_permutation(std::size_t length) {
    permutation_.resize(length);
    // A block of one byte still draws once (range 0) and so advances S.
    for (std::size_t i = 0; i < length; ++i)
        permutation_[i] = gen_.draw(static_cast<uint32_t>(length - 1));
}

void Cipher::encipher(uint8_t* block, std::size_t length) {
    draw_permutation(length);
    for (std::size_t i = 0; i < length; ++i) {
        const uint32_t c = (block[i] ^ xor_of_bytes(running_) ^ gen_.draw(255)) & 0xFF;
        block[i] = static_cast<uint8_t>(c);
        // The running key absorbs the enciphered byte c, wrapping modulo 2^32 in uint32_t
        // arithmetic.
        running_ = (c + running_ + k3_) * mult_ + add_;
    }
    // The swaps run in ascending order and drawn indices may repeat, so decipher must undo them in
    // exactly reverse order.
    for (std::size_t i = 0; i < length; ++i) std::swap(block[i], block[permutation_[i]]);
}

void Cipher::decipher(uint8_t* block, std::size_t length) {
    draw_permutation(length);
    // Each swap is its own inverse, so walking the indices backwards restores the order before
    // encipher's swaps.
    for (std::size_t i = length; i-- > 0;) std::swap(block[i], block[permutation_[i]]);
    for (std::size_t i = 0; i < length; ++i) {
        // The running key is fed with the enciphered byte, as on the writer's side.
        const uint32_t c = block[i];
        block[i] = static_cast<uint8_t>(c ^ xor_of_bytes(running_) ^ gen_.draw(255));
        running_ = (c + running_ + k3_) * mult_ + add_;
    }
}

uint32_t Cipher::key_check() {
    // Enciphers a copy so key_block_ stays intact while generator and running key still advance.
    std::array<uint8_t, 16> enciphered = key_block_;
    encipher(enciphered.data(), enciphered.size());
    return crc_without_inversion(enciphered.data(), enciphered.size());
}

std::array<uint8_t, Cipher::kHeader> Cipher::header(uint32_t n) {
    const uint32_t check = key_check();
    std::array<uint8_t, kHeader> h{};
    // The first word ties the key check, the salt and the payload length together. A different
    // password, key or length changes the check that check_header expects.
    put_word(h.data(), check ^ salt_ ^ n);
    put_word(h.data() + 4, salt_);
    encipher(h.data(), h.size());
    return h;
}

bool Cipher::check_header(std::array<uint8_t, kHeader> bytes, uint32_t n) {
    const uint32_t check = key_check();
    decipher(bytes.data(), bytes.size());
    // The salt read from the file replaces the one the constructor drew from the clock seed.
    salt_ = get_word(bytes.data() + 4);
    return (check ^ salt_ ^ n) == get_word(bytes.data());
}

}  // namespace kw
