/*
 * Decides where the tip and sign-up forms post and redirect to, and writes the php folder with
 * three fixed scripts and a konfiguration.php built from the round and the settings.
 * SchreibeFormularSkript first reads the sender out of the existing konfiguration.php through
 * AbsenderAus and only then lets KonfigurationPhp write it back, so the two must agree on the
 * quoting and escaping that php_text produces. The targets all branch on HomepageSkriptAktiv, so
 * switching CGI or HomepageScript changes every action and redirect together.
 */
#include "web/form_script.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "model/kickoff.h"
#include "model/text.h"
#include "model/tip_closing.h"
#include "net/product_service.h"
#include "web/confirmation_page.h"
#include "web/html_page.h"
#include "web/password_check.h"
#include "web/php_scripts.h"
#include "web/product_service.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// A PHP string literal of a Windows-1252 text, in UTF-8.
std::string php_text(const std::string& cp1252) {
    // Conversion to UTF-8 comes first, so the escaping works on the bytes the file will hold; for
    // example O'Neil becomes 'O\'Neil'.
    std::string out = "'";
    for (char c : cp1252_to_utf8(cp1252)) {
        // Backslash and quote are the only two characters a single-quoted PHP literal needs
        // escaped.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

std::string zwei(int v) {
    char puffer[8];
    // Taking v % 100 keeps the result at most two digits, or a sign and one digit, so it fits the
    // buffer; 7 gives 07.
    std::snprintf(puffer, sizeof puffer, "%02d", v % 100);
    return puffer;
}

}  // namespace

bool HomepageSkriptAktiv(const TEinstellungen& e) {
    return e.CGI && e.HomepageScript;
}

std::string Formularziel(const TEinstellungen& e, const std::string& praefix) {
    if (HomepageSkriptAktiv(e)) return praefix + kSkriptOrdner + "/tippscript.php";
    return e.KugelwerkSkript ? std::string(kTippSkript) : e.CGIURL;
}

std::string Formularweiterleitung(const TEinstellungen& e) {
    // A configured thanks URL always wins. With the homepage's script and no URL set, the redirect
    // climbs from the php folder to the root page, so a page named danke.html is reached as
    // ../danke.html.
    if (!HomepageSkriptAktiv(e) || !e.CGIThanksURL.empty()) return e.CGIThanksURL;
    return "../" + BestaetigungsDateiname(e);
}

std::string Anmeldeziel(const TEinstellungen& e) {
    if (HomepageSkriptAktiv(e)) return std::string(kSkriptOrdner) + "/anmeldescript.php";
    return net::kAnmeldeSkriptURL;
}

std::string Anmeldeweiterleitung(const TEinstellungen& e) {
    // The script's own page thanks for a sign-up (the tip forms' page would
    // wish luck with tips not yet possible).
    return HomepageSkriptAktiv(e) ? std::string() : std::string(net::kAnmeldeOkayURL);
}

std::string KonfigurationPhp(const TTipprunde& r, const TEinstellungen& e,
                             const std::string& absender) {
    std::string t =
        "<?php\n"
        "// Einstellungen des Kugelwerk-BL-Formular-Skripts, erzeugt vom Homepage-Generator von\n"
        "// Kugelwerk BL aus den HTML-Formulareinstellungen und der Tipprunde. Bei jeder\n"
        "// Erzeugung der Homepage neu geschrieben; nur die Absenderadresse bleibt erhalten.\n"
        "\n"
        "// Die E-Mail-Adresse des Tipprundenverwalters: das Skript verschickt nur an sie.\n"
        "$kugelwerk_empfaenger = array(" +
        (e.HTMLEmail.empty() ? std::string() : php_text(e.HTMLEmail)) +
        ");\n"
        "\n"
        "// Absenderadresse der Mails (leer: der Webhoster setzt sie ein).\n"
        "$kugelwerk_absender = " +
        php_text(absender) +
        ";\n"
        "\n"
        "// Die Tipper mit der Pruefzeichenkette ihres Kennworts (MD5 ueber \"Qz\", das Kennwort\n"
        "// in UTF-8 und \"])\"; leer: ohne Kennwort). Die Kennwoerter selbst stehen nirgends.\n"
        "$kugelwerk_tipper = array(\n";
    for (const auto& tipper : r.Tipper) {
        // Trimming first makes a password of blanks count as none, which writes the empty value ''
        // for that tipper.
        const std::string kennwort = trim(tipper->Passwort);
        t += "    " + php_text(tipper->Name) + " => '" +
             (kennwort.empty() ? std::string() : Kennwortpruefwert(cp1252_to_utf8(kennwort))) +
             "',\n";
    }
    t += ");\n"
         "\n"
         "// Tipps nach Anpfiff nicht annehmen: der Anpfiff jedes Spiels in deutscher Zeit, je\n"
         "// Spieltag und Spiel (leer: das Skript nimmt jeden Tipp an).\n"
         "$kugelwerk_anpfiff = array(\n";
    // Without the lock the array stays empty, whatever kick-offs the round holds.
    if (TippsNachAnpfiffGesperrt(r)) {
        // Paarungen is indexed directly by matchday, and the loop covers the indices 1 up to kTage
        // - 1.
        for (int d = 1; d < kTage; ++d) {
            const auto du = static_cast<std::size_t>(d);
            std::string spiele;
            for (std::size_t k = 0; k < r.Paarungen[du].size(); ++k) {
                const TTeam* heim = r.Paarungen[du][k].Heim;
                // Pairings without a home team, or without a readable kick-off that includes a
                // time, get no entry in the array.
                if (!heim) continue;
                const auto a = LiesAnstoss(heim->SpielDatum[du], heim->SpielUhrzeit[du]);
                if (!a || !a->hat_uhrzeit()) continue;
                // Matches are numbered from 1 in the PHP array, and every part except the year is
                // zero-padded, so month 3 and minute 5 are written 03 and 05.
                spiele += std::to_string(k + 1) + " => '" + std::to_string(a->jahr) + "-" +
                          zwei(a->monat) + "-" + zwei(a->tag) + " " + zwei(a->stunde) + ":" +
                          zwei(a->minute) + "', ";
            }
            // Each entry ends in ", ", and substr drops those last two characters. A matchday
            // without any timed match gets no line at all.
            if (!spiele.empty())
                t += "    " + std::to_string(d) + " => array(" +
                     spiele.substr(0, spiele.size() - 2) + "),\n";
        }
    }
    t += ");\n";
    return t;
}

std::string AbsenderAus(const std::string& konfiguration) {
    // The marker has to match KonfigurationPhp's output byte for byte, including the spaces around
    // = and the opening quote.
    const std::string marke = "$kugelwerk_absender = '";
    const std::size_t p = konfiguration.find(marke);
    if (p == std::string::npos) return {};
    std::string wert;
    for (std::size_t i = p + marke.size(); i < konfiguration.size(); ++i) {
        const char c = konfiguration[i];
        // A backslash takes the next character literally, which undoes php_text. A lone backslash
        // at the very end of the text is kept as an ordinary character.
        if (c == '\\' && i + 1 < konfiguration.size()) {
            wert += konfiguration[++i];
        } else if (c == '\'') {
            // The closing quote ends the value. The text is turned back from UTF-8 to
            // Windows-1252, because php_text converted the other way when writing.
            return utf8_to_cp1252(wert);
        } else if (c == '\n') {
            // A line end, or the end of the text, before a closing quote yields empty, so a broken
            // line never passes on half a value.
            break;
        } else {
            wert += c;
        }
    }
    return {};
}

std::vector<fs::path> SchreibeFormularSkript(const fs::path& ordner, const TTipprunde& r,
                                             const TEinstellungen& e) {
    const fs::path php = ordner / kSkriptOrdner;
    std::error_code ec;
    // ec absorbs any failure to create the folder; a folder that is missing then shows up as a
    // Fehler from the writes below.
    fs::create_directories(php, ec);
    // An earlier file that cannot be read gives a fresh one without a sender.
    std::ifstream alt(php / "konfiguration.php", std::ios::binary);
    const std::string absender =
        alt ? AbsenderAus(std::string(std::istreambuf_iterator<char>(alt), {})) : std::string();
    // konfiguration.php is built only after the old file was read, so the old sender survives the
    // overwrite in the loop.
    const std::pair<const char*, std::string> dateien[] = {
        {"formmail.php", kPhp_formmail},
        {"tippscript.php", kPhp_tippscript},
        {"anmeldescript.php", kPhp_anmeldescript},
        {"konfiguration.php", KonfigurationPhp(r, e, absender)},
    };
    std::vector<fs::path> geschrieben;
    // A Fehler from any write ends the loop and propagates. Files already written stay on disk but
    // are not returned.
    for (const auto& [name, inhalt] : dateien) {
        SchreibeHtmlDatei(php / name, inhalt);
        geschrieben.push_back(php / name);
    }
    return geschrieben;
}

}  // namespace kw
