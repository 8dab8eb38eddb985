/*
 * Generates the tip homepage into a chosen folder: pages, tables, evaluations, forms, pictures,
 * the calendar and optionally the form script. ErzeugeHomepage builds one Homepagelauf. Its run
 * creates the subfolders, writes either the block or the frame structure, then the calendar and
 * the script, and returns the distinct written files with a failure count. Each writer goes
 * through schreibe, text_seite, speichern or its own try block, so one failing file is reported
 * and counted without stopping the run. The run moves r.AktuellerSpieltag while writing forms and
 * resets it to the chosen matchday.
 */
#include "web/homepage.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <type_traits>

#include "model/error.h"
#include "model/kickoff.h"
#include "model/schedule.h"
#include "model/text.h"
#include "net/product_service.h"
#include "views/league_table_view.h"
#include "views/tipper_table_view.h"
#include "web/block_frame.h"
#include "web/calendar.h"
#include "web/confirmation_page.h"
#include "web/form_script.h"
#include "web/form_settings.h"
#include "web/grid_table.h"
#include "web/homepage_frames.h"
#include "web/homepage_pictures.h"
#include "web/html_text.h"
#include "web/product_service.h"
#include "web/safe_file_name.h"
#include "web/statistics_pages.h"
#include "web/table_page.h"
#include "web/tip_form.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// These folders are created before any page is written; pages inside them reach the root through
// "../".
constexpr std::array<const char*, 5> kUnterordner = {"bilder", "formular", "spieltag", "stats",
                                                     "fotos"};
constexpr const char* kPlatzhalter = "kein_foto_vorhanden.png";
constexpr const char* kMusterHaftungsausschluss =
    "https://www.kugelwerk.example/muster-haftungsausschluss.html";

// What the site itself puts in its folder, besides the subfolders: the pages
// of both structures, the stylesheet and the calendar.
constexpr std::array<const char*, 15> kEigeneDateien = {
    "index.html",     "liga.html",         "impressum.html", "ueberblick.html",
    "anmeldung.html", "auswertungen.html", "abgabe.html",    "tippertabelle.html",
    "tipper.html",    "navigation.html",   "oben.html",      "begruessung.html",
    "logo.html",      "kugelwerkbl.css",   kKalenderDatei};

// Whether `name` is taken by a file or folder of the site, regardless of case
// (servers and file systems that ignore it take two such names as one).
bool name_der_homepage(const std::string& name) {
    // strcasecmp makes names differing only in case collide, so a confirmation page named
    // Index.html counts as taken.
    const auto gleich = [&](const char* eigen) { return strcasecmp(eigen, name.c_str()) == 0; };
    return std::any_of(kEigeneDateien.begin(), kEigeneDateien.end(), gleich) ||
           std::any_of(kUnterordner.begin(), kUnterordner.end(), gleich);
}

bool halbrunden(const TTipprunde& r) {
    // When this is non-zero, the table-tip evaluation and forms come as separate Hinrunde and
    // Rückrunde pages instead of one page.
    return r.Regeln.MeisterHalbrunden() != 0;
}

std::string zeit_text(std::time_t t, const char* format) {
    std::tm tm{};
    // localtime_r fills the local tm, so no shared static result is involved; the machine's local
    // zone is used.
    localtime_r(&t, &tm);
    char puffer[32];
    // strftime returns the number of characters written, so output that does not fit gives an
    // empty string.
    return std::string(puffer, std::strftime(puffer, sizeof puffer, format, &tm));
}

std::string tag_text(int d) {
    return std::to_string(d);
}

// A file the organiser made read-only: its content is his.
bool schreibgeschuetzt(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // A missing file, or one whose status cannot be read, counts as writable, so the page is
    // written.
    if (ec || !fs::exists(st)) return false;
    const auto schreiben =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Read-only means no write bit at all for owner, group or others; a single remaining bit lets
    // the page be overwritten.
    return (st.permissions() & schreiben) == fs::perms::none;
}

bool leer(const std::vector<std::string>& zeilen) {
    // A memo that has no lines, or only blank ones, counts as empty and selects the default
    // welcome text.
    return std::all_of(zeilen.begin(), zeilen.end(),
                       [](const std::string& z) { return trim(z).empty(); });
}

std::vector<std::string> impressumzeilen(const TEinstellungen& e, const std::string& verwalter) {
    // Each element becomes one line of the page body in text_seite; the legal notice is a template
    // for the organiser to fill in.
    std::vector<std::string> z = {
        "<br><h2>Impressum</h2><p>(Bitte manuell erg&auml;nzen)</p>",
        "<p>" + html_text(verwalter) + "<br>",
        e.HTMLEmail.empty() ? std::string("E-Mail: <a href=\"mailto:\">Unbekannt</a><br>")
                            : "E-Mail: <a href=\"mailto:" + html_text(e.HTMLEmail) + "\">" +
                                  html_text(e.HTMLEmail) + "</a><br>",
        "Stra&szlig;e Nr.<br>",
        "PLZ  Wohnort<br><br>",
        "<h2>Haftungsausschluss</h2>",
        "<p>Bitte f&uuml;gen Sie evtl. hier selbst einen Haftungsauschluss nach ihrer Wahl z.B.",
        std::string("<a href=\"") + kMusterHaftungsausschluss + "\" target=\"_blank\">" +
            kMusterHaftungsausschluss + "</a>",
        "bzw. einen speziell f&uuml;r Ihre Website zugeschnittenen Haftungsausschluss.</p><br>",
        "<p>Empfehlung: Wenn Sie die ge&auml;nderte Datei \"impressum.html\" mit einem "
        "Schreibschutz versehen, bleiben Ihre Anpassungen auch erhalten.</p>",
        "<br>",
        "<br>",
        "<br>",
    };
    return z;
}

