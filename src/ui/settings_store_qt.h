// The settings store of the desktop program on QSettings: organisation
// "Kugelwerk", application "Kugelwerk BL" (on Windows the registry key
// "Software\Kugelwerk\Kugelwerk BL" of the current user, on Linux the INI
// file "Kugelwerk/Kugelwerk BL.conf" in the user's configuration folder).
// QSettings keeps Unicode; the core's Windows-1252 texts are converted here,
// so every byte round-trips.
#pragma once

#include <QString>
#include <memory>

#include "settings/store.h"

class QSettings;

namespace kw::ui {

class QtSettingsStore : public SettingsStore {
  public:
    // The user's own store.
    QtSettingsStore();
    // An INI file of its own (tests, a portable installation).
    explicit QtSettingsStore(const QString& ini_file);
    ~QtSettingsStore() override;

    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;
    // Writes the file (QSettings replaces it whole) and reports a failure as
    // Fehler with the file's name.
    void flush() override;

    // Where the values live: the INI file, or the registry path on Windows.
    QString location() const;

  private:
    std::unique_ptr<QSettings> open() const;

    QString ini_file_;  // empty: the user's store
    std::unique_ptr<QSettings> settings_;
};

}  // namespace kw::ui
