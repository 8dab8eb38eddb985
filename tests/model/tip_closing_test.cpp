// Kick-offs are German local time: their instants come from the zone
// "Europe/Berlin" whatever zone the machine runs in, across both clock
// changes; and the round setting that closes tips at kick-off.
#include "model/tip_closing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

#include "files/game_text.h"
#include "model/kickoff.h"
#include "support/round_builder.h"

namespace kw {
namespace {

// The machine's zone for the length of a test.
class Zeitzone {
  public:
    // Remembers the TZ the process had before, if any, so the destructor can restore it, or unset
    // it when there was none.
    explicit Zeitzone(const char* tz) {
        if (const char* alt = std::getenv("TZ")) alt_ = alt;
        setenv("TZ", tz, 1);
        // tzset makes the C library reread TZ; without it, local-time calls would go on using the
        // previous zone.
        tzset();
    }
    ~Zeitzone() {
        if (alt_)
            setenv("TZ", alt_->c_str(), 1);
        else
            unsetenv("TZ");
        // The destructor also calls tzset, so that tests run later see the restored zone.
        tzset();
    }

  private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> alt_;
};

// Seconds since 1970 of a UTC date and time.
std::int64_t utc(int j, int mo, int t, int h, int mi) {
    // The std::tm is zero-initialised, so seconds and the unused fields are 0. timegm reads the
    // fields as UTC whatever TZ is; mktime would read them in the machine's zone.
    std::tm tm{};
    tm.tm_year = j - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = t;
    tm.tm_hour = h;
    tm.tm_min = mi;
    return static_cast<std::int64_t>(timegm(&tm));
}

TEST(Anstoss, GermanLocalTimeWhateverTheMachinesZone) {
    struct Fall {
        const char* was;
        int j, mo, t, h, mi;
        std::int64_t erwartet;
    } faelle[] = {
        {"winter", 2025, 1, 18, 15, 30, utc(2025, 1, 18, 14, 30)},
        {"summer", 2024, 8, 24, 15, 30, utc(2024, 8, 24, 13, 30)},
        {"the day before spring's change", 2024, 3, 30, 15, 30, utc(2024, 3, 30, 14, 30)},
        {"the day of spring's change", 2024, 3, 31, 15, 30, utc(2024, 3, 31, 13, 30)},
        {"skipped by spring's change: 03:30 summer time", 2024, 3, 31, 2, 30,
         utc(2024, 3, 31, 1, 30)},
        {"right after spring's change", 2024, 3, 31, 3, 0, utc(2024, 3, 31, 1, 0)},
        {"the day before autumn's change", 2024, 10, 26, 15, 30, utc(2024, 10, 26, 13, 30)},
        {"the day of autumn's change", 2024, 10, 27, 15, 30, utc(2024, 10, 27, 14, 30)},
        {"repeated by autumn's change: the first time", 2024, 10, 27, 2, 30,
         utc(2024, 10, 27, 0, 30)},
        // New York changes its clocks weeks apart from Berlin.
        {"New York on summer time, Berlin not yet", 2024, 3, 17, 20, 30, utc(2024, 3, 17, 19, 30)},
        {"Berlin on winter time, New York not yet", 2024, 11, 1, 20, 30, utc(2024, 11, 1, 19, 30)},
    };
    // Every case runs under three machine zones: UTC, a zone that changes its clocks on other
    // dates than Berlin, and one with no summer time. A result that leaked the machine's zone
    // would therefore differ in at least one of them.
    for (const char* tz : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        Zeitzone zone(tz);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(tz) + ": " + f.was);
            // Berlin is UTC+1 in winter and UTC+2 in summer, so 15:30 on 18.01.2025 is 14:30 UTC
            // and 15:30 on 24.08.2024 is 13:30 UTC. The skipped 02:30 on 31.03.2024 counts as
            // 03:30 summer time, which is 01:30 UTC. The repeated 02:30 on 27.10.2024 takes its
            // first, summer-time occurrence, which is 00:30 UTC.
            EXPECT_EQ(DeutscheZeitInUTC(f.j, f.mo, f.t, f.h, f.mi), f.erwartet);
        }
        // The machine's zone is untouched.
        EXPECT_STREQ(std::getenv("TZ"), tz);
    }
    // An impossible date such as 30 February, or the hour 24, gives no instant; it is not rolled
    // over into the next day.
    EXPECT_EQ(DeutscheZeitInUTC(2025, 2, 30, 15, 30), std::nullopt);
    EXPECT_EQ(DeutscheZeitInUTC(2025, 2, 1, 24, 0), std::nullopt);
}