std::vector<std::string> anmeldezeilen(const TEinstellungen& e) {
    // The address is escaped once and used twice: in the hidden recipient field and in the visible
    // note below the form.
    const std::string adresse = html_text(e.HTMLEmail);
    std::vector<std::string> z = {
        "<form METHOD=\"POST\" ACTION=\"" + html_text(Anmeldeziel(e)) + "\">",
        "<input type=\"hidden\" name=\"recipient\" value=\"" + adresse + "\">",
        "<input type=\"hidden\" name=\"subject\" value=\"Kugelwerk BL Anmeldung\">",
        "<input type=\"hidden\" name=\"redirect\" value=\"" + html_text(Anmeldeweiterleitung(e)) +
            "\">",
        "<input type=\"hidden\" name=\"required\" value=\"Name,Vorname,Tipper,E-Mail,Kennwort\">",
        "<INPUT id=\"-\" TYPE=\"hidden\" NAME=\"-\" VALUE=\" Diese Email wurde erzeugt mit einem "
        "Anmeldeformular von Kugelwerk BL =-\" SIZE=3 MAXLENGTH=3 >",
        "<INPUT id=\"<==\" TYPE=\"hidden\" NAME=\"<==\" VALUE=\" von hier ab ===>\" SIZE=3 "
        "MAXLENGTH=3 >",
        "<center>",
        "<br><p>F&uuml;llen Sie dieses Formular vollst&auml;ndig zur Anmeldung aus. Alle mit * "
        "gekennzeichneten Felder sind Pflichtfelder.</p>",
        e.MobilePages ? "<table border=\"0\" class=\"anmeldung\" style=\"text-align: left; "
                        "margin-left: auto; margin-right: auto;\">"
                      : "<table border=\"0\" style=\"text-align: left; margin-left: auto; "
                        "margin-right: auto;\">",
    };
    struct Feld {
        const char* label;
        const char* name;
        int groesse, tab, laenge;  // laenge 0: no limit
    };
    // groesse is the visible width and tab the tabindex, which is written only on non-mobile
    // pages; laenge is the Maxlength, and the e-mail field has none.
    const Feld felder[] = {{"1. Vorname *", "Vorname", 20, 1, 30},
                           {"2. Name *", "Name", 20, 2, 30},
                           {"3. Name als Tipper *", "Tipper", 20, 3, 20},
                           {"4. Tipp-Kennwort *", "Kennwort", 15, 4, 15},
                           {"5. E-Mailadresse *", "EMail", 50, 5, 0}};
    for (const Feld& f : felder) {
        // Mobile pages tie each label to its field through for and id; classic pages have plain
        // bold text and a tabindex instead.
        if (e.MobilePages)
            z.push_back("<tr><td><b><label for=\"" + std::string(f.name) + "\">" + f.label +
                        "</label></b></td>");
        else
            z.push_back("<tr><td><b>" + std::string(f.label) + "</b></td>");
        // The fields stand in the order of their numbers: no tab order of their own,
        // which assistive technology would have to follow instead of the page's.
        z.push_back(
            "<td><input type=\"text\" name=\"" + std::string(f.name) + "\"" +
            (e.MobilePages ? " id=\"" + std::string(f.name) + "\"" : std::string()) + " size=\"" +
            std::to_string(f.groesse) + "\"" +
            (e.MobilePages ? std::string() : " tabindex=\"" + std::to_string(f.tab) + "\"") +
            (f.laenge > 0 ? " Maxlength=\"" + std::to_string(f.laenge) + "\"" : "") +
            " value=\"\"></td></tr>");
    }
    z.emplace_back("</table>");
    if (e.MobilePages) {
        z.emplace_back(
            "<input type=\"submit\" value=\"Abschicken\" name=\"Abschicken\" class=\"absenden\">");
        z.emplace_back(
            "<input type=\"reset\" value=\"Zur&uuml;cksetzen\" name=\"Zur&uuml;cksetzen\"></p>");
    } else {
        // On classic pages, submit and reset follow the five fields with tabindex 7 and 8.
        z.emplace_back(
            "<input type=\"submit\" value=\"Abschicken\" name=\"Abschicken\" tabindex=\"7\">");
        z.emplace_back(
            "<input type=\"reset\" value=\"Zur&uuml;cksetzen\" name=\"Zur&uuml;cksetzen\" "
            "tabindex=\"8\"></p>");
    }
    for (const char* s : {
             "</form>",
             "<br><p><font size=\"-2\">",
             "Die Daten dieses Formulars werden per E-Mail an folgende Adresse gesendet:",
         })
        z.emplace_back(s);
    // The already escaped address appears as plain text below the form.
    z.push_back(adresse);
    for (const char* s : {
             "</font><br><br>",
             "<hr><br>",
             "<font size=\"-2\">Hinweis:<br>",
             "Dies ist ein rein privates und nicht kommerzielles Tippspiel.<br>",
             "Die Teilnahme von Personen, die der Spielleitung nicht<br>",
             "pers&ouml;nlich bekannt sind, ist ausgeschlossen.</font><br>",
             "<br>",
             "</p></center>",
             "</td>",
             "</tr>",
             "<tr>",
             "<td>",
             "</td>",
             "</tr>",
             "</tbody>",
             "</table>",
             "</center>",
             "<br><br><center><p></p></center>",
             " ",
             " ",
             " ",
         })
        z.emplace_back(s);
    return z;
}

