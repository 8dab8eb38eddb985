/*
 * Builds iCalendar text from a round's kick-off dates and checks it. The tests build rounds with
 * RundeBauer and pass them, with a fixed clock, to BaueSpielplankalender or
 * SchreibeSpielplankalender. lies parses the text back: it checks CRLF endings and the 75-octet
 * limit, unfolds continuation lines, and collects each VEVENT's properties. Further cases cover
 * escaping, folding that keeps UTF-8 whole, UIDs that survive a moved kick-off, writing the file
 * in one piece, and the date and time parser behind the kick-offs.
 */
#include "web/calendar.h"

#include <gtest/gtest.h>

#include <map>

#include "model/error.h"
#include "model/kickoff.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

using test::RundeBauer;

// Passed as the current time to every build, so DTSTAMP is predictable, and the UID test can run a
// day later by adding 86400.
constexpr std::time_t kJetzt = 1756000000;  // 2025-08-24 01:46:40 UTC

// The calendar read back: every physical line checked, the lines unfolded,
// the events as property maps (name with parameters -> unescaped value).
struct Gelesen {
    // Logical lines in order, after continuation lines have been joined to the line before them.
    std::vector<std::string> zeilen;
    // Keys keep their parameters, so "DTSTART;TZID=Europe/Berlin" and "DTSTART;VALUE=DATE" stay
    // separate entries.
    std::vector<std::map<std::string, std::string>> events;
};

// A backslash makes the next character literal, except n or N, which become a newline; "\;" gives
// ";" and "\\\\" gives a single backslash. A backslash at the very end is copied as it is, because
// i + 1 < size fails.
std::string unescape(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char c = v[++i];
            out += c == 'n' || c == 'N' ? '\n' : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

Gelesen lies(const std::string& text) {
    Gelesen g;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ende = text.find("\r\n", pos);
        // If text after the last CRLF has no line end, this check fails and the loop stops, so
        // that text is dropped.
        EXPECT_NE(ende, std::string::npos) << "every line ends with CRLF";
        if (ende == std::string::npos) break;
        const std::string zeile = text.substr(pos, ende - pos);
        // The limit applies to each physical line before unfolding, so a long value must arrive
        // folded.
        EXPECT_LE(zeile.size(), 75u) << zeile;
        EXPECT_EQ(zeile.find('\n'), std::string::npos);
        // A leading space marks a continuation: the space is dropped and the rest is appended to
        // the previous logical line.
        if (!zeile.empty() && zeile[0] == ' ') {
            EXPECT_FALSE(g.zeilen.empty());
            g.zeilen.back() += zeile.substr(1);
        } else {
            g.zeilen.push_back(zeile);
        }
        pos = ende + 2;
    }
    // Stays null outside BEGIN:VEVENT/END:VEVENT, so calendar and time-zone properties are never
    // stored as event data.
    std::map<std::string, std::string>* event = nullptr;
    for (const auto& z : g.zeilen) {
        if (z == "BEGIN:VEVENT")
            event = &g.events.emplace_back();
        else if (z == "END:VEVENT")
            event = nullptr;
        else if (event) {
            // Splits at the first colon only, so a colon inside the value stays in the value.
            const auto doppelpunkt = z.find(':');
            (*event)[z.substr(0, doppelpunkt)] = unescape(z.substr(doppelpunkt + 1));
        }
    }
    return g;
}

// Names with the characters iCalendar escapes, and one long enough to fold.
RundeBauer saison() {
    RundeBauer b;
    b.team("Aachen; die Alemannia, mit Komma \\ und Schrägstrich")
        .team("Borussia Mönchengladbach-Rheydt von 1900 e.V. mit einem sehr langen Namen");
    TTipprunde& r = b.runde();
    // Fills matchday 1's pairing entries before BauePaarungen builds that matchday's match;
    // ergebnis then gives it the 2:1 that the SUMMARY check expects.
    r.team(0).Spielpaarung[1] = 1;
    r.team(1).Spielpaarung[1] = 2;
    BauePaarungen(r, 1);
    b.ergebnis(1, 1, 2, 1);
    return b;
}

