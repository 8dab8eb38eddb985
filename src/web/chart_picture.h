// Charts and the site's own pictures reach the pages as PNG files. The core
// describes them as drawings; painting them into pixels is done outside the
// core (QPainter in the window and the command-line tool), handed in as a
// Diagrammzeichner.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "views/drawing.h"
#include "web/png_file.h"

namespace kw {

using Diagrammzeichner = std::function<Bild(const Drawing&)>;

// "Konnte folgende Datei nicht speichern:" and the full path on a new line.
std::string meldung_nicht_gespeichert(const std::filesystem::path& pfad);

// Paints the drawing and writes it as PNG at `pfad`. Fehler with the message
// above when there is no painter or the file cannot be written.
void SchreibeBild(const std::filesystem::path& pfad, const Drawing& zeichnung,
                  const Diagrammzeichner& zeichner);

}  // namespace kw
