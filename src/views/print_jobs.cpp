/*
 * Turns the print dialog's choices into a list of print jobs, each a grid filled by the same
 * builders the window uses, paired with a title and a fixed page layout. Druckauftraege evaluates
 * the round once. It then moves AktuellerSpieltag to each printed matchday, because the builders
 * read it, and restores it before returning. The small helpers supply the dialog's start values,
 * the matchday list of its range boxes, the check of a typed matchday and the date text.
 */
#include "views/print_jobs.h"

#include <algorithm>
#include <cstdio>

#include "evaluation/refresh.h"
#include "model/navigation.h"
#include "model/numbers.h"
#include "model/text.h"
#include "views/league_table_view.h"
#include "views/matchday_overview.h"
#include "views/results_grid.h"
#include "views/season_overview.h"
#include "views/tipper_table_view.h"

namespace kw {

namespace {

// The label passes through W and is followed by the day, e.g. d = 5 appends "5. Spieltag".
std::string spieltag_titel(const char* was, int d) {
    return W(was) + std::to_string(d) + ". Spieltag";
}

// The fixed page layout of each printed grid.
struct Seitenvorlage {
    Titelposition position;
    Ausrichtung ausrichtung;
    Einpassung einpassung;
    bool kopf_wiederholen;
};
// Tip sheets and tables print portrait with the title top left; the matchday overview prints
// landscape; both overviews repeat their fixed rows on every page.
constexpr Seitenvorlage kTippzettel{Titelposition::ObenLinks, Ausrichtung::Hochformat,
                                    Einpassung::Verkleinern, false};
constexpr Seitenvorlage kTabelle{Titelposition::ObenLinks, Ausrichtung::Hochformat,
                                 Einpassung::Vergroessern, false};
constexpr Seitenvorlage kSpieltaguebersicht{Titelposition::ObenMitte, Ausrichtung::Querformat,
                                            Einpassung::Vergroessern, true};
constexpr Seitenvorlage kSaisonuebersicht{Titelposition::ObenMitte, Ausrichtung::Hochformat,
                                          Einpassung::Verkleinern, true};

// Only the season overview passes a date, so every other job gets an empty datum and prints no
// date.
Druckauftrag auftrag(Grid grid, std::string titel, const Seitenvorlage& v, std::string datum = {}) {
    return {std::move(grid), std::move(titel),   v.position,      v.ausrichtung,
            v.einpassung,    v.kopf_wiederholen, std::move(datum)};
}

// In print mode the match headers stand on one line, so the header row needs
// only the height of its tallest text instead of the screen's three lines.
void kopfhoehe_fuer_druck(Grid& g) {
    if (g.rows.empty()) return;
    // Each header cell's lines are counted, e.g. one '\n' makes 2 lines and a height of max(21,
    // 2*14+7) = 35.
    int zeilen = 1;
    for (const Cell& c : g.rows.front())
        zeilen =
            std::max(zeilen, 1 + static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n')));
    // Without explicit heights every row first gets 20, so that only the header row differs.
    if (g.row_heights.empty()) g.row_heights.assign(static_cast<std::size_t>(g.row_count()), 20);
    g.row_heights.front() = std::max(21, zeilen * 14 + 7);
}

}  // namespace

Druckauswahl DruckauswahlStart(const TTipprunde& r) {
    Druckauswahl a;
    a.UebersichtVon = a.UebersichtBis = a.ZettelVon = a.ZettelBis = r.AktuellerSpieltag;
    return a;
}

std::vector<int> DruckSpieltage(const TTipprunde& r) {
    std::vector<int> tage;
    // Clamped to 1..kMaxSpieltage; the list is empty when TipperVon lies above TipperBis.
    for (int d = std::max(1, r.TipperVon); d <= std::min(r.TipperBis, kMaxSpieltage); ++d)
        tage.push_back(d);
    return tage;
}

int DruckSpieltagEingabe(const TTipprunde& r, const std::string& text, int auswahl) {
    // Text that is not a number, or a matchday the boxes do not list (e.g. 40 with 1..34), keeps
    // the previous selection.
    const auto d = parse_int(text);
    if (!d) return auswahl;
    const auto tage = DruckSpieltage(r);
    return std::find(tage.begin(), tage.end(), *d) != tage.end() ? *d : auswahl;
}

std::string Druckdatum(int tag, int monat, int jahr) {
    char text[16];
    // The buffer holds the 10 characters of dd/mm/yyyy plus the terminator; snprintf cuts longer
    // output instead of writing past it.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", tag, monat, jahr);
    return text;
}

std::vector<Druckauftrag> Druckauftraege(TTipprunde& r, const Druckauswahl& a,
                                         const Ansichtsoptionen& optionen,
                                         const std::string& heute) {
    const int aktuell = r.AktuellerSpieltag;
    std::vector<Druckauftrag> auftraege;
    // Evaluating first makes the tables and overviews reflect the current results before any grid
    // is built.
    Auswerten(r);

    if (a.Tippzettel) {
        for (int d = a.ZettelVon; d <= a.ZettelBis; ++d) {
            // The grid builders read AktuellerSpieltag, so it follows the printed day and is
            // restored after the loop.
            r.AktuellerSpieltag = d;
            // Tipper -1 selects results mode: the sheet shows the pairings with their results.
            auftraege.push_back(auftrag(ErgebnisUndTippGrid(r, d, -1, optionen.farben),
                                        spieltag_titel("Tippzettel: ", d), kTippzettel));
        }
        r.AktuellerSpieltag = aktuell;
    }
    if (a.Ligatabelle)
        auftraege.push_back(auftrag(LigaTabelleGrid(r, optionen.farben),
                                    spieltag_titel("Ligatabelle: ", aktuell), kTabelle));
    if (a.Tippertabelle)
        auftraege.push_back(auftrag(TipperTabelleGrid(r, optionen.farben),
                                    spieltag_titel("Tippertabelle: ", aktuell), kTabelle));
    if (a.Spieltaguebersicht) {
        // A copy carries print mode, so the caller's options stay unchanged.
        Ansichtsoptionen druck = optionen;
        druck.Druckmodus = true;
        for (int d = a.UebersichtVon; d <= a.UebersichtBis; ++d) {
            r.AktuellerSpieltag = d;
            // When the matchday lies outside the standings range, the range is widened and the
            // round evaluated again before the overview is built.
            if (TipperbereichErweitern(r)) Auswerten(r);
            Grid g = UebersichtGrid(r, d, druck);
            // This must run after UebersichtGrid, since it sizes the header row from the texts
            // that call wrote.
            kopfhoehe_fuer_druck(g);
            auftraege.push_back(auftrag(std::move(g), spieltag_titel("Spieltagübersicht: ", d),
                                        kSpieltaguebersicht));
        }
        r.AktuellerSpieltag = aktuell;
    }
    if (a.Saisonuebersicht) {
        // As the page shows it: with the current matchday as before.
        r.AktuellerSpieltag = aktuell;
        auftraege.push_back(
            auftrag(SaisonGrid(r, optionen), W("Saisonübersicht"), kSaisonuebersicht, heute));
    }
    // Restoring again leaves the current matchday as it was found, whichever jobs ran.
    r.AktuellerSpieltag = aktuell;
    return auftraege;
}

}  // namespace kw
