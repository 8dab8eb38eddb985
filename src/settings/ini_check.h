// The line-by-line check of a settings file in INI form, as the settings
// store on Linux keeps it. The store's own reader takes a quote that is never
// closed as the start of a value running on to the end of the file, so one
// stray '"' in a hand-edited line swallows every section after it; other
// damage (a cut-off file, binary garbage, a line without "=", a section
// header without "]") it passes over without a word. This check finds such
// lines with the reader's own rules and gives the text without them, so that
// everything else in the file is read as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// One line that does not read cleanly.
struct IniSchaden {
    int zeile = 0;           // 1-based
    std::string abschnitt;   // the section it stands in, as far as known
    std::string schluessel;  // its key, when it has one
    std::string grund;       // German, for the user
};

struct IniPruefung {
    std::vector<IniSchaden> schaeden;  // in the order of the lines
    // The text without the damaged lines (and without the lines under a
    // damaged section header, whose section is unknown); every other line
    // byte for byte as it stood.
    std::string bereinigt;
};

// The text is UTF-8, lines end in LF, CR LF or CR, and the last line ends too
// (the store always ends its file so; a last line without an end was cut off).
IniPruefung PruefeIniText(std::string_view text);

// The message for the user: which settings could not be read and now have
// their defaults, where the damaged original was kept (`kopie`; empty when it
// could not be) and, when the store takes no changes in this run, why
// (`nicht_gespeichert`). Paths and texts are Windows-1252.
std::string MeldungEinstellungenBeschaedigt(const std::string& datei,
                                            const std::vector<IniSchaden>& schaeden,
                                            const std::string& kopie,
                                            const std::string& nicht_gespeichert);

}  // namespace kw
