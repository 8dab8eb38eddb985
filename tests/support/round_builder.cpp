/*
 * Builds a TTipprunde for tests through chained calls that convert UTF-8 input to Windows-1252 and
 * pass it to the core's AddTeam, AddTipper and BauePaarungen. Fixtures are stored as numbers in
 * each team's Spielpaarung per matchday, home 2m-1 and guest 2m for match m. Every call that reads
 * Paarungen[d] first rebuilds it from those numbers, so results, codes and dates reach the teams
 * of the current pairing. Malformed text raises invalid_argument, and a message returned by
 * AddTeam or AddTipper is raised as runtime_error.
 */
#include "support/round_builder.h"

#include <stdexcept>
#include <tuple>
#include <vector>

#include "model/schedule.h"
#include "model/text.h"

namespace kw::test {

namespace {

// Splits at sep, trims each part and drops empty ones, so "a, ,b," gives {"a","b"}; when the text
// ends in a separator the loop runs once more with start equal to the size, and that empty piece
// is dropped.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = s.find(sep, start);
        const std::string part = trim(
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!part.empty()) out.push_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// std::stoi throws on a side without digits; "2:1" gives {2, 1}.
std::pair<int, int> goals(std::string_view s) {
    const auto colon = s.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("Ergebnis ohne ':'");
    return {std::stoi(std::string(s.substr(0, colon))),
            std::stoi(std::string(s.substr(colon + 1)))};
}

}  // namespace

RundeBauer::RundeBauer() : runde_(std::make_unique<TTipprunde>()) {
    Programmstart(*runde_);
}

RundeBauer& RundeBauer::teams(std::initializer_list<std::string_view> namen) {
    for (auto n : namen) team(n);
    return *this;
}

RundeBauer& RundeBauer::team(std::string_view name, std::string_view kurzname) {
    const std::string n = utf8_to_cp1252(name);
    // Without a short name the first three bytes of the converted name are used, so "Aachen" gets
    // "Aac".
    const std::string k = kurzname.empty() ? n.substr(0, 3) : utf8_to_cp1252(kurzname);
    // A returned message means the team was refused; it becomes the exception text.
    if (auto m = AddTeam(*runde_, n, k)) throw std::runtime_error(*m);
    return *this;
}

TTeam& RundeBauer::team_named(std::string_view name) {
    // FindTeam gives a negative index when no team has that name.
    const int i = FindTeam(*runde_, utf8_to_cp1252(name));
    if (i < 0) throw std::invalid_argument("kein Team " + std::string(name));
    return runde_->team(i);
}

TTipper& RundeBauer::tipper_named(std::string_view name) {
    const int i = FindTipper(*runde_, utf8_to_cp1252(name));
    if (i < 0) throw std::invalid_argument("kein Tipper " + std::string(name));
    return runde_->tipper(i);
}

RundeBauer& RundeBauer::spieltag(int d, std::string_view spiele) {
    // Rebuilt first so that m starts after the matches already on matchday d: with two existing
    // matches the first new one gets number 3.
    BauePaarungen(*runde_, d);
    int m = static_cast<int>(runde_->Paarungen[d].size());
    for (const std::string& spiel : split(spiele, ',')) {
        ++m;
        std::string paar = spiel;
        std::string ergebnis_text;
        // A result is split off only when a colon follows the last blank, so "Rot Weiß
        // Lindenau-Borussia Mönchfeld" keeps its blanks and "Aachen-Bochum 2:1" yields the pair
        // and "2:1".
        const auto blank = spiel.rfind(' ');
        if (blank != std::string::npos && spiel.find(':', blank) != std::string::npos) {
            paar = trim(spiel.substr(0, blank));
            ergebnis_text = spiel.substr(blank + 1);
        }
        // Only the first dash separates home from guest, so a guest name may contain dashes but a
        // home name may not.
        const auto dash = paar.find('-');
        if (dash == std::string::npos) throw std::invalid_argument("Spiel ohne '-': " + paar);
        TTeam& h = team_named(trim(paar.substr(0, dash)));
        TTeam& g = team_named(trim(paar.substr(dash + 1)));
        // Match 3 is stored as 5 on the home team and 6 on the guest.
        h.Spielpaarung[d] = static_cast<uint8_t>(2 * m - 1);
        g.Spielpaarung[d] = static_cast<uint8_t>(2 * m);
        // Rebuilt after each match so that the ergebnis call below finds match m in Paarungen[d].
        BauePaarungen(*runde_, d);
        if (!ergebnis_text.empty()) {
            const auto [th, tg] = goals(ergebnis_text);
            ergebnis(d, m, th, tg);
        }
    }
    return *this;
}

RundeBauer& RundeBauer::ergebnis(int d, int m, int heim, int gast) {
    BauePaarungen(*runde_, d);
    // m counts from 1; at() throws out_of_range when matchday d has fewer than m matches.
    const TPaarung& p = runde_->Paarungen[d].at(static_cast<std::size_t>(m - 1));
    if (p.Heim) {
        p.Heim->Tore[d] = heim;
        p.Heim->GegenTore[d] = gast;
    }
    if (p.Gast) {
        p.Gast->Tore[d] = gast;
        p.Gast->GegenTore[d] = heim;
    }
    return *this;
}

RundeBauer& RundeBauer::gueltigkeit(int d, int m, int code) {
    BauePaarungen(*runde_, d);
    const TPaarung& p = runde_->Paarungen[d].at(static_cast<std::size_t>(m - 1));
    if (p.Heim) p.Heim->MGegenPunkte[d] = code;
    if (p.Gast) p.Gast->MGegenPunkte[d] = code;
    return *this;
}

RundeBauer& RundeBauer::termin(int d, int m, std::string_view datum, std::string_view zeit) {
    BauePaarungen(*runde_, d);
    const TPaarung& p = runde_->Paarungen[d].at(static_cast<std::size_t>(m - 1));
    // Date and time are written only on the home team's entry for matchday d.
    p.Heim->SpielDatum[d] = utf8_to_cp1252(datum);
    p.Heim->SpielUhrzeit[d] = utf8_to_cp1252(zeit);
    return *this;
}

RundeBauer& RundeBauer::tipper(std::string_view name, std::string_view email,
                               std::string_view passwort) {
    // Name, e-mail and password are each converted; a returned message means the tipper was
    // refused and is thrown.
    if (auto m = AddTipper(*runde_, utf8_to_cp1252(name), utf8_to_cp1252(email),
                           utf8_to_cp1252(passwort)))
        throw std::runtime_error(*m);
    return *this;
}

RundeBauer& RundeBauer::tipps(std::string_view name, int d, std::string_view liste,
                              TippOptionen optionen) {
    TTipper& t = tipper_named(name);
    std::vector<TTipp> tipps;
    int m = 0;
    // Tips are numbered by position, so the n-th entry belongs to match n; "-" still takes a
    // number but leaves Heim and Gast untouched by this code.
    for (const std::string& text : split(liste, ' ')) {
        TTipp tipp;
        tipp.Spiel = ++m;
        std::string s = text;
        if (!s.empty() && s.back() == '*') {
            // The joker is stored as the tip's own match number: "2:1 1:1*" sets Joker to 2 on the
            // second tip.
            tipp.Joker = static_cast<uint8_t>(m);
            s.pop_back();
        }
        if (s != "-") std::tie(tipp.Heim, tipp.Gast) = goals(s);
        tipps.push_back(tipp);
    }
    // Spieltagtore goes only on the first tip; an empty list stores none.
    if (!tipps.empty()) tipps.front().Spieltagtore = static_cast<uint8_t>(optionen.spieltagtore);
    // Replaces whatever tips the tipper already had for matchday d.
    t.Tipps[d] = std::move(tipps);
    return *this;
}

RundeBauer& RundeBauer::bereich(int von, int bis) {
    // League range and tipper range get the same bounds.
    runde_->LigaVon = runde_->TipperVon = von;
    runde_->LigaBis = runde_->TipperBis = bis;
    return *this;
}

}  // namespace kw::test
