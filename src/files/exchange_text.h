// The exchange text: part of a round handed from one installation to another,
// either the league data of all teams (results mode) or one tipper with his
// tips (tipper mode). Same line format as the game text; on disk inside the
// container, as ".blexd" (current layout) or ".kexd" (older layout).
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/dialogs.h"
#include "files/text_blocks.h"
#include "model/round.h"

namespace kw {

constexpr int kErgebnisModus = -1;  // the ID of a results-mode text

// A tipper as the exchange text carries him; lists hold the entries present.
struct TipperZeilen {
    std::string Name;
    std::vector<std::pair<int, std::vector<TTipp>>> Tipps;  // matchday and tips, in file order
    std::vector<int32_t> ManipulationPunkte, ManipulationKonto;
    std::optional<std::vector<int32_t>> MeisterTipp[2];  // older files have none
};

// Everything an exchange text holds, checked.
struct Austauschdaten {
    Version version;
    int id = kErgebnisModus;            // below 0: results mode
    std::vector<TeamZeilen> teams;      // results mode
    TipperZeilen tipper;                // tipper mode
    std::vector<std::string> hinweise;  // what was shortened on reading
};

// Takes an exchange text apart without changing anything: nothing when the
// first line is not the layout's, Fehler when it is damaged. In results mode
// the text ends for the reader after the team blocks: "Dual=" and the
// reserved values there are not read. `bei_version` learns the writer's
// version as soon as it is read.
std::optional<Austauschdaten> ZerlegeAustauschtext(
    std::string_view text, Layout layout, const std::function<void(Version)>& bei_version = {});

// True when the text is an exchange text rather than a game text (its lines
// read as both readers read them: CR LF, LF or CR).
bool IstAustauschtext(std::string_view text);

// Writes the results (id < 0) or the tipper with index `id`.
void SchreibeAustauschtext(std::ostream& out, const TTipprunde& runde, Layout layout, int id);

// Reads an exchange text and merges it into the open round.
//
// Returns false (after telling "Keine Kugelwerk BL-Datei!" or "Keine
// Kugelwerk-Datei!") when the first line is not the layout's. A text written
// by a newer program is announced and read on. The whole text is checked
// before anything changes: a damaged one throws Fehler and leaves the round
// as it was.
//
// Results mode overwrites the teams present in both, field by field; the tip
// validity codes only when `manipulationen_importieren`. Tipper mode merges
// into the tipper of that name or adds a new one; when imported tips change
// existing ones, the manipulation question is asked once, and "No" ends the
// import with what was merged up to that matchday. What reading shortened
// (an overlong text or line) is told before anything is merged.
bool LeseAustauschtext(std::string_view text, Layout layout, TTipprunde& runde,
                       bool manipulationen_importieren, Dialoge& dialoge);
// The same, reading the text as it comes from `text` (a file as it is deciphered).
bool LeseAustauschtext(ByteSource& text, Layout layout, TTipprunde& runde,
                       bool manipulationen_importieren, Dialoge& dialoge);

// The file name the export proposes: for entry 0 (the results) the name key
// of the round's name, for entry k the name of tipper k - 1; then ".kexd" for
// the older layout, else ".blexd".
std::string VorschlagAustauschdatei(const TTipprunde& runde, int eintrag, bool abwaertskompatibel);

}  // namespace kw
