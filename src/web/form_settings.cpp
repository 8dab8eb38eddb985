/*
 * Builds the warning for the password check and the notice that form settings are missing, and
 * normalises two values typed into dialogs. The texts pass through W and use \r between lines.
 * FormulareinstellungenFehlen returns nothing when all required values are there, so a caller can
 * show its text and open the settings dialog only when needed.
 */
#include "web/form_settings.h"

#include "model/numbers.h"
#include "model/text.h"

namespace kw {

std::string md5_warnung() {
    return W(
        "Warnhinweis! Zur Kontrolle der richtigen Kennwortangabe wird eine Prüfzeichenkette\r"
        "aus dem Kennwort eines jeden Tippers gebildet und in das HTML-Formular geschrieben.\r"
        "\r"
        "Nach heutigen Massstäben ist es nur mit sehr großem Rechenaufwand möglich, aus der\r"
        "veröffentlichten Prüfzeichenkette auf das ursprüngliche Kennwort zurückzuschließen.\r"
        "Weisen Sie jedoch alle Tipper aus Sicherheitsgründen darauf hin, unbedingt\r"
        "ein \"Kugelwerk-Kennwort\" zu verwenden, das Sie sonst nie als Passwort einsetzen, und\r"
        "veröffentlichen Sie die HTML-Formulare erst nach der Einverständiserklärung aller "
        "Tipper!");
}

std::optional<std::string> FormulareinstellungenFehlen(const TEinstellungen& e, bool bestaetigung) {
    const bool adresse = e.HTMLEmail.empty();
    // The homepage's own script sends the tipper to the page written beside the forms.
    const bool url = bestaetigung && e.CGIThanksURL.empty() && !(e.CGI && e.HomepageScript);
    if (!adresse && !url) return std::nullopt;
    std::string was;
    if (adresse) was = "E-Mail-Adresse";
    if (adresse && url) was += " und";
    if (url) was += W(" URL der Bestätigungsseite");
    return W("Sie haben noch keine ") + was + W(" für den Formularversand festgelegt!\r") +
           "Bitte tragen Sie dies im folgenden Dialog ein.";
}

void SetzeFormularadresse(TEinstellungen& e, const std::string& adresse) {
    // The address is trimmed here once, so every page and the configuration get it without
    // surrounding blanks.
    e.HTMLEmail = trim(adresse);
}

int Tabellenattribut(const std::string& eingabe) {
    const auto n = parse_int(eingabe);
    // Input that cannot be parsed or lies out of range, such as 12, -1 or x, falls back to 0.
    return n && *n >= 0 && *n <= 9 ? *n : 0;
}

}  // namespace kw
