// The per-user settings store: sections, and named text values in each. On
// the desktop it is QSettings (ui/settings_store_qt.h); tests use the memory
// store. Every value is text: integers as decimal digits, Booleans as "1" or
// "0". Texts crossing this interface are Windows-1252, like every text of the
// core; a store that keeps Unicode converts at its own edge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The value of `key` in `section`, or nothing when either is missing.
    virtual std::optional<std::string> read(std::string_view section,
                                            std::string_view key) const = 0;
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Removing a missing key is no error.
    virtual void remove(std::string_view section, std::string_view key) = 0;
    // Makes every write so far durable. Throws Fehler when the store cannot be
    // written (full disk, no permission); what was stored before stays whole.
    virtual void flush() = 0;

    // What opening the store found that it could not read (a damaged
    // settings file): a German message naming the settings that fell back to
    // their defaults, given once and empty afterwards.
    virtual std::string take_damage_report() { return {}; }
};

// A whole number, or nothing when the value is missing or no number.
std::optional<int32_t> read_int(const SettingsStore& store, std::string_view section,
                                std::string_view key);
void write_int(SettingsStore& store, std::string_view section, std::string_view key, int32_t value);

// A switch: true when its number is not 0; nothing when missing or no number.
std::optional<bool> read_bool(const SettingsStore& store, std::string_view section,
                              std::string_view key);
void write_bool(SettingsStore& store, std::string_view section, std::string_view key, bool value);

// A list of texts kept as a count under `count_key` and one value per line
// under `prefix` followed by the line index in decimal, from 0. Reading takes
// at most `max_lines` lines, a missing line reads as empty; nothing when the
// count is missing or no number. A count of 0 or less reads as an empty list.
std::optional<std::vector<std::string>> read_list(const SettingsStore& store,
                                                  std::string_view section,
                                                  std::string_view count_key,
                                                  std::string_view prefix, int max_lines);
// Writes the first `max_lines` lines and removes the lines of an earlier,
// longer list up to `max_lines`.
void write_list(SettingsStore& store, std::string_view section, std::string_view count_key,
                std::string_view prefix, const std::vector<std::string>& lines, int max_lines);

}  // namespace kw
