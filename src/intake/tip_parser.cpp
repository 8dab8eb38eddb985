/*
 * Turns the lines of a mail or the clipboard into tips stored straight into the round. lauf trims
 * the lines and drops blank ones, then the first line chooses the kind: a sign-up block (result
 * 3), an answered template (result 1) or the fields of a form (result 2, or minus the matchday
 * when that is invalid). Both tip paths rebuild the tipper's list for one matchday and run
 * nach_anpfiff before reporting and before auto_spieltagtore. They then mark the round unsaved.
 * Reports collect in the result, as protocol lines or message-box texts depending on
 * Protokollmodus. The caller's lines are edited in place throughout.
 */
#include "intake/tip_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "intake/browser_mail.h"
#include "model/schedule.h"
#include "model/text.h"
#include "model/tip_closing.h"

namespace kw {
namespace {

using Zeilen = std::vector<std::string>;

bool enthaelt(std::string_view zeile, std::string_view teil) {
    return zeile.find(teil) != std::string_view::npos;
}
bool beginnt(std::string_view zeile, std::string_view anfang) {
    // substr clamps to the line's length, so a line shorter than the prefix simply compares
    // unequal.
    return zeile.substr(0, anfang.size()) == anfang;
}

// The text after the first `zeichen`; the whole text when it has none.
std::string_view nach(std::string_view zeile, char zeichen) {
    const auto p = zeile.find(zeichen);
    return p == std::string_view::npos ? zeile : zeile.substr(p + 1);
}
std::string_view wert(std::string_view zeile) {
    return nach(zeile, '=');
}

// A whole number as the messages write it: leading blanks, a sign, digits,
// and reading stops at the first other character. `ganz` only when reading
// reached the end after at least one digit.
struct Zahl {
    int32_t wert = 0;
    // Set once a digit was read; a lone sign or blanks leave it false with wert 0.
    bool ziffern = false;
    bool ganz = false;
};

// Examples: "  -12x" gives -12 with ziffern true and ganz false; "7" gives ganz true;
// "99999999999" reads 999999999 and stops, so ganz is false.
Zahl lies_zahl(std::string_view s) {
    Zahl z;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const int64_t naechster = v * 10 + (s[i] - '0');
        // The bound is checked before v changes, so v stays within int32 and negating it below
        // cannot overflow.
        if (naechster > std::numeric_limits<int32_t>::max()) break;  // reading stops here
        v = naechster;
        z.ziffern = true;
    }
    z.wert = static_cast<int32_t>(negativ ? -v : v);
    z.ganz = z.ziffern && i == s.size();
    return z;
}

// Predicted goals: anything below zero means no tip.
int32_t tore(int32_t v) {
    // Every negative input collapses to -1, the one stored value for no tip.
    return v < 0 ? -1 : v;
}

// Goals of a template tip: the leading digits, -1 when there are none.
int32_t tore_aus_text(std::string_view s) {
    // Only leading digits matter here, not the whole text: "2 Tore" reads as 2.
    const Zahl z = lies_zahl(s);
    return z.ziffern ? tore(z.wert) : -1;
}

// trim without a new string: every line of every mail goes through it.
void trim_an_ort(std::string& s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    s.resize(e);
    std::size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    s.erase(0, b);
}

template <typename Bedingung>
void entferne_wenn(Zeilen& z, Bedingung b) {
    // The surviving lines keep their order, which later steps rely on when they read lines by
    // index.
    z.erase(std::remove_if(z.begin(), z.end(), b), z.end());
}

std::string zahl_text(int v) {
    return std::to_string(v);
}

// "Tipp" + trenner + i + ende ("Tipp_3;"), built without the heap: the
// field check runs for every field of every mail.
class Feldname {
  public:
    // "Tipp", the separator, at most 11 characters of an int and the end character fit in 24
    // bytes. to_chars gets one byte less so that ende always has room. The text carries no NUL;
    // only the view with laenge_ is used.
    Feldname(char trenner, int i, char ende) {
        std::memcpy(text_, "Tipp", 4);
        text_[4] = trenner;
        char* p = std::to_chars(text_ + 5, text_ + sizeof text_ - 1, i).ptr;
        *p++ = ende;
        laenge_ = static_cast<std::size_t>(p - text_);
    }
    // The view points into this object, so it is only valid while the Feldname lives;
    // spieltagstipps uses it within one expression.
    operator std::string_view() const { return {text_, laenge_}; }