// The text of column `spalte` (counted from 1) of every row with a target
// becomes a link to it. The tables have one element per line.
std::string StatistikLinks(const std::string& html, int spalte,
                           const std::function<std::string(int zeile)>& ziel) {
    // Works line by line. A line with "<tr" starts a new row, the first one being row 0, and a
    // line with "<td" counts cells within that row. This relies on GridToHTML putting each element
    // on its own line.
    std::string out;
    int zeile = -1, zelle = 0;
    std::size_t anfang = 0;
    while (anfang < html.size()) {
        std::size_t ende = html.find('\n', anfang);
        if (ende == std::string::npos) ende = html.size();
        std::string z = html.substr(anfang, ende - anfang);
        if (z.find("<tr") != std::string::npos) {
            ++zeile;
            zelle = 0;
        } else if (z.find("<td") != std::string::npos && ++zelle == spalte) {
            const std::string href = ziel(zeile);
            const std::size_t auf = z.find('>');
            const std::size_t zu = z.rfind("</td>");
            // The link wraps the text between the first ">" and the last "</td>". The closing tag
            // is inserted first, so the earlier position auf stays valid. An empty href leaves the
            // line unchanged.
            if (!href.empty() && auf != std::string::npos && zu != std::string::npos && zu > auf) {
                z.insert(zu, "</a>");
                z.insert(auf + 1, "<a href=\"" + html_text(href) + "\">");
            }
        }
        out += z;
        out += '\n';
        // A text ending in a newline gives no extra empty line, since anfang then equals the size;
        // a text without one gains a final newline.
        anfang = ende + 1;
    }
    return out;
}

template <typename T>
int index_von(const std::vector<std::unique_ptr<T>>& liste, const T* x) {
    // Searches by pointer identity and returns -1 when the object is not in the list, which makes
    // the callers leave the cell without a link.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].get() == x) return static_cast<int>(i);
    return -1;
}

// One run of the generator. lauf_ carries the matchday, time, prefix and block flag to every page
// writer, while dateien_ and fehler_ gather the outcome that run returns.
class Homepagelauf {
  public:
    Homepagelauf(TTipprunde& r, TEinstellungen& e, const HomepageAuswahl& a, Uebersichtsquelle& q,
                 ExportDialoge& d, const Diagrammzeichner& z)
        : r_(r), e_(e), a_(a), q_(q), d_(d), z_(z), lauf_(e), namen_(StatistikDateinamen(r)) {
        // Page writers report through lauf_.Meldung; routing it to fehler counts those messages as
        // failures too.
        lauf_.Meldung = [this](const std::string& t) { fehler(t); };
        lauf_.Block = e.LayoutInt == TEinstellungen::BlockElemente;
        // The matchday choices are clamped into 1..kMaxSpieltage, and FormBis to at least FormVon,
        // so the form loop runs at least once: FormVon 10 with FormBis 3 gives the form for
        // matchday 10 only.
        N_ = std::clamp(a.Aktuell, 1, kMaxSpieltage);
        lauf_.Spieltag = N_;
        // A zero Zeitpunkt means now; the same time stamps the start page and the calendar.
        zeit_ = a.Zeitpunkt != 0 ? a.Zeitpunkt : std::time(nullptr);
        lauf_.Jetzt = zeit_;
        tage_ = Auswertungstage(a.AuswertungVon, a.AuswertungBis, N_);
        S_ = std::clamp(a.FormVon, 1, kMaxSpieltage);
        E_ = std::clamp(a.FormBis, S_, kMaxSpieltage);
    }

    HomepageErgebnis run() {
        // Without a team or a tipper the reason is shown, nothing is written and an empty result
        // is returned.
        if (const auto m = HomepageNichtMoeglich(r_)) {
            d_.meldung(*m);
            return {};
        }
        // This may switch off the table-tip options in the settings themselves, before any page
        // reads them.
        TabellentippOptionenPruefen(r_, e_);
        std::error_code ec;
        fs::create_directories(a_.Ordner, ec);
        // Folder errors are ignored here; writing into a missing folder fails later for each file
        // and is reported there.
        for (const char* u : kUnterordner) fs::create_directory(a_.Ordner / u, ec);
        // Pages read AktuellerSpieltag from the round, so it is set to N_ before the structure is
        // written and again afterwards, since the form loop moves it.
        r_.AktuellerSpieltag = N_;
        if (lauf_.Block)
            block();
        else
            rahmen();
        kalender();
        // The script is written only when something posts to it, that is tip forms or the sign-up
        // page.
        if (HomepageSkriptAktiv(e_) && (e_.TipSubmit || e_.Registration)) formularskript();
        r_.AktuellerSpieltag = N_;
        // Every folder listed in lauf_.StylesheetOrdner adds its stylesheet to the written files.
        for (const fs::path& o : lauf_.StylesheetOrdner) dateien_.push_back(o / "kugelwerkbl.css");
        // A page written twice (the current matchday among the evaluation
        // pages, say) is one file.
        HomepageErgebnis ergebnis{{}, fehler_};
        std::set<fs::path> gesehen;
        // The set only tests membership, so the result keeps the order of the first occurrences
        // while dropping repeats.
        for (const fs::path& d : dateien_)
            if (gesehen.insert(d).second) ergebnis.Dateien.push_back(d);
        // The index is opened even after failures; failures only raise the count.
        d_.oeffnen(a_.Ordner / "index.html");
        return ergebnis;
    }

  private:
    // ---- The two structures, in the order their pages are written ----

