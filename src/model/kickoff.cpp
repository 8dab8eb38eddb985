/*
 * Reads the kick-off texts the round stores and the texts an organiser types, and turns German
 * local kick-offs into UTC instants. LiesAnstoss is the one reader of date and time.
 * DatumAusEingabe and UhrzeitAusEingabe rewrite typed text into its format, check it with it, and
 * print the result with DatumText or UhrzeitText. The AnstossZeitpunkt overloads read a match's
 * home team's date and time and convert them with DeutscheZeitInUTC. The only shared state is the
 * Europe/Berlin zone, which is created on first use and kept.
 */
#include "model/kickoff.h"

#include <glib.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/numbers.h"
#include "model/text.h"

namespace kw {
namespace {

// Accepts only ASCII digits, between min and max of them: "7" with 1 and 2 gives 7, while an empty
// text or "7a" gives nothing.
std::optional<int> ziffern(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return parse_int(s);
}

// Splits at every separator and keeps empty pieces: "1..2" gives "1", "" and "2", and an empty
// text gives one empty piece.
std::vector<std::string_view> teile(std::string_view s, char trenner) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t ende = s.find(trenner, pos);
        out.push_back(s.substr(pos, ende == std::string_view::npos ? ende : ende - pos));
        if (ende == std::string_view::npos) return out;
        pos = ende + 1;
    }
}

}  // namespace

std::optional<Anstoss> LiesAnstoss(const std::string& datum, const std::string& uhrzeit) {
    const std::string dt = trim(datum);
    const auto d = teile(dt, '.');
    if (d.size() != 3) return std::nullopt;
    const auto tag = ziffern(d[0], 1, 2), monat = ziffern(d[1], 1, 2), jahr = ziffern(d[2], 2, 4);
    if (!tag || !monat || !jahr || d[2].size() == 3) return std::nullopt;
    int j = *jahr;
    // Two-digit years below 70 belong to 20xx: "69" becomes 2069 and "70" becomes 1970.
    if (d[2].size() == 2) j += j < 70 ? 2000 : 1900;
    namespace chr = std::chrono;
    const chr::year_month_day ymd{chr::year(j), chr::month(static_cast<unsigned>(*monat)),
                                  chr::day(static_cast<unsigned>(*tag))};
    // Rejects dates that are not in the calendar, such as 31.02.
    if (!ymd.ok()) return std::nullopt;
    Anstoss a{j, *monat, *tag, -1, 0};
    const std::string zeit = trim(uhrzeit);
    if (zeit.empty()) return a;
    const auto z = teile(zeit, ':');
    // Seconds are allowed, but they are only checked for two digits and then dropped.
    if (z.size() < 2 || z.size() > 3) return std::nullopt;
    // Minutes need exactly two digits, so "9:5" is rejected while "9:05" is accepted.
    const auto stunde = ziffern(z[0], 1, 2), minute = ziffern(z[1], 2, 2);
    if (!stunde || !minute || *stunde > 23 || *minute > 59) return std::nullopt;
    if (z.size() == 3 && !ziffern(z[2], 2, 2)) return std::nullopt;
    a.stunde = *stunde;
    a.minute = *minute;
    return a;
}

// Uses Anstoss's ordering, so a match without a time counts as earlier than the timed ones of its
// day. Pairings without a home team and unreadable kick-offs are skipped.
std::optional<Anstoss> ErsterAnstoss(const TTipprunde& runde, int d) {
    if (d < 1 || d > kMaxSpieltage) return std::nullopt;
    std::optional<Anstoss> erster;
    const auto du = static_cast<std::size_t>(d);
    for (const TPaarung& p : runde.Paarungen[du]) {
        if (!p.Heim) continue;
        const auto a = LiesAnstoss(p.Heim->SpielDatum[du], p.Heim->SpielUhrzeit[du]);
        if (a && (!erster || *a < *erster)) erster = a;
    }
    return erster;
}

std::optional<std::int64_t> DeutscheZeitInUTC(int jahr, int monat, int tag, int stunde,
                                              int minute) {
    namespace chr = std::chrono;
    const chr::year_month_day ymd{chr::year(jahr), chr::month(static_cast<unsigned>(monat)),
                                  chr::day(static_cast<unsigned>(tag))};
    if (!ymd.ok() || stunde < 0 || stunde > 23 || minute < 0 || minute > 59) return std::nullopt;
    // The zone is read once; GLib's zones are immutable and may be shared.
    static GTimeZone* const berlin = g_time_zone_new_identifier("Europe/Berlin");
    if (!berlin) return std::nullopt;
    // The local time read as if it were UTC; the instant lies at most a
    // day's worth of offset away from it.
    const std::int64_t lokal =
        chr::sys_days(ymd).time_since_epoch().count() * 86400LL + stunde * 3600LL + minute * 60LL;
    // The zone's offset from UTC in seconds at UTC instant t.
    const auto versatz = [](std::int64_t t) {
        const gint i = g_time_zone_find_interval(berlin, G_TIME_TYPE_UNIVERSAL, t);
        return std::int64_t{g_time_zone_get_offset(berlin, i)};
    };
    // The offsets in force a day before and a day after: every clock change
    // lies between, and kick-offs are never near two changes at once.
    const std::int64_t vorher = versatz(lokal - 86400), nachher = versatz(lokal + 86400);
    std::optional<std::int64_t> best;
    for (const std::int64_t v : {vorher, nachher}) {
        // A candidate offset is consistent when the instant it gives has that very offset in
        // Berlin.
        const std::int64_t t = lokal - v;
        if (versatz(t) == v && (!best || t < *best)) best = t;  // the first of two
    }
    if (best) return best;
    // Skipped by the spring change: the clock time after it.
    return lokal - vorher;
}

