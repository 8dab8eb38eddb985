/*
 * Runs the HTML export the user chose. Exportlauf works through the tip forms, the table-tip
 * forms, the overview pages and the team and tipper statistics in that order. For each target it
 * asks ExportDialoge for a path and records every file written. Before it asks Uebersichtsquelle
 * for a matchday's grid, each step sets the round's AktuellerSpieltag, so the round is state
 * shared and changed across the whole run. A Fehler escaping a step ends the remaining steps as a
 * message, and run then resets the current matchday. The free functions set up the choice, name
 * matchday files and write single pages outside a run.
 */
#include "web/overview_export.h"

#include <algorithm>
#include <optional>
#include <set>

#include "model/error.h"
#include "model/schedule.h"
#include "model/text.h"
#include "web/confirmation_page.h"
#include "web/form_script.h"
#include "web/form_settings.h"
#include "web/grid_table.h"
#include "web/html_text.h"
#include "web/safe_file_name.h"
#include "web/statistics_pages.h"
#include "web/tip_form.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// A nonzero MeisterHalbrunden means the table tip is scored per half, which splits the forms, the
// page sections, the headings and the file names into first and second half.
bool halbrunden(const TTipprunde& r) {
    return r.Regeln.MeisterHalbrunden() != 0;
}

// The table-tip tables keep the settings' style but are always drawn with Marken switched off.
Tabellenstil ohne_marken(const TEinstellungen& e) {
    Tabellenstil s = TabellenstilAus(e);
    s.Marken = false;
    return s;
}

// "<h2>Tabellentipp:" name "</h2>" and the tipper's table, for every tipper.
std::string meistertipp_koerper(const TEinstellungen& e, TTipprunde& r, Uebersichtsquelle& q,
                                int h) {
    std::string out;
    for (const auto& t : r.Tipper) {
        // The prefix and the name are escaped together, so a tipper name with "<" or umlauts stays
        // plain text in the heading.
        out += "<h2>" + html_text("Tabellentipp:" + t->Name) + "</h2>\n";
        out += GridToHTML(q.Tabellentipp(r, *t, h), ohne_marken(e));
    }
    return out;
}

// Only seite escapes the heading; the table is already markup from GridToHTML.
struct Abschnitt {
    std::string ueberschrift;  // Windows-1252
    std::string tabelle;       // HTML
};

// The overviews in the order of the page; one-page mode takes them one by one.
enum Uebersicht : int {
    UErgebnisse,
    ULiga,
    UTipper,
    USpieltage,
    UMeisterHin,  // the whole season, or the first half
    UMeisterRueck,
    USaison,
    UAnzahl
};

// Holds references to the round, settings, choice, source, dialogs and chart painter, so all of
// them must outlive the run. It is used once, through run.
class Exportlauf {
  public:
    Exportlauf(TTipprunde& r, TEinstellungen& e, const ExportAuswahl& a, Uebersichtsquelle& q,
               ExportDialoge& d, const Diagrammzeichner& z)
        : r_(r), e_(e), a_(a), q_(q), d_(d), z_(z), lauf_(e) {
        // lauf_ passes its messages on to the same dialogs as the run's own messages.
        lauf_.Meldung = [&d](const std::string& t) { d.meldung(t); };
    }

    // Formatting steps catch nothing themselves, so a Fehler in, say, the forms also skips the
    // overviews and statistics.
    std::vector<fs::path> run() {
        try {
            if (a_.Formular) formulare();
            if (a_.TabellentippFormular) tabellentippformulare();
            uebersichten();
            if (a_.StatistikTeam) teamstatistiken();
            if (a_.StatistikTipper) tipperstatistiken();
        } catch (const Fehler& f) {
            d_.meldung(f.what());
        }
        // This follows the catch, so even a failed run leaves the default matchday current; a
        // Standard of 0 becomes matchday 1.
        r_.AktuellerSpieltag = std::max(1, a_.Standard);
        return geschrieben_;
    }

  private:
    // The warning when the forms lack the organiser's address or the
    // confirmation page's address; the settings dialog follows.
    void einstellungen_pruefen() {
        // The check yields a message only when something is missing; after the warning and the
        // settings dialog the export goes on either way.
        if (const auto fehlt = FormulareinstellungenFehlen(e_, a_.Bestaetigung)) {
            d_.meldung(*fehlt);
            d_.formulareinstellungen();
        }
    }

