// The two account passwords ("Connection" for the mailbox, "Connection2" for
// FTP) are not kept in clear text in the settings store: they are wrapped in
// four random letters and run through a small self-keyed stream scrambler.
// This hides them from a casual look into the settings file; it is no
// encryption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// The program's linear congruential generator: one draw of range m advances
// the state S to S * 134775813 + 1 (mod 2^32) and gives the upper 32 bits of
// S * m, a number 0 .. m-1 (0 for m == 0).
class Zufallsgenerator {
  public:
    explicit Zufallsgenerator(uint32_t seed = 0) : state_(seed) {}
    // Seeded with the milliseconds since local midnight.
    static Zufallsgenerator aus_uhrzeit();

    uint32_t ziehe(uint32_t range);
    uint32_t state() const { return state_; }

  private:
    uint32_t state_;
};

// A stored value holds up to 255 characters, four of them letters: longer
// passwords are cut to this length when stored.
constexpr std::size_t kMaxKennwortLaenge = 251;
constexpr std::size_t kMaxVerschleiertLaenge = 255;

// The raw scrambler and its inverse (any bytes, any length).
std::string Verschleiere(std::string_view text);
std::string Entschleiere(std::string_view scrambled);

// The value to store for `kennwort`: two letters "A".."V" drawn from `zufall`
// in front, two behind, the whole scrambled.
std::string VerschleiereKennwort(std::string_view kennwort, Zufallsgenerator& zufall);

// The password of a stored value: unscrambled, and when that gives more than
// three characters, the two in front and the two behind dropped; a value of
// three characters or fewer is taken as it is.
std::string EntschleiereKennwort(std::string_view gespeichert);

}  // namespace kw
