// Failures the core reports to its callers: a German text (Windows-1252) that
// the window shows in a message box and the CLI prints.
#pragma once

#include <stdexcept>
#include <string>

namespace kw {

class Fehler : public std::runtime_error {
public:
    explicit Fehler(const std::string& cp1252_text) : std::runtime_error(cp1252_text) {}
};

}  // namespace kw