    // Forms that post to the homepage's script find it beside them.
    void skript_neben(const fs::path& formular) {
        if (!HomepageSkriptAktiv(e_)) return;
        // A bare name such as "Formular3.html" has no parent, so the script goes into the current
        // folder ".".
        const fs::path ordner = formular.has_parent_path() ? formular.parent_path() : ".";
        // The folder is recorded before the script is written, so each folder gets the script at
        // most once per run, even when that one write failed.
        if (!skriptordner_.insert(ordner).second) return;
        try {
            const auto dateien = SchreibeFormularSkript(ordner, r_, e_);
            geschrieben_.insert(geschrieben_.end(), dateien.begin(), dateien.end());
        } catch (const Fehler& f) {
            d_.meldung(f.what());
        }
    }

    // A cancelled save dialog gives nullopt; every caller then skips just that file and goes on.
    std::optional<fs::path> ziel(const std::string& vorschlag) {
        const std::string p = d_.speichern_unter(vorschlag);
        if (p.empty()) return std::nullopt;
        return fs::path(p);
    }

    void formulare() {
        einstellungen_pruefen();
        std::optional<fs::path> letzte;
        // Starts at 1 at the lowest and stops at FormBis or kMaxSpieltage, whichever comes first.
        // For example, FormVon 0 and FormBis 3 give forms 1, 2, 3; FormBis below FormVon gives
        // none.
        for (int n = std::max(1, a_.FormVon); n <= a_.FormBis && n <= kMaxSpieltage; ++n) {
            // The grids below are filled for the current matchday, so it is set before they are
            // requested.
            r_.AktuellerSpieltag = n;
            const auto p = ziel("Formular" + std::to_string(n) + ".html");
            if (!p) continue;
            Formularoptionen o;
            o.Statistik = a_.Statistik;
            o.Navigation = a_.Navigation;
            const auto dateien =
                TippFormular(lauf_, r_, n, q_.Spielplan(r_, n), *p, o,
                             [&](int paarung) { return q_.Tippassistent(r_, n, paarung); });
            geschrieben_.insert(geschrieben_.end(), dateien.begin(), dateien.end());
            skript_neben(*p);
            letzte = p;
        }
        // Only the last form written is opened in the browser, not each one.
        if (letzte) d_.oeffnen(*letzte);
        // The confirmation page needs both the CGI setting and the choice; it is offered once,
        // after all forms.
        if (e_.CGI && a_.Bestaetigung) {
            if (const auto p = ziel(BestaetigungsDateiname(e_))) {
                Bestaetigungsseite(lauf_, *p);
                geschrieben_.push_back(*p);
                d_.oeffnen(*p);
            }
        }
    }

    void tabellentippformulare() {
        // This returns rather than throws, so the rest of the run still happens after the message.
        if (!TabellentippPunkteFestgelegt(r_)) {
            d_.meldung(W("Sie haben noch keine Punkte für den Tabellentipp festgelegt!"));
            return;
        }
        einstellungen_pruefen();
        // With halves there is one form per half, each with its own file name from
        // TabellentippDateiname.
        const std::vector<int> arten =
            halbrunden(r_) ? std::vector<int>{Hinrunde, Rueckrunde} : std::vector<int>{GanzeSaison};
        for (int art : arten) {
            const auto p = ziel(TabellentippDateiname(art));
            if (!p) continue;
            TabellentippFormular(lauf_, r_, art, q_.TabellentippKopf(r_), *p);
            geschrieben_.push_back(*p);
            skript_neben(*p);
            d_.oeffnen(*p);
        }
    }

    // Indexed by Uebersicht, so the page order is the enum's order whatever the dialog's order.
    std::array<bool, UAnzahl> gewaehlt() const {
        std::array<bool, UAnzahl> g{};
        g[UErgebnisse] = a_.Ergebnisse;
        g[ULiga] = a_.Ligatabelle;
        g[UTipper] = a_.Tippertabelle;
        g[USpieltage] = a_.Uebersicht;
        g[UMeisterHin] = a_.Tabellentippauswertung;
        // Table tips per half: the second half is a section (a page) of its own.
        g[UMeisterRueck] = a_.Tabellentippauswertung && halbrunden(r_);
        g[USaison] = a_.Saison;
        return g;
    }

