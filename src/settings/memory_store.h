// A settings store held in memory: for tests, and for callers that keep no
// user settings between runs.
#pragma once

#include <map>
#include <string>

#include "settings/store.h"

namespace kw {

class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;
    void flush() override { ++flushes; }

    // Section -> key -> value, open for tests to inspect and to damage.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections;
    int flushes = 0;
};

}  // namespace kw
