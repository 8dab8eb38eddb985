// "Zwischenablage Import" of the results-and-tips page: the clipboard text
// goes through the tip parser with every matchday accepted and reports as
// message boxes.
#pragma once

#include <optional>
#include <string_view>

#include "intake/tip_parser.h"

namespace kw {

// The two intake switches of the settings that the clipboard import turns on
// (and that stay on, also for the mailbox import).
struct ImportSchalter {
    bool MasterAccept = true;  // accept table tips
    bool PartAccept = false;   // keep earlier tips where a form leaves a field empty
};

// Imports the clipboard text (Windows-1252). `aktueller_tipper` is the tipper
// selected on the page (-1: the real results). When the answer asks for the
// tipper choice, show it (titel_tipperwahl, frage_tipperwahl, all tipper
// names in list order) and call again with the chosen index or -1. After
// result 3 the caller hands the sign-up values to the tipper editor. Either
// way the views are refreshed afterwards.
TippImport ZwischenablageImport(TTipprunde& runde, std::string_view text, int aktueller_tipper,
                                std::optional<int> tipperwahl, ImportSchalter& schalter);

}  // namespace kw
