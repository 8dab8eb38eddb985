/*
 * Scrambles bytes with a running 16-bit key. Each output byte is the input byte XORed with the
 * key's high byte, and the next key is derived from the scrambled byte. Verschleiere and
 * Entschleiere therefore step through identical keys and undo each other. The password functions
 * add or strip the four wrapping letters around this.
 */
#include "settings/password_scramble.h"

namespace kw {

namespace {

// The scrambler's running key: start value, multiplier and addend (16 bits).
constexpr uint16_t kStart = 0x6A1F;
constexpr uint16_t kMult = 0x9E37;
constexpr uint16_t kAdd = 0x3C6B;

uint16_t next_key(uint16_t key, uint8_t scrambled) {
    // Feeding in the scrambled byte, not the plain one, lets Entschleiere rebuild each key from
    // its own input.
    return static_cast<uint16_t>((scrambled + key) * kMult + kAdd);
}

}  // namespace

std::string Verschleiere(std::string_view text) {
    std::string out(text.size(), '\0');
    uint16_t key = kStart;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(static_cast<uint8_t>(text[i]) ^ (key >> 8));
        out[i] = static_cast<char>(c);
        key = next_key(key, c);
    }
    return out;
}

std::string Entschleiere(std::string_view scrambled) {
    std::string out(scrambled.size(), '\0');
    uint16_t key = kStart;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const auto c = static_cast<uint8_t>(scrambled[i]);
        out[i] = static_cast<char>(c ^ (key >> 8));
        key = next_key(key, c);
    }
    return out;
}

std::string VerschleiereKennwort(std::string_view kennwort, Zufallsgenerator& zufall) {
    // Each letter is 'A' plus the number drawn from zufall.
    auto letter = [&zufall] { return static_cast<char>('A' + zufall.draw(22)); };
    std::string wrapped;
    wrapped += letter();
    wrapped += letter();
    // The password is cut to kMaxKennwortLaenge, so the scrambled value holds at most
    // kMaxVerschleiertLaenge bytes.
    wrapped += kennwort.substr(0, kMaxKennwortLaenge);
    wrapped += letter();
    wrapped += letter();
    return Verschleiere(wrapped);
}

std::string EntschleiereKennwort(std::string_view gespeichert) {
    std::string plain = Entschleiere(gespeichert);
    // Six unscrambled characters "XYpwZW" give "pw"; four give the empty password.
    if (plain.size() > 3) return plain.substr(2, plain.size() - 4);
    return plain;
}

}  // namespace kw
