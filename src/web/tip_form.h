// The HTML tip forms: one per matchday and one for the table tips (season,
// or first and second half). Their field names and values are what the tip
// parser reads back, whether a browser mails the form as plain text or a web
// script mails its fields.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/round.h"
#include "views/grid.h"
#include "web/html_page.h"

namespace kw {

struct Formularoptionen {
    bool Statistik = false;   // "Info" links to a statistics popup per match
    bool Navigation = false;  // "Zurück" and "Weiter" links to the neighbouring forms
};

// The tip assistant's table of pairing p of the form's matchday.
using AssistentTabelle = std::function<Grid(int paarung)>;

// TippFormular: the form of matchday d at `pfad`. `spielplan` is the
// results grid of d in fixture mode (its rows become the form's rows). With
// statistics, `assistent` gives the table of each popup page, written beside
// the form. Returns the files written, the form first and then its popups.
// Fehler when the form or a popup cannot be created.
std::vector<std::filesystem::path> TippFormular(HtmlLauf& lauf, const TTipprunde& runde, int d,
                                                const Grid& spielplan,
                                                const std::filesystem::path& pfad,
                                                const Formularoptionen& optionen,
                                                const AssistentTabelle& assistent = {});

// The joker match the organiser fixed for matchday d: the last joker mark
// among the first tipper's tips; 0 when none is set.
int FestesJokerspiel(const TTipprunde& runde, int d);

// Kinds of table-tip forms.
enum Tabellentippart : int { GanzeSaison = 0, Hinrunde = 1, Rueckrunde = 2 };

// "Tabellentipp", "Tabellentipp Hinrunde", "Tabellentipp Rückrunde".
std::string TabellentippTitel(int art);
// "tabellentippformular.html", "...hinrunde.html", "...rueckrunde.html".
std::string TabellentippDateiname(int art);
// Points are defined for position p in the table of this kind.
bool PositionBepunktet(const TTipprunde& runde, int art, int p);
// Some position earns points in either half.
bool TabellentippPunkteFestgelegt(const TTipprunde& runde);

// TabellentippFormular: the table-tip form of the kind at `pfad`; `kopf`
// are the header texts of the table-tip grid (position, team).
void TabellentippFormular(HtmlLauf& lauf, const TTipprunde& runde, int art,
                          const std::vector<std::string>& kopf, const std::filesystem::path& pfad);

// InfoSeite: the tip assistant's table of one match as a page, without the
// homepage's block frame.
void InfoSeite(HtmlLauf& lauf, const std::filesystem::path& pfad, const std::string& heim,
               const std::string& gast, const Grid& tabelle);

}  // namespace kw