TEST(Calendar, EventsWithKickOffInBerlinTime) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau")
        .spieltag(2, "Bochum-Celle, Dessau-Aachen")
        .termin(1, 1, "22.08.25", "20:30")
        .termin(1, 2, "23.08.2025", "")        // all day
        .termin(2, 1, "31.12.25", "23:30")     // ends next year
        .termin(2, 2, "irgendwann", "15:30");  // left out
    b->Rundenname = W("Büro-Tipp");
    const Spielplankalender k = BaueSpielplankalender(b.runde(), kJetzt);
    // The match with the unreadable date counts as OhneTermin and gets no event.
    EXPECT_EQ(k.Termine, 3);
    EXPECT_EQ(k.OhneTermin, 1);
    const Gelesen g = lies(k.Text);
    EXPECT_EQ(g.zeilen.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(g.zeilen.back(), "END:VCALENDAR");
    EXPECT_NE(std::find(g.zeilen.begin(), g.zeilen.end(), "VERSION:2.0"), g.zeilen.end());
    EXPECT_NE(std::find(g.zeilen.begin(), g.zeilen.end(), "X-WR-CALNAME:Spielplan Büro-Tipp"),
              g.zeilen.end());
    EXPECT_NE(std::find(g.zeilen.begin(), g.zeilen.end(), "TZID:Europe/Berlin"), g.zeilen.end());
    ASSERT_EQ(g.events.size(), 3u);

    const auto& e1 = g.events[0];
    // Timed kick-offs are written as Berlin local time without a Z, and the end is two hours
    // later: 20:30 gives 22:30.
    EXPECT_EQ(e1.at("DTSTART;TZID=Europe/Berlin"), "20250822T203000");
    EXPECT_EQ(e1.at("DTEND;TZID=Europe/Berlin"), "20250822T223000");
    EXPECT_EQ(e1.at("SUMMARY"), "Aachen - Bochum 2:1");
    // The raw line holds an escaped \n, which unescape turns back into the newline expected here.
    EXPECT_EQ(e1.at("DESCRIPTION"), "1. Spieltag\nBüro-Tipp");
    EXPECT_EQ(e1.at("DTSTAMP"), "20250824T014640Z");
    const auto& e2 = g.events[1];
    // An all-day match uses DATE values, and its end is the following day.
    EXPECT_EQ(e2.at("DTSTART;VALUE=DATE"), "20250823");
    EXPECT_EQ(e2.at("DTEND;VALUE=DATE"), "20250824");
    EXPECT_EQ(e2.at("SUMMARY"), "Celle - Dessau");
    const auto& e3 = g.events[2];
    EXPECT_EQ(e3.at("DTSTART;TZID=Europe/Berlin"), "20251231T233000");
    // The two-hour end crosses midnight and the year: 23:30 gives 01:30 on the next day.
    EXPECT_EQ(e3.at("DTEND;TZID=Europe/Berlin"), "20260101T013000");
    // Every event has its own UID.
    EXPECT_NE(e1.at("UID"), e2.at("UID"));
    EXPECT_NE(e1.at("UID"), e3.at("UID"));
}

