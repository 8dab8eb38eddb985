/*
 * Keeps the list of subcommands and hands the command line to one of them. Each command file adds
 * itself through register_command to a function-local static list. run looks up args[0] by name
 * and answers --help anywhere after it with the command's usage. Otherwise it clears leftover
 * temporary files and calls the handler, turning any std::exception into a message. fail and
 * fail_utf8 write one message to stderr and return 1 as the exit code.
 */
#include "cli/commands.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "files/temp_file.h"
#include "model/text.h"
#include "model/version.h"

namespace kw::cli {

namespace {

// A function-local static is constructed on first use, so registrations made during other files'
// static initialisation find it whatever the order of initialisation.
std::vector<Command>& registry() {
    static std::vector<Command> commands;
    return commands;
}

void print_overview() {
    std::cout << "Kugelwerk BL " << version_text(kProgrammVersion)
              << " – die Tipprunde ohne Fenster\n\n"
                 "Aufruf: kugelwerkbl-cli BEFEHL [OPTIONEN]\n"
                 "        kugelwerkbl-cli BEFEHL --help\n\n"
                 "Befehle:\n";
    // Sorts a copy, so the registry keeps its registration order.
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const Command& c : commands) {
        std::string name = c.name;
        // Pads names to 18 characters, or to the name plus 2 spaces if longer. "pruefen" gets 11
        // spaces, so the summaries line up at column 21.
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        std::cout << "  " << name << c.summary << "\n";
    }
    std::cout << "\nOptionen:\n"
                 "  --help            diese Hilfe\n"
                 "  --version         die Programmversion\n";
}

}  // namespace

void register_command(Command command) {
    registry().push_back(std::move(command));
}

int fail(const std::string& cp1252_message) {
    return fail_utf8(cp1252_to_utf8(cp1252_message));
}

int fail_utf8(const std::string& utf8_message) {
    // Messages break lines with a lone CR, as the window's message boxes do; a
    // terminal needs LF.
    std::string text;
    // A lone CR becomes LF, and a CR followed by LF is dropped. For example, "a\rb\r\nc" becomes
    // "a\nb\nc".
    for (std::size_t i = 0; i < utf8_message.size(); ++i) {
        if (utf8_message[i] != '\r') {
            text += utf8_message[i];
        } else if (i + 1 >= utf8_message.size() || utf8_message[i + 1] != '\n') {
            text += '\n';
        }
    }
    std::cerr << "kugelwerkbl-cli: " << text << "\n";
    return 1;
}

int run(const std::vector<std::string>& args) {
    // With no arguments at all, the overview returns 2; an explicit request for help returns 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe") {
        print_overview();
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::cout << "kugelwerkbl-cli " << version_text(kProgrammVersion) << "\n";
        return 0;
    }
    for (const Command& c : registry()) {
        if (c.name != args[0]) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // --help anywhere after the command wins over every other argument.
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            std::cout << c.usage;
            if (!c.usage.empty() && c.usage.back() != '\n') std::cout << "\n";
            return 0;
        }
        // What runs killed while saving left behind goes first.
        remove_leftovers(temp_folder());
        try {
            return c.handler(rest);
        } catch (const std::exception& e) {
            // The exception text is taken as CP1252 and converted for the terminal.
            return fail(e.what());
        }
    }
    // Reached only when no registered name equals args[0].
    return fail_utf8("unbekannter Befehl '" + args[0] + "' (kugelwerkbl-cli --help zeigt alle)");
}

}  // namespace kw::cli
