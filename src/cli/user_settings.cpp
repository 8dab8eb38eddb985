#include "cli/user_settings.h"

#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "settings/memory_store.h"

#ifdef KW_HAVE_QT_SETTINGS
#include "ui/settings_store_qt.h"
#endif

namespace kw::cli {

bool LiesBenutzereinstellungen(const std::string& ini, TEinstellungen& e) {
    std::unique_ptr<SettingsStore> store;
    if (!ini.empty() && !std::filesystem::is_regular_file(ini)) {
        fail_utf8("Einstellungsdatei nicht gefunden: " + ini);
        return false;
    }
#ifdef KW_HAVE_QT_SETTINGS
    if (ini.empty())
        store = std::make_unique<ui::QtSettingsStore>();
    else
        store = std::make_unique<ui::QtSettingsStore>(QString::fromStdString(ini));
#else
    if (!ini.empty()) {
        fail_utf8("Diese Ausgabe des Programms liest keine Einstellungsdateien.");
        return false;
    }
    store = std::make_unique<MemorySettingsStore>();
#endif
    LiesAusgabeoptionen(*store, e);
    LiesInternetoptionen(*store, e);
    LiesHomepageoptionen(*store, e);
    return true;
}

}  // namespace kw::cli
