/*
 * Builds the matchday overview grid. The header rows hold the pairings, the results and,
 * optionally, the tip distribution. Below them comes one row per tipper, in TipperReihenfolge
 * order, with tips, table points, money and points for the day and in total. The column positions
 * depend on the number of pairings and on whether table points are due, so they are derived once.
 * Colours come last: FaerbeUebersicht, then a per-tipper day mark over the whole row.
 */
#include "views/matchday_overview.h"

#include <algorithm>

#include "evaluation/account.h"
#include "evaluation/range.h"
#include "evaluation/scoring.h"
#include "evaluation/statistics.h"
#include "evaluation/table_tips.h"
#include "model/money.h"
#include "model/schedule.h"
#include "model/text.h"
#include "views/overview_marks.h"
#include "views/tipper_order.h"

namespace kw {

namespace {

// Height of the first header row, which holds each pairing's short names over three lines; every
// other row is kZeilenhoehe high.
constexpr int kKopfhoehe = 52;
constexpr int kZeilenhoehe = 21;
// Non-breaking space in Windows-1252, used as padding so cell texts keep their alignment.
constexpr char kNbsp = '\xA0';

std::string kurzname(const TTeam* t) {
    return t ? t->KurzName : std::string();
}

// The cell of a valid tip: its goals with the points as index or a success
// mark, the outsider mark, and the joker mark or two aligning blanks.
std::string tipp_text(const TTipp& tipp, bool aussenseiter, bool joker_regel,
                      const Ansichtsoptionen& o) {
    const std::string tipp_tore = std::to_string(tipp.Heim) + ":" + std::to_string(tipp.Gast);
    std::string text;
    // Format 1 shows the points as a subscript, with four leading spaces when there are any points
    // and a trailing non-breaking space when there are none. Any other format appends the mark of
    // the tip's category.
    if (o.TippStrFormation == 1) {
        text = tipp.Punkte >= 1
                   ? "    " + tipp_tore + " <SUB>" + std::to_string(tipp.Punkte) + "</SUB>"
                   : tipp_tore + " " + kNbsp;
    } else {
        switch (kategorie(tipp.Wertung)) {
            case Tendenz:
                text = tipp_tore + " " + o.TendStr;
                break;
            case Differenz:
                text = tipp_tore + " " + o.DiffStr;
                break;
            case Exakt:
                text = tipp_tore + " " + o.ExactStr;
                break;
            default:
                text = tipp_tore + " " + kNbsp;
        }
    }
    // The outsider mark goes after the text, with a non-breaking space and a blank before it. Then
    // the joker mark or two non-breaking spaces go in front, so tips with and without a joker line
    // up.
    if (aussenseiter) text = std::string{kNbsp} + " " + text + o.OutsiderStr;
    if (joker_regel && tipp.Joker != 0)
        text = o.JokerStr + " " + text;
    else
        text = std::string{kNbsp, kNbsp} + text;
    return text;
}

// For tag 3 and gesamt 17 the text is 3/17 between two non-breaking spaces.
std::string paar(int64_t tag, int64_t gesamt) {
    return std::string{kNbsp} + std::to_string(tag) + "/" + std::to_string(gesamt) + kNbsp;
}

}  // namespace

bool TabellenpunkteFaellig(const TTipprunde& r, int d) {
    // Due every MeisterIntervall matchdays (with interval 5: days 5, 10, 15 and so on), and only
    // while that day's table is active; interval 0 means never.
    const int intervall = r.Regeln.MeisterIntervall();
    return intervall != 0 && d % intervall == 0 && TabelleAktiv(r, Tabellentabelle(r, d));
}

std::vector<Legendeneintrag> UebersichtLegende(const Ansichtsoptionen& o) {
    return {{o.TendStr, "richtige Tendenz"},
            {o.DiffStr, "richtige Differenz"},
            {o.ExactStr, "richtiges Ergebnis"},
            {o.JokerStr, "Joker"}};
}

int UebersichtHoehe(int seitenhoehe, int anzahl_tipper, bool verteilung) {
    // Without tippers a fixed 77 pixels; otherwise 21 per row plus 78, capped at the page height
    // minus 84. For example, 10 tippers plus the distribution row give 11 x 21 + 78 = 309.
    if (anzahl_tipper <= 0) return 77;
    const int zeilen = anzahl_tipper + (verteilung ? 1 : 0);
    return std::min(seitenhoehe - 84, zeilen * kZeilenhoehe + 78);
}

Grid UebersichtGrid(TTipprunde& r, int d, const Ansichtsoptionen& o) {
    const TTippRegeln& regeln = r.Regeln;
    const bool gueltig = d >= 1 && d <= kMaxSpieltage;
    const bool mit_toren = regeln.SpieltagTorePunkte() != 0;
    const bool joker_regel = regeln.Joker != 0;
    const bool verteilung = o.TipTendency;
    const std::vector<TPaarung> leer;
    // An out-of-range matchday reads no pairings, which leaves only the Pos and name columns.
    const std::vector<TPaarung>& spiele = gueltig ? r.Paarungen[d] : leer;
    const int m = static_cast<int>(spiele.size());
    const bool tabellenpunkte = m > 0 && TabellenpunkteFaellig(r, d);

    std::vector<int> breiten{38, 84};
    if (m > 0) {
        breiten.insert(breiten.end(), static_cast<std::size_t>(m), 53);
        if (tabellenpunkte) breiten.push_back(55);
        breiten.push_back(80);  // "Konto"
        breiten.push_back(64);  // "Punkte"
    }
    // With 9 pairings and table points due, the table column is 11, Konto 12 and Punkte 13;
    // without table points, Konto is 11 and Punkte 12.
    const int spalte_tabelle = m + 2;
    const int spalte_konto = m + 2 + (tabellenpunkte ? 1 : 0);
    const int spalte_punkte = spalte_konto + 1;

    const int kopfzeilen = verteilung ? 3 : 2;
    const auto folge = TipperReihenfolge(r, o.SortRule, d);
    Grid g;
    g.fixed_rows = kopfzeilen;
    // At least one body row, so an empty tipper list still shows one empty row.
    g.resize(kopfzeilen + std::max<int>(1, static_cast<int>(folge.size())), breiten);
    g.row_heights.assign(static_cast<std::size_t>(g.row_count()), kZeilenhoehe);
    g.row_heights[0] = kKopfhoehe;

    g.at(0, 0).text = std::string{kNbsp} + "Pos";
    g.at(0, 1).text = mit_toren ? "Tipper (Tore-Tipp)" : "Tipper/Tipps";
    if (m > 0) {
        int64_t tore = 0;
        g.at(1, 1).text = r.Rundenname;
        for (int k = 0; k < m; ++k) {
            const TPaarung& p = spiele[static_cast<std::size_t>(k)];
            g.at(0, 2 + k).text = o.Druckmodus ? kurzname(p.Heim) + ":" + kurzname(p.Gast)
                                               : kurzname(p.Heim) + "\n:\n" + kurzname(p.Gast);
            const Resultat e = resultat(p, d);
            Cell& zelle = g.at(1, 2 + k);
            zelle.bold = true;
            zelle.align = Align::Center;
            if (e.vorhanden()) {
                zelle.text = std::to_string(e.heim) + ":" + std::to_string(e.gast);
                // Summed in 64 bits for the goals total that the name header shows when goal
                // points count.
                tore += int64_t{e.heim} + e.gast;
            }
            if (verteilung) g.at(2, 2 + k).text = TippVerteilung(r, d, k + 1);
        }
        if (mit_toren) g.at(1, 1).text += "(" + std::to_string(tore) + ")";
        if (verteilung) g.at(2, 1).text = "Tippverteilung";
        g.at(0, spalte_konto).text = "Konto";
        g.at(0, spalte_punkte).text = "Punkte";
        g.at(1, spalte_konto).text = g.at(1, spalte_punkte).text = std::string{kNbsp};
        if (tabellenpunkte) {
            g.at(0, spalte_tabelle).text = "Tabellen-\npunkte";
            g.at(1, spalte_tabelle).text = std::string{kNbsp};
        }
    }

    if (gueltig && !folge.empty()) {
        const AussenseiterMarken aussenseiter(r, d);
        const bool mit_aussenseiter = regeln.AussenseiterAnzahl() > 0;
        Kontofuehrung konto(r, Bereich::aus(r.TipperVon, r.TipperBis).von);
        for (std::size_t i = 0; i < folge.size(); ++i) {
            const TTipper& t = *folge[i];
            const int z = kopfzeilen + static_cast<int>(i);
            const auto& tipps = t.Tipps[d];
            g.at(z, 0).text = std::string{kNbsp} + std::to_string(t.TagesPlatz[d]) + "/" +
                              std::to_string(t.Platz[0]);
            g.at(z, 1).text = t.Name;
            if (mit_toren && !tipps.empty())
                g.at(z, 1).text += " (" + std::to_string(tipps[0].Spieltagtore) + ")";
            if (m == 0) continue;
            // Stops at whichever is shorter, the pairings or the tipper's tips, so missing tips
            // leave their cells empty; invalid tips stay empty too.
            for (int k = 0; k < m && k < static_cast<int>(tipps.size()); ++k) {
                const TTipp& tipp = tipps[static_cast<std::size_t>(k)];
                if (!tipp.gueltig()) continue;
                g.at(z, 2 + k).text = tipp_text(
                    tipp, mit_aussenseiter && aussenseiter.markiert(t, k + 1), joker_regel, o);
            }
            if (tabellenpunkte)
                g.at(z, spalte_tabelle).text = paar(t.TabellenPunkte[d], t.TabellenPunkte[0]);
            std::string geld = std::string{kNbsp} + format_money(konto.KontoSpieltag(t, d));
            // With bookkeeping on, a tipper whose Bezahlt for this day is not 1 gets BilanzStr
            // after the day's money.
            if (regeln.Buchfuehrung() != 0 && t.Bezahlt[d] != 1) geld += o.BilanzStr;
            g.at(z, spalte_konto).text = geld + "/" + format_money(t.Kontostand) + kNbsp;
            g.at(z, spalte_punkte).text = paar(t.Punkte[d], t.Punkte[0]);
        }
    }

    FaerbeUebersicht(g, o.farben);
    // Runs after FaerbeUebersicht so the day mark replaces the background of every cell in the
    // tipper's row.
    if (gueltig)
        for (std::size_t i = 0; i < folge.size(); ++i)
            if (const auto marke = Tagesmarke(r, *folge[i], d, o))
                for (Cell& zelle : g.rows[static_cast<std::size_t>(kopfzeilen) + i])
                    zelle.background = marke;
    return g;
}

}  // namespace kw
