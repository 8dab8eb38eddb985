// Charts and the site's own pictures reach the pages as PNG files. The core
// describes them as drawings; painting them into pixels is done outside the
// core (QPainter in the window and the command-line tool), handed in as a
// Diagrammzeichner.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "views/drawing.h"
#include "web/png_file.h"

namespace kw {

using Diagrammzeichner = std::function<Bild(const Drawing&)>;

// "Konnte folgende Datei nicht speichern:" and the full path on a new line.
std::string meldung_nicht_gespeichert(const std::filesystem::path& pfad);

// The colours the drawing is made of (background first, then in the order
// of its shapes): they keep their exact colour in the PNG.
std::vector<Rgb> Zeichnungsfarben(const Drawing& zeichnung);

// Paints the drawing and writes it as PNG at `pfad`. Fehler with the message
// above when there is no painter or the file cannot be written.
void SchreibeBild(const std::filesystem::path& pfad, const Drawing& zeichnung,
                  const Diagrammzeichner& zeichner);

}  // namespace kw
