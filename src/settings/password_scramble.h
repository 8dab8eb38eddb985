// The two account passwords ("Connection" for the mailbox, "Connection2" for
// FTP) are not kept in clear text in the settings store: they are wrapped in
// four random letters and run through a small self-keyed stream scrambler.
// This hides them from a casual look into the settings file; it is no
// encryption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/random.h"

namespace kw {

// The program's generator (model/random.h) draws the scramble letters.
using Zufallsgenerator = Generator;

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
