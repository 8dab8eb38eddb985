// kugelwerkbl-cli postfach: the mailbox import without a window, with the
// account of the window's e-mail settings. The round is saved (with its
// safety copy) when tips were taken over, and mails are deleted from the
// server only after that save succeeded.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/certificate_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/round_file.h"
#include "cli/user_settings.h"
#include "files/safe_file.h"
#include "intake/mailbox_import.h"
#include "model/numbers.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw::cli {

namespace {

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli postfach DATEI [--von N] [--bis N] [--loeschen]\n"
    "        [--passwort-datei DATEI] [--fingerabdruck SHA256] [--zertifikat DATEI]\n"
    "        [--einstellungen INI]";

// The fields von and bis stay empty unless given, so that each end can fall back separately to the
// proposed range. The field zertifikate collects every certificate option in order.
struct Aufruf {
    std::string datei;
    std::optional<int> von, bis;
    bool loeschen = false;
    std::string passwort_datei;
    std::optional<std::string> einstellungen;
    std::vector<std::string> zertifikate;
};

// --von and --bis accept any integer here; they are checked against the round's matchdays only
// after the file is open. A failure returns nullopt, which postfach turns into exit code 2.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool mit_wert = i + 1 < args.size();
        if (arg == "--loeschen") {
            a.loeschen = true;
        } else if ((arg == "--von" || arg == "--bis") && mit_wert) {
            const auto n = parse_int(args[++i]);
            if (!n) {
                fail_utf8(arg + " erwartet einen Spieltag, nicht '" + args[i] + "'");
                return std::nullopt;
            }
            (arg == "--von" ? a.von : a.bis) = *n;
        } else if (arg == "--passwort-datei" && mit_wert) {
            a.passwort_datei = args[++i];
        } else if (arg == "--einstellungen" && mit_wert) {
            a.einstellungen = args[++i];
        } else if (const auto z = nimm_zertifikatsoption(args, i, a.zertifikate);
                   z != Zertifikatsoption::Keine) {
            if (z == Zertifikatsoption::Fehler) return std::nullopt;
        } else if (!nimm_datei(a.datei, arg)) {
            return falscher_aufruf<Aufruf>(kAufruf);
        }
    }
    if (a.datei.empty()) return falscher_aufruf<Aufruf>(kAufruf);
    return a;
}

// The first line of the file, as the server takes it (UTF-8).
std::string lies_passwort(const std::string& pfad) {
    std::string text = LeseDatei(pfad, 4096);
    // The text is cut at the first CR or LF: "abc\r\ndef" gives "abc". Text without a line break
    // is kept whole, and an empty file gives an empty password, which postfach then rejects.
    text = text.substr(0, text.find_first_of("\r\n"));
    return text;
}

// The server log shows each line in its last state: a line that progress
// rewrites is printed once it is complete.
class Serverlog {
  public:
    // Prints a still-pending line when the log goes out of scope, so the last server line appears
    // even on an early return.
    ~Serverlog() { ausgeben(); }
    // neu prints the pending line and then holds the new one; ersetzen only overwrites. Example:
    // neu("A"), ersetzen("A 50%"), ersetzen("A 100%"), neu("B") prints just "A 100%" and then
    // holds "B".
    void neu(const std::string& s) {
        ausgeben();
        ersetzen(s);
    }
    void ersetzen(const std::string& s) {
        offen_ = s;
        hat_offen_ = true;
    }
    void ausgeben() {
        if (hat_offen_) std::cerr << fuer_terminal(offen_) << "\n";
        hat_offen_ = false;
    }

  private:
    std::string offen_;
    bool hat_offen_ = false;
};

