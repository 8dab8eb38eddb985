// The check value of a tipper's password that script forms carry, so that a
// form script can refuse a wrong password before it mails the tips.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// MD5 (RFC 1321) of "Qz" + password + "])" as 32 lower-case hex digits.
std::string Kennwortpruefwert(std::string_view passwort);

}  // namespace kw
