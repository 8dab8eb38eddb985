// kugelwerkbl-cli ftp: uploads a homepage folder to an FTP server, as the
// window's synchronisation does, with the log on the terminal.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/certificate_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/user_settings.h"
#include "model/numbers.h"
#include "model/text.h"
#include "net/ftp_sync.h"
#include "net/internet_settings.h"

namespace kw::cli {

namespace {

// Printed on every parse error of this command, and as the first lines of its help.
const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli ftp [ORDNER] [--server NAME] [--benutzer NAME] [--port N] "
    "[--verzeichnis PFAD] [--fingerabdruck SHA256] [--zertifikat DATEI] [--einstellungen INI]";

// The password never stands on the command line, where every user of the
// machine could read it in the process list.
const char* const kKennwortVariable = "KUGELWERK_FTP_KENNWORT";

// Every field stays empty unless its option was given, so ftp() replaces only the values that were
// actually named.
struct Aufruf {
    std::optional<std::string> einstellungen;
    std::optional<std::string> server, benutzer, verzeichnis, ordner;
    std::optional<int32_t> port;
    std::vector<std::string> zertifikate;
};

std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf e;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hat_wert = i + 1 < args.size();
        if (arg == "--einstellungen" && hat_wert) {
            e.einstellungen = args[++i];
        } else if (arg == "--server" && hat_wert) {
            // Server, user, directory and folder are converted from UTF-8 to Windows-1252 like the
            // other core texts; the settings path and the certificates are kept as given.
            e.server = utf8_to_cp1252(args[++i]);
        } else if (arg == "--benutzer" && hat_wert) {
            e.benutzer = utf8_to_cp1252(args[++i]);
        } else if (arg == "--port" && hat_wert) {
            const auto port = parse_int(args[++i]);
            // A non-number or a port outside 1..65535 fails the whole command line, and the caller
            // prints the usage.
            if (!port || *port < 1 || *port > 65535) return std::nullopt;
            e.port = *port;
        } else if (arg == "--verzeichnis" && hat_wert) {
            e.verzeichnis = utf8_to_cp1252(args[++i]);
        } else if (arg == "--zertifikat-vertrauen") {
            // Trusting every certificate is gone; one certificate is trusted now.
            fail_utf8(
                "--zertifikat-vertrauen gibt es nicht mehr: vertrauen Sie genau dem Zertifikat "
                "Ihres Servers mit --fingerabdruck SHA256 oder --zertifikat DATEI.");
            return std::nullopt;
        } else if (const auto z = nimm_zertifikatsoption(args, i, e.zertifikate);
                   z != Zertifikatsoption::Keine) {
            if (z == Zertifikatsoption::Fehler) return std::nullopt;
        } else if (!e.ordner && !arg.empty() && arg[0] != '-') {
            e.ordner = utf8_to_cp1252(arg);
        } else {
            return std::nullopt;
        }
    }
    return e;
}

int ftp(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    // Every parse failure prints the usage, including after the message for the removed option.
    if (!a) return fail_utf8(kAufruf);
    // The account of the FTP settings; the options replace single values.
    net::FTPEinstellungen e =
        net::FTPKonto(lies_einstellungen(*oeffne_einstellungen(a->einstellungen)));
    // The stored account is loaded first, and each option given then overrides its single field.
    if (a->server) e.FTPServer = *a->server;
    if (a->benutzer) e.FTPUser = *a->benutzer;
    if (a->port) e.FTPPort = *a->port;
    if (a->verzeichnis) e.FTPRemoteDir = *a->verzeichnis;
    if (a->ordner) e.BrowseFolder = *a->ordner;
    // Certificates from the command line are added to the stored trusted ones and do not replace
    // them.
    e.VertrauteZertifikate.insert(e.VertrauteZertifikate.end(), a->zertifikate.begin(),
                                  a->zertifikate.end());
    // Checked after merging, so folder, server and user may each come from the settings or from an
    // option.
    if (e.BrowseFolder.empty() || e.FTPServer.empty() || e.FTPUser.empty())
        return fail_utf8(std::string(kAufruf) +
                         "\n(Ordner, Server und Benutzer fehlen in den FTP-Einstellungen)");
    // A non-empty environment value replaces the stored password; an empty variable is treated as
    // unset.
    if (const char* kennwort = std::getenv(kKennwortVariable); kennwort && *kennwort)
        e.Connection2 = utf8_to_cp1252(kennwort);
    if (e.Connection2.empty())
        return fail_utf8(std::string("Kein Kennwort: bitte in den FTP-Einstellungen oder in der "
                                     "Umgebungsvariablen ") +
                         kKennwortVariable + " angeben.");

    net::FTPSynchronisation sync;
    // std::endl flushes every log line, so progress shows while the upload is still running.
    sync.OnLog = [](const std::string& zeile) { std::cout << fuer_terminal(zeile) << std::endl; };
    const auto ergebnis = sync.Ausfuehren(e);
    // On failure the core's Windows-1252 message goes through fail(), whose return value becomes
    // the exit code.
    if (!ergebnis.erfolgreich) return fail(ergebnis.meldung);
    return 0;
}

const Registrar registrar({
    "ftp",
    "einen Homepage-Ordner per FTP auf einen Server hochladen",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Lädt ORDNER (Vorgabe: der Homepage-Ordner der Einstellungen) mit allen\n"
        "Unterordnern in das Verzeichnis PFAD des FTP-Servers hoch (fehlende\n"
        "Verzeichnisse werden angelegt; auf dem Server wird nichts gelöscht). Bietet\n"
        "der Server TLS an, wird verschlüsselt übertragen. Server, Benutzer, Port,\n"
        "Verzeichnis und Kennwort kommen aus den FTP-Einstellungen des Programms; die\n"
        "Optionen ersetzen einzelne Werte.\n"
        "\n"
        "  --server NAME        FTP-Server (Name oder IP)\n"
        "  --benutzer NAME      Benutzername\n"
        "  --port N             Port (Vorgabe 21)\n"
        "  --verzeichnis PFAD   Verzeichnis auf dem Server, vom Wurzelverzeichnis aus\n"
        "                       (Vorgabe: das Verzeichnis nach der Anmeldung)\n" +
        zertifikat_hilfe(23) + std::string(kEinstellungenHilfe) +
        "\n"
        "Ein Kennwort in der Umgebungsvariablen KUGELWERK_FTP_KENNWORT ersetzt das\n"
        "gespeicherte. Dauert die Übertragung länger als das Zeitlimit der\n"
        "FTP-Einstellungen, wird sie abgebrochen.\n",
    ftp,
});

}  // namespace

}  // namespace kw::cli
