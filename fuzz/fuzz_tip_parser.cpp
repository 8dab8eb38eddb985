// Any text through the tip parser, in clipboard and in log mode, against a
// small round: it must never crash or leave a tip list out of shape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "intake/tip_parser.h"
#include "model/schedule.h"

namespace {

// One round is shared by every input and built on first use. It has four teams: matchday 1 pairs
// all four, matchday 2 pairs only the first two. It also has two tippers, a joker and the matchday
// goal rule. Tips from earlier inputs stay in it.
kw::TTipprunde& runde() {
    static kw::TTipprunde r = [] {
        kw::TTipprunde neu;
        kw::Programmstart(neu);
        for (const char* n : {"Aachen", "Bochum", "Celle", "Dessau"}) kw::AddTeam(neu, n, "X");
        neu.team(0).Spielpaarung[1] = 1;
        neu.team(1).Spielpaarung[1] = 2;
        neu.team(2).Spielpaarung[1] = 3;
        neu.team(3).Spielpaarung[1] = 4;
        neu.team(1).Spielpaarung[2] = 1;
        neu.team(0).Spielpaarung[2] = 2;
        kw::BaueAllePaarungen(neu);
        kw::AddTipper(neu, "Hans", "h@example.org", "geheim");
        kw::AddTipper(neu, "Kalle", "", "");
        neu.Regeln.Joker = 1;
        neu.Regeln.SpieltagTorePunkte() = 1;
        return neu;
    }();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // Bits 0 to 6 of the first byte each set one parameter. For example, 0x0B (bits 0, 1 and 3)
    // turns on log mode and MasterAccept and sets AktuellerTipper to 1.
    const uint8_t schalter = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    kw::TippImportParameter p;
    p.Protokollmodus = schalter & 1;
    p.MasterAccept = schalter & 2;
    p.PartAccept = schalter & 4;
    p.AktuellerTipper = (schalter & 8) ? 1 : -1;
    // Tipperwahl keeps its default unless bit 4 is set; then bit 5 chooses -1 over 0.
    if (schalter & 16) p.Tipperwahl = (schalter & 32) ? 0 : -1;
    // The rule lives in the shared round, so it is set anew on every input.
    runde().Regeln.AutoSpieltagTore() = (schalter & 64) ? 1 : 0;
    auto zeilen = kw::ZeilenAusText(text);
    kw::TippTextImport(runde(), zeilen, p);
    // Every tipper's tip list on every matchday must hold at most 127 entries.
    for (const auto& t : runde().Tipper)
        for (const auto& liste : t->Tipps)
            if (liste.size() > 127) __builtin_trap();
    return 0;
}
