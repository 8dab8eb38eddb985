/*
 * Builds the statistics page of one team or tipper. The page holds the statistics tables from the
 * overview source as HTML sections, plus a one-cell table showing the form curve, which is written
 * as a PNG beside the page. schreibe_seite writes the picture first and reports a failure without
 * stopping, then writes the page head, the sections and the foot. The plural functions repeat this
 * for every entry named in a Statistikdateien. They stop at the first page that throws and return
 * the paths written, so the caller learns which files exist.
 */
#include "web/statistics_pages.h"

#include <cerrno>

#include "files/file_io.h"
#include "model/error.h"
#include "model/text.h"
#include "web/grid_table.h"
#include "web/html_text.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

struct Abschnitt {
    std::string ueberschrift;  // Windows-1252
    std::string tabelle;       // HTML
};

// Marken is set only for Export; every other table setting comes from the options.
Tabellenstil stil_fuer(const TEinstellungen& e, Statistikziel ziel) {
    Tabellenstil s = TabellenstilAus(e);
    s.Marken = ziel == Statistikziel::Export;
    return s;
}

// The chart's cell: a one-cell table in the attributes of the others.
// The picture says whose curve it is to those who cannot see it.
std::string bildtabelle(const TEinstellungen& e, const std::string& png, int breite, int hoehe,
                        const std::string& name) {
    return "<table border=\"" + std::to_string(e.TableBorderWidth) + "\" cellspacing=\"" +
           std::to_string(e.TableCellSpacing) + "\" cellpadding=\"" +
           std::to_string(e.TableCellPadding) + "\">\n<tr>\n<td><br><img SRC=\"" + html_text(png) +
           "\" height=" + std::to_string(hoehe) + " width=" + std::to_string(breite) +
           (e.MobilePages ? " alt=\"Formkurve von " + html_text(name) + "\"" : std::string()) +
           "></td>\n</tr>\n</table>\n";
}

// The chart sits beside its page under the same stem: "stats/Bayern.html" gives
// "stats/Bayern.png".
fs::path bildpfad(const fs::path& seite) {
    fs::path p = seite;
    p.replace_extension(".png");
    return p;
}

// Writes the chart, then the page; `leerzeilen` frames the sections with an
// empty line (team pages).
bool schreibe_seite(HtmlLauf& lauf, const fs::path& pfad, const Drawing& kurve,
                    const Diagrammzeichner& zeichner, const std::vector<Abschnitt>& teile,
                    bool leerzeilen) {
    // A chart that cannot be saved is reported, but the page is still written. Errors from writing
    // the page itself are not caught here and reach the caller.
    bool bild = true;
    try {
        SchreibeBild(bildpfad(pfad), kurve, zeichner);
    } catch (const Fehler& f) {
        lauf.melde(f.what());
        bild = false;
    }
    HtmlSeite s(pfad);
    PageHeadDialog(lauf, s);
    if (leerzeilen) s.zeile("");
    for (const Abschnitt& t : teile) {
        s.zeile("<h1>" + html_text(t.ueberschrift) + "</h1>");
        s.zeile(RollbareTabellen(lauf.e, t.tabelle));
    }
    if (leerzeilen) s.zeile("");
    PageFoot(lauf, s);
    s.speichern();
    return bild;
}

// Gives the same file name as bildpfad but without the folder. It works as the image source
// because the picture lies in the page's own folder.
std::string stamm_von(const fs::path& pfad) {
    return pfad.stem().string() + ".png";
}

}  // namespace

bool TeamStatistikSeite(HtmlLauf& lauf, TTipprunde& r, Uebersichtsquelle& q, const TTeam& team,
                        const fs::path& pfad, Statistikziel ziel, const Diagrammzeichner& z) {
    const Teamstatistiken s = q.StatistikDesTeams(r, &team);
    const Tabellenstil stil = stil_fuer(lauf.e, ziel);
    const std::string kopf = "Statistik: " + team.Name;
    const std::vector<Abschnitt> teile = {
        {kopf + " Ergebnisverteilung", GridToHTML(s.Ergebnisverteilung, stil)},
        {kopf + W(" Ergebnishäufigkeit"), GridToHTML(s.Ergebnishaeufigkeit, stil)},
        {kopf + " Spieltage", GridToHTML(s.Spieltage, stil)},
        {kopf + " Formkurve",
         bildtabelle(lauf.e, stamm_von(pfad), s.Formkurve.width, s.Formkurve.height, team.Name)},
    };
    return schreibe_seite(lauf, pfad, s.Formkurve, z, teile, true);
}

