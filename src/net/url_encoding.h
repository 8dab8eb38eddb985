// Percent-encoding of the parts of a URL (mailbox folders, mailto addresses
// and subjects).
#pragma once

#include <string>
#include <string_view>

namespace kw {

// Every byte except letters, digits, "-", "_", "." and "~" (and those in
// `auch_erlaubt`) as "%XX". Non-ASCII text is expected as UTF-8.
std::string url_kodiert(std::string_view bytes, std::string_view auch_erlaubt = "");

}  // namespace kw
