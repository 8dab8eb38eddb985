/*
 * Collects the colours of a drawing and writes the drawing as a PNG through a painter that the
 * caller hands in. SchreibeBild paints first and then passes the picture, with that palette, to
 * SchreibePng. A missing painter, or any Fehler raised while writing, becomes the same save-failed
 * message naming the path.
 */
#include "web/chart_picture.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "files/file_io.h"
#include "model/error.h"

namespace kw {

std::vector<Rgb> Zeichnungsfarben(const Drawing& z) {
    std::vector<Rgb> farben = {z.background};
    const auto nimm = [&](Rgb c) {
        // A linear search keeps the colours in first-seen order and drops repeats, so a shape
        // colour equal to the background adds nothing.
        if (std::find(farben.begin(), farben.end(), c) == farben.end()) farben.push_back(c);
    };
    for (const Shape& s : z.shapes)
        std::visit(
            [&](const auto& f) {
                using T = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<T, TextShape>) {
                    nimm(f.color);
                } else {
                    nimm(f.pen);
                    // Only shape types that have a fill member contribute it; any other non-text
                    // shape adds its pen alone.
                    if constexpr (requires { f.fill; }) nimm(f.fill);
                }
            },
            s);
    return farben;
}

std::string meldung_nicht_gespeichert(const std::filesystem::path& pfad) {
    return "Konnte folgende Datei nicht speichern:\r" + path_text(pfad);
}

void SchreibeBild(const std::filesystem::path& pfad, const Drawing& zeichnung,
                  const Diagrammzeichner& zeichner) {
    if (!zeichner) throw Fehler(meldung_nicht_gespeichert(pfad));
    try {
        SchreibePng(pfad, zeichner(zeichnung), Zeichnungsfarben(zeichnung));
    } catch (const Fehler&) {
        throw Fehler(meldung_nicht_gespeichert(pfad));
    }
}

}  // namespace kw
