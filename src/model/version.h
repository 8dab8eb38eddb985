// The program's version and the packed version number of the file formats.
#pragma once

#include <cstdint>
#include <string>

namespace kw {

struct Version {
    int major = 0, minor = 0, release = 0;
};

constexpr Version kProgrammVersion{KW_VERSION_MAJOR, KW_VERSION_MINOR, KW_VERSION_PATCH};

// Versionsnummer: major * 65536 + minor * 256 + release.
constexpr int32_t Versionsnummer(Version v) { return v.major * 65536 + v.minor * 256 + v.release; }

// "4.5.10"
inline std::string version_text(Version v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.release);
}

}  // namespace kw
