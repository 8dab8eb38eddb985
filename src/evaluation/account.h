// The money account: fees, prizes per point and per right tip, payments
// between tippers, the variable pot, placement bonuses with their carry-over,
// and the bonus every N matchdays, booked into each tipper's Kontostand and,
// with the opposite sign, into the pot Kasse.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/schedule_state.h"
#include "model/round.h"

namespace kw {

// A tipper has a valid tip at d when one of the tips of Tipps[d] has both goal
// numbers.
bool HatGueltigenTipp(const TTipper& tipper, int d);

// "Achtung Fehler in Bonus Berechnung:" with the tipper's name, rank and
// matchday: a bonus whose ranking is missing was not booked.
std::string meldung_bonusfehler(const std::string& name, int rang, int d);

// The account of single matchdays after an evaluation of the standings range.
// What a matchday needs to know about all tippers (their number with tips, the
// sum of their points, the carry-over searches) is computed once per matchday,
// so booking every tipper stays linear in the data. Views that show the money
// of a matchday for many tippers keep one instance for all of them.
class Kontofuehrung {
  public:
    // von is the first matchday of the evaluated range: the carry-over searches
    // read the rankings of earlier matchdays and stop where they begin.
    Kontofuehrung(TTipprunde& runde, int von);

    // KontoSpieltag: the amount the tipper gains (positive) or pays (negative)
    // for matchday d. Writes Spieltagstopf under the variable pot.
    Cent KontoSpieltag(const TTipper& tipper, int d);

    // Bonus warnings met so far, in the order they arose.
    const std::vector<std::string>& Warnungen() const { return warnungen_; }

  private:
    struct Tag {
        bool zaehlt = false;          // the matchday counts for the account
        int32_t gueltige_tipper = 0;  // tippers with a valid tip
        int64_t punktsumme = 0;       // sum of all tippers' points
        // Points of all tippers descending, and the running sums of that list,
        // for the payments to the pot for every better tipper.
        std::vector<int32_t> punkte_absteigend;
        std::vector<int64_t> punkte_laufend;
        bool jackpot = false;  // some tipper meets the jackpot condition
    };

    const Tag& tag(int d);
    bool jackpot_bedingung(const TTipper& t, int d) const;
    int letzter_jackpottag(int d);
    int letzter_bezahlter_tag(int d) const;
    int32_t differenzzahlung(const TTipper& t, int d);
    int geteilt(const TTipper& t, int d, int32_t r,
                const std::array<uint8_t, kPlatzierungen>& anzahl);
    void platzbonus(const TTipper& t, int d, int32_t& e);
    void sonderbonus(const TTipper& t, int d, int32_t& e);

    TTipprunde& runde_;
    int von_;
    int jackpot_modus_;
    Spielplanstand plan_;
    std::array<std::optional<Tag>, kTage> tage_;
    std::vector<std::string> warnungen_;
};

// KontoSpieltag for one call, after an evaluation of the standings range.
Cent KontoSpieltag(TTipprunde& runde, const TTipper& tipper, int d,
                   std::vector<std::string>* warnungen = nullptr);

// Recomputes every Kontostand and Kasse for the matchdays von..bis; runs after
// TipperAuswertung over the same range. Returns the bonus warnings.
std::vector<std::string> KontoAuswertung(TTipprunde& runde, int von, int bis);

// Kasse = -(sum of every Kontostand), in the 32-bit arithmetic of the account.
bool KasseStimmt(const TTipprunde& runde);

}  // namespace kw