std::optional<std::int64_t> AnstossZeitpunkt(const Anstoss& a) {
    if (!a.hat_uhrzeit()) return std::nullopt;
    return DeutscheZeitInUTC(a.jahr, a.monat, a.tag, a.stunde, a.minute);
}

std::optional<std::int64_t> AnstossZeitpunkt(const TTipprunde& runde, int d, int k) {
    if (d < 1 || d > kMaxSpieltage || k < 1) return std::nullopt;
    const auto du = static_cast<std::size_t>(d);
    const auto& paarungen = runde.Paarungen[du];
    if (static_cast<std::size_t>(k) > paarungen.size()) return std::nullopt;
    // Matches are counted from 1, so match k is entry k-1 of the matchday's pairing list.
    const TTeam* heim = paarungen[static_cast<std::size_t>(k - 1)].Heim;
    if (!heim) return std::nullopt;
    const auto a = LiesAnstoss(heim->SpielDatum[du], heim->SpielUhrzeit[du]);
    return a ? AnstossZeitpunkt(*a) : std::nullopt;
}

std::string DatumText(const Anstoss& a) {
    char puffer[16];
    // Each part is reduced to two digits, so the year 2026 prints as "26".
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%02d", a.tag % 100, a.monat % 100,
                  a.jahr % 100);
    return puffer;
}

std::string UhrzeitText(const Anstoss& a) {
    if (!a.hat_uhrzeit()) return {};
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d:%02d", a.stunde % 100, a.minute % 100);
    return puffer;
}

namespace {

bool nur_ziffern(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<std::string> DatumAusEingabe(std::string_view text) {
    std::string t = trim(text);
    for (char& c : t)
        if (c == ',') c = '.';
    if (nur_ziffern(t)) {
        // Day, month and year run together: ddmmyy or ddmmyyyy.
        if (t.size() != 6 && t.size() != 8) return std::nullopt;
        // "23012026" becomes "23.01.2026"; the last part keeps two or four digits.
        t = t.substr(0, 2) + "." + t.substr(2, 2) + "." + t.substr(4);
    }
    const auto d = teile(t, '.');
    if (d.size() != 3 || (d[2].size() != 2 && d[2].size() != 4)) return std::nullopt;
    if (d[2].size() == 4) {
        // Stored with two digits, the year must read back as the same one.
        const auto jahr = ziffern(d[2], 4, 4);
        // The same range LiesAnstoss gives two-digit years, so the stored "yy" reads back as the
        // typed year.
        if (!jahr || *jahr < 1970 || *jahr > 2069) return std::nullopt;
    }
    // LiesAnstoss does the calendar check, and the date is printed again in the stored form.
    const auto a = LiesAnstoss(t, "");
    if (!a) return std::nullopt;
    return DatumText(*a);
}

std::optional<std::string> UhrzeitAusEingabe(std::string_view text) {
    std::string t = trim(text);
    for (char& c : t)
        if (c == '.') c = ':';
    if (nur_ziffern(t)) {
        // The full hour, or hours and minutes run together: 905, 1530.
        if (t.size() <= 2)
            t += ":00";
        else if (t.size() <= 4)
            t = t.substr(0, t.size() - 2) + ":" + t.substr(t.size() - 2);
        else
            return std::nullopt;
    }
    // A fixed valid date is passed only so that LiesAnstoss checks the time.
    const auto a = LiesAnstoss("01.01.2000", t);
    // An empty time still gives an Anstoss, without a time, so it has to be rejected here.
    if (!a || !a->hat_uhrzeit()) return std::nullopt;
    return UhrzeitText(*a);
}

std::string meldung_kein_datum(std::string_view text) {
    return "'" + std::string(text) +
           W("' ist kein gültiges Datum. Bitte als TT.MM.JJ eingeben, z. B. 23.01.26.");
}

std::string meldung_keine_uhrzeit(std::string_view text) {
    return "'" + std::string(text) +
           W("' ist keine gültige Uhrzeit. Bitte als HH:MM eingeben, z. B. 15:30.");
}

}  // namespace kw