    // Default file names in one-page mode. The matchday overviews use their range, e.g. 3..5 gives
    // "Spieltag3-5.html". UAnzahl falls through to an empty name.
    std::string dateiname(int u) const {
        switch (u) {
            case UErgebnisse:
                return "ergebnisse.html";
            case ULiga:
                return "liga.html";
            case UTipper:
                return "tippertabelle.html";
            case USpieltage:
                return SpieltagDateiname(a_.UebersichtVon, a_.UebersichtBis);
            case UMeisterHin:
                return halbrunden(r_) ? "tabellentippauswertunghinrunde.html"
                                      : "tabellentippauswertung.html";
            case UMeisterRueck:
                return "tabellentippauswertungrueckrunde.html";
            case USaison:
                return "ueberblick.html";
        }
        return {};
    }

    // The sections of one overview; `tag` is the matchday made current last.
    void abschnitte(int u, std::vector<Abschnitt>& out, int& tag) {
        const Tabellenstil stil = TabellenstilAus(e_);
        // D names the headings of the league and tipper tables, e.g. "Ligatabelle vom 5.
        // Spieltag".
        const int D = std::max(1, a_.Standard);
        const std::string vom = std::to_string(D) + ". Spieltag";
        switch (u) {
            case UErgebnisse:
                for (int n = std::max(1, a_.ErgebnisVon); n <= a_.ErgebnisBis && n <= kMaxSpieltage;
                     ++n) {
                    r_.AktuellerSpieltag = tag = n;
                    out.push_back(
                        {std::to_string(n) + ". Spieltag", GridToHTML(q_.Ergebnisse(r_, n), stil)});
                }
                break;
            case ULiga:
                r_.AktuellerSpieltag = tag = D;
                out.push_back({"Ligatabelle vom " + vom, GridToHTML(q_.Ligatabelle(r_), stil)});
                break;
            case UTipper: {
                r_.AktuellerSpieltag = tag = D;
                Grid g = q_.Tippertabelle(r_);
                // With NoAccount the column at index 3 is dropped from the tipper table before it
                // is rendered.
                if (e_.NoAccount) g = OhneSpalte(std::move(g), 3);
                out.push_back({"Tippertabelle vom " + vom, GridToHTML(g, stil)});
                break;
            }
            case USpieltage:
                for (int n = std::max(1, a_.UebersichtVon);
                     n <= a_.UebersichtBis && n <= kMaxSpieltage; ++n) {
                    r_.AktuellerSpieltag = tag = n;
                    Grid g = q_.Spieltagsuebersicht(r_, n);
                    // Here the dropped column is counted from the end: with 10 columns, index 8
                    // goes.
                    if (e_.NoAccount) g = OhneSpalte(std::move(g), g.col_count() - 2);
                    out.push_back({W("Spieltagübersicht: ") + std::to_string(n) + ". Spieltag",
                                   GridToHTML(g, stil)});
                }
                break;
            case UMeisterHin:
                // Without halves this single section covers the whole season, so its heading names
                // no half.
                out.push_back({halbrunden(r_) ? "Auswertung des Tabellentipps: Hinrunde"
                                              : "Auswertung des Tabellentipps",
                               meistertipp_koerper(e_, r_, q_, 0)});
                break;
            case UMeisterRueck:
                out.push_back({W("Auswertung des Tabellentipps: Rückrunde"),
                               meistertipp_koerper(e_, r_, q_, 1)});
                break;
            case USaison:
                out.push_back({W("Saisonüberblick"), GridToHTML(q_.Saisonueberblick(r_), stil)});
                break;
        }
    }

    // All sections are computed before the page object is created. tag starts at the default
    // matchday, so a page of only table-tip or season sections navigates from there.
    void seite(const std::vector<int>& uebersichten, const std::string& vorschlag) {
        const auto p = ziel(vorschlag);
        if (!p) return;
        std::vector<Abschnitt> teile;
        int tag = std::max(1, a_.Standard);
        for (int u : uebersichten) abschnitte(u, teile, tag);
        HtmlSeite s(*p);
        PageHeadDialog(lauf_, s);
        for (const Abschnitt& t : teile) {
            s.zeile("<h1>" + html_text(t.ueberschrift) + "</h1>");
            s.zeile(t.tabelle);
        }
        // The links lead around the last matchday made current, bounded by the round's number of
        // matchdays.
        if (a_.Navigation) Blaetterlinks(s, "Spieltag", tag, AnzahlSpieltage(r_));
        PageFoot(lauf_, s);
        s.speichern();
        // Recorded only after speichern returns, so a page whose save throws is not listed.
        geschrieben_.push_back(*p);
        d_.oeffnen(*p);
    }

