// kugelwerkbl-cli ftp: uploads a homepage folder to an FTP server, as the
// window's synchronisation does, with the log on the terminal.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "model/numbers.h"
#include "model/text.h"
#include "net/ftp_sync.h"
#include "net/internet_settings.h"

namespace kw::cli {

namespace {

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli ftp ORDNER --server NAME --benutzer NAME [--port N] "
    "[--verzeichnis PFAD]";

// The password never stands on the command line, where every user of the
// machine could read it in the process list.
const char* const kKennwortVariable = "KUGELWERK_FTP_KENNWORT";

std::optional<net::FTPEinstellungen> lies_aufruf(const std::vector<std::string>& args) {
    net::FTPEinstellungen e;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hat_wert = i + 1 < args.size();
        if (arg == "--server" && hat_wert) {
            e.FTPServer = utf8_to_cp1252(args[++i]);
        } else if (arg == "--benutzer" && hat_wert) {
            e.FTPUser = utf8_to_cp1252(args[++i]);
        } else if (arg == "--port" && hat_wert) {
            const auto port = parse_int(args[++i]);
            if (!port || *port < 1 || *port > 65535) return std::nullopt;
            e.FTPPort = *port;
        } else if (arg == "--verzeichnis" && hat_wert) {
            e.FTPRemoteDir = utf8_to_cp1252(args[++i]);
        } else if (e.BrowseFolder.empty() && !arg.empty() && arg[0] != '-') {
            e.BrowseFolder = utf8_to_cp1252(arg);
        } else {
            return std::nullopt;
        }
    }
    if (e.BrowseFolder.empty() || e.FTPServer.empty() || e.FTPUser.empty()) return std::nullopt;
    return e;
}

int ftp(const std::vector<std::string>& args) {
    auto e = lies_aufruf(args);
    if (!e) return fail_utf8(kAufruf);
    const char* kennwort = std::getenv(kKennwortVariable);
    if (!kennwort || !*kennwort)
        return fail_utf8(std::string("Kein Kennwort: bitte in der Umgebungsvariablen ") +
                         kKennwortVariable + " angeben.");
    e->Connection2 = utf8_to_cp1252(kennwort);

    net::FTPSynchronisation sync;
    sync.OnLog = [](const std::string& zeile) { std::cout << fuer_terminal(zeile) << std::endl; };
    const auto ergebnis = sync.Ausfuehren(*e);
    if (!ergebnis.erfolgreich) return fail(ergebnis.meldung);
    return 0;
}

const Registrar registrar({
    "ftp",
    "einen Homepage-Ordner per FTP auf einen Server hochladen",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Lädt ORDNER mit allen Unterordnern in das Verzeichnis PFAD des FTP-Servers\n"
        "hoch (fehlende Verzeichnisse werden angelegt; auf dem Server wird nichts\n"
        "gelöscht). Bietet der Server TLS an, wird verschlüsselt übertragen.\n"
        "\n"
        "  --server NAME        FTP-Server (Name oder IP)\n"
        "  --benutzer NAME      Benutzername\n"
        "  --port N             Port (Vorgabe 21)\n"
        "  --verzeichnis PFAD   Verzeichnis auf dem Server, vom Wurzelverzeichnis aus\n"
        "                       (Vorgabe: das Verzeichnis nach der Anmeldung)\n"
        "\n"
        "Das Kennwort steht in der Umgebungsvariablen KUGELWERK_FTP_KENNWORT.\n",
    ftp,
});

}  // namespace

}  // namespace kw::cli