  private:
    char text_[24];
    std::size_t laenge_ = 0;
};

Feldname feldname(char trenner, int i, char ende) {
    return Feldname(trenner, i, ende);
}

// Holds references to the round, the lines and the parameters for one run. lauf moves e_ out, so a
// Parser serves a single run.
class Parser {
  public:
    Parser(TTipprunde& runde, Zeilen& zeilen, const TippImportParameter& p)
        : r_(runde), z_(zeilen), p_(p) {}

    // Because trimming and dropping blank lines come first, every index used later counts only
    // non-empty lines.
    TippImport lauf() {
        for (auto& zeile : z_) trim_an_ort(zeile);
        entferne_wenn(z_, [](const std::string& s) { return s.empty(); });
        const std::string erste = z_.empty() ? std::string() : z_[0];
        if (enthaelt(erste, "------ Anmeldung von hier ab ------"))
            anmeldung();
        else if (enthaelt(erste, W("<--- Für den Tipp-Verwalter: Von hier ab --->")) ||
                 enthaelt(erste, W("Tipps für den Spieltag:")) ||
                 enthaelt(erste, "Name des Tippers:"))
            vorlage();
        else
            formular();
        return std::move(e_);
    }

  private:
    TTipprunde& r_;
    Zeilen& z_;
    const TippImportParameter& p_;
    TippImport e_;

    void protokoll(std::string text) { e_.Berichte.push_back({Bericht::Art::Protokoll, text}); }
    void meldung(std::string text) { e_.Berichte.push_back({Bericht::Art::Meldung, text}); }
    // The same text in both modes.
    void bericht(std::string text) {
        e_.Berichte.push_back(
            {p_.Protokollmodus ? Bericht::Art::Protokoll : Bericht::Art::Meldung, text});
    }
    // A text that reads differently in the protocol and in a message box.
    void bericht(std::string log, std::string box) {
        if (p_.Protokollmodus)
            protokoll(std::move(log));
        else
            meldung(std::move(box));
    }
    // An index out of range gives an empty view, which lies_zahl reads as no digits;
    // spieltagstipps relies on this for fields past the end.
    std::string_view zeile(int i) const {
        return i >= 0 && i < std::ssize(z_) ? std::string_view(z_[static_cast<std::size_t>(i)])
                                            : std::string_view();
    }
    std::string nachricht() const { return "Nachricht #" + zahl_text(p_.Nachricht); }

    bool spieltag_zulaessig(int n) const {
        // Beyond existing in the round, the matchday must lie in the caller's range Von..Bis.
        // Garbage read by lies_zahl gives 0, which always fails.
        return n >= 1 && n <= AnzahlSpieltage(r_) && n >= p_.Von && n <= p_.Bis;
    }
    void kein_gueltiger_spieltag() {
        // The mailbox import completes this one with its own lines.
        bericht("", W("Fehler! Kein gültiger Spieltag."));
    }

    void auto_spieltagtore(std::vector<TTipp>& liste) {
        // When the rules compute matchday goals, the sum of all complete tips replaces whatever
        // the text said. It is stored on the first tip with only its low byte kept, e.g. 260 goals
        // store 4.
        if (r_.Regeln.AutoSpieltagTore() == 0 || liste.empty()) return;
        int64_t summe = 0;
        for (const TTipp& t : liste)
            if (t.Heim >= 0 && t.Gast >= 0) summe += int64_t{t.Heim} + t.Gast;
        liste.front().Spieltagtore = static_cast<uint8_t>(summe & 0xFF);
    }

    TTipp tipp(int k, int32_t heim, int32_t gast, int joker, int32_t spieltagtore) const {
        // The joker field holds the match number on the match the joker names and 0 elsewhere. The
        // matchday-goals guess goes only onto match 1 and only when the rules score it, also cut
        // to a byte.
        TTipp t;
        t.Spiel = k;
        t.Heim = heim;
        t.Gast = gast;
        t.Joker = static_cast<uint8_t>(k == joker ? k : 0);
        if (k == 1 && r_.Regeln.SpieltagTorePunkte() != 0)
            t.Spieltagtore = static_cast<uint8_t>(spieltagtore & 0xFF);
        return t;
    }

