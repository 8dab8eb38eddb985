/*
 * Opens the settings store and reads every settings group from it, for commands that act as the
 * window does. LiesBenutzereinstellungen checks a named INI file first, opens the store through
 * oeffne_einstellungen and fills TEinstellungen through lies_einstellungen. A Fehler from either
 * step is reported and turns into false only when a file was named.
 */
#include "cli/user_settings.h"

#include <filesystem>

#include "cli/commands.h"
#include "model/error.h"

#ifdef KW_HAVE_QTSETTINGS
#include <QString>

#include "ui/settings_store_qt.h"
#endif

namespace kw::cli {

std::unique_ptr<SettingsStore> oeffne_einstellungen(const std::optional<std::string>& ini_datei) {
#ifdef KW_HAVE_QTSETTINGS
    std::unique_ptr<SettingsStore> store =
        ini_datei ? std::make_unique<ui::QtSettingsStore>(QString::fromStdString(*ini_datei))
                  : std::make_unique<ui::QtSettingsStore>();
    // Told as an error is, and the command goes on with what could be read.
    if (const std::string bericht = store->take_damage_report(); !bericht.empty()) fail(bericht);
    return store;
#else
    (void)ini_datei;
    throw Fehler("Diese Ausgabe des Programms kann keine Einstellungen lesen.");
#endif
}

TEinstellungen lies_einstellungen(const SettingsStore& store) {
    TEinstellungen e;
    LiesEinstellungenBeimStart(store, e);
    LiesHomepageoptionen(store, e);
    return e;
}

bool LiesBenutzereinstellungen(const std::string& ini, TEinstellungen& e) {
    // An empty name stands for the user's own store, so only a named file is checked. A missing
    // one fails before anything is opened, and e is left untouched.
    if (!ini.empty() && !std::filesystem::is_regular_file(ini)) {
        fail_utf8("Einstellungsdatei nicht gefunden: " + ini);
        return false;
    }
    try {
        const auto store =
            oeffne_einstellungen(ini.empty() ? std::nullopt : std::optional<std::string>(ini));
        e = lies_einstellungen(*store);
    } catch (const Fehler& f) {
        // Without a named file, a Fehler (for example from a build without a settings store)
        // leaves e as it was and still returns true, so the defaults stay in force.
        if (!ini.empty()) {
            fail(f.what());
            return false;
        }
    }
    return true;
}

}  // namespace kw::cli
