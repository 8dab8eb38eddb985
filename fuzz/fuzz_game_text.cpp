// A game text can come from anywhere (a damaged disk, an edited repair): the
// reader either rejects it with a message or reads a round, and a round it
// read writes a text that reads back to the very same text.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "files/game_text.h"
#include "model/error.h"

namespace {

std::string schreibe(kw::TTipprunde& r, kw::Layout layout) {
    std::ostringstream out;
    kw::SchreibeSpieltext(out, r, layout);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (kw::Layout layout : {kw::Layout::Aktuell, kw::Layout::Alt}) {
        kw::TTipprunde r;
        kw::Programmstart(r);
        try {
            if (!kw::LadeSpieltext(text, layout, r).kopf_passt) continue;
        } catch (const kw::Fehler&) {
            continue;
        }
        const std::string einmal = schreibe(r, layout);
        kw::TTipprunde wieder;
        kw::Programmstart(wieder);
        try {
            if (!kw::LadeSpieltext(einmal, layout, wieder).kopf_passt) std::abort();
        } catch (const kw::Fehler&) {
            std::abort();  // what we wrote ourselves must read
        }
        if (schreibe(wieder, layout) != einmal) std::abort();
    }
    return 0;
}
