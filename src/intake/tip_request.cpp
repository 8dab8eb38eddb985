/*
 * Builds the plain-text tip requests for a matchday. VorlagenDatenAusRunde gathers the matchday's
 * rows and, for a chosen tipper, his stored scores, joker and goals fields. EMailVorlage lays
 * these out as fixed-width lines between two marker lines, with a greeting and closing that depend
 * on whether a tipper is set. The address functions join tipper e-mails into one separator-ended
 * line and add the message to show. The arrears list first picks a matchday with
 * RueckstandSpieltag, then tests each tipper with ImRueckstand.
 */
#include "intake/tip_request.h"

#include <algorithm>

#include "model/schedule.h"
#include "model/text.h"
#include "net/url_encoding.h"

namespace kw {
namespace {

// Pads with spaces up to width w. A longer string comes back unchanged, so a team name over 25
// characters pushes the rest of its line to the right.
std::string rechts_auffuellen(std::string s, std::size_t w) {
    if (s.size() < w) s.append(w - s.size(), ' ');
    return s;
}
std::string links_auffuellen(std::string s, std::size_t w) {
    if (s.size() < w) s.insert(0, w - s.size(), ' ');
    return s;
}

// A negative goal count (no tip) becomes an empty cell, so the template shows a gap rather than a
// number.
std::string tor_text(int32_t v) {
    return v < 0 ? std::string() : std::to_string(v);
}

// Column part shared by the header and every body row. For example, number "3" gives "(3  ) ",
// then the home name padded to 25, " : " and the away name padded to 25.
std::string zeilenanfang(const VorlagenZeile& z) {
    return "(" + rechts_auffuellen(z.Nr, 3) + ") " + rechts_auffuellen(z.Heim, 25) + " : " +
           rechts_auffuellen(z.Gast, 25);
}

std::string hinweis_adressen() {
    return W(
        "Fügen Sie die Adressen in die Empfängerzeile Ihres E-Mailprogrammes\rz.B. mit "
        "\"STRG+V\" ein.");
}

}  // namespace

// The row count is the highest pairing number of the matchday, at least 1. Numbers missing in
// between leave empty rows, and pairings numbered below 1 are skipped. An out-of-range matchday
// gives no rows; an out-of-range tipper gives rows without tips.
VorlagenDaten VorlagenDatenAusRunde(const TTipprunde& runde, int spieltag, int tipper) {
    VorlagenDaten d;
    d.Spieltag = spieltag;
    if (spieltag < 1 || spieltag > kMaxSpieltage) return d;
    int zeilen = 1;
    for (const TPaarung& p : runde.Paarungen[spieltag]) zeilen = std::max(zeilen, p.Nummer);
    d.Zeilen.resize(static_cast<std::size_t>(zeilen));
    for (const TPaarung& p : runde.Paarungen[spieltag]) {
        if (p.Nummer < 1) continue;
        VorlagenZeile& z = d.Zeilen[static_cast<std::size_t>(p.Nummer - 1)];
        if (p.Heim) z.Heim = p.Heim->Name;
        if (p.Gast) {
            z.Nr = std::to_string(p.Nummer);  // the number comes from the away team
            z.Gast = p.Gast->Name;
        }
    }
    if (tipper < 0 || tipper >= runde.anzahl_tipper()) return d;
    const TTipper& t = runde.tipper(tipper);
    d.Tipper = &t;
    const auto& liste = t.Tipps[spieltag];
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TTipp& tipp = liste[i];
        // A later tip carrying a joker overwrites the field, and the field stays empty when the
        // rules have no joker.
        if (runde.Regeln.Joker != 0 && tipp.Joker != 0) d.JokerFeld = std::to_string(i + 1);
        if (tipp.Spiel >= 1 && tipp.Spiel <= zeilen) {
            VorlagenZeile& z = d.Zeilen[static_cast<std::size_t>(tipp.Spiel - 1)];
            z.HT = tor_text(tipp.Heim);
            z.GT = tor_text(tipp.Gast);
        }
        // The matchday-goals tip is read from the first tip of the list only.
        if (i == 0 && runde.Regeln.SpieltagTorePunkte() != 0)
            d.ToreFeld = std::to_string(tipp.Spieltagtore);
    }
    if (!liste.empty() && runde.Regeln.AutoSpieltagTore() != 0) {
        // "Aus Tipps berechnen": every valid number of the HT and GT cells.
        long summe = 0;
        // Sums the cells as shown, not the stored tips, and replaces the stored goals tip. For
        // example, cells 2, 1, 0 and an empty GT give 3.
        for (const VorlagenZeile& z : d.Zeilen)
            for (const std::string* zelle : {&z.HT, &z.GT})
                if (!zelle->empty()) summe += std::stol(*zelle);
        d.ToreFeld = std::to_string(summe);
    }
    return d;
}

