/*
 * Writes the internet options; a Fehler from the store becomes an error box and the settings in
 * memory stay.
 */
#include "ui/internet_options.h"

#include "model/error.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

void InternetoptionenSpeichern(SettingsStore& store, TEinstellungen& e, Meldungen& meldungen) {
    try {
        SchreibeInternetoptionen(store, e);
    } catch (const Fehler& f) {
        meldungen.fehler(meldungstext(f.what()));
    }
}

}  // namespace kw::ui
