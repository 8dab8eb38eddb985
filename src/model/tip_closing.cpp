/*
 * Reads and writes the kick-off closing flag as the entry "TippsBisAnpfiff" of the round's extra
 * data, and applies it to a single match.
 */
#include "model/tip_closing.h"

#include "model/kickoff.h"
#include "model/round_extras.h"

namespace kw {
namespace {

constexpr const char* kSchluessel = "TippsBisAnpfiff";

}  // namespace

bool TippsNachAnpfiffGesperrt(const TTipprunde& runde) {
    // A missing entry gives an empty optional, so it counts as off just like "0".
    return Rundenzusatz::aus(runde).wert(kSchluessel) == std::optional<std::string>("1");
}

void SetzeTippsNachAnpfiffGesperrt(TTipprunde& runde, bool an) {
    Rundenzusatz z = Rundenzusatz::aus(runde);
    z.setze(kSchluessel, an ? "1" : "0");
    z.speichere_in(runde);
}

void NeueRundeVoreinstellungen(TTipprunde& runde) {
    // Storing the setting can clear Gespeichert, so the value it had is put back afterwards.
    const bool gespeichert = runde.Gespeichert;
    SetzeTippsNachAnpfiffGesperrt(runde, true);
    runde.Gespeichert = gespeichert;
}

bool Angepfiffen(const TTipprunde& runde, int d, int k, std::int64_t zeitpunkt) {
    if (!TippsNachAnpfiffGesperrt(runde)) return false;
    const auto anstoss = AnstossZeitpunkt(runde, d, k);
    // A match without a known kick-off instant never counts as started.
    return anstoss && *anstoss <= zeitpunkt;
}

}  // namespace kw
