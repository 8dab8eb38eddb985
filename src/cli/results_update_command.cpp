// kugelwerkbl-cli ergebnisse: the results update without a window, for cron
// jobs: fetch the results file, merge it into a game file, save.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/certificate_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/round_file.h"
#include "cli/user_settings.h"
#include "model/numbers.h"
#include "model/text.h"
#include "net/internet_settings.h"
#include "net/results_update.h"
#include "net/update_wiring.h"

namespace kw::cli {

namespace {

// Printed on any malformed call and also used as the first part of the help text, so both stay the
// same when an option changes.
const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli ergebnisse DATEI [--url URL] [--proxy NAME[:PORT]] [--port N] "
    "[--manipulationen-behalten | --manipulationen-ersetzen] [--fingerabdruck SHA256] "
    "[--zertifikat DATEI] [--einstellungen INI]";

// Each unset optional means "keep the value from the settings"; only datei must be given.
struct Aufruf {
    std::string datei;
    std::optional<std::string> url, proxy, einstellungen;
    std::optional<int32_t> port;
    std::optional<bool> behalten;  // without either option: "KeepManipulation"
    std::vector<std::string> zertifikate;
};

// Returns nullopt on an unknown argument, a second file name, a missing file name or an invalid
// port; a value option given twice keeps the last value, and an option given last without its
// value falls through to the final branch and rejects the call.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Checked before args[++i] is read, so a value is never read past the end of args.
        const bool hat_wert = i + 1 < args.size();
        if (arg == "--einstellungen" && hat_wert) {
            a.einstellungen = args[++i];
        } else if (arg == "--url" && hat_wert) {
            a.url = args[++i];
        } else if (arg == "--proxy" && hat_wert) {
            a.proxy = args[++i];
        } else if (arg == "--port" && hat_wert) {
            a.port = parse_int(args[++i]);
            // A port that cannot be parsed, or one outside 1 to 65535, rejects the whole call.
            if (!a.port || *a.port < 1 || *a.port > 65535) return std::nullopt;
        } else if (arg == "--manipulationen-behalten" || arg == "--manipulationen-ersetzen") {
            const bool behalten = arg == "--manipulationen-behalten";
            // Repeating the same choice is accepted; --manipulationen-behalten followed by
            // --manipulationen-ersetzen, or the other way round, rejects the call.
            if (a.behalten && *a.behalten != behalten) return std::nullopt;
            a.behalten = behalten;
        } else if (const auto z = nimm_zertifikatsoption(args, i, a.zertifikate);
                   z != Zertifikatsoption::Keine) {
            // Keine means the argument is not a certificate option, so the later branches are
            // tried.
            if (z == Zertifikatsoption::Fehler) return std::nullopt;
        } else if (a.datei.empty() && !arg.empty() && arg[0] != '-') {
            a.datei = arg;
        } else {
            return std::nullopt;
        }
    }
    if (a.datei.empty()) return std::nullopt;
    return a;
}

