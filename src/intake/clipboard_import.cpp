/*
 * Turns both intake switches on, then runs the tip text import over the clipboard lines for every
 * matchday from 1 to the last, with logging off and the current time as the sending time.
 */
#include "intake/clipboard_import.h"

#include <ctime>

#include "model/schedule.h"

namespace kw {

TippImport ZwischenablageImport(TTipprunde& runde, std::string_view text, int aktueller_tipper,
                                std::optional<int> tipperwahl, ImportSchalter& schalter) {
    schalter.MasterAccept = true;
    schalter.PartAccept = true;
    TippImportParameter p;
    p.Von = 1;
    p.Bis = AnzahlSpieltage(runde);
    p.Protokollmodus = false;
    // The parameters copy the switches after they are set, so both are true here.
    p.MasterAccept = schalter.MasterAccept;
    p.PartAccept = schalter.PartAccept;
    p.AktuellerTipper = aktueller_tipper;
    p.Tipperwahl = tipperwahl;
    // Tips from the clipboard count as sent now.
    p.Absendezeit = static_cast<std::int64_t>(std::time(nullptr));
    std::vector<std::string> zeilen = ZeilenAusText(text);
    return TippTextImport(runde, zeilen, p);
}

}  // namespace kw