// Exit codes: 2 for a wrong call, 1 for a missing account or password, a file that cannot be
// opened or saved, an invalid range, read-only mode or an incomplete import, 0 otherwise.
int postfach(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    if (!a) return 2;
    const std::unique_ptr<SettingsStore> store = oeffne_einstellungen(a->einstellungen);
    TEinstellungen e = lies_einstellungen(*store);
    PostfachImportEinstellungen p;
    p.Konto = KontoAusEinstellungen(e);
    // Certificates from the command line are appended to those of the settings; they do not
    // replace them.
    p.Konto.VertrauteZertifikate.insert(p.Konto.VertrauteZertifikate.end(), a->zertifikate.begin(),
                                        a->zertifikate.end());
    // The account is checked before the password. A password file replaces the stored password,
    // and in either case an empty password stops the command before the game file is touched.
    if (const auto fehlt = KontoUnvollstaendig(p.Konto)) return fail(*fehlt);
    if (!a->passwort_datei.empty()) p.Konto.Passwort = lies_passwort(a->passwort_datei);
    if (p.Konto.Passwort.empty())
        return fail(
            W("Für das Postfach ist kein Kennwort gespeichert: Tragen Sie es in den "
              "E-Mail-Einstellungen ein oder geben Sie --passwort-datei an."));

    TTipprunde runde;
    Befehlsdatei datei(runde);
    // Tips that cannot be saved are not fetched: a safety copy or a file of
    // the older layout. While another program holds the file's lock, the
    // mails are fetched and checked, but nothing is saved or deleted.
    const Spieldatei::Bearbeitung bearbeitung = datei.datei.OeffnenZumAendern(a->datei);
    // When the open fails with an empty message, the command returns 1 without printing anything
    // of its own.
    if (bearbeitung.art == Spieldatei::Bearbeitung::Art::Nicht)
        return bearbeitung.meldung.empty() ? 1 : fail(bearbeitung.meldung);
    const bool nur_lesen = bearbeitung.art == Spieldatei::Bearbeitung::Art::NurLesen;

    // Each end falls back to VorschlagBereich on its own. With 34 matchdays, --von 10 alone gives
    // 10 to the proposed end; --bis 40 fails because 40 > 34; --von 0 fails the lower bound.
    const int n = AnzahlSpieltage(runde);
    const auto [von, bis] = VorschlagBereich(runde);
    p.Von = a->von.value_or(von);
    p.Bis = a->bis.value_or(bis);
    if (p.Von < 1 || p.Von > p.Bis || p.Bis > n)
        return fail_utf8("Der Zeitraum " + std::to_string(p.Von) + " bis " + std::to_string(p.Bis) +
                         " passt nicht zu den Spieltagen 1 bis " + std::to_string(n) +
                         " der Tipprunde.");
    p.MasterAccept = e.MasterAccept;
    p.PartAccept = e.PartAccept;
    // In read-only mode deleting stays off even when --loeschen is given.
    p.Loeschen = a->loeschen && !nur_lesen;

    bool gespeichert = false;
    // The save result is recorded in gespeichert. The same lambda is handed to the import as
    // Sichern, and afterwards gespeichert tells the command whether the import has already saved.
    auto speichern = [&] {
        gespeichert = datei.datei.Speichern().gespeichert;
        return gespeichert;
    };
    Serverlog log;
    PostfachImportRueckrufe r;
    r.Log = [&](const std::string& s) { log.neu(s); };
    r.LogErsetzen = [&](const std::string& s) { log.ersetzen(s); };
    // The pending server line is flushed to stderr before each protocol line goes to stdout, so a
    // shared terminal shows them in order.
    r.Protokoll = [&](const std::string& s) {
        log.ausgeben();
        std::cout << fuer_terminal(s) << std::endl;
    };
    // Messages also flush the pending server line first and then go to the console dialogs.
    r.Meldung = [&](const std::string& s) {
        log.ausgeben();
        datei.dialoge.meldung(s);
    };
    r.Sichern = speichern;
    PostfachImport import(runde, r);
    const PostfachImportErgebnis erg = import.Abrufen(p);
    log.ausgeben();
    // In read-only mode the result counts are not printed; the command fails after fetching,
    // whatever the mails held.
    if (nur_lesen)
        return fail(bearbeitung.meldung +
                    W(" Die Tipps wurden nicht gespeichert, und vom Server wurde nichts "
                      "gelöscht."));
    // Saves here only when tips were taken over and the import has not already saved. The
    // short-circuit keeps the file from being saved twice, and a failed save gives exit code 1.
    if (erg.Uebernommen > 0 && !gespeichert && !speichern())
        return fail(
            W("Die Tipprunde konnte nicht gespeichert werden; vom Server wurde nichts "
              "gelöscht."));
    std::cout << erg.Empfangen << " Nachrichten empfangen, " << erg.Uebernommen
              << cp1252_to_utf8(W(" mit übernommenen Tipps, ")) << erg.Geloescht
              << cp1252_to_utf8(W(" vom Server gelöscht.")) << "\n";
    // Reported whether the save was made by the import's callback or by the call above.
    if (gespeichert) std::cout << "Gespeichert: " << a->datei << "\n";
    // An incomplete import still prints its counts and may have saved tips, but the command ends
    // with exit code 1.
    if (!erg.Vollstaendig)
        return fail(W("Der Postfach-Import wurde nicht vollständig ausgeführt."));
    return 0;
}