    void block() {
        // In the block layout the start page comes first, with block set to true so that its
        // closing div is added.
        text_seite("index.html", Startseitenzeilen(e_, true, zeit_));
        ligatabelle();
        // text_seite skips the legal notice when the organiser made the file read-only.
        if (e_.Impressum) text_seite("impressum.html", impressumzeilen(e_, a_.Verwalter));
        if (e_.LeagueTable) teamstatistiken();
        if (e_.Season) saisonueberblick_geteilt();
        if (e_.Registration) text_seite("anmeldung.html", anmeldezeilen(e_));
        if (e_.TipTable) tabellentippauswertung();
        if (e_.Summary)
            text_seite("auswertungen.html",
                       tagesliste({"<br><h1>Auswertungen der einzelnen Spieltage</h1>",
                                   "<p>Hier k&ouml;nnen Sie die Ergebnisse und die Punktevergabe "
                                   "der vergangenen Spieltage einsehen.</p>"},
                                  "spieltag/Spieltag", tage_));
        // The evaluation pages follow the list that links them; the list shows tage_, while
        // spieltagsseiten may add N_ to it.
        spieltagsseiten();
        bild("bilder/logo.png", LogoKlein());
        bild(fs::path("fotos") / kPlatzhalter, KeinFoto());
        if (e_.TipSubmit) {
            std::vector<int> tage;
            // abgabe.html lists exactly the matchdays S_..E_ for which formulare writes forms.
            for (int n = S_; n <= E_; ++n) tage.push_back(n);
            text_seite("abgabe.html",
                       tagesliste({"<br><h1>Tippabgabe</h1>",
                                   "<center><p>W&auml;hlen Sie den Spieltag aus, den Sie tippen "
                                   "m&ouml;chten.</p></center>"},
                                  "formular/Formular", tage));
            formulare();
        }
        if (e_.CGI) bestaetigung();
        tippertabelle();
        if (e_.Tipper) tipperseite();
    }

    void rahmen() {
        // navigation.html and oben.html use the alternative body style, and the logo frame keeps
        // its margins.
        text_seite("navigation.html", Navigationszeilen(e_, N_), Koerperstil::Alternativ);
        frameset();
        text_seite("oben.html", Titelzeilen(e_), Koerperstil::Alternativ);
        if (e_.StartPage) text_seite("begruessung.html", Startseitenzeilen(e_, false, zeit_));
        text_seite("logo.html", Logozeilen(), Koerperstil::MitRaendern);
        if (e_.TipSubmit) text_seite("abgabe.html", AbgabeSprungliste(r_, e_, S_, E_));
        if (e_.Summary) text_seite("auswertungen.html", AuswertungsSprungliste(r_, e_, tage_));
        bild("bilder/logo.png", LogoGross());
        bild(fs::path("fotos") / kPlatzhalter, KeinFoto());
        // The forms need the organiser's address and the confirmation page's.
        if (const auto fehlt = FormulareinstellungenFehlen(e_, true)) {
            d_.meldung(*fehlt);
            d_.formulareinstellungen();
        }
        if (e_.TipSubmit) formulare();
        if (e_.CGI) bestaetigung();
        if (e_.TipTable) tabellentippauswertung();
        spieltagsseiten();
        // Reset after the forms, so the league and tipper tables are built for the chosen
        // matchday.
        r_.AktuellerSpieltag = N_;
        ligatabelle();
        if (e_.LeagueTable) teamstatistiken();
        if (e_.Season)
            tabellen_seite("ueberblick.html", GridToHTML(q_.Saisonueberblick(r_), stil()),
                           W("Saisonüberblick"));
        if (e_.Registration) text_seite("anmeldung.html", anmeldezeilen(e_));
        tippertabelle();
        if (e_.Tipper) tipperseite();
        if (e_.Impressum) text_seite("impressum.html", impressumzeilen(e_, a_.Verwalter));
    }

    // ---- Pages ----

    // The lists of the block structure's "auswertungen.html" and
    // "abgabe.html": one link per matchday with its dates.
    std::vector<std::string> tagesliste(std::vector<std::string> z, const std::string& seite,
                                        const std::vector<int>& tage) const {
        z.emplace_back("<center>");
        // The href values are unquoted, for example spieltag/Spieltag5.html, followed by the dates
        // of that matchday from SpieltagDaten.
        for (int d : tage)
            z.push_back("<a href=" + seite + tag_text(d) + ".html>" + tag_text(d) +
                        ". Spieltag</a> (" + html_text(SpieltagDaten(r_, d)) + ")<br>");
        z.emplace_back("</center><br>");
        return z;
    }

    void frameset() {
        // index.html sits in the root, so the prefix becomes empty; speichern with true reports a
        // failure.
        praefix("index.html");
        HtmlSeite s(a_.Ordner / "index.html");
        FramesetHead(lauf_, s);
        for (const std::string& z : Framesetzeilen(e_, N_)) s.zeile(z);
        s.zeile("</html>");
        speichern(s, true);
    }

    void ligatabelle() {
        if (!e_.LeagueTable) return;
        const std::string html =
            StatistikLinks(GridToHTML(q_.Ligatabelle(r_), stil()), 2, [this](int zeile) {
                // The team returned for the row is looked up in r_.Teams; its index selects the
                // stats file name, and -1 leaves the cell without a link.
                const int i = index_von(r_.Teams, LigaTabellenTeam(r_, zeile));
                return i < 0 ? std::string() : "stats/" + namen_.Teams[i] + ".html";
            });
        tabellen_seite("liga.html", html, "Ligatabelle vom " + tag_text(N_) + ". Spieltag");
    }

    void teamstatistiken() {
        // Stats pages live in stats/, so they reach the root through "../"; the prefix is set here
        // because these writers do not go through schreibe.
        lauf_.Praefix = "../";
        merke(TeamStatistikSeiten(lauf_, r_, q_, a_.Ordner / "stats", namen_, z_));
    }

    void tipperstatistiken() {
        lauf_.Praefix = "../";
        merke(TipperStatistikSeiten(lauf_, r_, q_, a_.Ordner / "stats", namen_, z_));
    }

