/*
 * Keeps the settings in the nested map sections. read and remove look up the section, then the
 * key, and return nullopt or do nothing when either is missing. write creates a section on first
 * use and replaces any value already there.
 */
#include "settings/memory_store.h"

namespace kw {

std::optional<std::string> MemorySettingsStore::read(std::string_view section,
                                                     std::string_view key) const {
    auto s = sections.find(section);
    if (s == sections.end()) return std::nullopt;
    auto v = s->second.find(key);
    if (v == s->second.end()) return std::nullopt;
    return v->second;
}

void MemorySettingsStore::write(std::string_view section, std::string_view key,
                                std::string_view value) {
    auto s = sections.find(section);
    if (s == sections.end())
        s = sections.emplace(std::string(section), decltype(s->second){}).first;
    s->second.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::remove(std::string_view section, std::string_view key) {
    auto s = sections.find(section);
    if (s == sections.end()) return;
    auto v = s->second.find(key);
    // A section emptied here stays in the map.
    if (v != s->second.end()) s->second.erase(v);
}

}  // namespace kw
