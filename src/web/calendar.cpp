/*
 * Builds an iCalendar text of the round's schedule, with one event for each pairing whose kick-off
 * can be read, and can write it to a file. Every content line passes through falte, which folds
 * long lines and ends each with CRLF; text values go through text_wert first. Times are local
 * Berlin times, declared by a fixed VTIMEZONE block; a match with a date but no time becomes an
 * all-day event. Pairings without both teams are skipped. Pairings whose date cannot be read are
 * counted in OhneTermin rather than Termine.
 */
#include "web/calendar.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "files/safe_file.h"
#include "model/kickoff.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {
namespace {

namespace chr = std::chrono;

// A 15:30 kick-off therefore ends at 17:30.
constexpr int kSpieldauerMinuten = 120;  // 90 minutes, half time, stoppage

// The zone's rules since 1996: summer time from the last Sunday of March to
// the last Sunday of October.
constexpr const char* kZeitzone[] = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Berlin",
    "X-LIC-LOCATION:Europe/Berlin",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

// TEXT values: backslash, semicolon, comma and line breaks escaped.
std::string text_wert(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // For example, "A, B; C" becomes "A\, B\; C".
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            // A CRLF pair becomes a single \n escape, and so does a lone CR or LF.
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            out += ' ';  // no other control character may stand in a value
        } else {
            out += c;
        }
    }
    return out;
}

// Content lines longer than 75 octets continue on lines that begin with a
// blank; a UTF-8 character is never cut.
void falte(std::string& out, const std::string& zeile) {
    // The first line holds 75 octets; each continuation holds 74, because its leading blank counts
    // toward the limit.
    std::size_t pos = 0, platz = 75;
    while (zeile.size() - pos > platz) {
        std::size_t ende = pos + platz;
        while (ende > pos && (static_cast<unsigned char>(zeile[ende]) & 0xC0) == 0x80) --ende;
        out.append(zeile, pos, ende - pos);
        out += "\r\n ";
        pos = ende;
        platz = 74;
    }
    out.append(zeile, pos, std::string::npos);
    out += "\r\n";
}

// A part of a UID: letters and digits as they are, every other byte as _XX.
std::string uid_teil(const std::string& cp1252) {
    std::string out;
    // Works on name_key of the name; for example, a blank becomes _20 and a hyphen becomes _2D.
    for (char ch : name_key(cp1252)) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            out += ch;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", c);
            out += hex;
        }
    }
    return out;
}

// Eight digits: four for the year, then two each for month and day.
std::string datum_wert(chr::year_month_day t) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d%02u%02u", static_cast<int>(t.year()),
                  static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()));
    return puffer;
}

// Date plus THHMM00, with seconds always 00. The value carries wall-clock time, and the TZID
// parameter names its zone.
std::string zeit_wert(chr::sys_time<chr::minutes> t) {
    const auto tag = chr::floor<chr::days>(t);
    const auto rest = chr::hh_mm_ss<chr::minutes>(t - tag);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "T%02d%02d00", static_cast<int>(rest.hours().count()),
                  static_cast<int>(rest.minutes().count()));
    return datum_wert(chr::year_month_day(tag)) + puffer;
}

// UTC stamp with a Z suffix for DTSTAMP, broken down with gmtime_r.
std::string stempel(std::time_t jetzt) {
    std::tm t{};
    gmtime_r(&jetzt, &t);
    char puffer[32];
    std::strftime(puffer, sizeof puffer, "%Y%m%dT%H%M%SZ", &t);
    return puffer;
}

}  // namespace