    // The season in two tables, split at the 17th matchday, when the
    // evaluation range reaches over it.
    void saisonueberblick_geteilt() {
        // V..W the standings range, A..B the evaluation range.
        const int v = r_.TipperVon, w = r_.TipperBis;
        // tage_ is never empty, because Auswertungstage always pushes at least one day.
        const int a = tage_.front(), b = tage_.back();
        // With standings 1..34 and evaluation 10..25, the first table covers 10..17 and the second
        // 18..34. With evaluation 20..25 there is no split, and one table covers 1..34.
        const Grid t1 =
            w > 17 && a < 18 ? q_.Saisonueberblick(r_, a, 17) : q_.Saisonueberblick(r_, v, w);
        std::string html = GridToHTML(t1, stil());
        // A second table appears only when the evaluation range starts before 18 and ends after
        // 17.
        if (b > 17 && a < 18) {
            const Grid t2 = w > 17 ? q_.Saisonueberblick(r_, 18, w) : q_.Saisonueberblick(r_, v, w);
            html += "<br>\n" + GridToHTML(t2, stil());
        }
        tabellen_seite("ueberblick.html", html, W("Saisonüberblick"));
    }

    void tabellentippauswertung() {
        // Without halves, one page (index 0) covers the whole season. With halves, the block
        // layout adds a choice page, and each half gets its own page (0 and 1).
        if (!halbrunden(r_)) {
            meistertipp("spieltag/tabellentippauswertung.html", 0);
            return;
        }
        if (lauf_.Block)
            text_seite("spieltag/tabellentippauswertung.html",
                       {"<br><h1>Auswertung der Tabellentipps</h1>", "<br>",
                        "<center><p>W&auml;hlen Sie den Tabellentipp aus, den Sie einsehen "
                        "m&ouml;chten.</p></center>",
                        "<center>", "<a href=tabellentippauswertunghinrunde.html>Hinrunde</a><br>",
                        "<a href=tabellentippauswertungrueckrunde.html>R&uuml;ckrunde</a><br>",
                        "</center><br>"});
        meistertipp("spieltag/tabellentippauswertunghinrunde.html", 0);
        meistertipp("spieltag/tabellentippauswertungrueckrunde.html", 1);
    }

    void meistertipp(const fs::path& rel, int h) {
        schreibe(rel,
                 [&](const fs::path& p) { ErzeugeHTMLStatMeisterTippAlle(lauf_, r_, q_, p, h); });
    }

    // The evaluation pages of the range; the menu's "Aktueller Spieltag"
    // always finds its page.
    void spieltagsseiten() {
        std::vector<int> tage;
        if (e_.Summary) tage = tage_;
        // N_ is added only when it is missing, so no matchday is written twice, and the current
        // matchday's page exists even with Summary off.
        if (e_.CurrentDay && std::find(tage.begin(), tage.end(), N_) == tage.end())
            tage.push_back(N_);
        const Tabellenstil s = stil();
        for (int d : tage) {
            Grid g = q_.Spieltagsuebersicht(r_, d);
            // With NoAccount, the column before the last is dropped from the matchday overview
            // before rendering.
            if (e_.NoAccount) g = OhneSpalte(std::move(g), g.col_count() - 2);
            tabellen_seite("spieltag/Spieltag" + tag_text(d) + ".html", GridToHTML(g, s),
                           W("Spieltagübersicht: ") + tag_text(d) + ". Spieltag");
        }
    }

    void formulare() {
        Formularoptionen o;
        // The same options serve every matchday's form; only FormInfo is set from the settings.
        o.Statistik = e_.FormInfo;
        for (int n = S_; n <= E_; ++n) {
            // Each form is written with AktuellerSpieltag at its own matchday; run resets it
            // afterwards.
            r_.AktuellerSpieltag = n;
            schreibe("formular/Formular" + tag_text(n) + ".html", [&](const fs::path& p) {
                return TippFormular(lauf_, r_, n, q_.Spielplan(r_, n), p, o,
                                    [&](int paarung) { return q_.Tippassistent(r_, n, paarung); });
            });
            // The table-tip forms are written once, during the first matchday's pass, with the
            // current matchday restored for them; the next pass sets it again.
            if (n == S_ && e_.TipTableForm) {
                r_.AktuellerSpieltag = N_;
                tabellentippformulare();
            }
        }
    }

    void tabellentippformulare() {
        if (!halbrunden(r_)) {
            tabellentippformular(GanzeSaison);
            return;
        }
        if (lauf_.Block) {
            std::vector<std::string> z = {
                "<br><h1>Tabellentippabgabe</h1>", "<br>",
                "<center><p>W&auml;hlen Sie den Tabellentipp aus, den Sie abgeben "
                "m&ouml;chten.</p></center>",
                "<center>"};
            // Hinrunde is offered only if the forms start at matchday 1, and Rückrunde while S_ -
            // 1 is at most MeisterIntervall: with 17 there, forms from 18 still offer Rückrunde,
            // forms from 19 do not.
            if (S_ <= 1)
                z.emplace_back("<a href=tabellentippformularhinrunde.html>Hinrunde</a><br>");
            if (S_ - 1 <= r_.Regeln.MeisterIntervall())
                z.emplace_back(
                    "<a href=tabellentippformularrueckrunde.html>R&uuml;ckrunde</a><br>");
            z.emplace_back("</center><br>");
            text_seite("formular/tabellentippformular.html", z);
        }
        // Both half forms are written whichever links the choice page shows.
        tabellentippformular(Hinrunde);
        tabellentippformular(Rueckrunde);
    }

    void tabellentippformular(int art) {
        schreibe(fs::path("formular") / TabellentippDateiname(art), [&](const fs::path& p) {
            TabellentippFormular(lauf_, r_, art, q_.TabellentippKopf(r_), p);
        });
    }