const Registrar registrar({
    "postfach",
    "Tipps aus dem E-Mail-Postfach übernehmen (POP3/IMAP4)",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Liest alle Nachrichten des Postfachs aus den E-Mail-Einstellungen des\n"
        "Programms (Server, Port, Kontotyp, TLS, Benutzername, Kennwort), übergibt\n"
        "jede Tipp-E-Mail der Tipprunde DATEI (.bltip) und zeigt das Protokoll.\n"
        "Wurden Tipps übernommen, wird DATEI gespeichert (mit Sicherheitskopie\n"
        ".bltip.bak).\n"
        "\n"
        "  --von N, --bis N         nur Tipps dieser Spieltage übernehmen (sonst vom\n"
        "                           Spieltag nach dem letzten gespielten bis zum\n"
        "                           letzten Spieltag)\n"
        "  --loeschen               Nachrichten, deren Tipps übernommen wurden, vom\n"
        "                           Server löschen; erst nachdem DATEI gespeichert ist\n"
        "  --passwort-datei DATEI   das Kennwort des Postfachs steht in der ersten\n"
        "                           Zeile dieser Datei (statt in den Einstellungen)\n"
        "  --einstellungen INI      Einstellungen aus dieser Datei statt aus denen\n"
        "                           des Benutzers\n" +
        zertifikat_hilfe(27) +
        "\n"
        "Das Protokoll der Tipp-E-Mails steht auf der Standardausgabe, die\n"
        "Server-Kommunikation und Meldungen auf der Fehlerausgabe. Ist das Postfach\n"
        "nicht erreichbar, wird die Anmeldung abgelehnt oder bricht der Abruf ab,\n"
        "endet der Befehl mit dem Rückgabewert 1; bis dahin übernommene Tipps sind\n"
        "gespeichert, gelöscht wird dann nichts. Das gilt auch, wenn die Sitzung\n"
        "länger dauert als das Zeitlimit der E-Mail-Einstellungen. Bricht die\n"
        "Verbindung beim Löschen ab, ist der Rückgabewert ebenfalls 1.\n"
        "\n"
        "Während ein anderes Programm DATEI bearbeitet (die Sperre DATEI.lock hält ein\n"
        "anderer Lauf von kugelwerkbl-cli oder Kugelwerk BL mit ungespeicherten\n"
        "Änderungen), werden die Nachrichten nur abgerufen und geprüft: DATEI bleibt\n"
        "unverändert, nichts wird gelöscht, und der Rückgabewert ist 1.\n",
    postfach,
});

}  // namespace

}  // namespace kw::cli