// Exit codes: the result of fail_utf8 for a bad call, 1 when the file cannot be opened, the merge
// fails or saving fails, the result of fail when the file is locked by another program, and 0
// after a save.
int ergebnisse(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    if (!a) return fail_utf8(kAufruf);

    // Address, proxy and port of the update settings; the options replace them.
    TEinstellungen e = lies_einstellungen(*oeffne_einstellungen(a->einstellungen));
    // runde is declared before datei, so it is destroyed after datei, which works on it.
    TTipprunde runde;
    Befehlsdatei datei(runde);
    // With an empty message, 1 is returned and nothing more is printed.
    const Spieldatei::Bearbeitung bearbeitung = datei.datei.OeffnenZumAendern(a->datei);
    if (bearbeitung.art == Spieldatei::Bearbeitung::Art::Nicht)
        return bearbeitung.meldung.empty() ? 1 : fail(bearbeitung.meldung);

    // The settings hold core texts in Windows-1252, so the UTF-8 arguments are converted first.
    if (a->url) e.UpdateURL = utf8_to_cp1252(*a->url);
    if (a->proxy) e.ProxyIP = utf8_to_cp1252(*a->proxy);
    if (a->port) e.Port = *a->port;
    // As the check box of the update dialog starts: from the settings.
    if (a->behalten) e.KeepManipulation = *a->behalten;

    net::ErgebnisUpdate update;
    update.WeitereZertifikate = a->zertifikate;
    // BeimZeigen reads the keep choice from e, which by now includes any command-line override,
    // and LadeHerunter receives that choice.
    const bool behalten = update.BeimZeigen(e);
    update.LadeHerunter(e, behalten);
    // The event log is printed only after the download has returned, so all download lines come
    // before the merge messages.
    for (const auto& zeile : update.Ereignisprotokoll) std::cout << fuer_terminal(zeile) << "\n";
    // Nobody answers questions here: the reader's "go on anyway?" is a No.
    const auto ergebnis =
        update.Uebernehmen(runde, e, net::KompressorEntschluessler(datei.kompressor),
                           net::AustauschLeser(datei.dialoge));
    // These messages go through the console dialogs, to stderr.
    for (const auto& meldung : ergebnis.meldungen) datei.dialoge.meldung(meldung);
    // When another program holds the lock, the merge has still run in memory and its messages were
    // shown, but nothing is saved.
    if (bearbeitung.art == Spieldatei::Bearbeitung::Art::NurLesen)
        return fail(bearbeitung.meldung + W(" Die Ergebnisse wurden nicht gespeichert."));
    // When nothing was merged, the file on disk stays as it was.
    if (!ergebnis.uebernommen) return 1;
    if (!datei.datei.Speichern().gespeichert) return 1;
    std::cout << a->datei << " gespeichert.\n";
    return 0;
}

// Created at namespace scope, so the command is registered before main runs, with its name,
// one-line summary, help text and entry function.
const Registrar registrar({
    "ergebnisse",
    "Bundesliga-Ergebnisse herunterladen und in eine Spieldatei übernehmen",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Lädt die Ergebnisdatei herunter, übernimmt ihre Ligadaten (Spielpaarungen,\n"
        "Termine, Ergebnisse, Spielgültigkeit und Manipulationen der Teams) in die\n"
        "Spieldatei DATEI und speichert sie (mit Sicherheitskopie DATEI.bak).\n"
        "\n"
        "  --url URL                   Adresse der Ergebnisdatei, http:// oder https://\n"
        "                              (Vorgabe: die Aktualisierungs-URL der Einstellungen)\n"
        "  --proxy NAME[:PORT]         über diesen Proxy (Vorgabe: der Proxy der Einstellungen)\n"
        "  --port N                    Port des Proxys, wenn --proxy keinen nennt\n"
        "                              (Vorgabe: der Port der Einstellungen, sonst 80)\n"
        "  --manipulationen-behalten   die Spielgültigkeitsmanipulationen der Spieldatei\n"
        "                              bleiben erhalten\n"
        "  --manipulationen-ersetzen   sie werden durch die der Ergebnisdatei ersetzt\n"
        "                              (Vorgabe: wie \"Spielgültigkeitsmanipulationen der\n"
        "                              aktuellen Daten beibehalten\" in den Einstellungen)\n" +
        zertifikat_hilfe(30) + std::string(kEinstellungenHilfe) +
        "\n"
        "Ohne Übernahme (keine Verbindung, Datei unvollständig oder beschädigt, Zeitlimit\n"
        "der Aktualisierungseinstellungen überschritten) bleibt DATEI unverändert, und\n"
        "der Exit-Code ist 1. Ebenso, wenn ein anderes Programm DATEI gerade bearbeitet\n"
        "(Sperre DATEI.lock): dann wird nur heruntergeladen.\n",
    ergebnisse,
});

}  // namespace

}  // namespace kw::cli