    // The confirmation page under the name its address asks for, unless that
    // would replace a page of the site (the start page, say) or is no file
    // name: then under "okay.html", and the organiser learns why.
    void bestaetigung() {
        const std::string gewuenscht = BestaetigungsNameAusURL(e_);
        std::string name = BestaetigungsDateiname(e_);
        const char* grund = nullptr;
        // The first check fires only for a non-empty wanted name that BestaetigungsDateiname
        // replaced. A name that passed is then checked against the site's own names, so Index.html
        // is caught there.
        if (name != gewuenscht && !gewuenscht.empty())
            grund = "taugt nicht als Dateiname";
        else if (name_der_homepage(name))
            grund = "ist schon der Name einer Seite der Homepage";
        if (grund != nullptr) {
            name = kBestaetigungsErsatz;
            d_.meldung(W("Die Bestätigungsseite wurde als \"") + name + "\" gespeichert: \"" +
                       gewuenscht + W("\" aus der URL zur Bestätigungsseite ") + grund +
                       W(". Passen Sie die URL in den HTML-Formulareinstellungen an."));
        }
        // The name goes through schreibe, so the root prefix applies and a write failure is
        // counted.
        schreibe(name, [&](const fs::path& p) { Bestaetigungsseite(lauf_, p); });
    }

    void tippertabelle() {
        // Set before the early return, so every path leaves the round at the chosen matchday.
        r_.AktuellerSpieltag = N_;
        if (!e_.TipperTable) return;
        Grid g = q_.Tippertabelle(r_);
        // Column 3 is removed before rendering, so the link column 2 is unaffected.
        if (e_.NoAccount) g = OhneSpalte(std::move(g), 3);
        const std::string html = StatistikLinks(GridToHTML(g, stil()), 2, [this](int zeile) {
            const int i = index_von(r_.Tipper, TipperTabellenTipper(r_, zeile));
            return i < 0 ? std::string() : "stats/" + namen_.Tipper[i] + ".html";
        });
        tabellen_seite("tippertabelle.html", html,
                       "Tippertabelle vom " + tag_text(N_) + ". Spieltag");
        // When the gallery is on, tipperseite writes the tipper stats itself, so they are written
        // only once in either case.
        if (!e_.Tipper) tipperstatistiken();
    }

    // TipperSeite: the gallery of the tippers with their photos, ranks and
    // won matchdays, each beside his chart.
    void tipperseite() {
        tipperstatistiken();
        std::vector<std::string> z = {
            e_.MobilePages
                ? "<table cellpadding=\"2\" cellspacing=\"2\" border=\"0\" width=\"100%\" "
                  "class=\"galerie\">"
                : "<table cellpadding=\"2\" cellspacing=\"2\" border=\"0\" width=\"100%\">",
            "<tbody>"};
        for (std::size_t i = 0; i < r_.Tipper.size(); ++i) {
            const TTipper& t = *r_.Tipper[i];
            const std::string k = html_text(namen_.Tipper[i]);
            const std::string name = html_text(t.Name);
            z.emplace_back("<tr>");
            z.emplace_back("<td valign=\"middle\" align=\"center\" width=\"300\">");
            std::error_code ec;
            // A photo counts when fotos/<name>.jpg already exists in the output folder; otherwise
            // the placeholder drawn by bild is shown.
            const bool foto =
                fs::is_regular_file(a_.Ordner / "fotos" / (namen_.Tipper[i] + ".jpg"), ec);
            z.push_back("<img src=\"" +
                        (foto ? "fotos/" + k + ".jpg" : std::string("fotos/") + kPlatzhalter) +
                        "\" alt=\"Bild von " + name + "\" width=\"150\" height=\"200\"><br>");
            // NoEMailExport shows the bare name instead of a mailto link.
            z.push_back(e_.NoEMailExport
                            ? name + "<br>"
                            : "<a href=\"mailto:" + html_text(t.Email) + "\">" + name + "</a><br>");
            const std::string sieg = Siegertage(r_, t);
            // The rank shown is t.Platz[0]; the won matchdays come from Siegertage, for example
            // "3., 7. und 12.".
            z.push_back(
                "<font size=\"-2\">Tabellenposition: " + std::to_string(t.Platz[0]) +
                (sieg.empty() ? "</font><br>" : "<br>Sieger am " + sieg + " Spieltag</font><br>"));
            z.emplace_back("</td>");
            z.emplace_back("<td valign=\"middle\">");
            // The chart image and the stats page share the tipper's file name from namen_, escaped
            // once as k.
            z.push_back("<a href=\"stats/" + k + ".html\"><img src=\"stats/" + k +
                        ".png\" alt=\"Hier f&uuml;r mehr Statistiken von " + name +
                        " klicken\" width=\"370\" height=\"200\"></a>");
            z.emplace_back("</td>");
            z.emplace_back("</tr>");
        }
        z.emplace_back("</tbody>");
        z.emplace_back("</table>");
        text_seite("tipper.html", z);
    }

    void kalender() {
        const fs::path p = a_.Ordner / kKalenderDatei;
        try {
            // A failure is counted like a page failure; the start page links the calendar whether
            // it was written or not.
            SchreibeSpielplankalender(r_, p.string(), zeit_);
            dateien_.push_back(p);
        } catch (const Fehler& f) {
            fehler(f.what());
        }
    }

    // Our form-mail script with its configuration, beside the pages.
    void formularskript() {
        try {
            merke(SchreibeFormularSkript(a_.Ordner, r_, e_));
        } catch (const Fehler& f) {
            fehler(f.what());
        }
    }

    // Pictures need the painter; without one, SchreibeBild throws and the failure is counted.
    void bild(const fs::path& rel, const Drawing& zeichnung) {
        const fs::path p = a_.Ordner / rel;
        try {
            SchreibeBild(p, zeichnung, z_);
            dateien_.push_back(p);
        } catch (const Fehler& f) {
            fehler(f.what());
        }
    }

    // ---- Writing ----

    Tabellenstil stil() const { return TabellenstilAus(e_); }