    // "Tipps nach Anpfiff nicht annehmen": the matches of matchday n that had
    // kicked off when the text was sent keep the tips `alt` held for them; so
    // does a joker on or to such a match, and the matchday-goals tip once
    // the first match has begun. Returns the reports, one per match.
    std::vector<std::string> nach_anpfiff(const std::string& name, int n,
                                          const std::vector<TTipp>& alt, std::vector<TTipp>& neu) {
        std::vector<std::string> texte;
        // Without a send time the kick-off check cannot be made, so the new tips stand unchanged.
        if (!p_.Absendezeit || !TippsNachAnpfiffGesperrt(r_)) return texte;
        const std::int64_t zeit = *p_.Absendezeit;
        // Looks up the previous tip by match number, not by position in the list.
        const auto vorher = [&alt](int k) -> const TTipp* {
            for (const TTipp& t : alt)
                if (t.Spiel == k) return &t;
            return nullptr;
        };
        // Match 0 stands for no joker and never counts as kicked off.
        const auto angepfiffen = [&](int k) { return k > 0 && Angepfiffen(r_, n, k, zeit); };
        const auto spiel = [&](int k) {
            std::string s = "Spiel " + zahl_text(k);
            const auto& paarungen = r_.Paarungen[static_cast<std::size_t>(n)];
            if (k >= 1 && k <= std::ssize(paarungen)) {
                const TPaarung& p = paarungen[static_cast<std::size_t>(k - 1)];
                if (p.Heim && p.Gast) s += " (" + p.Heim->Name + " - " + p.Gast->Name + ")";
            }
            return s;
        };
        bool begonnen = false;
        for (TTipp& t : neu) {
            if (!angepfiffen(t.Spiel)) continue;
            begonnen = true;
            const TTipp* a = vorher(t.Spiel);
            const int32_t heim = a ? a->Heim : -1, gast = a ? a->Gast : -1;
            // An empty field changes nothing worth a word.
            if ((t.Heim != heim || t.Gast != gast) && (t.Heim >= 0 || t.Gast >= 0))
                texte.push_back(spiel(t.Spiel) + " war beim Absenden schon angepfiffen: Tipp von " +
                                name + W(" nicht übernommen, der bisherige bleibt."));
            t.Heim = heim;
            t.Gast = gast;
        }
        // The joker is the match number stored on whichever tip carries it, 0 when none does.
        int joker_alt = 0, joker_neu = 0;
        for (const TTipp& t : alt)
            if (t.Joker != 0) joker_alt = t.Joker;
        for (const TTipp& t : neu)
            if (t.Joker != 0) joker_neu = t.Joker;
        // A joker move is refused when its old or its new match had kicked off, and the joker
        // state reverts. E.g. old joker 3 on a started match and new joker 5 gives joker 3 again.
        if (joker_alt != joker_neu && (angepfiffen(joker_alt) || angepfiffen(joker_neu))) {
            for (TTipp& t : neu)
                t.Joker = static_cast<uint8_t>(t.Spiel == joker_alt ? joker_alt : 0);
            texte.push_back(W("Joker von ") + name + W(" nicht geändert: ") +
                            spiel(angepfiffen(joker_alt) ? joker_alt : joker_neu) +
                            " war beim Absenden schon angepfiffen.");
        }
        // If no tipped match had begun, every pairing of the matchday is checked. The
        // matchday-goals tip is then locked even when the started match was not among the sent
        // tips.
        if (!begonnen)
            for (std::size_t k = 1; k <= r_.Paarungen[static_cast<std::size_t>(n)].size(); ++k)
                begonnen = begonnen || angepfiffen(static_cast<int>(k));
        // Applies only when the rules score matchday goals and do not compute them; the old value,
        // or 0, goes back onto the first tip.
        if (begonnen && r_.Regeln.SpieltagTorePunkte() != 0 && r_.Regeln.AutoSpieltagTore() == 0 &&
            !neu.empty()) {
            const TTipp* a = vorher(1);
            const uint8_t tore = a ? a->Spieltagtore : 0;
            if (neu.front().Spieltagtore != tore)
                texte.push_back(W("Spieltagtore von ") + name +
                                W(" nicht geändert: der Spieltag war beim Absenden schon "
                                  "angepfiffen."));
            neu.front().Spieltagtore = tore;
        }
        return texte;
    }

    // The reports of nach_anpfiff: a protocol line each, or one message box.
    void anpfiff_berichten(const std::vector<std::string>& texte) {
        if (texte.empty()) return;
        if (p_.Protokollmodus) {
            for (const std::string& t : texte) protokoll(nachricht() + ": " + t);
            return;
        }
        std::string box;
        // The texts for a message box are joined with a bare CR.
        for (const std::string& t : texte) box += (box.empty() ? "" : "\r") + t;
        meldung(box);
    }

