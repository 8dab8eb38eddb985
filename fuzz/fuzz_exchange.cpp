// Exchange files arrive by mail and from the results download: whatever they
// hold, the reader rejects them with a message or merges them into the round,
// and the round stays one the game text can write and read back.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "files/exchange_text.h"
#include "files/game_text.h"
#include "model/error.h"
#include "model/schedule.h"

namespace {

// Answers the manipulation question by the input's last byte, so both
// branches are explored.
class Antworten : public kw::Dialoge {
public:
    explicit Antworten(bool ja) : ja_(ja) {}
    bool frage(const std::string&) override { return ja_; }
    void meldung(const std::string&) override {}

private:
    bool ja_;
};

// A small round to merge into: four teams with two matchdays, two tippers.
void beispiel(kw::TTipprunde& r) {
    kw::Programmstart(r);
    for (const char* name : {"A", "B", "C", "D"}) kw::AddTeam(r, name, name);
    for (int d = 1; d <= 2; ++d)
        for (int i = 0; i < 4; ++i) r.team(i).Spielpaarung[d] = static_cast<uint8_t>(i + 1);
    kw::AddTipper(r, "P", "", "");
    kw::AddTipper(r, "Q", "", "");
    r.tipper(0).Tipps[1] = {kw::TTipp{.Spiel = 1, .Heim = 2, .Gast = 1},
                            kw::TTipp{.Spiel = 2, .Heim = 0, .Gast = 0}};
    r.Regeln.Joker = 1;
    kw::BaueAllePaarungen(r);
}

std::string spieltext(kw::TTipprunde& r) {
    std::ostringstream out;
    kw::SchreibeSpieltext(out, r, kw::Layout::Aktuell);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool ja = size > 0 && (data[size - 1] & 1);
    for (kw::Layout layout : {kw::Layout::Aktuell, kw::Layout::Alt}) {
        kw::TTipprunde r;
        beispiel(r);
        Antworten dialoge(ja);
        try {
            kw::LeseAustauschtext(text, layout, r, layout == kw::Layout::Aktuell, dialoge);
        } catch (const kw::Fehler&) {
            continue;
        }
        const std::string einmal = spieltext(r);
        kw::TTipprunde wieder;
        kw::Programmstart(wieder);
        try {
            if (!kw::LadeSpieltext(einmal, kw::Layout::Aktuell, wieder).kopf_passt) std::abort();
        } catch (const kw::Fehler&) {
            std::abort();
        }
    }
    return 0;
}
