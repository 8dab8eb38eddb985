// What a game file held when this program last read or wrote it, to tell
// whether another program has saved it since. The bytes decide, not the
// time stamp: a file written again with the same content has not changed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kw {

struct Dateistand {
    int64_t groesse = 0;
    std::array<unsigned char, 32> pruefsumme{};  // SHA-256 of the bytes

    bool operator==(const Dateistand&) const = default;
};

// The file at `pfad` as it is now; none when it is missing or cannot be read.
std::optional<Dateistand> LiesDateistand(const std::string& pfad);

}  // namespace kw
