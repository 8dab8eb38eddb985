// The game text: the whole tipping round as positional lines, in the current
// layout ("[Kugelwerk-BL]", ".bltip") or the older one ("[Kugelwerk]",
// ".kgwk"). On disk it always sits inside the container; this is the plain
// text before enciphering and after deciphering.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_stream.h"
#include "files/text_blocks.h"
#include "model/round.h"
#include "model/version.h"

namespace kw {

// A target name holding ".kgwk" is written in the older layout, every other
// one in the current layout; a source name holding ".bltip" (safety copies
// ".bltip.bak" included) is read as the current layout, every other one as
// the older layout.
Layout LayoutZumSchreiben(std::string_view dateiname);
Layout LayoutZumLesen(std::string_view dateiname);

// Writes the whole round. First copies the four view ranges into their
// SpaceArray slots and recounts every tipper's AnzahlTipps, as the file
// carries them.
void SchreibeSpieltext(std::ostream& out, TTipprunde& runde, Layout layout);

struct Lesebefund {
    bool kopf_passt = false;  // false: the first line is not the layout's; nothing was read
    Version version;          // the writer's version from the "Version=" line
    // What was shortened on reading (a text beyond its cap in limits.h, a
    // line beyond the reader's), one German sentence each.
    std::vector<std::string> hinweise;
};

// Reads a game text into `runde`, which holds a cleared round (no teams, no
// tippers) whose rules and settings stand for the values the file does not
// carry. Checks every line as it goes and throws Fehler with a German message
// on anything the writer does not produce; `runde` is then half filled and
// must be thrown away (use LadeSpieltext for that).
Lesebefund LeseSpieltext(std::string_view text, Layout layout, TTipprunde& runde);

// Reads a game text into a fresh round that starts from the rules and settings
// of `offen` (as clearing the round would leave them) and moves it into
// `offen` only when the whole text was read. A damaged text or a wrong first
// line leaves `offen` exactly as it was. Gespeichert keeps its value: a file
// opened over unsaved edits still leaves the round unsaved, so that closing
// asks.
Lesebefund LadeSpieltext(std::string_view text, Layout layout, TTipprunde& offen);
// The same, reading the text as it comes from `text` (a file as it is
// deciphered): memory use does not grow with the text.
Lesebefund LadeSpieltext(ByteSource& text, Layout layout, TTipprunde& offen);

// The round as "Neu" and opening a file leave it, prepared from `offen`: no
// teams or tippers, Rueckrundenversatz 0, every rule and setting kept.
TTipprunde GeleerteKopie(const TTipprunde& offen);

}  // namespace kw