Spielplankalender BaueSpielplankalender(const TTipprunde& runde, std::time_t jetzt) {
    Spielplankalender k;
    std::string& out = k.Text;
    const std::string name = cp1252_to_utf8(runde.Rundenname);
    falte(out, "BEGIN:VCALENDAR");
    falte(out, "VERSION:2.0");
    falte(out, "PRODID:-//Kugelwerk//Kugelwerk BL//DE");
    falte(out, "CALSCALE:GREGORIAN");
    falte(out, "METHOD:PUBLISH");
    // The calendar name is "Spielplan" alone when the round has no name.
    falte(out, "X-WR-CALNAME:" + text_wert(name.empty() ? "Spielplan" : "Spielplan " + name));
    falte(out, "X-WR-TIMEZONE:Europe/Berlin");
    // Subscribers look again twice a day: kick-offs move, results come in.
    falte(out, "REFRESH-INTERVAL;VALUE=DURATION:PT12H");
    falte(out, "X-PUBLISHED-TTL:PT12H");
    for (const char* zeile : kZeitzone) falte(out, zeile);

    // One stamp is shared by every event of this build.
    const std::string stamp = stempel(jetzt);
    const std::string runde_uid = uid_teil(runde.Rundenname);
    // Matchdays 1..kMaxSpieltage are visited; index 0 of Paarungen is not read.
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        for (const TPaarung& p : runde.Paarungen[static_cast<std::size_t>(d)]) {
            if (!p.Heim || !p.Gast) continue;
            const auto du = static_cast<std::size_t>(d);
            // The kick-off for matchday d is read from the home team's date and time.
            const auto anstoss = LiesAnstoss(p.Heim->SpielDatum[du], p.Heim->SpielUhrzeit[du]);
            if (!anstoss) {
                ++k.OhneTermin;
                continue;
            }
            const Anstoss& a = *anstoss;
            const chr::year_month_day tag{chr::year(a.jahr),
                                          chr::month(static_cast<unsigned>(a.monat)),
                                          chr::day(static_cast<unsigned>(a.tag))};
            std::string summary =
                cp1252_to_utf8(p.Heim->Name) + " - " + cp1252_to_utf8(p.Gast->Name);
            const Resultat r = resultat(p, d);
            // Once a result exists it is appended, as in "A - B 2:1", so subscribers see it after
            // their next refresh.
            if (r.vorhanden())
                summary += " " + std::to_string(r.heim) + ":" + std::to_string(r.gast);
            std::string beschreibung = std::to_string(d) + ". Spieltag";
            if (!name.empty()) beschreibung += "\n" + name;

            falte(out, "BEGIN:VEVENT");
            // The UID is built from the round name, the matchday and both team names. The same
            // match keeps its UID between exports, so clients update the event instead of adding
            // another.
            falte(out, "UID:" + text_wert("kw-" + runde_uid + "-" + std::to_string(d) + "-" +
                                          uid_teil(p.Heim->Name) + "-" + uid_teil(p.Gast->Name) +
                                          "@kugelwerkbl"));
            falte(out, "DTSTAMP:" + stamp);
            // A negative hour means no kick-off time: the event is all-day, and DTEND is the
            // following day because the end is exclusive.
            if (a.stunde < 0) {
                falte(out, "DTSTART;VALUE=DATE:" + datum_wert(tag));
                falte(out, "DTEND;VALUE=DATE:" +
                               datum_wert(chr::year_month_day(chr::sys_days(tag) + chr::days(1))));
            } else {
                // Wall-clock time is built on sys_days with no zone conversion; 18:30 stays 18:30
                // under TZID Europe/Berlin.
                const auto beginn =
                    chr::sys_days(tag) + chr::hours(a.stunde) + chr::minutes(a.minute);
                falte(out, "DTSTART;TZID=Europe/Berlin:" + zeit_wert(beginn));
                falte(out, "DTEND;TZID=Europe/Berlin:" +
                               zeit_wert(beginn + chr::minutes(kSpieldauerMinuten)));
            }
            falte(out, "SUMMARY:" + text_wert(summary));
            falte(out, "DESCRIPTION:" + text_wert(beschreibung));
            falte(out, "END:VEVENT");
            ++k.Termine;
        }
    }
    falte(out, "END:VCALENDAR");
    return k;
}

Spielplankalender SchreibeSpielplankalender(const TTipprunde& runde, const std::string& pfad,
                                            std::time_t jetzt) {
    Spielplankalender k = BaueSpielplankalender(runde, jetzt);
    // The text goes to a temporary file beside the target first; Ersetze then puts it in place of
    // pfad.
    std::optional<TempFile> neu;
    LegeNebenZielAn(neu, pfad, "~kalender");
    SchreibeDatei(neu->path().string(), k.Text);
    Ersetze(*neu, pfad);
    return k;
}

}  // namespace kw
