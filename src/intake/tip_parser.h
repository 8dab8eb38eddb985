// The tip message parser: reads the text a tipper sent (a filled-in tip form,
// an answered e-mail template or a sign-up block) and writes the tips into the
// round. The clipboard import and the mailbox import both end here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/text_lines.h"
#include "model/round.h"

namespace kw {

// One report of the parser, in the order it was made: a line for the import
// protocol (log mode) or a message box the caller shows.
struct Bericht {
    enum class Art { Protokoll, Meldung };
    Art art = Art::Protokoll;
    std::string text;  // Windows-1252

    bool operator==(const Bericht&) const = default;
};

// The values of a sign-up block, held for the caller after result 3.
struct AnmeldeDaten {
    std::string Name;
    std::string Email;
    std::string Passwort;
};

struct TippImportParameter {
    int Von = 1;  // accepted matchdays Von..Bis
    int Bis = kMaxSpieltage;
    bool Protokollmodus = false;  // reports as protocol lines (mailbox) or message boxes
    int Nachricht = 0;            // number of the message in the mailbox run ("Nachricht #k")
    bool MasterAccept = true;     // accept table tips
    bool PartAccept = false;      // keep earlier tips where the text leaves a field empty
    // The tipper selected on the results-and-tips page, -1 for none (the real
    // results). An answered template without a tipper name is his.
    int AktuellerTipper = -1;
    // Answer to the tipper choice (see TippImport::TipperwahlNoetig): the index
    // of the chosen tipper, or -1 when the user cancelled.
    std::optional<int> Tipperwahl;
    // When the text was sent (a mail's date; the clipboard: now), in seconds
    // since 1970 UTC. With "Tipps nach Anpfiff nicht annehmen" the stored
    // tips of the matches that had kicked off by then stay, and so do a
    // joker on or to such a match and the matchday-goals tip once the
    // matchday has begun. Without a time nothing is refused.
    std::optional<std::int64_t> Absendezeit;
};

struct TippImport {
    // 0 nothing imported, 1 template tips, 2 form text handled, 3 sign-up
    // block read, -N a form text for matchday N outside the accepted range.
    int Ergebnis = 0;
    // True only when tips or table tips were written into the round; a
    // refused table-tip text also answers 2 but took nothing in.
    bool Uebernommen = false;
    std::vector<Bericht> Berichte;
    AnmeldeDaten Anmeldung;  // after result 3
    // An answered template named a tipper the round does not know. Nothing
    // was changed; ask the user (frage_tipperwahl) and call again with the
    // answer in TippImportParameter::Tipperwahl.
    bool TipperwahlNoetig = false;
    std::string Tippername;  // the name the text gave, when there was one
};

// Reads `zeilen` (Windows-1252 lines; the list is edited in place) into the
// round. Never throws on any text; a text that is not taken leaves the round
// as it was.
TippImport TippTextImport(TTipprunde& runde, std::vector<std::string>& zeilen,
                          const TippImportParameter& parameter);

// The texts of the tipper choice of the clipboard import.
std::string titel_tipperwahl();  // "Zwischenablage-Import"
std::string frage_tipperwahl();  // "In den Daten der Zwischenablage konnte kein Tippername ..."

}  // namespace kw
