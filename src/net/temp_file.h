// New, uniquely named files in the system's temporary folder.
#pragma once

#include <string>

namespace kw::net {

// Creates an empty file "<prefix>XXXXXX" in the temporary folder and returns
// its path; throws Fehler when the folder cannot take it.
std::string NeueTempDatei(const std::string& prefix);

// Removes the file if it exists; an empty path or a missing file is fine.
void LoescheDatei(const std::string& path);

}  // namespace kw::net