// In tipper mode the greeting, the filled rows and the closing are the tipper's. Without a tipper
// every row ends in " =  :" and the joker and goals lines carry no value.
std::vector<std::string> EMailVorlage(const TTippRegeln& regeln, const VorlagenDaten& d) {
    const std::string n = std::to_string(d.Spieltag);
    std::vector<std::string> z;
    if (d.Tipper) {
        z = {"Hallo Tipprunde,", "", W("anbei meine Tipps für den ") + n + ". Spieltag.", ""};
    } else {
        z = {"Hallo liebe Tipper!", "",
             W("Bitte senden Sie mir diese EMail ausgefüllt mit Ihren Ergebnisprognosen an mich "
               "zurück."),
             ""};
    }
    z.push_back(W("<--- Für den Tipp-Verwalter: Von hier ab --->"));
    z.push_back("Name des Tippers:" + (d.Tipper ? d.Tipper->Name : std::string()));
    z.push_back(W("Tipps für den Spieltag:") + n);
    z.push_back(zeilenanfang({"Nr.", "Heim", "Gast", "", ""}));
    for (const VorlagenZeile& zeile : d.Zeilen) {
        // HT is padded left to 2, so "2" and "1" give " = 2:1", the same width as the blank " =
        // :".
        if (d.Tipper)
            z.push_back(zeilenanfang(zeile) + " =" + links_auffuellen(zeile.HT, 2) + ":" +
                        zeile.GT);
        else
            z.push_back(zeilenanfang(zeile) + " =  :");
    }
    // The joker and goals lines appear only when the rules use them.
    if (regeln.Joker != 0)
        z.push_back("Nummer des Jokerspiels:" + (d.Tipper ? d.JokerFeld : std::string()));
    if (regeln.SpieltagTorePunkte() != 0)
        z.push_back("Anzahl der Tore des Spieltags:" + (d.Tipper ? d.ToreFeld : std::string()));
    z.push_back("<--- bis hier in die Zwischenablage kopieren --->");
    z.push_back("");
    if (d.Tipper) {
        z.push_back(W("Schöne Grüße,"));
        z.push_back(d.Tipper->Name);
    } else {
        z.push_back(W("Viel Glück und wenig Punkte wünscht,"));
        z.push_back("Ihr Tipp-Verwalter.");
    }
    return z;
}

// The address is trimmed and converted to UTF-8 before encoding, and the characters @+!$'*,;= stay
// unencoded in it. The subject is encoded with no characters kept.
std::string EMailVorlageAdresse(std::string_view organisator_email, int spieltag) {
    const std::string betreff = "Tipps für den " + std::to_string(spieltag) + ". Spieltag";
    return "mailto:" + url_kodiert(cp1252_to_utf8(trim(organisator_email)), "@+!$'*,;=") +
           "?subject=" + url_kodiert(betreff, "");
}

std::string meldung_vorlage_kopiert(int spieltag) {
    return W("Die EMail-Vorlage für den ") + std::to_string(spieltag) +
           W(". Spieltag wurde in die Zwischenablage kopiert.\rFügen Sie den Text jetzt in Ihre "
             "Email ein, indem Sie in Ihrem Email-Programm \"STRG+V\" oder "
             "\"Bearbeiten->Einfügen\" wählen");
}

// Tippers without an address are skipped. The separator follows every address, the last one
// included.
Adressliste AdressenAllerTipper(const TTipprunde& runde, std::string_view trennzeichen) {
    Adressliste a;
    for (const auto& t : runde.Tipper)
        if (!t->Email.empty()) a.Text += t->Email + std::string(trennzeichen);
    a.Meldung = W("Die E-Mail-Adressen aller Tipper wurden in die Zwischenablage kopiert.\r") +
                hinweis_adressen();
    return a;
}

// With the last result on matchday 17 of 34 this gives 18. After the last matchday it stays at the
// matchday count, and it never goes below 1.
int RueckstandSpieltag(const TTipprunde& runde) {
    return std::max(1, std::min(LetzterErgebnisSpieltag(runde) + 1, AnzahlSpieltage(runde)));
}

// A missing score on either side, stored as -1, counts as arrears. Only the first tips are
// checked, as many as the matchday has pairings.
bool ImRueckstand(const TTipprunde& runde, const TTipper& tipper, int m) {
    const auto& liste = tipper.Tipps[static_cast<std::size_t>(m)];
    if (liste.empty()) return true;
    const std::size_t spiele = runde.Paarungen[static_cast<std::size_t>(m)].size();
    // A list merely shorter than the matchday is not counted as arrears.
    for (std::size_t i = 0; i < liste.size() && i < spiele; ++i)
        if (liste[i].Heim == -1 || liste[i].Gast == -1) return true;
    return false;
}

// Anzahl counts every tipper in arrears, including those without an address, so the number in the
// message can exceed the addresses copied.
Adressliste AdressenRueckstaendigerTipper(const TTipprunde& runde, std::string_view trennzeichen) {
    Adressliste a;
    const int m = RueckstandSpieltag(runde);
    for (const auto& t : runde.Tipper) {
        if (!ImRueckstand(runde, *t, m)) continue;
        ++a.Anzahl;
        if (!t->Email.empty()) a.Text += t->Email + std::string(trennzeichen);
    }
    a.Spieltag = m;
    a.Meldung = "Die E-Mail-Adressen von " + std::to_string(a.Anzahl) + " Tippern, die den " +
                std::to_string(m) +
                ".Spieltag\rnoch nicht getippt haben, wurden in die Zwischenablage kopiert.\r" +
                hinweis_adressen();
    return a;
}

}  // namespace kw