    // Pages in a subfolder reach the root, its stylesheet and pictures by "../".
    void praefix(const fs::path& rel) { lauf_.Praefix = rel.has_parent_path() ? "../" : ""; }

    // TextSeite: the lines in the page frame. A legal notice the organiser
    // made read-only stays his, and one that fails is not reported.
    void text_seite(const fs::path& rel, const std::vector<std::string>& zeilen,
                    Koerperstil stil = Koerperstil::Schlicht) {
        const fs::path pfad = a_.Ordner / rel;
        // Only the legal notice gets the read-only check, and its write failure is not counted, so
        // a protected notice never shows up as an error.
        const bool impressum = rel.filename() == "impressum.html";
        if (impressum && schreibgeschuetzt(pfad)) return;
        praefix(rel);
        HtmlSeite s(pfad);
        PageHead(lauf_, s, stil, false);
        for (const std::string& z : zeilen) s.zeile(z);
        PageFoot(lauf_, s);
        speichern(s, !impressum);
    }

    void tabellen_seite(const fs::path& rel, const std::string& html,
                        const std::string& ueberschrift) {
        schreibe(rel, [&](const fs::path& p) { TabellenSeite(lauf_, p, html, ueberschrift); });
    }

    // `schreiben` writes the page at the path it is given; one that writes
    // more files beside it (a form with its popups) returns them all.
    template <typename F>
    void schreibe(const fs::path& rel, F&& schreiben) {
        // The prefix is set from rel before the writer runs, because the page writers read
        // lauf_.Praefix.
        praefix(rel);
        const fs::path p = a_.Ordner / rel;
        try {
            // The writer's return type decides the bookkeeping: void means the one page at p, a
            // list means every file it wrote.
            if constexpr (std::is_void_v<std::invoke_result_t<F, const fs::path&>>) {
                schreiben(p);
                dateien_.push_back(p);
            } else {
                merke(schreiben(p));
            }
        } catch (const Fehler& f) {
            fehler(f.what());
        }
    }

    void speichern(const HtmlSeite& s, bool melden) {
        try {
            s.speichern();
            dateien_.push_back(s.pfad());
        } catch (const Fehler& f) {
            // With melden false the failure stays silent, and the file is just not listed.
            if (melden) fehler(f.what());
        }
    }

    void merke(const std::vector<fs::path>& dateien) {
        dateien_.insert(dateien_.end(), dateien.begin(), dateien.end());
    }

    void fehler(const std::string& text) {
        // Every reported failure raises the count returned in HomepageErgebnis.
        ++fehler_;
        d_.meldung(text);
    }

    TTipprunde& r_;
    TEinstellungen& e_;
    const HomepageAuswahl& a_;
    Uebersichtsquelle& q_;
    ExportDialoge& d_;
    const Diagrammzeichner& z_;
    HtmlLauf lauf_;
    Statistikdateien namen_;
    int N_ = 1, S_ = 1, E_ = 1;
    std::vector<int> tage_;
    std::time_t zeit_ = 0;
    std::vector<fs::path> dateien_;
    int fehler_ = 0;
};

}  // namespace

HomepageAuswahl HomepageAuswahlStart(const TTipprunde& r) {
    HomepageAuswahl a;
    // A round without matchdays still gets 1, so the clamps below have a valid range.
    const int anzahl = std::max(1, AnzahlSpieltage(r));
    const int gespielt = LetzterErgebnisSpieltag(r);
    const int letzter = std::clamp(gespielt, 1, anzahl);
    a.Aktuell = std::clamp(r.AktuellerSpieltag, 1, anzahl);
    a.AuswertungVon = std::clamp(r.TipperVon, 1, anzahl);
    a.AuswertungBis = letzter;
    // Forms start after the last matchday with results, or at it when it is the final one or no
    // matchday has results: results up to 12 of 34 give forms 13..34, and no results give 1..34.
    a.FormVon = letzter < anzahl && gespielt > 0 ? letzter + 1 : letzter;
    a.FormBis = anzahl;
    return a;
}

std::optional<std::string> HomepageNichtMoeglich(const TTipprunde& r) {
    if (!r.Teams.empty() && !r.Tipper.empty()) return std::nullopt;
    return W(
        "Zur Erzeugung einer Tipp-Homepage wird mind. ein Team und mind. ein Tipper "
        "benötigt!");
}

bool TabellentippsInGebrauch(const TTipprunde& r) {
    return TabellentippPunkteFestgelegt(r);
}

void TabellentippOptionenPruefen(const TTipprunde& r, TEinstellungen& e) {
    // The settings are cleared only when no table-tip points are set; the options do not come back
    // on their own.
    if (TabellentippsInGebrauch(r)) return;
    e.TipTable = false;
    e.TipTableForm = false;
}

HomepageErgebnis ErzeugeHomepage(TTipprunde& r, TEinstellungen& e, const HomepageAuswahl& a,
                                 Uebersichtsquelle& q, ExportDialoge& d,
                                 const Diagrammzeichner& z) {
    return Homepagelauf(r, e, a, q, d, z).run();
}

std::vector<int> Auswertungstage(int von, int bis, int aktuell) {
    von = std::clamp(von, 1, kMaxSpieltage);
    bis = std::clamp(bis, 1, kMaxSpieltage);
    // An ascending range that ends before the current matchday is extended up to it: 1..10 with
    // current 12 becomes 1..12, while 10..1 runs downward unchanged.
    if (bis < aktuell && bis >= von) bis = std::min(aktuell, kMaxSpieltage);
    std::vector<int> tage;
    const int schritt = bis >= von ? 1 : -1;
    // The loop stops on equality, which is reached from either direction, so the result always
    // holds at least one day.
    for (int d = von;; d += schritt) {
        tage.push_back(d);
        if (d == bis) break;
    }
    return tage;
}

