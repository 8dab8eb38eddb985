// Writing the internet options from the window's dialogs and commands: a
// store that cannot be written is reported in a message box, and what the
// user entered stays in memory for this run.
#pragma once

#include "settings/settings.h"
#include "settings/store.h"

namespace kw::ui {

class Meldungen;

void InternetoptionenSpeichern(SettingsStore& store, TEinstellungen& e, Meldungen& meldungen);

}  // namespace kw::ui
