#include "web/chart_picture.h"

#include "files/file_io.h"
#include "model/error.h"

namespace kw {

std::string meldung_nicht_gespeichert(const std::filesystem::path& pfad) {
    return "Konnte folgende Datei nicht speichern:\r" + path_text(pfad);
}

void SchreibeBild(const std::filesystem::path& pfad, const Drawing& zeichnung,
                  const Diagrammzeichner& zeichner) {
    if (!zeichner) throw Fehler(meldung_nicht_gespeichert(pfad));
    try {
        SchreibePng(pfad, zeichner(zeichnung));
    } catch (const Fehler&) {
        throw Fehler(meldung_nicht_gespeichert(pfad));
    }
}

}  // namespace kw
