// Runs a program of ours (the CLI) and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace kw::test {

struct Lauf {
    int exit_code = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs `program` with `args` (no shell), optionally feeding `input` on stdin.
Lauf run_program(const std::string& program, const std::vector<std::string>& args,
                 const std::string& input = "");

// The homepage of the game file `spiel` written by the CLI `cli` into
// `ordner` with the settings of the INI text `einstellungen` (kept beside it
// as `ordner`.ini).
Lauf erzeuge_homepage(const std::string& cli, const std::string& spiel, const std::string& ordner,
                      const std::string& einstellungen);

}  // namespace kw::test
