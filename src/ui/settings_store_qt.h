// The settings store of the desktop program on QSettings: organisation
// "Kugelwerk", application "Kugelwerk BL" (on Windows the registry key
// "Software\Kugelwerk\Kugelwerk BL" of the current user, on Linux the INI
// file "Kugelwerk/Kugelwerk BL.conf" in the user's configuration folder).
// QSettings keeps Unicode; the core's Windows-1252 texts are converted here,
// so every byte round-trips.
//
// An INI file that does not read cleanly (see settings/ini_check.h) is first
// kept as it is beside itself ("….conf.defekt", readable by its owner only),
// then its damaged lines are taken out, so that every other setting in it is
// read, and later writes (which rewrite the whole file) keep them. The user
// learns from take_damage_report() which settings fell back to defaults.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "files/temp_file.h"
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
    std::string take_damage_report() override;

    // Where the values live: the INI file, or the registry path on Windows.
    QString location() const;

  private:
    std::unique_ptr<QSettings> open() const;
    // Checks the INI file and sets a damaged one right (see above).
    void check_file();

    QString ini_file_;  // empty: the user's store
    // The readable part of a damaged file that could not be kept or set
    // right: read from here, and nothing is written in this run.
    std::optional<TempFile> shadow_;
    std::string not_saved_;  // why nothing is written (German), or empty
    std::unique_ptr<QSettings> settings_;
    QString location_;
    std::string damage_report_;
};

}  // namespace kw::ui
