#include "views/view_ranges.h"

#include <gtest/gtest.h>

#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// The standings range as the window shows a file: up to the current matchday
// whether or not it has tippers, and down to it only with tippers (the
// matchday overview has nothing to show without them). The league range
// stays as stored.
TEST(Ansichtsbereiche, TheStandingsRangeHoldsTheCurrentMatchday) {
    struct Fall {
        int von, bis, tag;
        bool tipper;
        int von_danach, bis_danach;
        bool geaendert;
    };
    const Fall faelle[] = {
        {1, 17, 18, true, 1, 18, true},   // the demo season: played 17, tipped 18
        {1, 17, 18, false, 1, 18, true},  // the range boxes raise it without tippers too
        {5, 10, 3, true, 3, 10, true},    // the matchday overview lowers the start
        {5, 10, 3, false, 5, 10, false},  {1, 10, 7, true, 1, 10, false},
        {12, 10, 11, true, 11, 11, true},  // a range upside down: start lowered, end raised
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + ".." + std::to_string(f.bis) + " @" +
                     std::to_string(f.tag) + (f.tipper ? " mit Tipper" : ""));
        RundeBauer b;
        if (f.tipper) b.tipper("Hans");
        TTipprunde& r = b.runde();
        r.TipperVon = f.von;
        r.TipperBis = f.bis;
        r.LigaVon = 2;
        r.LigaBis = 4;
        r.AktuellerSpieltag = f.tag;
        EXPECT_EQ(AnsichtsbereicheVorbereiten(r), f.geaendert);
        EXPECT_EQ(r.TipperVon, f.von_danach);
        EXPECT_EQ(r.TipperBis, f.bis_danach);
        EXPECT_EQ(r.LigaVon, 2);
        EXPECT_EQ(r.LigaBis, 4);
        EXPECT_EQ(r.AktuellerSpieltag, f.tag);
    }
}

}  // namespace
}  // namespace kw
