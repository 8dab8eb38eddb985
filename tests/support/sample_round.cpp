/*
 * Builds the shared example round in two steps: RundeBauer adds four teams, two matchdays with
 * results, dates and a validity code, three tippers and their tips; then fields the builder has no
 * method for are set directly on the released round. spieltext captures what SchreibeSpieltext
 * writes for a round into a string.
 */
#include "support/sample_round.h"

#include <sstream>

#include "files/game_text.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw::test {

std::unique_ptr<TTipprunde> BeispielRunde() {
    RundeBauer b;
    // Team names with umlauts are given in UTF-8; the builder converts them before they are
    // stored.
    b.team("Borussia Mönchfeld", "BMF")
        .team("SV Eintracht=Au", "SVE")
        .team("FC Kieselbach", "FCK")
        .team("Rot Weiß Lindenau", "RWL")
        .spieltag(1, "Borussia Mönchfeld-SV Eintracht=Au 2:1, FC Kieselbach-Rot Weiß Lindenau 0:0")
        .spieltag(2, "SV Eintracht=Au-FC Kieselbach 3:3, Rot Weiß Lindenau-Borussia Mönchfeld")
        .termin(1, 1, "14.08.24", "15:30")
        .termin(2, 2, "21.08.24", "20:30")
        .gueltigkeit(1, 2, -1)
        .tipper("Hans Müller", "hans@example.org", "geheim")
        .tipper("Grete", "", "")
        .tipper("Ohne Tipps", "ohne@example.org", "")
        .tipps("Hans Müller", 1, "2:1* 1:1", {.spieltagtore = 4})
        .tipps("Hans Müller", 2, "1:0 -")
        .tipps("Grete", 1, "0:2 0:0*")
        .bereich(1, 2);
    // After release the builder is empty, so every later change goes through r.
    auto r = b.release();
    r->Rundenname = W("Tipprunde Süd: 2024");
    r->team(0).MPunkte[1] = -3;
    r->team(2).MTore[2] = 1;
    r->team(3).MGegenTore[2] = 2;
    r->team(1).Gueltig[1] = 1;
    TTipper& hans = r->tipper(0);
    hans.Bezahlt[1] = 1;
    hans.ManipulationPunkte[2] = 5;
    hans.ManipulationKonto[1] = -250;
    hans.MeisterTipp[0][1] = 2;
    hans.MeisterTipp[0][2] = 1;
    hans.MeisterTipp[1][4] = 3;
    hans.Tipps[1][0].Wertung = 0x13;
    TTippRegeln& g = r->Regeln;
    g.Joker = -2;
    g.TippExaktPunkte = {3, 4, 3};
    g.TippDifferenzPunkte = {2, 0, 2};
    g.TippTendenzPunkte = {1, 1, 1};
    g.TippJokerPunkte = {7, 8, 9};
    g.TippMeisterPunkte[0][1] = 10 + 256;
    g.TippMeisterKlasse[1][3] = 2;
    g.Waehrung = W("€");
    g.GebuehrProSaison = 1000;
    g.GebuehrProSpieltag = 50;
    g.AusKasse = 10;
    g.ProDifferenzPunkt = 5;
    g.BonusJedenSpieltag[0] = 200;
    g.BonusJedenSpieltag[3] = -100;
    g.BonusBesondererSpieltag[0] = 500;
    g.BesondererSpieltag = 17;
    // These three rules are reached through methods returning references, unlike the plain fields
    // around them.
    g.Vergessen() = 1;
    g.TagessiegPunkte() = 2;
    g.MeisterHalbrunden() = 1;
    g.DiffPunktAbzug = 2;
    // Matchday 2 is the last one the builder created.
    r->AktuellerSpieltag = 2;
    r->SpaceInt = 7;
    r->SpaceString = "frei;text";
    r->Gespeichert = false;
    return r;
}

std::string spieltext(TTipprunde& runde, Layout layout) {
    std::ostringstream out;
    // Layout::Aktuell is used unless the caller passes another layout.
    SchreibeSpieltext(out, runde, layout);
    return out.str();
}

}  // namespace kw::test