std::string SpieltagDaten(const TTipprunde& r, int d) {
    if (d < 1 || d > kMaxSpieltage) return {};
    const std::string* frueh = nullptr;
    const std::string* spaet = nullptr;
    Anstoss erster, letzter;
    for (const TPaarung& p : r.Paarungen[static_cast<std::size_t>(d)]) {
        if (!p.Heim) continue;
        const std::string& text = p.Heim->SpielDatum[static_cast<std::size_t>(d)];
        // Only the date text is parsed, without a time, so matches are compared by day, and
        // unreadable dates are skipped.
        const auto a = LiesAnstoss(text, "");
        if (!a) continue;
        // On equal dates the first match is kept. The pointers refer to the original text, so the
        // output shows the dates as they were entered.
        if (!frueh || *a < erster) frueh = &text, erster = *a;
        if (!spaet || letzter < *a) spaet = &text, letzter = *a;
    }
    if (!frueh) return {};
    std::string von = *frueh, bis = *spaet;
    // When both texts end in the same two characters, both lose them: ab12 and cd12 give ab-cd,
    // and a single text ab12 gives ab.
    if (von.size() >= 2 && bis.size() >= 2 &&
        von.compare(von.size() - 2, 2, bis, bis.size() - 2, 2) == 0) {
        von.resize(von.size() - 2);
        bis.resize(bis.size() - 2);
    }
    return von == bis ? von : von + "-" + bis;
}

std::string Siegertage(const TTipprunde& r, const TTipper& t) {
    std::vector<std::string> tage;
    // Only matchdays with results count, and a first daily place with 0 points is no win.
    const int bis = std::min(LetzterErgebnisSpieltag(r), kMaxSpieltage);
    for (int d = 1; d <= bis; ++d)
        if (t.TagesPlatz[static_cast<std::size_t>(d)] == 1 &&
            t.Punkte[static_cast<std::size_t>(d)] > 0)
            tage.push_back(std::to_string(d) + ".");
    std::string text;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        // Joins with commas, and with " und " before the last: 3., 7. and 12. give "3., 7. und
        // 12.".
        if (i > 0) text += i + 1 == tage.size() ? " und " : ", ";
        text += tage[i];
    }
    return text;
}

std::vector<std::string> Startseitenzeilen(const TEinstellungen& e, bool block,
                                           std::time_t zeitpunkt) {
    // A memo with any non-blank line replaces both the heading, with HPWelcome, and the template
    // body.
    const bool eigene = !leer(e.Memo);
    std::vector<std::string> z = {"<center>",
                                  "<p><font size=+2><b>",
                                  eigene ? html_text(e.HPWelcome) : std::string("Willkommen"),
                                  "</b></font></p>",
                                  "</center>",
                                  "<p>",
                                  "</p>",
                                  "<div align=\"center\">",
                                  "<center>",
                                  "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "cols=\"1\" width=\"70%\" bgcolor=\"" +
                                      HTMLColor(e.TableHeadColor) + "\">",
                                  "<tbody>",
                                  "<tr>",
                                  "<td>",
                                  "<div align=\"center\"><p>",
                                  "<br>"};
    const std::vector<std::string> vorlage = {
        "<p>Diese Homepage wurde automatisch mit Kugelwerk BL erzeugt.</p>",
        "<p>Die verwendeten Farben k&ouml;nnen Sie &uuml;ber den Men&uuml;punkt "
        "Internet->Optionen im Kugelwerk beeinflussen. Die Texte der Seiten k&ouml;nnen Sie mit "
        "einem Text- oder HTML-Editor ver&auml;ndern.</p>",
        "<center>",
        "<hr>",
        "</center>",
        "</div>",
        "",
        "<center>",
        "<p>Hinweis:</p>",
        "<p>Dies ist ein rein privates und nicht kommerzielles Tippspiel. Die Teilnahme von "
        "Personen, die der Spielleitung nicht pers&ouml;nlich bekannt sind, ist "
        "ausgeschlossen.</p>",
        "<br>"};
    for (const std::string& zeile : eigene ? e.Memo : vorlage)
        z.push_back(html_markup(zeile) + "<br>");
    for (const char* s : {"</p></center>", "</td>", "</tr>", "", "<tr>", "<td>", "</td>", "</tr>",
                          "</tbody>", "</table>", "</center>", "</div>"})
        z.emplace_back(s);
    z.push_back("<center><p>Zuletzt aktualisiert am " + zeit_text(zeitpunkt, "%d.%m.%Y") + " um " +
                zeit_text(zeitpunkt, "%H:%M:%S") + " Uhr</p></center>");
    // The calendar is always linked, even when writing it failed in this run.
    z.push_back(std::string("<center><p><a href=\"") + kKalenderDatei +
                "\">Spielplan f&uuml;r den eigenen Kalender (" + kKalenderDatei +
                ")</a></p></center>");
    // Only the block start page closes an extra div.
    z.emplace_back(block ? "<br><br><center><p></p></center></div>"
                         : "<br><br><center><p></p></center>");
    return z;
}

std::string VerwalterName() {
    // getpwuid_r needs storage from the caller; when the call fails or finds no entry, the result
    // is empty.
    std::vector<char> puffer(16384);
    passwd pw{};
    passwd* gefunden = nullptr;
    if (getpwuid_r(getuid(), &pw, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden)
        return {};
    std::string name = pw.pw_gecos ? pw.pw_gecos : "";
    // The first comma-separated part of the GECOS field is used; when that is blank, the login
    // name is used instead.
    name = name.substr(0, name.find(','));
    if (trim(name).empty()) name = pw.pw_name ? pw.pw_name : "";
    // Trimmed and converted from UTF-8 to Windows-1252.
    return utf8_to_cp1252(trim(name));
}

}  // namespace kw
