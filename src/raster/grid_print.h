// Printed pages of the print jobs: the grid of each job painted cell by cell
// as the window paints it, scaled to the page width as the job says, rows
// continued on further pages (with the fixed rows again where the job asks),
// the title at the top left or centre and the date at the top right. No cell
// borders, no page numbers. Works on any paged device: a printer of the
// window's print dialog or a PDF writer.
#pragma once

#include <QPagedPaintDevice>
#include <span>
#include <string>
#include <vector>

#include "views/print_jobs.h"

namespace kw {

// The rows of one printed page.
struct Druckseite {
    std::vector<int> zeilen;
};

// How a job is laid out on pages of `breite` x `hoehe` device pixels at
// `dpi`: the column widths (the grid's, widened where a text needs more), the
// scale from grid pixels to device pixels, the title band (its scale grows
// with a grid scaled up, so the title stays above the grid's text size) and
// the rows of every page.
struct Drucklayout {
    std::vector<int> spalten;  // grid pixels
    double skala = 1;
    double titelskala = 1;
    int titelhoehe = 0;  // device pixels
    std::vector<Druckseite> seiten;
};
Drucklayout LayoutFuer(const Druckauftrag& auftrag, int breite, int hoehe, int dpi);

// Paints the jobs in one session on the device, each from a new page in its
// own orientation. False when the device cannot be painted on (the printing
// facility has reported why).
bool MaleAuftraege(QPagedPaintDevice& geraet, std::span<const Druckauftrag> auftraege);

// The jobs as one PDF document, every job from a new page. Empty when there is
// no job.
std::string PdfAusAuftraegen(std::span<const Druckauftrag> auftraege);

// Writes the PDF of the jobs to `pfad` (beside it first, then renamed over
// it); Fehler "Kann Datei <pfad> nicht schreiben!" when that fails.
void SchreibePdf(std::span<const Druckauftrag> auftraege, const std::string& pfad);

}  // namespace kw