    // Kind A: the sign-up block of the sign-up script.
    void anmeldung() {
        // The marker line goes. The search starts at index 1 and needs a following line for the
        // e-mail, so a "Tipper:" line that comes first or last after the marker is not taken.
        z_.erase(z_.begin());
        for (std::size_t i = 1; i + 1 < z_.size(); ++i) {
            if (!enthaelt(z_[i], "Tipper:")) continue;
            e_.Anmeldung.Name = trim(nach(z_[i], ':'));
            e_.Anmeldung.Email = trim(nach(z_[i + 1], ':'));
            if (i + 2 < z_.size()) e_.Anmeldung.Passwort = trim(nach(z_[i + 2], ':'));
            break;
        }
        // Result 3 is set even when no "Tipper:" line was found, leaving the sign-up fields empty.
        e_.Ergebnis = 3;
    }

    // Kind B: an answered e-mail template.
    void vorlage() {
        // Only this marker is dropped; the matchday line and the name line are data and stay for
        // now.
        if (enthaelt(z_[0], W("<--- Für den Tipp-Verwalter: Von hier ab --->")))
            z_.erase(z_.begin());
        entferne_wenn(z_, [](const std::string& s) { return name_key(s).empty(); });

        const std::string namensmarke = "Name des Tippers:";
        int tipper = -1;
        // A name line picks the tipper by name. An unknown name sets TipperwahlNoetig and stores
        // nothing unless Tipperwahl is given. A chosen index out of range ends the import without
        // a report.
        if (!z_.empty() && enthaelt(z_[0], namensmarke)) {
            std::string name = z_[0].substr(z_[0].find(namensmarke) + namensmarke.size());
            name = trim(name.substr(0, name.find(';')));
            e_.Tippername = name;
            tipper = FindTipper(r_, name);
            if (tipper < 0) {
                if (!p_.Tipperwahl) {
                    e_.TipperwahlNoetig = true;
                    return;
                }
                tipper = *p_.Tipperwahl;
                if (tipper < 0 || tipper >= r_.anzahl_tipper()) return;  // cancelled
            }
            z_.erase(z_.begin());
        } else {
            // Without a name line the tipper currently chosen in the program gets the tips.
            tipper = p_.AktuellerTipper;
            if (tipper < 0 || tipper >= r_.anzahl_tipper()) {
                bericht(W("Fehler! Kein Tipper ausgewählt."));
                return;
            }
        }
        TTipper& t = r_.tipper(tipper);

        // A reply prefix ("> ") stands in front of every line: cut it off by column.
        if (z_.empty()) {
            kein_gueltiger_spieltag();
            return;
        }
        const auto p = z_[0].find(W("Tipps für den Spieltag:"));
        // The column where the matchday marker starts, e.g. 2 for "> ", is cut from every line;
        // shorter lines become empty and vanish below. This has to come before the end-mark
        // search, which compares whole lines.
        if (p != std::string::npos && p > 0)
            for (auto& zeile : z_) zeile.erase(0, std::min(p, zeile.size()));
        // The template ends at its end mark. Whatever a mail carries after it
        // (greetings, a signature, the quoted original) would otherwise be
        // read as further match lines.
        const auto ende = std::find(
            z_.begin(), z_.end(), std::string("<--- bis hier in die Zwischenablage kopieren --->"));
        z_.erase(ende, z_.end());
        if (z_.empty()) {
            kein_gueltiger_spieltag();
            return;
        }

        const int n = lies_zahl(nach(z_[0], ':')).wert;
        if (!spieltag_zulaessig(n)) {
            kein_gueltiger_spieltag();
            return;
        }
        // From here on the stored list for matchday n is rebuilt; alt keeps the previous tips for
        // the kick-off check.
        auto& liste = t.Tipps[n];
        const std::vector<TTipp> alt = liste;
        liste.clear();

        int joker = 0, spieltagtore = 0;
        std::size_t schluss = 0;  // trailing joker and goals lines
        // The trailing lines are recognised from the end: a Joker line alone, a goals line alone,
        // or Joker followed by goals. schluss counts them so the match loop stops before them.
        if (enthaelt(z_.back(), "Joker")) {
            joker = lies_zahl(nach(z_.back(), ':')).wert;
            schluss = 1;
        }
        if (enthaelt(z_.back(), "Anzahl der Tore")) {
            spieltagtore = lies_zahl(nach(z_.back(), ':')).wert;
            schluss = 1;
            if (z_.size() >= 2 && enthaelt(z_[z_.size() - 2], "Joker")) {
                joker = lies_zahl(nach(z_[z_.size() - 2], ':')).wert;
                schluss = 2;
            }
        }
        // Each line is cut to its text after the first '='; a line without '=' stays whole.
        for (auto& zeile : z_) zeile = std::string(wert(zeile));
        // Removing emptied lines keeps the trailing lines trailing.
        entferne_wenn(z_, [](const std::string& s) { return s.empty(); });

        // Line 0 is the matchday, line 1 the column header; match k is line k+1.
        for (std::size_t i = 2; i + schluss < z_.size(); ++i) {
            // Example: 9 matches with Joker and goals lines give 13 lines and schluss 2, so i runs
            // 2..10 and k 1..9.
            const int k = static_cast<int>(i) - 1;
            if (k > kMaxSpiele) break;  // no match number beyond the pairing byte's range
            const std::string& zeile = z_[i];
            const auto c = zeile.find(':');
            // "2:1" gives 2 and 1; a line without ':' has no home goals and is read whole as the
            // away goals.
            const int32_t heim = c == std::string::npos ? -1 : tore_aus_text(zeile.substr(0, c));
            const int32_t gast =
                tore_aus_text(c == std::string::npos ? zeile : zeile.substr(c + 1));
            liste.push_back(tipp(k, heim, gast, joker, spieltagtore));
        }
        // The kick-off check runs before auto_spieltagtore, so the computed goals are summed from
        // the restored tips.
        const std::vector<std::string> anpfiff = nach_anpfiff(t.Name, n, alt, liste);
        bericht("Tipps von " + t.Name + W(" für den ") + zahl_text(n) + ". Spieltag importiert!");
        anpfiff_berichten(anpfiff);
        auto_spieltagtore(liste);
        r_.Gespeichert = false;
        e_.Uebernommen = true;
        e_.Ergebnis = 1;
    }

