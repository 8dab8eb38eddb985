// The homepage generator: a complete static web site of the round in a
// folder the organiser publishes as it is. Two structures: "Block-Elemente",
// where every page carries the title block and the navigation menu, and
// "Rahmen", a frameset with a navigation frame (homepage_frames.h). Pages
// are framed by the page frame, tables come from the window's grids, forms
// and the confirmation page from the tip forms, and every team and tipper
// gets a statistics page with its form curve.
//
// Files of the site: "index.html", the pages of the chosen options in the
// folder itself, and the subfolders "bilder" (logo), "formular" (tip forms),
// "spieltag" (evaluation pages), "stats" (statistics pages and charts) and
// "fotos" (the organiser's tipper photos "K.jpg" and the placeholder
// portrait). The fixtures go along as "spielplan.ics" for calendars.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/round.h"
#include "settings/settings.h"
#include "web/chart_picture.h"
#include "web/overview_export.h"
#include "web/overview_source.h"

namespace kw {

// The values of one run, taken from the dialog and not stored.
struct HomepageAuswahl {
    std::filesystem::path Ordner;  // the chosen folder F
    int Aktuell = 1;               // the current matchday N
    int FormVon = 1, FormBis = 1;  // the form range S..E
    // The evaluation range A..B; it runs downwards when B < A.
    int AuswertungVon = 1, AuswertungBis = 1;
    // "Zuletzt aktualisiert am ..."; 0 is the time of the run.
    std::time_t Zeitpunkt = 0;
    // The organiser's name for the legal notice (Windows-1252).
    std::string Verwalter;
};

// What the dialog preselects: N the current matchday; A the first matchday
// of the standings range; B the last matchday with a played match (at least
// 1); S that matchday + 1 while it is below the number of matchdays and some
// match has been played, else B; E the number of matchdays.
HomepageAuswahl HomepageAuswahlStart(const TTipprunde& runde);

// "Zur Erzeugung einer Tipp-Homepage wird mind. ein Team und mind. ein
// Tipper benötigt!" when the round lacks either.
std::optional<std::string> HomepageNichtMoeglich(const TTipprunde& runde);

// The table-tip options are offered only while table tips earn points; the
// dialog clears them otherwise, and so does the run.
bool TabellentippsInGebrauch(const TTipprunde& runde);
void TabellentippOptionenPruefen(const TTipprunde& runde, TEinstellungen& e);

// The folder picker's caption.
inline constexpr const char* kHomepageOrdnerFrage =
    "In welchem Ordner soll die Homepagevorlage gespeichert werden?";

struct HomepageErgebnis {
    // Every file written, once each: pages, form popups, pictures, stylesheets.
    std::vector<std::filesystem::path> Dateien;
    int Fehler = 0;  // messages of files that failed
};

// The run after the folder choice, in the structure of LayoutInt. Messages
// ("Kann Datei ... nicht erzeugen!", "Konnte folgende Datei nicht
// speichern:", the missing form settings of the frame structure) go to
// `dialoge`, which also opens "index.html" at the end; the run goes on after
// a file that fails. AktuellerSpieltag is N afterwards.
HomepageErgebnis ErzeugeHomepage(TTipprunde& runde, TEinstellungen& e,
                                 const HomepageAuswahl& auswahl, Uebersichtsquelle& quelle,
                                 ExportDialoge& dialoge, const Diagrammzeichner& zeichner);

// The evaluation range of a run: A and B at least 1, B raised to N when it
// lies below N and not below A; the matchdays from A to B in that order.
std::vector<int> Auswertungstage(int von, int bis, int aktuell);

// The dates of matchday d as the lists show them: the earliest and the
// latest date of its matches, "12.08.-13.08." (a year both share is left
// out); empty without dates.
std::string SpieltagDaten(const TTipprunde& runde, int d);

// The matchdays a tipper won (first of the day with points) up to the last
// played one: "3., 7. und 12."; empty when none.
std::string Siegertage(const TTipprunde& runde, const TTipper& tipper);

// The start page's lines ("index.html", or "begruessung.html" of the frame
// structure).
std::vector<std::string> Startseitenzeilen(const TEinstellungen& e, bool block,
                                           std::time_t zeitpunkt);

// The organiser's name as the system knows the user (full name, else login).
std::string VerwalterName();

}  // namespace kw