TEST(Anstoss, OfAMatchFromItsHomeTeamsDateAndTime) {
    test::RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D");
    b.termin(1, 1, "24.08.24", "15:30").termin(1, 2, "25.08.24", "");
    // The instant comes from the date and time entered for the match: 15:30 in summer is 13:30
    // UTC. A match with an empty time, a third match that does not exist and a matchday 2 that
    // does not exist all give none.
    EXPECT_EQ(AnstossZeitpunkt(b.runde(), 1, 1), utc(2024, 8, 24, 13, 30));
    EXPECT_EQ(AnstossZeitpunkt(b.runde(), 1, 2), std::nullopt);  // no time: never closed
    EXPECT_EQ(AnstossZeitpunkt(b.runde(), 1, 3), std::nullopt);
    EXPECT_EQ(AnstossZeitpunkt(b.runde(), 2, 1), std::nullopt);
}

TEST(Tippschluss, ClosesAMatchAtItsKickOffOnlyWhenSwitchedOn) {
    test::RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B").termin(1, 1, "24.08.24", "15:30");
    TTipprunde& r = b.runde();
    const std::int64_t anpfiff = utc(2024, 8, 24, 13, 30);
    // A round of an older program has no entry: nothing is closed.
    EXPECT_FALSE(TippsNachAnpfiffGesperrt(r));
    // With the setting absent, even an hour after kick-off counts as not closed.
    EXPECT_FALSE(Angepfiffen(r, 1, 1, anpfiff + 3600));

    r.Gespeichert = true;
    // Changing the setting clears Gespeichert, because the game file holds the setting.
    SetzeTippsNachAnpfiffGesperrt(r, true);
    EXPECT_FALSE(r.Gespeichert);
    // Closing starts at the exact kick-off second: one second earlier the match is still open.
    EXPECT_FALSE(Angepfiffen(r, 1, 1, anpfiff - 1));
    EXPECT_TRUE(Angepfiffen(r, 1, 1, anpfiff));
    EXPECT_TRUE(Angepfiffen(r, 1, 1, anpfiff + 3600));
}

TEST(Tippschluss, NewRoundsHaveItOnAndTheGameFileKeepsIt) {
    test::RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B");
    b->SpaceString = "KWZ1;Frei=etwas";
    b->Gespeichert = true;
    // Applying the defaults for a new round switches closing on without clearing Gespeichert.
    // Other text in SpaceString, here "Frei=etwas", is kept.
    NeueRundeVoreinstellungen(b.runde());
    EXPECT_TRUE(TippsNachAnpfiffGesperrt(b.runde()));
    EXPECT_TRUE(b->Gespeichert);
    EXPECT_NE(b->SpaceString.find("Frei=etwas"), std::string::npos);

    // Each value is written in the current layout and loaded into a fresh round prepared by
    // Programmstart. The off value must survive this and must not be replaced by the default.
    for (const bool an : {true, false}) {
        SetzeTippsNachAnpfiffGesperrt(b.runde(), an);
        std::ostringstream text;
        SchreibeSpieltext(text, b.runde(), Layout::Aktuell);
        TTipprunde gelesen;
        Programmstart(gelesen);
        LadeSpieltext(text.str(), Layout::Aktuell, gelesen);
        EXPECT_EQ(TippsNachAnpfiffGesperrt(gelesen), an);
    }
}

}  // namespace
}  // namespace kw
