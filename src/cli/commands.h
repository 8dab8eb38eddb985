// The subcommands of kugelwerkbl-cli. Each subcommand registers itself with a
// name, a one-line summary and its handler; `run` dispatches.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw::cli {

struct Command {
    std::string name;
    std::string summary;  // one line for the overview
    std::string usage;    // the text of `NAME --help` (UTF-8)
    std::function<int(const std::vector<std::string>& args)> handler;
};

// Adds a subcommand; used by the static registrars of the command files.
void register_command(Command command);

struct Registrar {
    explicit Registrar(Command command) { register_command(std::move(command)); }
};

// Runs the command line (without the program name); returns the exit code.
int run(const std::vector<std::string>& args);

// Prints a German error message (Windows-1252 core text) to stderr as UTF-8.
int fail(const std::string& cp1252_message);
int fail_utf8(const std::string& utf8_message);

// Takes `arg` as the command's file when none is named yet and it is no
// option; false when it is neither.
inline bool nimm_datei(std::string& datei, const std::string& arg) {
    if (!datei.empty() || arg.empty() || arg[0] == '-') return false;
    datei = arg;
    return true;
}

// A command line the command cannot read: its usage on stderr, no call.
template <typename Aufruf>
std::optional<Aufruf> falscher_aufruf(const char* aufruf) {
    fail_utf8(aufruf);
    return std::nullopt;
}

}  // namespace kw::cli
