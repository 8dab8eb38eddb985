// kugelwerkbl-cli entschluesseln / verschluesseln: the container with the
// program's password and keys, to look into a file or to repair one by hand.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/container.h"
#include "files/file_io.h"
#include "files/file_lock.h"
#include "files/file_messages.h"
#include "model/text.h"

namespace kw::cli {

namespace {

// Shared by both commands. It requires exactly two non-option paths, refuses to overwrite an
// existing AUS that is locked, runs the container in the chosen direction and prints AUS with its
// size on stdout.
int run_container(const std::string& name, const std::vector<std::string>& args, bool encrypt) {
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' ||
        args[1][0] == '-')
        return fail_utf8("Aufruf: kugelwerkbl-cli " + name + " EIN AUS (kugelwerkbl-cli " + name +
                         " --help zeigt mehr)");
    // An existing AUS may be a game file the window or a run is working on.
    std::error_code ec;
    Dateisperre sperre(args[1]);
    // exists() with an error_code does not throw; on error it yields false, and then the lock
    // check is skipped.
    if (std::filesystem::exists(args[1], ec) && sperre.Nimm() == Dateisperre::Stand::Besetzt)
        return fail(meldung_datei_gesperrt(args[1]) + " " + path_text(args[1]) +
                    W(" wurde nicht geschrieben."));
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    bool header_fits = true;
    // A header that does not fit the program's password is reported only through this callback,
    // and the check below relies on this flag, not on any result of EncryptFile or DecryptFile.
    kompressor.OnBadPassword = [&](TKgwkCryptLib&) { header_fits = false; };
    kompressor.Infile = args[0];
    kompressor.Outfile = args[1];
    if (encrypt) {
        kompressor.EncryptFile();
    } else {
        kompressor.DecryptFile();
    }
    // The exit code comes from fail(); the usage text promises 1 for this case.
    if (!header_fits)
        return fail("Die Datei " + path_text(args[0]) +
                    W(" ist keine Spiel- oder Austauschdatei von Kugelwerk BL oder sie ist "
                      "beschädigt."));
    // If the size cannot be read (ec set), the path is still printed, only without the byte count.
    const auto size = std::filesystem::file_size(args[1], ec);
    std::cout << args[1];
    if (!ec) std::cout << ": " << size << " Bytes";
    std::cout << "\n";
    return 0;
}

// Registers at static initialisation; the third string is what `entschluesseln --help` prints.
const Registrar entschluesseln({
    "entschluesseln",
    "Spiel- oder Austauschdatei in ihren Klartext umwandeln",
    "Aufruf: kugelwerkbl-cli entschluesseln EIN AUS\n"
    "\n"
    "Entschlüsselt und entpackt die Datei EIN mit dem Kennwort und den Schlüsseln\n"
    "des Programms und schreibt ihren Klartext nach AUS: Spieldateien (.bltip,\n"
    ".bltip.bak, .kgwk), Austauschdateien (.blexd, .kexd) und Ergebnisdateien.\n"
    "EIN und AUS dürfen dieselbe Datei sein. AUS wird erst ersetzt, wenn der\n"
    "Klartext vollständig geschrieben ist.\n"
    "\n"
    "Eine zweimal verschlüsselte Datei ergibt nach dem ersten Durchgang wieder\n"
    "eine verschlüsselte Datei; diese dann noch einmal entschlüsseln.\n"
    "\n"
    "Passt die Datei nicht zum Kennwort des Programms (keine Datei von\n"
    "Kugelwerk BL, gekürzt, verlängert oder beschädigt), bleibt AUS unverändert\n"
    "und der Befehl endet mit einer Meldung und dem Rückgabewert 1.\n",
    [](const std::vector<std::string>& args) {
        // false selects DecryptFile in run_container.
        return run_container("entschluesseln", args, false);
    },
});

// Same registration pattern; the handler passes true, so run_container calls EncryptFile.
const Registrar verschluesseln({
    "verschluesseln",
    "Klartext packen und verschlüsseln, wie das Programm speichert",
    "Aufruf: kugelwerkbl-cli verschluesseln EIN AUS\n"
    "\n"
    "Packt und verschlüsselt die Klartextdatei EIN mit dem Kennwort und den\n"
    "Schlüsseln des Programms, so wie das Programm Spiel- und Austauschdateien\n"
    "speichert, und schreibt das Ergebnis nach AUS. EIN und AUS dürfen dieselbe\n"
    "Datei sein. AUS wird erst ersetzt, wenn die neue Datei vollständig\n"
    "geschrieben ist.\n",
    [](const std::vector<std::string>& args) {
        return run_container("verschluesseln", args, true);
    },
});

}  // namespace

}  // namespace kw::cli