    // Kind C, step 1: a one-line body is the URL-encoded form.
    void url_kodiert_aufteilen() {
        // Decodes the whole line, then splits at every '&': "Spieltag=3&Tipper=X" becomes two
        // lines. The last piece runs to the end of the text.
        const std::string text = ProzentDekodiert(z_[0]);
        z_.clear();
        std::size_t anfang = 0;
        for (;;) {
            const auto amp = text.find('&', anfang);
            z_.push_back(text.substr(anfang, amp == std::string::npos ? amp : amp - anfang));
            if (amp == std::string::npos) break;
            anfang = amp + 1;
        }
    }

    // ":" becomes "=", and the blanks directly after it go.
    static void doppelpunkt_zu_gleich(std::string& s) {
        // Every ':' is converted, so "Tipp_1: 2:1" becomes "Tipp_1=2=1".
        std::string aus;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] != ':') {
                aus += s[i];
                continue;
            }
            aus += '=';
            while (i + 1 < s.size() && s[i + 1] == ' ') ++i;
        }
        s = std::move(aus);
    }

    // Drops each run of blanks directly before or after '=' and keeps every other run: "Tipp_1 =
    // 2" becomes "Tipp_1=2", "Name des Tippers" stays.
    static void blanks_um_gleich_entfernen(std::string& s) {
        std::string aus;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == ' ') {
                std::size_t j = i;
                while (j < s.size() && s[j] == ' ') ++j;
                const bool vor_gleich = j < s.size() && s[j] == '=';
                const bool nach_gleich = !aus.empty() && aus.back() == '=';
                if (!vor_gleich && !nach_gleich) aus.append(s, i, j - i);
                i = j - 1;
                continue;
            }
            aus += s[i];
        }
        s = std::move(aus);
    }

    // Kind C, step 5: "(1) Nordstadt - Suedhafen: 2:1" as a web script sends it.
    void klammerzeilen_umwandeln() {
        for (auto& s : z_) {
            doppelpunkt_zu_gleich(s);
            // A line naming both Tipper and Code loses every blank, not only those around '='.
            if (enthaelt(s, "Tipper") && enthaelt(s, "Code"))
                s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            blanks_um_gleich_entfernen(s);
        }
        // After the conversions a match line at index i, "(1) Nordstadt - Suedhafen=2=1", becomes
        // "Tipp_i;=2" followed by an inserted "Tipp_(i+1);=1". The index then skips both. Starting
        // at 1 this yields the Tipp_(2k-1)/Tipp_(2k) scheme spieltagstipps reads.
        for (std::size_t i = 1; i + 1 < z_.size();) {
            const std::string& s = z_[i];
            const auto g1 = s.find('=');
            const auto g2 = g1 == std::string::npos ? g1 : s.find('=', g1 + 1);
            if (enthaelt(s, "(") && enthaelt(s, ")") && enthaelt(s, "-") &&
                g2 != std::string::npos) {
                const std::string heim =
                    "Tipp_" + zahl_text(static_cast<int>(i)) + ";" + s.substr(g1, g2 - g1);
                const std::string gast =
                    "Tipp_" + zahl_text(static_cast<int>(i) + 1) + ";" + s.substr(g2);
                z_[i] = heim;
                z_.insert(z_.begin() + static_cast<std::ptrdiff_t>(i) + 1, gast);
                i += 2;
            } else {
                ++i;
            }
        }
    }

    static bool spieltag_anfang(std::string_view s) {
        // Matches a matchday field or one of the table-tip forms, with either separator.
        return enthaelt(s, "Spieltag=") || enthaelt(s, "Spieltag:") ||
               enthaelt(s, "TabellentippRueckrunde!") || enthaelt(s, "Tabellentipp!") ||
               enthaelt(s, "TabellentippHinrunde!") || enthaelt(s, "Tabellentipp=");
    }

    // Kind C: the fields of a tip form.
    void formular() {
        // A browser's body of a mail form: its fields again, one per line.
        z_ = BrowserFormularZeilen(z_);
        for (auto& zeile : z_) trim_an_ort(zeile);
        entferne_wenn(z_, [](const std::string& s) { return s.empty(); });
        // A single remaining line is taken as a URL-encoded body and split into fields.
        if (z_.size() == 1) url_kodiert_aufteilen();

        // In protocol mode, or after the "von hier ab" mark, everything before the matchday line
        // is cut. So is everything after the last line with "Code" or "Tipper=", but at least two
        // lines remain.
        if (p_.Protokollmodus ||
            (!z_.empty() && enthaelt(z_[0], "------------------ von hier ab ------------------"))) {
            while (!z_.empty() && !spieltag_anfang(z_[0])) z_.erase(z_.begin());
            while (z_.size() > 2 && !enthaelt(z_.back(), "Code") && !enthaelt(z_.back(), "Tipper="))
                z_.pop_back();
        }
        if (!z_.empty() && enthaelt(z_[0], ":"))
            for (auto& s : z_) doppelpunkt_zu_gleich(s);
        // Outside table tips, lines without '=' are dropped; table tips keep them.
        if (!z_.empty() && !enthaelt(z_[0], "Tabellentipp"))
            entferne_wenn(z_, [](const std::string& s) { return !enthaelt(s, "="); });
        if (z_.size() > 1 && enthaelt(z_[1], "(") && enthaelt(z_[1], ")"))
            klammerzeilen_umwandeln();

        // Counts the markers found: the form note, the start mark and the matchday line. With none
        // the text is not taken as program data; the count also names the line in the
        // wrong-content message.
        int marken = 0;
        if (!z_.empty() && enthaelt(z_[0], "Diese Email wurde erzeugt mit einem Formular")) {
            ++marken;
            z_.erase(z_.begin());
        }
        // Leading lines go until a start mark, matchday or table-tip line comes first, but one
        // line always remains.
        while (z_.size() >= 2 && !enthaelt(z_[0], "von hier ab") && !enthaelt(z_[0], "Spieltag=") &&
               !enthaelt(z_[0], "Tabellentipp"))
            z_.erase(z_.begin());
        if (!z_.empty() &&
            (enthaelt(z_[0], "<=== von hier ab ===>") || enthaelt(z_[0], "<===von hier ab ===>"))) {
            ++marken;
            z_.erase(z_.begin());
        }
        if (!z_.empty()) {
            if (beginnt(z_[0], "Spieltag=") || enthaelt(z_[0], "Tabellentipp"))
                ++marken;
            else
                meldung("-++Kein Spieltag gefunden:" + z_[0] + ":");
        }

        bool vollstaendig = false;
        // The text counts as complete when it ends with the end mark, which is removed, or when
        // its last line carries the code or the form's send field.
        if (!z_.empty()) {
            const std::string& letzte = z_.back();
            if (letzte == "<=== bis hier in die Zwischenablage kopieren ===>") {
                vollstaendig = true;
                z_.pop_back();
            } else {
                vollstaendig = enthaelt(letzte, "Code=") || enthaelt(letzte, "Code =") ||
                               enthaelt(letzte, "Abgeschickt=Senden");
            }
        }
        if (marken == 0) {
            meldung("Sie haben noch keine Kugelwerk-Daten in die Zwischenablage kopiert.");
            return;
        }
        if (!vollstaendig || z_.empty()) {
            meldung("Falscher Zwischenablageinhalt ab Zeile Nummer " + zahl_text(marken) + "!");
            return;
        }

        const bool tabellentipp = enthaelt(z_[0], "Tabellentipp");
        const bool rueckrunde = enthaelt(z_[0], "TabellentippRueckrunde");
        const int n = tabellentipp ? AnzahlSpieltage(r_) : lies_zahl(wert(z_[0])).wert;
        if (!spieltag_zulaessig(n)) {
            kein_gueltiger_spieltag();
            // The result carries the rejected number as a negative: matchday 40 gives -40, and a
            // missing number gives 0.
            e_.Ergebnis = -std::abs(n);
            return;
        }

        // The tipper line: "Tipper" right before the first "=".
        std::size_t tz = 0;
        for (std::size_t i = 1; i < z_.size() && tz == 0; ++i) {
            const auto g = z_[i].find('=');
            if (g == std::string::npos) continue;
            const std::size_t von = g >= 6 ? g - 6 : 0;
            if (trim(std::string_view(z_[i]).substr(von, g - von)) == "Tipper") tz = i;
        }
        // Without a tipper line the import ends without a report.
        if (tz == 0) return;
        std::string name(wert(z_[tz]));
        name = name.substr(0, name.find(';'));
        e_.Tippername = name;
        const int tipper = FindTipper(r_, name);
        if (tipper < 0) {
            bericht("Unbekannter Tipper! " + name);
            return;
        }
        TTipper& t = r_.tipper(tipper);
        // The password is the value of the line right after the tipper line, empty when there is
        // none; blanks around either side are ignored.
        const std::string passwort = tz + 1 < z_.size() ? trim(wert(z_[tz + 1])) : std::string();
        if (passwort != trim(t.Passwort)) {
            bericht(nachricht() + W(": Falsches Passwort für ") + name, "Falsches Passwort");
            return;
        }

        int spieltagtore = 0, joker = 0;
        // Removing a line above the tipper line shifts it up, so tz is moved along to keep
        // pointing at it.
        auto zeile_weg = [&](std::size_t i) {
            z_.erase(z_.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < tz) --tz;
        };
        // A goals line right above the tipper line or at index 1 is read and removed.
        if (tz >= 1 && beginnt(z_[tz - 1], "Spieltagtore")) {
            spieltagtore = lies_zahl(wert(z_[tz - 1])).wert;
            zeile_weg(tz - 1);
        }
        if (z_.size() > 1 && enthaelt(z_[1], "Spieltagtore")) {
            spieltagtore = lies_zahl(wert(z_[1])).wert;
            zeile_weg(1);
        }
        // A joker line right above the tipper line is read and left in place; one at index 1 is
        // read and removed.
        if (tz >= 1 && tz <= z_.size() && beginnt(z_[tz - 1], "Joker"))
            joker = lies_zahl(wert(z_[tz - 1])).wert;
        if (z_.size() > 1 && enthaelt(z_[1], "Joker")) {
            joker = lies_zahl(wert(z_[1])).wert;
            zeile_weg(1);
        }

        if (tabellentipp)
            tabellentipps(t, name, rueckrunde);
        else
            spieltagstipps(t, name, n, tz + 1, joker, spieltagtore);
    }

    void tabellentipps(TTipper& t, const std::string& name, bool rueckrunde) {
        // Result 2 is set before the permission check, so a refused table tip also carries 2, with
        // Uebernommen false.
        e_.Ergebnis = 2;
        if (!p_.MasterAccept) {
            bericht(nachricht() + ": Import der Tabellentipps von " + name +
                        W(" nicht zulässig (Option nicht gewählt)!"),
                    "Import der Tabellentipps von " + name + W(" nicht zulässig!"));
            return;
        }
        const int haelfte = rueckrunde ? 1 : 0;
        // Every line between the first and the last is read as a position and a team. "(3)
        // Platz=Nordstadt" gives position 3 from between the brackets; a line with ";=" such as
        // "Platz.3;=Nordstadt" takes the number between '.' and ';'.
        for (std::size_t i = 1; i + 1 < z_.size(); ++i) {
            const std::string& s = z_[i];
            const std::string wahl = trim(nach(nach(s, ')'), '='));
            auto zwischen = [&](char a, char b) -> std::string {
                const auto pa = s.find(a), pb = s.find(b);
                if (pa == std::string::npos || pb == std::string::npos || pb <= pa) return {};
                return s.substr(pa + 1, pb - pa - 1);
            };
            const int pos =
                lies_zahl(enthaelt(s, ";=") ? zwischen('.', ';') : zwischen('(', ')')).wert;
            const int team = FindTeam(r_, wahl);
            // Unknown teams and positions outside 1..kPositionen-1 are skipped; the stored value
            // is the team index plus one.
            if (team >= 0 && pos >= 1 && pos < kPositionen) t.MeisterTipp[haelfte][pos] = team + 1;
        }
        r_.Gespeichert = false;
        e_.Uebernommen = true;
        bericht(nachricht() + ": Tabellentipps von " + name + " importiert!",
                "Tabellentipp von " + name + " importiert");
    }

    void spieltagstipps(TTipper& t, const std::string& name, int n, std::size_t passwortzeile,
                        int joker, int32_t spieltagtore) {
        const int m = static_cast<int>(r_.Paarungen[n].size());
        int eingefuegt = 0;
        // Match k has the fields Tipp_(2k-1) and Tipp_(2k), expected at those indexes. "Tipp 3;"
        // is first rewritten to "Tipp_3;". A field missing at its index is inserted there as
        // "Tipp_i= 0", so the later fields keep their positions.
        for (int i = 1; i <= 2 * m; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            if (ui < z_.size() && beginnt(z_[ui], feldname(' ', i, ';'))) z_[ui][4] = '_';
            if (ui >= z_.size() || (!enthaelt(z_[ui], feldname('_', i, ';')) &&
                                    !enthaelt(z_[ui], feldname('_', i, '=')))) {
                // A field the form did not have counts as 0 goals.
                z_.insert(z_.begin() + std::min<std::ptrdiff_t>(i, std::ssize(z_)),
                          std::string(feldname('_', i, '=')) + " 0");
                ++eingefuegt;
            }
        }
        // The fields fill indexes 1..passwortzeile-2, plus any inserted ones, at two per match.
        // E.g. the tipper line at 19 with no inserts gives (20-2)/2 = 9 matches.
        const int k_max = (static_cast<int>(passwortzeile) + eingefuegt - 2) / 2;
        // More matches than the matchday has means the text does not fit the pairings; the stored
        // tips are left untouched.
        if (k_max > m) {
            bericht(nachricht() + " von " + name + W(" für den ") + zahl_text(n) +
                        ". Spieltag ist fehlerhaft -> Bearbeiten!",
                    "Tipps von " + name + W(" für den ") + zahl_text(n) +
                        ". Spieltag sind fehlerhaft!");
            return;
        }

        // Earlier tips fill the fields the text leaves empty.
        std::array<int32_t, 101> alt_heim, alt_gast;
        alt_heim.fill(-1);
        alt_gast.fill(-1);
        auto& liste = t.Tipps[n];
        const std::vector<TTipp> vorher = liste;
        // Earlier tips are remembered only with PartAccept, by position in the old list; a tip
        // without home goals leaves both sides empty.
        if (p_.PartAccept)
            for (std::size_t i = 0; i < liste.size() && i < 100; ++i)
                if (liste[i].Heim >= 0) {
                    alt_heim[i] = liste[i].Heim;
                    alt_gast[i] = liste[i].Gast;
                }
        auto alt = [](const std::array<int32_t, 101>& a, int i) {
            return i >= 0 && i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)] : -1;
        };
        liste.clear();
        // Fields are read by index, not by name. A field counts only when its whole value is a
        // number: "2" is taken, while "" or "2x" fall back to the earlier tip or -1.
        for (int k = 1; k <= k_max; ++k) {
            const Zahl h = lies_zahl(wert(zeile(2 * k - 1)));
            const Zahl g = lies_zahl(wert(zeile(2 * k)));
            liste.push_back(tipp(k, h.ganz ? tore(h.wert) : alt(alt_heim, k - 1),
                                 g.ganz ? tore(g.wert) : alt(alt_gast, k - 1), joker,
                                 spieltagtore));
        }
        const std::vector<std::string> anpfiff = nach_anpfiff(name, n, vorher, liste);
        bericht(nachricht() + ": Tipps von " + name + W(" für den ") + zahl_text(n) +
                    ". Spieltag importiert!",
                "Tipps von " + name + W(" für den ") + zahl_text(n) + ". Spieltag importiert!");
        anpfiff_berichten(anpfiff);
        auto_spieltagtore(liste);
        r_.Gespeichert = false;
        e_.Uebernommen = true;
        e_.Ergebnis = 2;
    }
};

}  // namespace

// Runs one parse. The caller's lines are trimmed, filtered and rewritten in place, so they differ
// afterwards.
TippImport TippTextImport(TTipprunde& runde, std::vector<std::string>& zeilen,
                          const TippImportParameter& parameter) {
    return Parser(runde, zeilen, parameter).lauf();
}

// Title and question of the tipper choice asked for when a template's name matches no tipper
// (TipperwahlNoetig).
std::string titel_tipperwahl() {
    return "Zwischenablage-Import";
}

std::string frage_tipperwahl() {
    return W(
        "In den Daten der Zwischenablage konnte kein Tippername gefunden werden. Bitte "
        "wählen Sie den Tipper aus, dessen Tipps Sie importieren wollen.");
}

}  // namespace kw