    // In one-page mode each overview gets its own save dialog. Otherwise one page holds them all,
    // named after the matchday-overview range even when that overview is not chosen.
    void uebersichten() {
        const auto g = gewaehlt();
        std::vector<int> alle;
        for (int u = 0; u < UAnzahl; ++u)
            if (g[static_cast<std::size_t>(u)]) alle.push_back(u);
        if (alle.empty()) return;
        if (a_.Einzeln) {
            for (int u : alle) seite({u}, dateiname(u));
        } else {
            seite(alle, SpieltagDateiname(a_.UebersichtVon, a_.UebersichtBis));
        }
    }

    // The folder for the pages of all teams or all tippers; "" when the
    // picker was cancelled (every page is then offered on its own).
    std::string statistikordner(const char* titel) {
        // Starts at the last folder picked, or at the program folder when none was picked yet.
        const std::string start = e_.BrowseFolder.empty() ? e_.ProgrammOrdner : e_.BrowseFolder;
        const std::string ordner = d_.ordner_waehlen(W(titel), start);
        // The folder is kept in the settings, so the next picker starts there.
        if (!ordner.empty()) e_.BrowseFolder = ordner;
        return ordner;
    }

    // Where one statistics page goes: into the picked folder as proposed,
    // else where the save dialog says (nothing when it is cancelled).
    std::optional<fs::path> statistikziel(const std::string& ordner, const std::string& stamm) {
        const std::string name = stamm + ".html";
        if (!ordner.empty()) return fs::path(ordner) / name;
        return ziel(name);
    }

    void teamstatistiken() {
        const Statistikdateien namen = StatistikDateinamen(r_);
        // Entry 0 is all teams; entry k from 1 on is team k-1, e.g. StatTeam 3 gives Teams[2]. An
        // entry outside the list ends this step silently.
        const bool alle = a_.StatTeam == kAlleTeams;
        const int einzeln = a_.StatTeam - 1;
        if (!alle && (einzeln < 0 || einzeln >= static_cast<int>(r_.Teams.size()))) return;
        const std::string ordner =
            alle ? statistikordner(
                       "In welchem Ordner sollen die Team-Statistiken gespeichert "
                       "werden?")
                 : std::string();
        std::optional<fs::path> letzte;
        // Either every team or just the one chosen.
        for (int i = alle ? 0 : einzeln;
             i < (alle ? static_cast<int>(r_.Teams.size()) : einzeln + 1); ++i) {
            const auto p = statistikziel(ordner, namen.Teams[static_cast<std::size_t>(i)]);
            if (!p) continue;
            TeamStatistikSeite(lauf_, r_, q_, *r_.Teams[static_cast<std::size_t>(i)], *p,
                               Statistikziel::Export, z_);
            geschrieben_.push_back(*p);
            letzte = p;
        }
        if (letzte) d_.oeffnen(*letzte);
    }

    void tipperstatistiken() {
        const Statistikdateien namen = StatistikDateinamen(r_);
        const bool alle = a_.StatTipper == kAlleTipper;
        // Entry 0 is all tippers, 1 the community only, and k from 2 on is tipper k-2, e.g.
        // StatTipper 2 gives Tipper[0].
        const int einzeln = a_.StatTipper - 2;
        if (!alle && a_.StatTipper != kNurTippGemeinschaft &&
            (einzeln < 0 || einzeln >= static_cast<int>(r_.Tipper.size())))
            return;
        const std::string ordner =
            alle ? statistikordner(
                       "In welchem Ordner sollen die Tipper-Statistiken gespeichert "
                       "werden?")
                 : std::string();
        // The "Tipp-Gemeinschaft" of all tippers first, then every tipper.
        std::vector<const TTipper*> seiten;
        std::vector<std::string> staemme;
        if (alle || a_.StatTipper == kNurTippGemeinschaft) {
            // A null tipper asks the source for the community of all tippers; its page stem is
            // kTippGemeinschaft.
            seiten.push_back(nullptr);
            staemme.emplace_back(kTippGemeinschaft);
        }
        for (std::size_t i = 0; i < r_.Tipper.size(); ++i) {
            // For the community-only entry einzeln is -1, so no tipper passes and only the
            // community page is written.
            if (!alle && static_cast<int>(i) != einzeln) continue;
            seiten.push_back(r_.Tipper[i].get());
            staemme.push_back(namen.Tipper[i]);
        }
        std::optional<fs::path> letzte;
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            const auto p = statistikziel(ordner, staemme[i]);
            if (!p) continue;
            TipperStatistikSeite(lauf_, r_, q_, seiten[i], *p, Statistikziel::Export, z_);
            geschrieben_.push_back(*p);
            letzte = p;
        }
        if (letzte) d_.oeffnen(*letzte);
    }

    TTipprunde& r_;
    TEinstellungen& e_;
    const ExportAuswahl& a_;
    Uebersichtsquelle& q_;
    ExportDialoge& d_;
    const Diagrammzeichner& z_;
    HtmlLauf lauf_;
    std::vector<fs::path> geschrieben_;
    std::set<fs::path> skriptordner_;  // folders that have the homepage script
};

}  // namespace

