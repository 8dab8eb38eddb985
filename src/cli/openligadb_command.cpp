// kugelwerkbl-cli openligadb: fixtures and results of a season from
// OpenLigaDB into a game file; shows the changes, applies them on request.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/certificate_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/round_file.h"
#include "cli/user_settings.h"
#include "model/error.h"
#include "model/fixture_import.h"
#include "model/numbers.h"
#include "model/text.h"
#include "net/openligadb.h"

namespace kw::cli {

namespace {

const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli openligadb DATEI [--liga KÜRZEL] [--saison JAHR] [--url BASIS] "
    "[--team ID=NAME]... [--uebernehmen] [--fingerabdruck SHA256] [--zertifikat DATEI] "
    "[--einstellungen INI]";

// The field saison stays 0 unless given, and a 0 keeps the year chosen by OpenLigaDBAbrufFuer. The
// teams are kept in command-line order.
struct Aufruf {
    std::string datei, liga, url;
    std::optional<std::string> einstellungen;
    int saison = 0;
    std::vector<std::pair<std::string, std::string>> teams;  // id, name (UTF-8)
    bool uebernehmen = false;
    std::vector<std::string> zertifikate;
};

// The --saison option accepts only 1900 to 2100. For --team, the text is split at the first '=':
// "40=FC=X" gives id "40" and name "FC=X", while "=X", "40=" and "40" are rejected.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool wert = i + 1 < args.size();
        if (arg == "--uebernehmen") {
            a.uebernehmen = true;
        } else if (arg == "--liga" && wert) {
            a.liga = args[++i];
        } else if (arg == "--url" && wert) {
            a.url = args[++i];
        } else if (arg == "--einstellungen" && wert) {
            a.einstellungen = args[++i];
        } else if (arg == "--saison" && wert) {
            const auto s = parse_int(args[++i]);
            if (!s || *s < 1900 || *s > 2100) {
                fail_utf8("--saison erwartet das Jahr, in dem die Saison beginnt (z.B. 2025)");
                return std::nullopt;
            }
            a.saison = *s;
        } else if (arg == "--team" && wert) {
            const std::string& z = args[++i];
            const auto gleich = z.find('=');
            if (gleich == std::string::npos || gleich == 0 || gleich + 1 == z.size()) {
                fail_utf8("--team erwartet ID=NAME, z.B. --team 40=\"FC Bayern\"");
                return std::nullopt;
            }
            a.teams.emplace_back(z.substr(0, gleich), z.substr(gleich + 1));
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

// Exit codes: 2 for a wrong call, 1 when the file cannot be opened or saved, a team name is
// unknown, the plan is not applicable or --uebernehmen meets a locked file, 0 otherwise, including
// a dry run.
int openligadb(const std::vector<std::string>& args) {
    const auto a = lies_aufruf(args);
    if (!a) return 2;
    TTipprunde runde;
    Befehlsdatei datei(runde);
    // Changes are saved only by the program that holds the file's lock from
    // before it reads the file.
    Spieldatei::Bearbeitung bearbeitung;
    // Only --uebernehmen opens the file for changing, taking the lock before reading it. Without
    // that option the file is just read.
    if (a->uebernehmen) {
        bearbeitung = datei.datei.OeffnenZumAendern(a->datei, true);
        if (bearbeitung.art == Spieldatei::Bearbeitung::Art::Nicht)
            return bearbeitung.meldung.empty() ? 1 : fail(bearbeitung.meldung);
    } else if (!OeffneSpieldatei(a->datei, runde, true)) {
        return 1;
    }

    // Address and proxy from the user's settings, as the window has them; a
    // build or a machine without them goes on with the defaults.
    TEinstellungen e;
    // An error reading the settings is ignored only when no INI was named. A named INI that fails
    // rethrows the Fehler to the caller.
    try {
        e = lies_einstellungen(*oeffne_einstellungen(a->einstellungen));
    } catch (const Fehler&) {
        if (a->einstellungen) throw;
    }
    // Values come first from the round and the settings; each option then overrides its own field.
    // Texts given in UTF-8 are converted to cp1252 first.
    OpenLigaDBAbruf abruf = OpenLigaDBAbrufFuer(runde, e);
    if (!a->liga.empty()) abruf.Liga = utf8_to_cp1252(a->liga);
    if (a->saison) abruf.Saison = a->saison;
    if (!a->url.empty()) abruf.Basis = utf8_to_cp1252(a->url);
    abruf.VertrauteZertifikate.insert(abruf.VertrauteZertifikate.end(), a->zertifikate.begin(),
                                      a->zertifikate.end());

    Teamzuordnung von_hand;
    // Every name must match a team of the round. The first unknown name stops the command before
    // any network access, and a repeated id overwrites the earlier mapping.
    for (const auto& [id, name] : a->teams) {
        const int t = FindTeam(runde, utf8_to_cp1252(name));
        if (t < 0)
            return fail_utf8("--team " + id + "=" + name + ": kein Team dieses Namens in " +
                             a->datei);
        von_hand[id] = t;
    }

    std::cout << "OpenLigaDB: " << OpenLigaDBAdresse(abruf) << "\n";
    const Spielplan plan = LadeOpenLigaDB(abruf);
    // Planning compares without changing the round, so a dry run leaves the file untouched.
    const Spielplanabgleich abgleich = PlaneSpielplan(runde, plan, von_hand);
    // Unmatched OpenLigaDB teams are listed on stderr with id and name, so the user can write the
    // --team options for them.
    if (!abgleich.anwendbar()) {
        for (int i : abgleich.NichtZugeordnet) {
            const SpielplanTeam& t = plan.Teams[static_cast<std::size_t>(i)];
            std::cerr << "  " << t.Kennung << "  " << fuer_terminal(t.Name) << "\n";
        }
        return fail(abgleich.meldung_nicht_anwendbar(plan) +
                    W(" Ordnen Sie sie mit --team ID=NAME zu."));
    }
    // The protocol and the hints are printed in both modes, so a run without --uebernehmen shows
    // what would change.
    for (const auto& z : abgleich.Protokoll) std::cout << fuer_terminal(z) << "\n";
    for (const auto& z : abgleich.Hinweise) std::cout << "Hinweis: " << fuer_terminal(z) << "\n";
    if (!a->uebernehmen) {
        if (abgleich.aendert_etwas())
            std::cout << "Nichts übernommen (--uebernehmen übernimmt die Änderungen).\n";
        return 0;
    }
    // The lock check comes after the report, so the planned changes are still shown before the
    // failure.
    if (bearbeitung.art == Spieldatei::Bearbeitung::Art::NurLesen)
        return fail(bearbeitung.meldung + W(" Nichts übernommen."));
    // With nothing to change, the command returns 0 without saving.
    if (!abgleich.aendert_etwas()) return 0;
    UebernimmSpielplan(runde, plan, abgleich);
    // When saving fails, the round has already changed in memory, but the file on disk is not
    // reported as updated and the exit code is 1.
    if (!datei.datei.Speichern().gespeichert) return 1;
    std::cout << "Übernommen und gespeichert: " << a->datei << "\n";
    return 0;
}

const Registrar registrar({
    "openligadb",
    "Spielplan und Ergebnisse einer Saison von OpenLigaDB übernehmen",
    "Aufruf: kugelwerkbl-cli openligadb DATEI [--liga KÜRZEL] [--saison JAHR] [--url BASIS]\n"
    "                                  [--team ID=NAME]... [--uebernehmen]\n"
    "                                  [--fingerabdruck SHA256] [--zertifikat DATEI]\n"
    "\n"
    "Holt Spielplan und Ergebnisse der Saison von OpenLigaDB und zeigt, was sich\n"
    "in der Spieldatei DATEI ändern würde. Erst mit --uebernehmen werden die\n"
    "Änderungen übernommen und DATEI gespeichert (mit Sicherheitskopie).\n"
    "\n"
    "Hat die Tipprunde noch keine Teams (oder gibt es DATEI noch nicht), legt der\n"
    "Befehl Teams, Paarungen, Termine und die bekannten Ergebnisse an. Sonst\n"
    "aktualisiert er nur Termine und Ergebnisse der Begegnungen, deren Teams er\n"
    "zuordnen kann: über den Namen oder die gemerkte Zuordnung. Ergebnisse werden\n"
    "nur aus dem Endergebnis beendeter Spiele übernommen.\n"
    "\n"
    "  --liga KÜRZEL   Liga bei OpenLigaDB, z.B. bl1, bl2, bl3 (Vorgabe: die\n"
    "                  gemerkte Liga der Tipprunde, sonst die der Einstellungen)\n"
    "  --saison JAHR   Jahr, in dem die Saison beginnt (Vorgabe: die gemerkte\n"
    "                  Saison, sonst die der Einstellungen, sonst die laufende)\n"
    "  --url BASIS     Adresse des Dienstes (Vorgabe: die der Einstellungen, sonst\n"
    "                  https://api.openligadb.de); ein Proxy der Einstellungen gilt auch hier\n"
    "  --team ID=NAME  ordnet das Team mit der OpenLigaDB-Nummer ID dem Team NAME\n"
    "                  der Tipprunde zu (die Zuordnung wird gemerkt)\n"
    "  --uebernehmen   Änderungen übernehmen und DATEI speichern; bearbeitet ein\n"
    "                  anderes Programm DATEI gerade (Sperre DATEI.lock), wird\n"
    "                  nichts übernommen und der Rückgabewert ist 1\n" +
        zertifikat_hilfe(18) + std::string(kEinstellungenHilfe) +
        "\n"
        "Dauert der Abruf länger als das Zeitlimit der Einstellungen, wird er\n"
        "abgebrochen, und DATEI bleibt unverändert.\n",
    openligadb,
});

}  // namespace

}  // namespace kw::cli
