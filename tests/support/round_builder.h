// A few lines build the round a test needs:
//
//   RundeBauer b;
//   b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
//    .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau")   // results optional
//    .tipper("Hans").tipps("Hans", 1, "2:1 1:1*")      // * marks the joker
//    .bereich(1, 1);
//   TTipprunde& r = b.runde();
//
// Texts are given in UTF-8 and stored as the core's Windows-1252.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "model/round.h"

namespace kw::test {

struct TippOptionen {
    int spieltagtore = 0;  // stored on the first tip
};

class RundeBauer {
  public:
    // A round as the program starts it: reset, league points 3/1/0.
    RundeBauer();

    RundeBauer& teams(std::initializer_list<std::string_view> namen);
    RundeBauer& team(std::string_view name, std::string_view kurzname = "");

    // Appends matches to matchday d: "Heim-Gast" optionally followed by a
    // result "2:1", matches separated by ",". Match numbers continue after the
    // matches the matchday already has.
    RundeBauer& spieltag(int d, std::string_view spiele);
    // Sets (or with -1 clears) the result of match m of matchday d on both teams.
    RundeBauer& ergebnis(int d, int m, int heim, int gast);
    // Same validity code on both teams of match m of matchday d.
    RundeBauer& gueltigkeit(int d, int m, int code);
    // Date "dd.MM.yy" and time "HH:mm" on the home team of match m.
    RundeBauer& termin(int d, int m, std::string_view datum, std::string_view zeit);

    RundeBauer& tipper(std::string_view name, std::string_view email = "",
                       std::string_view passwort = "");
    // The whole tip list of a tipper's matchday: tips separated by blanks, each
    // "h:g", "-" (no tip) or "h:g*" (joker on that match).
    RundeBauer& tipps(std::string_view tipper, int d, std::string_view liste,
                      TippOptionen optionen = {});

    // Both evaluation ranges.
    RundeBauer& bereich(int von, int bis);

    TTipprunde& runde() { return *runde_; }
    TTipprunde* operator->() { return runde_.get(); }
    TTeam& team_named(std::string_view utf8_name);
    TTipper& tipper_named(std::string_view utf8_name);
    // Hands the round over (the builder is empty afterwards).
    std::unique_ptr<TTipprunde> release() { return std::move(runde_); }

  private:
    std::unique_ptr<TTipprunde> runde_;
};

}  // namespace kw::test
