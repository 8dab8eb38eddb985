/*
 * Derives each matchday's match list from the teams' pairing bytes and edits those bytes. Each
 * team's Spielpaarung[d] tells which match of day d it plays and on which side. BauePaarungen
 * groups the teams by match number into Paarungen[d] and must run after every change to the bytes;
 * SetzeTeam, EntferneTeam and the mirror call it themselves. Results are read from the home team,
 * and the queries at the end judge played and complete days from the rebuilt lists.
 */
#include "model/schedule.h"

#include <algorithm>

#include "model/text.h"

namespace kw {

namespace {
bool gueltiger_tag(int d) { return d >= 0 && d <= kMaxSpieltage; }
}  // namespace

void BauePaarungen(TTipprunde& r, int d) {
    if (!gueltiger_tag(d)) return;
    auto& liste = r.Paarungen[d];
    liste.clear();
    r.Spielfrei.clear();
    for (auto& tp : r.Teams) {
        TTeam* t = tp.get();
        // Byte 2m-1 is the home side and 2m the guest side of match m, so bytes 5 and 6 are home
        // and guest of match 3. A 0 means the team is free on d.
        const int b = t->Spielpaarung[d];
        if (b == 0) {
            // Spielfrei is not kept per day; it holds the free teams of the day rebuilt last.
            r.Spielfrei.push_back(t);
            continue;
        }
        const int m = spiel_nummer(b);
        auto it = std::find_if(liste.begin(), liste.end(),
                               [m](const TPaarung& p) { return p.Nummer == m; });
        if (it != liste.end()) {
            (ist_heim(b) ? it->Heim : it->Gast) = t;
        } else {
            TPaarung p;
            p.Nummer = m;
            (ist_heim(b) ? p.Heim : p.Gast) = t;
            p.Gueltig = t->Gueltig[d];
            liste.push_back(p);
        }
    }
    // Sorted ascending by match number, the order that paarung() indexes into.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TPaarung& a, const TPaarung& b) { return a.Nummer < b.Nummer; });
}

void BaueAllePaarungen(TTipprunde& r) {
    for (int d = 0; d < kTage; ++d) BauePaarungen(r, d);
}

bool SetzeTeam(TTipprunde& r, int d, int team, int m, Seite seite) {
    if (r.Rueckrundenversatz != 0 || !gueltiger_tag(d) || team < 0 || team >= r.anzahl_teams())
        return false;
    if (m < 1 || m > kMaxSpiele) return false;
    TTeam& t = r.team(team);
    if (t.Spielpaarung[d] != 0) return false;
    const int byte = pairing_byte(m, seite);
    for (auto& other : r.Teams)
        if (other->Spielpaarung[d] == byte) other->Spielpaarung[d] = 0;
    t.Spielpaarung[d] = static_cast<uint8_t>(byte);
    // -1 in both counts as no result, so the new pairing starts unplayed.
    t.Tore[d] = -1;
    t.GegenTore[d] = -1;
    BauePaarungen(r, d);
    r.Gespeichert = false;
    return true;
}

bool EntferneTeam(TTipprunde& r, int d, int m, Seite seite) {
    if (r.Rueckrundenversatz != 0 || !gueltiger_tag(d)) return false;
    const int byte = pairing_byte(m, seite);
    bool found = false;
    for (auto& t : r.Teams) {
        // Every team holding the byte is cleared. An m out of range matches none and gives false.
        if (t->Spielpaarung[d] == byte) {
            t->Spielpaarung[d] = 0;
            found = true;
        }
    }
    if (!found) return false;
    BauePaarungen(r, d);
    r.Gespeichert = false;
    return true;
}

std::string meldung_teams_zuerst() {
    return W("Bitte zuerst die Teams für die Begegnung festlegen!");
}

std::optional<std::string> UebernehmeTermineErsterPaarung(TTipprunde& r) {
    const int d = r.AktuellerSpieltag;
    if (!gueltiger_tag(d)) return meldung_teams_zuerst();
    BauePaarungen(r, d);
    const auto& liste = r.Paarungen[d];
    // A second match is needed to copy to, and the first match needs a home team, because dates
    // and times are read from home teams.
    if (liste.size() < 2 || liste[0].Heim == nullptr) return meldung_teams_zuerst();
    const TTeam& erster = *liste[0].Heim;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        TTeam* h = liste[i].Heim;
        if (h == nullptr) continue;
        h->SpielDatum[d] = erster.SpielDatum[d];
        h->SpielUhrzeit[d] = erster.SpielUhrzeit[d];
    }
    r.Gespeichert = false;
    return std::nullopt;
}

