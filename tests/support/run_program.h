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

}  // namespace kw::test
