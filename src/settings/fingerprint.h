// The SHA-256 fingerprint of a certificate as users see, type and store it:
// 32 bytes in upper-case hexadecimal, separated by colons.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw {

// The usual form of a typed fingerprint: with or without colons or blanks,
// any case, and also as openssl prints it ("sha256 Fingerprint=AB:CD:…").
// None when the text is no SHA-256 fingerprint.
std::optional<std::string> NormiereFingerabdruck(std::string_view text);

// The refusal of a text that is no fingerprint (Windows-1252).
std::string MeldungKeinFingerabdruck(const std::string& text);

}  // namespace kw
