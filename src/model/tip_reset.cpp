/*
 * Supplies the texts of the reset dialog and performs the reset on a round.
 */
#include "model/tip_reset.h"

#include "model/text.h"

namespace kw {

std::string ZuruecksetzenErklaerung() {
    return W(
        "Wenn Sie \"Alle Tipps und Tipper-Manipulationen zurücksetzen\" wählen, werden alle "
        "Tipps dieser Saison gelöscht und ebenso werden alle Punkte und Kontomanipulationen "
        "der Tipper auf \"0\" gesetzt.");
}

std::string ZuruecksetzenHinweis() {
    return W(
        "Dies kann z.B. sinnvoll sein, wenn Sie eine neue Saison auf Grundlage der Daten der "
        "vorangegangenen Saison erstellen wollen.");
}

std::string ZuruecksetzenKnopf() {
    return W("Alle Tipps und Tipper-Manipulationen zurücksetzen");
}

std::string ZuruecksetzenBestaetigung() {
    return W("Die Tipps wurden zurückgesetzt!");
}

// Each matchday's tip list is emptied but not removed, and the corrections and table tips are
// zeroed element by element. The round then starts again at matchday 1.
void AlleTippsZuruecksetzen(TTipprunde& runde) {
    for (auto& tp : runde.Tipper) {
        TTipper& t = *tp;
        for (auto& tipps : t.Tipps) tipps.clear();
        t.ManipulationPunkte.fill(0);
        t.ManipulationKonto.fill(0);
        for (auto& tabelle : t.MeisterTipp) tabelle.fill(0);
    }
    runde.AktuellerSpieltag = 1;
}

}  // namespace kw
