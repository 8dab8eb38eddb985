// Tip requests by plain e-mail: the text template of a matchday that the
// organiser mails to the tippers (or a tipper fills in and mails back), the
// new mail to the organiser, and the address lists for the recipient line.
// Nothing is sent by the program: the texts go to the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/round.h"

namespace kw {

// One body row of the results-and-tips grid as the template reads it.
struct VorlagenZeile {
    std::string Nr, Heim, Gast, HT, GT;
};

// What the results-and-tips page shows for a matchday: its rows, and in
// tipper mode the tipper with his joker and matchday-goals fields.
struct VorlagenDaten {
    int Spieltag = 1;
    std::vector<VorlagenZeile> Zeilen;
    const TTipper* Tipper = nullptr;  // none: the blank template for all tippers
    std::string JokerFeld;
    std::string ToreFeld;
};

// The page's content for matchday `spieltag` and tipper `tipper` (-1: none),
// filled as the page fills it.
VorlagenDaten VorlagenDatenAusRunde(const TTipprunde& runde, int spieltag, int tipper);

// The template's lines ("E-Mail-Vorlage"): greeting, the part between the
// two marks that the clipboard import reads back, and the closing.
std::vector<std::string> EMailVorlage(const TTippRegeln& regeln, const VorlagenDaten& daten);

// The new mail to the organiser: "mailto:" with the subject, URL-encoded.
std::string EMailVorlageAdresse(std::string_view organisator_email, int spieltag);

// Shown after the template went to the clipboard.
std::string meldung_vorlage_kopiert(int spieltag);

// An address list for the clipboard, one line, each address followed by
// the separator, and the message to show.
struct Adressliste {
    std::string Text;
    std::string Meldung;
    int Spieltag = 0;  // arrears: the matchday looked at
    int Anzahl = 0;    // arrears: tippers counted, with or without address
};

// "Adressen aller Tipper".
Adressliste AdressenAllerTipper(const TTipprunde& runde, std::string_view trennzeichen);

// The matchday the arrears look at: the one after the last with a played
// match, at most the last matchday, at least 1.
int RueckstandSpieltag(const TTipprunde& runde);
// Whether the tipper has no tip list for matchday m, or one with a missing
// tip among the matchday's matches (a list merely shorter does not count).
bool ImRueckstand(const TTipprunde& runde, const TTipper& tipper, int m);

// "Adressen rückständiger Tipper": tippers without a complete tip for the
// matchday after the last one with a played match.
Adressliste AdressenRueckstaendigerTipper(const TTipprunde& runde, std::string_view trennzeichen);

}  // namespace kw
