/*
 * Turns the store's text values into integers, switches and line lists and back, so the settings
 * readers and writers work with typed values. read_bool and read_list build on read_int, and
 * write_bool writes "1" or "0" directly. write_list and read_list meet through the same count key
 * and the line names line_key forms from the prefix.
 */
#include "settings/store.h"

#include <algorithm>

#include "model/numbers.h"

namespace kw {

namespace {

// Prefix and index are joined with no separator or padding: ("Memo", 3) gives "Memo3", so reader
// and writer must pass the same prefix.
std::string line_key(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

}  // namespace

std::optional<int32_t> read_int(const SettingsStore& store, std::string_view section,
                                std::string_view key) {
    auto text = store.read(section, key);
    if (!text) return std::nullopt;
    return parse_int(*text);
}

void write_int(SettingsStore& store, std::string_view section, std::string_view key,
               int32_t value) {
    store.write(section, key, std::to_string(value));
}

std::optional<bool> read_bool(const SettingsStore& store, std::string_view section,
                              std::string_view key) {
    auto number = read_int(store, section, key);
    if (!number) return std::nullopt;
    return *number != 0;
}

void write_bool(SettingsStore& store, std::string_view section, std::string_view key, bool value) {
    store.write(section, key, value ? "1" : "0");
}

std::optional<std::vector<std::string>> read_list(const SettingsStore& store,
                                                  std::string_view section,
                                                  std::string_view count_key,
                                                  std::string_view prefix, int max_lines) {
    auto count = read_int(store, section, count_key);
    if (!count) return std::nullopt;
    std::vector<std::string> lines;
    const int n = std::clamp(*count, 0, max_lines);
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines.push_back(store.read(section, line_key(prefix, i)).value_or(""));
    return lines;
}

void write_list(SettingsStore& store, std::string_view section, std::string_view count_key,
                std::string_view prefix, const std::vector<std::string>& lines, int max_lines) {
    // max(max_lines, 0) stops a negative limit from turning into a huge size_t; 60 lines with a
    // limit of 48 write a count of 48.
    const int n =
        static_cast<int>(std::min(lines.size(), static_cast<std::size_t>(std::max(max_lines, 0))));
    write_int(store, section, count_key, n);
    for (int i = 0; i < n; ++i) store.write(section, line_key(prefix, i), lines[i]);
    for (int i = n; i < max_lines; ++i) store.remove(section, line_key(prefix, i));
}

}  // namespace kw