std::string frage_rueckrunde_dual() {
    return W("Die Festlegung der Rückrunde dual zur Hinrunde kann nicht rückgängig gemacht "
             "werden!\rSoll die Rückrunde jetzt dual angelegt werden?");
}

std::string meldung_rueckrunde_bereits_dual() {
    return W("Die Rückrunde wurde bereits dual zur Hinrunde angelegt. Diese Festlegung kann "
             "nicht rückgängig gemacht werden!");
}

void RueckrundeDualAnlegen(TTipprunde& r) {
    r.Gespeichert = false;
    const int n = AnzahlSpieltage(r);
    // Setting the offset first makes SetzeTeam and EntferneTeam refuse from now on; with no
    // matchdays n is 0 and nothing is locked. Day n+k mirrors day k: with n = 17, home A (byte 3)
    // and guest B (byte 4) on day 3 become A with 4 and B with 3 on day 20, so B is now at home.
    r.Rueckrundenversatz = n;
    // Days whose mirror would pass kMaxSpieltage stay unmirrored, and a match missing a side is
    // skipped.
    for (int k = 1; k <= n && n + k <= kMaxSpieltage; ++k) {
        BauePaarungen(r, k);
        for (const TPaarung& p : r.Paarungen[k]) {
            if (p.Heim == nullptr || p.Gast == nullptr) continue;
            p.Heim->Spielpaarung[n + k] = p.Gast->Spielpaarung[k];
            p.Gast->Spielpaarung[n + k] = p.Heim->Spielpaarung[k];
        }
        BauePaarungen(r, n + k);
    }
}

TTeam* Heimteam(TTipprunde& r, int m) {
    const TPaarung* p = paarung(r, r.AktuellerSpieltag, m);
    return p ? p->Heim : nullptr;
}

const TPaarung* paarung(const TTipprunde& r, int d, int m) {
    if (!gueltiger_tag(d) || m < 1) return nullptr;
    const auto& liste = r.Paarungen[d];
    if (static_cast<std::size_t>(m) > liste.size()) return nullptr;
    return &liste[static_cast<std::size_t>(m - 1)];
}

Resultat resultat(const TPaarung& p, int d) {
    if (p.Heim == nullptr || !gueltiger_tag(d)) return {};
    return {p.Heim->Tore[d], p.Heim->GegenTore[d]};
}

int AnzahlSpieltage(const TTipprunde& r) {
    for (int d = kMaxSpieltage; d >= 0; --d)
        if (!r.Paarungen[d].empty()) return d;
    return 0;
}

bool SpieltagBegonnen(const TTipprunde& r, int d) {
    if (!gueltiger_tag(d)) return false;
    for (const TPaarung& p : r.Paarungen[d])
        if (resultat(p, d).vorhanden()) return true;
    return false;
}

int LetzterErgebnisSpieltag(const TTipprunde& r) {
    for (int d = kMaxSpieltage; d >= 0; --d)
        if (SpieltagBegonnen(r, d)) return d;
    return 0;
}

namespace {
bool alle_gespielt(const TTipprunde& r, int d) {
    for (const TPaarung& p : r.Paarungen[d])
        if (!resultat(p, d).vorhanden()) return false;
    return true;
}
}  // namespace

int LetzterKompletterSpieltag(const TTipprunde& r) {
    int letzter = 0;
    for (int d = 0; d <= kMaxSpieltage; ++d) {
        if (r.Paarungen[d].empty()) continue;
        // Stops at the first day with an open match, even when later days are complete. With days
        // 1 and 2 complete, day 3 partly played and day 4 complete, the result is 2. Empty days
        // are skipped.
        if (!alle_gespielt(r, d)) break;
        letzter = d;
    }
    return letzter;
}

int LetzterTippSpieltag(const TTipprunde& r) {
    for (int d = AnzahlSpieltage(r); d >= 1; --d)
        for (const auto& t : r.Tipper)
            for (const TTipp& tipp : t->Tipps[d])
                if (tipp.Heim != -1 || tipp.Gast != -1) return d;
    return 0;
}

bool SpieltagKomplett(const TTipprunde& r, int d) {
    if (d > AnzahlSpieltage(r) || !gueltiger_tag(d)) return false;
    return alle_gespielt(r, d);
}

}  // namespace kw