ExportAuswahl ExportAuswahlStart(const TTipprunde& r, const TEinstellungen& e) {
    ExportAuswahl a;
    // A current matchday of 0 starts every range at 1; one above kMaxSpieltage starts them at
    // kMaxSpieltage.
    const int d = std::clamp(r.AktuellerSpieltag, 1, kMaxSpieltage);
    a.FormVon = a.FormBis = a.ErgebnisVon = a.ErgebnisBis = a.UebersichtVon = a.UebersichtBis =
        a.Standard = d;
    a.Statistik = e.FormInfo;
    a.Einzeln = e.SinglePage;
    return a;
}

std::string SpieltagDateiname(int von, int bis) {
    // Von 3 and bis 3 give "Spieltag3.html"; von 3 and bis 5 give "Spieltag3-5.html".
    return "Spieltag" + std::to_string(von) + (bis != von ? "-" + std::to_string(bis) : "") +
           ".html";
}

std::vector<fs::path> HtmlExport(TTipprunde& r, TEinstellungen& e, const ExportAuswahl& a,
                                 Uebersichtsquelle& q, ExportDialoge& d,
                                 const Diagrammzeichner& z) {
    // The temporary lives for the whole call, so its references stay valid while run works.
    return Exportlauf(r, e, a, q, d, z).run();
}

void ErzeugeHTMLStatMeisterTippAlle(HtmlLauf& lauf, TTipprunde& r, Uebersichtsquelle& q,
                                    const fs::path& pfad, int h) {
    const std::string koerper = meistertipp_koerper(lauf.e, r, q, h);
    HtmlSeite s(pfad);
    PageHeadDialog(lauf, s);
    // The heading is fixed markup with its umlaut already written as an entity, so it is not
    // passed through html_text.
    if (!halbrunden(r))
        s.zeile("<h1>Tabellentipp</h1>");
    else
        s.zeile(h == 0 ? "<h1>Tabellentipp Hinrunde</h1>" : "<h1>Tabellentipp R&uuml;ckrunde</h1>");
    s.zeile(koerper);
    PageFoot(lauf, s);
    s.speichern();
}

void FormularFuerSpieltag(TTipprunde& r, const TEinstellungen& e, Uebersichtsquelle& q,
                          const fs::path& pfad, ExportDialoge& d) {
    HtmlLauf lauf(e);
    lauf.Meldung = [&d](const std::string& t) { d.meldung(t); };
    // Unlike the export run, this sets the block layout and the matchday on lauf itself and passes
    // default options with no tip-assistant callback.
    lauf.Block = e.LayoutInt == TEinstellungen::BlockElemente;
    const int n = std::clamp(r.AktuellerSpieltag, 1, kMaxSpieltage);
    lauf.Spieltag = n;
    TippFormular(lauf, r, n, q.Spielplan(r, n), pfad, Formularoptionen{});
    // The script is written on every call here. Its Fehler is only reported and the form is still
    // opened, while a Fehler from TippFormular reaches the caller.
    if (HomepageSkriptAktiv(e)) {
        try {
            SchreibeFormularSkript(pfad.has_parent_path() ? pfad.parent_path() : ".", r, e);
        } catch (const Fehler& f) {
            d.meldung(f.what());
        }
    }
    d.oeffnen(pfad);
}

}  // namespace kw