TEST(Calendar, EscapingFoldingAndStableUids) {
    RundeBauer b = saison();
    b.termin(1, 1, "22.08.25", "20:30");
    const std::string vorher = BaueSpielplankalender(b.runde(), kJetzt).Text;
    const Gelesen g = lies(vorher);
    ASSERT_EQ(g.events.size(), 1u);
    EXPECT_EQ(g.events[0].at("SUMMARY"),
              "Aachen; die Alemannia, mit Komma \\ und Schrägstrich - Borussia "
              "Mönchengladbach-Rheydt von 1900 e.V. mit einem sehr langen Namen 2:1");
    // The raw line escapes ; , and \ .
    EXPECT_NE(vorher.find("SUMMARY:Aachen\\; die Alemannia\\, mit Komma \\\\ und"),
              std::string::npos);
    // Folding never cuts a UTF-8 character: every physical line is valid UTF-8.
    for (std::size_t p = 0, e; (e = vorher.find("\r\n", p)) != std::string::npos; p = e + 2) {
        const std::string zeile = vorher.substr(p, e - p);
        // The names hold only characters CP1252 can represent, so a line comes through this round
        // trip unchanged, and without the '\x01' substitute, only if no UTF-8 sequence was split.
        EXPECT_EQ(cp1252_to_utf8(utf8_to_cp1252(zeile, '\x01')), zeile);
        EXPECT_EQ(utf8_to_cp1252(zeile, '\x01').find('\x01'), std::string::npos) << zeile;
    }

    // A moved kick-off and a later run keep the UID.
    b.termin(1, 1, "23.08.25", "15:30");
    // Both the kick-off and the run time have changed, yet the UID below is the same, so it
    // depends on neither.
    const Gelesen n = lies(BaueSpielplankalender(b.runde(), kJetzt + 86400).Text);
    EXPECT_EQ(n.events[0].at("UID"), g.events[0].at("UID"));
    EXPECT_EQ(n.events[0].at("DTSTART;TZID=Europe/Berlin"), "20250823T153000");
}

TEST(Calendar, WrittenWholeToItsFile) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum").termin(1, 1, "22.08.25", "20:30");
    test::TempDir dir;
    const std::string pfad = (dir / kKalenderDatei).string();
    // The old content must be replaced completely, not appended to.
    test::write_file(pfad, "alt");
    const Spielplankalender k = SchreibeSpielplankalender(b.runde(), pfad, kJetzt);
    EXPECT_EQ(test::read_file(pfad), k.Text);
    // Only the calendar file is left in the folder after the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left";
    // A target in a folder that does not exist raises Fehler; the folder is not created.
    EXPECT_THROW(SchreibeSpielplankalender(b.runde(), (dir / "fehlt" / "x.ics").string(), kJetzt),
                 Fehler);
}

// The cases read two-digit years 25 and 99 as 2025 and 1999. An empty time gives hour -1, an
// all-day kick-off. Seconds, surrounding spaces and single-digit fields are accepted. An invalid
// leap day, hour 25, a dot as time separator, and a missing or three-digit year are rejected.
TEST(KickOff, DatesAndTimesAsTyped) {
    const struct {
        const char *datum, *zeit;
        bool gelesen;
        Anstoss erwartet;
    } faelle[] = {
        {"22.08.25", "20:30", true, {2025, 8, 22, 20, 30}},
        {" 1.2.2026 ", "9:05", true, {2026, 2, 1, 9, 5}},
        {"01.01.99", "", true, {1999, 1, 1, -1, 0}},
        {"29.02.24", "15:30:00", true, {2024, 2, 29, 15, 30}},
        {"29.02.25", "15:30", false, {}},
        {"22.08.25", "25:00", false, {}},
        {"22.08.25", "20.30", false, {}},
        {"22.08.", "20:30", false, {}},
        {"22.08.202", "20:30", false, {}},
        {"", "20:30", false, {}},
        {"aa.bb.cc", "", false, {}},
    };
    for (const auto& f : faelle) {
        const auto a = LiesAnstoss(f.datum, f.zeit);
        ASSERT_EQ(a.has_value(), f.gelesen) << f.datum << " " << f.zeit;
        if (a) {
            EXPECT_EQ(*a, f.erwartet) << f.datum << " " << f.zeit;
        }
    }
    RundeBauer b;
    b.teams({"A", "B", "C", "D"})
        .spieltag(3, "A-B, C-D")
        .termin(3, 1, "23.08.25", "15:30")
        .termin(3, 2, "22.08.25", "20:30");
    // The earliest kick-off of matchday 3 belongs to match 2, even though it was entered second.
    const auto erster = ErsterAnstoss(b.runde(), 3);
    ASSERT_TRUE(erster);
    EXPECT_EQ(DatumText(*erster), "22.08.25");
    EXPECT_EQ(UhrzeitText(*erster), "20:30");
    // Matchday 4 has no matches and no dates, so the result is empty.
    EXPECT_FALSE(ErsterAnstoss(b.runde(), 4));
}

}  // namespace
}  // namespace kw
