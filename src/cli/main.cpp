// kugelwerkbl-cli: the program's work without a window, on the same core.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return kw::cli::run(args);
}