bool TipperStatistikSeite(HtmlLauf& lauf, TTipprunde& r, Uebersichtsquelle& q,
                          const TTipper* tipper, const fs::path& pfad, Statistikziel ziel,
                          const Diagrammzeichner& z) {
    const Tipperstatistiken s = q.StatistikDesTippers(r, tipper);
    const Tabellenstil stil = stil_fuer(lauf.e, ziel);
    const std::string name = tipper ? tipper->Name : std::string(kTippGemeinschaft);
    const std::string kopf = "Statistik: " + name;
    const std::vector<Abschnitt> teile = {
        {kopf + " Ergebnisverteilung", GridToHTML(s.Ergebnisverteilung, stil)},
        {kopf + W(" Ergebnishäufigkeit"), GridToHTML(s.Ergebnishaeufigkeit, stil)},
        {kopf + " Punkteverteilung", GridToHTML(s.Punkteverteilung, stil)},
        {kopf + " Bester/Schlechtester Tipptag", GridToHTML(s.Tipptage, stil)},
        {kopf + " Formkurve",
         bildtabelle(lauf.e, stamm_von(pfad), s.Formkurve.width, s.Formkurve.height, name)},
        {"Statistik: Ligatabelle nach " + name, GridToHTML(s.Ligatabelle, stil)},
        {W("Statistik: Sortierung nach Punktelieferanten für ") + name,
         GridToHTML(s.Punktelieferanten, stil)},
    };
    return schreibe_seite(lauf, pfad, s.Formkurve, z, teile, false);
}

std::vector<fs::path> TeamStatistikSeiten(HtmlLauf& lauf, TTipprunde& r, Uebersichtsquelle& q,
                                          const fs::path& ordner, const Statistikdateien& namen,
                                          const Diagrammzeichner& z) {
    std::vector<fs::path> dateien;
    // Stops at the shorter of the two lists, so a name list with fewer entries than the round is
    // never indexed past its end.
    for (std::size_t i = 0; i < r.Teams.size() && i < namen.Teams.size(); ++i) {
        const fs::path pfad = ordner / (namen.Teams[i] + ".html");
        bool bild = false;
        try {
            bild = TeamStatistikSeite(lauf, r, q, *r.Teams[i], pfad, Statistikziel::Homepage, z);
        } catch (const Fehler&) {
            // The system's error number follows the message directly.
            const int nummer = errno;
            // The number is appended only when errno is non-zero. The break then ends the series,
            // so later teams get no page.
            lauf.melde(meldung_kann_nicht_erzeugen(path_text(pfad)) +
                       (nummer != 0 ? std::to_string(nummer) : std::string()));
            break;
        }
        dateien.push_back(pfad);
        // The picture is listed only when it was saved, so the list holds the files this loop
        // wrote.
        if (bild) dateien.push_back(bildpfad(pfad));
    }
    return dateien;
}

std::vector<fs::path> TipperStatistikSeiten(HtmlLauf& lauf, TTipprunde& r, Uebersichtsquelle& q,
                                            const fs::path& ordner, const Statistikdateien& namen,
                                            const Diagrammzeichner& z) {
    std::vector<fs::path> dateien;
    for (std::size_t i = 0; i < r.Tipper.size() && i < namen.Tipper.size(); ++i) {
        const fs::path pfad = ordner / (namen.Tipper[i] + ".html");
        bool bild = false;
        try {
            bild = TipperStatistikSeite(lauf, r, q, r.Tipper[i].get(), pfad,
                                        Statistikziel::Homepage, z);
        } catch (const Fehler& f) {
            // Unlike the team pages, only the exception's own message is reported here, with no
            // error number.
            lauf.melde(f.what());
            break;
        }
        dateien.push_back(pfad);
        if (bild) dateien.push_back(bildpfad(pfad));
    }
    return dateien;
}

}  // namespace kw
