#include "model/navigation.h"

#include <gtest/gtest.h>

#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

TEST(Navigation, RangeBoxes) {
    RundeBauer b;
    TTipprunde& r =
        b.teams({"A", "B"}).spieltag(1, "A-B").spieltag(2, "B-A").spieltag(3, "A-B").runde();
    r.AktuellerSpieltag = 3;
    r.TipperBis = 1;
    EXPECT_EQ(ZeitraumVorbereiten(r), 3);
    EXPECT_EQ(r.TipperBis, 3);

    // "bis" below the current matchday takes the matchday down with it.
    WaehleBis(r, Bereich::Tipper, 2);
    EXPECT_EQ(r.TipperBis, 2);
    EXPECT_EQ(r.AktuellerSpieltag, 2);
    WaehleBis(r, Bereich::Liga, 1);
    EXPECT_EQ(r.LigaBis, 1);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    // A start above the end is accepted.
    WaehleVon(r, Bereich::Liga, 3);
    EXPECT_EQ(r.LigaVon, 3);

    r.TipperVon = 2;
    r.TipperBis = 3;
    r.AktuellerSpieltag = 1;
    SpieltagInTipperbereich(r);
    EXPECT_EQ(r.AktuellerSpieltag, 2);

    TTipprunde leer;
    EXPECT_EQ(ZeitraumVorbereiten(leer), 0);
}

TEST(Navigation, MatchdayAndTipperButtons) {
    RundeBauer b;
    TTipprunde& r =
        b.teams({"A", "B"}).spieltag(1, "A-B").spieltag(2, "B-A").tipper("X").tipper("Y").runde();
    r.AktuellerSpieltag = 200;
    ErgebnisseSpieltagVor(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    EXPECT_TRUE(ErgebnisseVorMoeglich(r));
    ErgebnisseSpieltagZurueck(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    r.AktuellerSpieltag = 2;
    EXPECT_FALSE(ErgebnisseVorMoeglich(r));

    r.TipperVon = 1;
    r.TipperBis = 2;
    UebersichtSpieltagVor(r);
    EXPECT_EQ(r.AktuellerSpieltag, 2);
    UebersichtSpieltagZurueck(r);
    UebersichtSpieltagZurueck(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    // After matchday 200 the overview starts again at 1, then keeps to the range.
    r.TipperBis = 200;
    r.AktuellerSpieltag = 200;
    UebersichtSpieltagVor(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);

    EXPECT_EQ(NaechsterTipper(r, -1), 0);
    EXPECT_EQ(NaechsterTipper(r, 1), -1);  // after the last tipper: the results
    EXPECT_EQ(VorigerTipper(r, -1), 1);    // before the results: the last tipper
    EXPECT_EQ(VorigerTipper(r, 0), -1);
}

}  // namespace
}  // namespace kw
