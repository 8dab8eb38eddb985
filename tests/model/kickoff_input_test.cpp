/*
 * Checks that free-typed kick-off dates and times are either normalised to the stored forms
 * dd.MM.yy and HH:MM or refused. It also checks that the fixture grid stores only accepted input
 * and reports the rest with a message. pruefe runs a table of typed texts through one parser,
 * where a null expectation means the input is refused.
 */
#include <gtest/gtest.h>

#include "model/fixture_editing.h"
#include "model/kickoff.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

struct Eingabe {
    const char* getippt;
    const char* gespeichert;  // nullptr: refused
};

// Each typed text read by `lies` gives what is stored, or nothing.
template <std::size_t N, typename F>
void pruefe(const Eingabe (&faelle)[N], F lies) {
    for (const Eingabe& f : faelle) {
        // A null expected pointer becomes nullopt, so a refused input has to return an empty
        // optional.
        const std::optional<std::string> erwartet =
            f.gespeichert ? std::optional<std::string>(f.gespeichert) : std::nullopt;
        EXPECT_EQ(lies(f.getippt), erwartet) << f.getippt;
    }
}

TEST(KickoffInput, DatesAsTheyAreTyped) {
    // Accepted: one- or two-digit day and month, two- or four-digit years, six or eight bare
    // digits, commas as separators and surrounding blanks. Refused: impossible days such as 31.02,
    // or 29.02 in 2026, as well as wrong lengths, dashes, a trailing dot, a sign, and the
    // four-digit years 1926 and 2126, while 1999 passes.
    const Eingabe faelle[] = {
        {"23.01.26", "23.01.26"},
        {"23.1.26", "23.01.26"},
        {"23.01.2026", "23.01.26"},
        {"230126", "23.01.26"},
        {"23012026", "23.01.26"},
        {" 3.8.25 ", "03.08.25"},
        {"15,08,25", "15.08.25"},
        {"29.02.28", "29.02.28"},
        {"31.12.1999", "31.12.99"},
        {"31.02.26", nullptr},
        {"29.02.26", nullptr},
        {"ab", nullptr},
        {"", nullptr},
        {"23.13.26", nullptr},
        {"00.01.26", nullptr},
        {"23.01.", nullptr},
        {"23.01.026", nullptr},
        {"2301", nullptr},
        {"2301266", nullptr},
        {"23.01.2126", nullptr},
        {"23.01.1926", nullptr},
        {"23-01-26", nullptr},
        {"23.01.26.", nullptr},
        {"+3.1.26", nullptr},
    };
    pruefe(faelle, DatumAusEingabe);
}

TEST(KickoffInput, TimesAsTheyAreTyped) {
    // An hour alone gets ":00", three or four digits split as H MM or HH MM ("905" gives 09:05), a
    // dot also separates, and seconds are dropped. Refused: 24:00, minute 60, one-digit minutes,
    // five digits, a sign or a missing part.
    const Eingabe faelle[] = {
        {"15:30", "15:30"},   {"1530", "15:30"},     {"9:05", "09:05"},  {"905", "09:05"},
        {"15.30", "15:30"},   {"15", "15:00"},       {"9", "09:00"},     {"0:00", "00:00"},
        {" 20:45 ", "20:45"}, {"18:30:00", "18:30"}, {"24:00", nullptr}, {"15:60", nullptr},
        {"9:5", nullptr},     {"15305", nullptr},    {"ab", nullptr},    {"", nullptr},
        {"15:", nullptr},     {":30", nullptr},      {"-1:30", nullptr},
    };
    pruefe(faelle, UhrzeitAusEingabe);
}

TEST(KickoffInput, TheFixtureGridStoresTheDateAsTypedOrRefusesIt) {
    test::RundeBauer b;
    TTipprunde& r = b.teams({"A", "B"}).spieltag(1, "A-B").runde();
    // Typed input is stored in normalised form, so "24.1.26" is kept as "24.01.26".
    ASSERT_EQ(SetzeDatum(r, 1, "24.1.26"), std::nullopt);
    ASSERT_EQ(SetzeUhrzeit(r, 1, "1530"), std::nullopt);
    EXPECT_EQ(GespeichertesDatum(r, 1), "24.01.26");
    EXPECT_EQ(GespeicherteUhrzeit(r, 1), "15:30");

    // A refused input returns the message, keeps the old values and leaves the round saved.
    r.Gespeichert = true;
    EXPECT_EQ(SetzeDatum(r, 1, "31.02.26"),
              W("'31.02.26' ist kein gültiges Datum. Bitte als TT.MM.JJ eingeben, z. B. "
                "23.01.26."));
    EXPECT_EQ(SetzeUhrzeit(r, 1, "25:00"),
              W("'25:00' ist keine gültige Uhrzeit. Bitte als HH:MM eingeben, z. B. 15:30."));
    EXPECT_EQ(GespeichertesDatum(r, 1), "24.01.26");
    EXPECT_EQ(GespeicherteUhrzeit(r, 1), "15:30");
    EXPECT_TRUE(r.Gespeichert);

    // An empty text clears the kick-off.
    EXPECT_EQ(SetzeDatum(r, 1, " "), std::nullopt);
    EXPECT_EQ(GespeichertesDatum(r, 1), "");
}

}  // namespace
}  // namespace kw
