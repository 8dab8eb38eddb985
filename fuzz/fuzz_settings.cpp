// The settings file is the user's to edit: whatever it holds, reading it
// gives a record, and that record written back reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/memory_store.h"
#include "settings/settings.h"

namespace {

// One value per line: "section/key=value".
kw::MemorySettingsStore parse(std::string_view data) {
    // Each line is split at its first '/' and its first '='. For example, "a/b=c=d" gives section
    // "a", key "b" and value "c=d". Lines lacking either sign, or with '=' before '/', such as
    // "a=b/c", are skipped, and so are empty lines.
    kw::MemorySettingsStore store;
    while (!data.empty()) {
        const auto end = data.find('\n');
        std::string_view line = data.substr(0, end);
        // With no newline left, the last line is taken whole and the loop ends.
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        const auto slash = line.find('/');
        const auto eq = line.find('=');
        if (slash == std::string_view::npos || eq == std::string_view::npos || eq < slash) continue;
        store.write(line.substr(0, slash), line.substr(slash + 1, eq - slash - 1),
                    line.substr(eq + 1));
    }
    return store;
}

kw::TEinstellungen read_all(const kw::SettingsStore& store) {
    kw::TEinstellungen e;
    kw::LiesEinstellungenBeimStart(store, e);
    kw::LiesHomepageoptionen(store, e);
    return e;
}

// Takes the record by value, so setting ConnectionEingegeben leaves the caller's record untouched.
kw::MemorySettingsStore write_all(kw::TEinstellungen e) {
    kw::MemorySettingsStore store;
    e.ConnectionEingegeben = true;
    kw::SchreibeDateienUndAnsicht(store, e);
    kw::SchreibeAusgabeoptionen(store, e);
    kw::SchreibeInternetoptionen(store, e);
    kw::SchreibeHomepageoptionen(store, e);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto damaged = parse({reinterpret_cast<const char*>(data), size});
    const kw::TEinstellungen first = read_all(damaged);
    // This is the record as read back from what first wrote.
    const kw::TEinstellungen second = read_all(write_all(first));
    auto a = write_all(first).sections;
    auto b = write_all(second).sections;
    // The three Connection values are compared only after EntschleiereKennwort, so only what it
    // yields for each store has to match.
    for (auto* s : {&a, &b})
        for (const char* key : {"Connection", "Connection2", "Connection3"})
            (*s)["Internet"][key] = kw::EntschleiereKennwort((*s)["Internet"][key]);
    // After one read and write, writing again must produce exactly the same store.
    if (a != b) std::abort();
    return 0;
}
