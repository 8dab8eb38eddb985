// The HTML export of the overviews: tip forms, the confirmation page, the
// table-tip forms, and the pages of results, league table, tipper table,
// matchday overviews, table-tip evaluation and season overview, on one page
// or one page per overview. The window's dialog and the command line fill
// the choice; the export asks for file names and shows its messages through
// ExportDialoge.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/round.h"
#include "settings/settings.h"
#include "web/chart_picture.h"
#include "web/html_page.h"
#include "web/overview_source.h"

namespace kw {

struct ExportAuswahl {
    // Matchday tip forms for FormVon..FormBis, with "Info" popups.
    bool Formular = false;
    int FormVon = 1, FormBis = 1;
    bool Statistik = true;      // "mit Statistikinfos" (FormInfo)
    bool Bestaetigung = false;  // also the confirmation page
    bool TabellentippFormular = false;
    // Overviews.
    bool Ergebnisse = false;
    int ErgebnisVon = 1, ErgebnisBis = 1;
    bool Ligatabelle = false;
    bool Tippertabelle = false;
    bool Uebersicht = true;
    int UebersichtVon = 1, UebersichtBis = 1;
    bool Tabellentippauswertung = false;
    bool Saison = false;
    bool Einzeln = true;      // one page per overview (SinglePage)
    bool Navigation = false;  // "Zurück" and "Weiter" links
    // The dialog's default matchday D: headings of the tables, and the
    // current matchday again at the end.
    int Standard = 1;
    // Statistics pages: the entry chosen in the team list ("Alle Teams", then
    // the teams) and in the tipper list ("Alle Tipper u. Tipp-Gemeinschaft",
    // "Tipp-Gemeinschaft", then the tippers).
    bool StatistikTeam = false;  // ExpTeam
    int StatTeam = 0;
    bool StatistikTipper = false;  // ExpTipper
    int StatTipper = 0;
};

// The entries of the statistics lists.
inline constexpr int kAlleTeams = 0;
inline constexpr int kAlleTipper = 0, kNurTippGemeinschaft = 1;

// The six range boxes all start at the current matchday (at least 1).
ExportAuswahl ExportAuswahlStart(const TTipprunde& runde, const TEinstellungen& e);

class ExportDialoge {
  public:
    virtual ~ExportDialoge() = default;
    virtual void meldung(const std::string& text) = 0;
    // The save dialog with a proposed file name: the chosen path, "" when
    // cancelled.
    virtual std::string speichern_unter(const std::string& vorschlag) = 0;
    // A written page for the browser.
    virtual void oeffnen(const std::filesystem::path& datei) { (void)datei; }
    // The form settings dialog (after the warning that settings are missing).
    virtual void formulareinstellungen() {}
    // The folder picker with its caption, starting at `start`: the chosen
    // folder, "" when cancelled.
    virtual std::string ordner_waehlen(const std::string& titel, const std::string& start) {
        (void)titel;
        (void)start;
        return {};
    }
};

// Default names of the combined page and the matchday overview's own page:
// "Spieltag" von ".html" or "Spieltag" von "-" bis ".html".
std::string SpieltagDateiname(int von, int bis);

// The export run. Changes AktuellerSpieltag while it works and sets it to
// the default matchday at the end. Returns the files written; a page that
// cannot be created is reported and ends the run. Statistics pages paint
// their charts with `zeichner`; the folder picked for all of them becomes
// BrowseFolder.
std::vector<std::filesystem::path> HtmlExport(TTipprunde& runde, TEinstellungen& e,
                                              const ExportAuswahl& auswahl,
                                              Uebersichtsquelle& quelle, ExportDialoge& dialoge,
                                              const Diagrammzeichner& zeichner = {});

// ErzeugeHTMLStatMeisterTippAlle: the table-tip evaluation of every tipper
// for half h (0 season or first half, 1 second half) as a page.
void ErzeugeHTMLStatMeisterTippAlle(HtmlLauf& lauf, TTipprunde& runde, Uebersichtsquelle& quelle,
                                    const std::filesystem::path& pfad, int h);

// The button "HTML-Formular" of the results page: the form of the current
// matchday without popups, in the layout the homepage settings choose.
void FormularFuerSpieltag(TTipprunde& runde, const TEinstellungen& e, Uebersichtsquelle& quelle,
                          const std::filesystem::path& pfad, ExportDialoge& dialoge);

}  // namespace kw
