// kugelwerkbl-cli saison: one unattended run of the organiser's routine after
// a matchday, for a cron job or a systemd timer: results, tip mails, save,
// homepage, upload, reminders. Each step says what it did on one or a few
// protocol lines; a step that fails is reported, the steps that do not
// depend on it still run, and the exit code says that something failed.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/certificate_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/homepage_run.h"
#include "cli/user_settings.h"
#include "evaluation/refresh.h"
#include "files/container.h"
#include "files/file_io.h"
#include "files/game_file.h"
#include "intake/mailbox_import.h"
#include "intake/reminders.h"
#include "model/error.h"
#include "model/fixture_import.h"
#include "model/kickoff.h"
#include "model/numbers.h"
#include "model/schedule.h"
#include "model/text.h"
#include "net/ftp_sync.h"
#include "net/internet_settings.h"
#include "net/openligadb.h"
#include "net/results_update.h"
#include "net/smtp.h"
#include "net/time_limit.h"
#include "net/update_wiring.h"
#include "views/view_ranges.h"

namespace kw::cli {

namespace {

namespace fs = std::filesystem;

// Shown by falscher_aufruf on a malformed call and also used as the start of the help text.
const char* const kAufruf =
    "Aufruf: kugelwerkbl-cli saison DATEI [--ergebnisse] [--postfach] [--loeschen]\n"
    "        [--homepage ORDNER] [--ftp] [--erinnerung STUNDEN] [--protokoll DATEI]\n"
    "        [--zeitlimit SEKUNDEN] [--fingerabdruck SHA256] [--zertifikat DATEI]\n"
    "        [--einstellungen INI]";

// Passwords never stand on the command line, where every user of the machine
// could read them in the process list; these replace the stored ones.
const char* const kPostfachKennwort = "KUGELWERK_POSTFACH_KENNWORT";
// Read through umgebung, so an unset or empty variable leaves the stored password in place.
const char* const kFtpKennwort = "KUGELWERK_FTP_KENNWORT";
const char* const kSmtpKennwort = "KUGELWERK_SMTP_KENNWORT";

// The flags default to off and unset optionals skip their step (homepage, reminders) or leave the
// run without a limit.
struct Aufruf {
    std::string datei;
    bool ergebnisse = false, postfach = false, loeschen = false, ftp = false;
    std::optional<std::string> homepage, protokoll, einstellungen;
    std::optional<int> erinnerung;  // hours before the next kick-off
    std::optional<int> zeitlimit;   // seconds for the whole run
    std::vector<std::string> zertifikate;
};

// Invalid values for --erinnerung and --zeitlimit print their own message; any other mistake
// prints the usage through falscher_aufruf; in both cases saison returns 2.
std::optional<Aufruf> lies_aufruf(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Checked before args[++i] is read, so a value option given last never reads past the end
        // of args.
        const bool wert = i + 1 < args.size();
        if (arg == "--ergebnisse") {
            a.ergebnisse = true;
        } else if (arg == "--postfach") {
            a.postfach = true;
        } else if (arg == "--loeschen") {
            a.loeschen = true;
        } else if (arg == "--ftp") {
            a.ftp = true;
        } else if (arg == "--homepage" && wert) {
            a.homepage = args[++i];
        } else if (arg == "--protokoll" && wert) {
            a.protokoll = args[++i];
        } else if (arg == "--einstellungen" && wert) {
            a.einstellungen = args[++i];
        } else if (arg == "--erinnerung" && wert) {
            const auto h = parse_int(args[++i]);
            // 24 * 366 = 8784 hours, a little over a leap year.
            if (!h || *h < 0 || *h > 24 * 366) {
                fail_utf8("--erinnerung erwartet die Stunden vor dem nächsten Anstoß (z.B. 24)");
                return std::nullopt;
            }
            a.erinnerung = *h;
        } else if (arg == "--zeitlimit" && wert) {
            const auto sek = parse_int(args[++i]);
            if (!sek || *sek < 1 || *sek > kMaxZeitlimit) {
                fail_utf8(
                    "--zeitlimit erwartet die Sekunden, die der ganze Lauf dauern darf "
                    "(1 bis 86400)");
                return std::nullopt;
            }
            a.zeitlimit = *sek;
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

// An unset variable gives an empty string, which each caller treats as "keep the stored password".
std::string umgebung(const char* name) {
    const char* v = std::getenv(name);
    return v ? utf8_to_cp1252(v) : std::string();
}

// The protocol: every line on stdout and, when asked, appended to a file,
// each with the time, so that a cron mail or a journal reads as a diary.
class Protokoll {
  public:
    // Opened for appending, so successive runs add to one diary; saison checks datei_offen and
    // stops before any step when the file could not be opened.
    explicit Protokoll(const std::optional<std::string>& datei) {
        if (datei) datei_.open(*datei, std::ios::app);
    }
    bool datei_offen() const { return datei_.is_open(); }

    // `text` is a core text (Windows-1252).
    void zeile(const std::string& text) { utf8(fuer_terminal(text)); }
    // Each line carries the local time, to the second, at the moment it is written; std::endl
    // flushes both streams, so a run that is cut off still leaves the lines it wrote.
    void utf8(const std::string& text) {
        const std::time_t jetzt = std::time(nullptr);
        std::tm t{};
        localtime_r(&jetzt, &t);
        char zeit[32];
        std::strftime(zeit, sizeof zeit, "%Y-%m-%d %H:%M:%S ", &t);
        std::cout << zeit << text << std::endl;
        // False when no protocol file was asked for or opening it failed; then only stdout gets
        // the line.
        if (datei_) datei_ << zeit << text << std::endl;
    }
    // Each call counts one failure; ausfuehren turns a nonzero count into exit code 1, and saison
    // prints the count at the end.
    void fehler(const std::string& schritt, const std::string& text) {
        utf8(schritt + ": FEHLER: " + fuer_terminal(text));
        ++fehler_;
    }
    int fehler() const { return fehler_; }

  private:
    std::ofstream datei_;
    int fehler_ = 0;
};

// Messages of the core go into the protocol; questions are answered No.
class ProtokollDialoge : public Dialoge {
  public:
    ProtokollDialoge(Protokoll& p, std::string schritt) : p_(p), schritt_(std::move(schritt)) {}
    // The question is logged with " - Nein", so the protocol shows what the run declined.
    bool frage(const std::string& text) override {
        p_.zeile(schritt_ + ": " + text + " - Nein");
        return false;
    }
    void meldung(const std::string& text) override { p_.zeile(schritt_ + ": " + text); }
    // One dialog object serves all the steps, so each step sets its own prefix first.
    void schritt(std::string s) { schritt_ = std::move(s); }

  private:
    Protokoll& p_;
    std::string schritt_;
};

// Holds one run: the opened round, its settings and what the steps share; geaendert_ marks unsaved
// changes in memory, and nur_lesen_ blocks every action that would write the file, delete mail or
// send reminders.
class Saisonlauf {
  public:
    Saisonlauf(const Aufruf& a, TEinstellungen e, Protokoll& p,
               std::optional<net::Uhr::time_point> ende)
        : a_(a),
          e_(std::move(e)),
          p_(p),
          ende_(ende),
          dialoge_(p, "Datei"),
          datei_(runde_, kompressor_, e_, dialoge_) {
        KonfiguriereKompressor(kompressor_);
    }

    // Steps run in a fixed order: open, results, mailbox, one save of whatever changed, homepage,
    // FTP, reminders; a failed open or save returns 1 at once and skips all later steps.
    int ausfuehren() {
        if (!oeffnen()) return 1;
        if (a_.ergebnisse) ergebnisse();
        if (a_.postfach) postfach();
        if (geaendert_ && !nur_lesen_ && !speichern()) return 1;
        // Stays true without --homepage, so --ftp alone uploads the folder of the FTP settings.
        bool homepage_da = true;
        if (a_.homepage) homepage_da = homepage();
        if (a_.ftp) {
            if (homepage_da)
                hochladen();
            else
                p_.fehler("FTP", W("Nicht hochgeladen, weil die Homepage nicht erzeugt wurde."));
        }
        if (a_.erinnerung) {
            // The round remembers the reminders sent; without saving that,
            // the next run would send them again.
            if (nur_lesen_)
                p_.zeile(W("Erinnerung: keine versandt, weil ") + path_text(a_.datei) +
                         W(" nicht gespeichert werden kann."));
            else if (erinnern() && !speichern())
                return 1;
        }
        // A read-only run has already counted one failure in oeffnen, so it always ends with 1.
        return p_.fehler() == 0 ? 0 : 1;
    }

  private:
    // The file is locked before it is read: a second run, or the window
    // with unsaved changes, would otherwise save over this run's work or
    // this run over theirs. Locked by another, this run only reads.
    bool oeffnen() {
        dialoge_.schritt("Datei");
        const Spieldatei::Bearbeitung b = datei_.OeffnenZumAendern(a_.datei);
        if (b.art == Spieldatei::Bearbeitung::Art::Nicht) {
            p_.fehler("Datei",
                      b.meldung.empty() ? a_.datei + W(" kann nicht geöffnet werden.") : b.meldung);
            return false;
        }
        p_.zeile("Datei: " + a_.datei + W(" geöffnet (") + std::to_string(runde_.anzahl_tipper()) +
                 " Tipper).");
        // The file is still opened and read; only writing is held back.
        nur_lesen_ = b.art == Spieldatei::Bearbeitung::Art::NurLesen;
        if (nur_lesen_)
            p_.fehler("Datei", b.meldung + W(" Dieser Lauf liest nur: er speichert nichts, "
                                             "löscht keine E-Mails und versendet keine "
                                             "Erinnerungen."));
        return true;
    }

    // Auswerten runs on the round before every save; geaendert_ is cleared only after a successful
    // save, so ausfuehren does not save again what the mailbox step already saved.
    bool speichern() {
        dialoge_.schritt("Speichern");
        Auswerten(runde_);
        if (!datei_.Speichern().gespeichert) {
            p_.fehler("Speichern", a_.datei + W(" konnte nicht gespeichert werden; die Datei auf "
                                                "der Platte ist unverändert."));
            return false;
        }
        geaendert_ = false;
        p_.zeile("Speichern: " + a_.datei + " gespeichert.");
        return true;
    }

    // Rounds set up from OpenLigaDB take their results from there; every
    // other round from the results file of the update address.
    void ergebnisse() {
        dialoge_.schritt("Ergebnisse");
        // Only Fehler is caught; it becomes one failed step, and the later steps still run.
        try {
            if (VonOpenLigaDB(runde_))
                ergebnisse_openligadb();
            else
                ergebnisse_datei();
        } catch (const Fehler& f) {
            p_.fehler("Ergebnisse", f.what());
        }
    }

    // The request is built from the round and the settings and gets the run's deadline and
    // certificates; notes are logged even when nothing changes, and a plan that cannot be applied
    // is thrown as an error.
    void ergebnisse_openligadb() {
        OpenLigaDBAbruf abruf = OpenLigaDBAbrufFuer(runde_, e_);
        begrenze(abruf);
        p_.zeile("Ergebnisse: OpenLigaDB " + OpenLigaDBAdresse(abruf));
        const Spielplan plan = LadeOpenLigaDB(abruf);
        const Spielplanabgleich abgleich = PlaneSpielplan(runde_, plan, {});
        if (!abgleich.anwendbar()) throw Fehler(abgleich.meldung_nicht_anwendbar(plan));
        for (const auto& z : abgleich.Hinweise) p_.zeile("Ergebnisse: Hinweis: " + z);
        // Without changes, geaendert_ stays false, so this step alone causes no save.
        if (!abgleich.aendert_etwas()) {
            p_.zeile(W("Ergebnisse: keine Änderungen."));
            return;
        }
        for (const auto& z : abgleich.Protokoll) p_.zeile("Ergebnisse: " + z);
        UebernimmSpielplan(runde_, plan, abgleich);
        geaendert_ = true;
    }

    // The update works on a copy of the settings, so this step cannot change e_, which later steps
    // and saving use.
    void ergebnisse_datei() {
        if (e_.UpdateURL.empty())
            throw Fehler(
                W("Keine Aktualisierungs-URL in den Einstellungen und die Tipprunde "
                  "stammt nicht von OpenLigaDB."));
        TEinstellungen e = e_;
        net::ErgebnisUpdate update;
        update.WeitereZertifikate = a_.zertifikate;
        // Sets the run's deadline directly, because this update does not go through begrenze.
        update.Spaetestens = ende_;
        const bool behalten = update.BeimZeigen(e);
        update.LadeHerunter(e, behalten);
        for (const auto& z : update.Ereignisprotokoll) p_.zeile("Ergebnisse: " + z);
        const auto erg = update.Uebernehmen(runde_, e, net::KompressorEntschluessler(kompressor_),
                                            net::AustauschLeser(dialoge_));
        for (const auto& m : erg.meldungen) p_.zeile("Ergebnisse: " + m);
        // Nothing merged counts as a failure, and geaendert_ stays false.
        if (!erg.uebernommen) throw Fehler(W("Die Ergebnisse wurden nicht übernommen."));
        geaendert_ = true;
    }

    void postfach() {
        dialoge_.schritt("Postfach");
        PostfachImportEinstellungen p;
        p.Konto = KontoAusEinstellungen(e_);
        begrenze(p.Konto);
        if (const std::string k = umgebung(kPostfachKennwort); !k.empty()) p.Konto.Passwort = k;
        // An incomplete account, or one still without a password after the environment has been
        // checked, fails the step before any connection is made.
        if (const auto fehlt = KontoUnvollstaendig(p.Konto)) return p_.fehler("Postfach", *fehlt);
        if (p.Konto.Passwort.empty())
            return p_.fehler("Postfach", W("Kein Kennwort für das Postfach: bitte in den "
                                           "E-Mail-Einstellungen oder in der "
                                           "Umgebungsvariablen ") +
                                             kPostfachKennwort + " angeben.");
        // A round without tippers or matchdays is only noted, not counted as a failure.
        if (runde_.anzahl_tipper() == 0 || AnzahlSpieltage(runde_) == 0)
            return p_.zeile(W("Postfach: die Tipprunde hat noch keine Tipper oder Spieltage."));
        const auto [von, bis] = VorschlagBereich(runde_);
        p.Von = von;
        p.Bis = bis;
        p.MasterAccept = e_.MasterAccept;
        p.PartAccept = e_.PartAccept;
        // In a read-only run mails are never deleted, because their tips cannot be saved.
        p.Loeschen = a_.loeschen && !nur_lesen_;

        PostfachImportRueckrufe r;
        // The import's running log lines are dropped; only protocol lines with content and
        // messages reach the protocol.
        r.Log = [](const std::string&) {};
        r.LogErsetzen = [](const std::string&) {};
        r.Protokoll = [&](const std::string& s) {
            if (!trim(s).empty()) p_.zeile("Postfach: " + s);
        };
        r.Meldung = [&](const std::string& s) { p_.zeile("Postfach: " + s); };
        // Mails are deleted from the server only once their tips are saved.
        bool gesichert = false;
        // The assignment records whether this save succeeded, so the rest of the step knows
        // whether the tips are on disk.
        r.Sichern = [&] { return gesichert = speichern(); };
        PostfachImport import(runde_, r);
        const PostfachImportErgebnis erg = import.Abrufen(p);
        // Tips taken without a successful save mark the round changed, so ausfuehren saves them
        // after this step.
        if (erg.Uebernommen > 0 && !gesichert) geaendert_ = true;
        p_.zeile("Postfach: " + std::to_string(erg.Empfangen) + " Nachrichten empfangen, " +
                 std::to_string(erg.Uebernommen) + W(" mit übernommenen Tipps, ") +
                 std::to_string(erg.Geloescht) + W(" vom Server gelöscht."));
        // An incomplete import is a failure, but tips already taken stay in the round.
        if (!erg.Vollstaendig)
            p_.fehler("Postfach",
                      erg.Grund.empty()
                          ? W("Der Postfach-Import wurde nicht vollständig ausgeführt.")
                          : erg.Grund);
    }

    bool homepage() {
        dialoge_.schritt("Homepage");
        // What this run fetched is not saved: the homepage shows the file.
        if (nur_lesen_ && geaendert_ && !datei_.OeffnenFallsVorhanden(a_.datei)) {
            p_.fehler("Homepage", a_.datei + W(" kann nicht geöffnet werden."));
            return false;
        }
        // The argument is UTF-8, hence u8path; the error_code overload keeps a failure from
        // throwing, and is_directory then decides, so an existing folder passes as well.
        const fs::path ordner = fs::u8path(*a_.homepage);
        std::error_code ec;
        fs::create_directories(ordner, ec);
        if (!fs::is_directory(ordner)) {
            p_.fehler("Homepage",
                      "Kann Ordner " + utf8_to_cp1252(*a_.homepage) + " nicht anlegen!");
            return false;
        }
        // Any file that could not be written fails the step and so stops the upload.
        AnsichtsbereicheVorbereiten(runde_);
        Auswerten(runde_);
        const HomepageErgebnis erg = SchreibeHomepage(runde_, e_, ordner);
        if (erg.Fehler > 0) {
            p_.fehler("Homepage",
                      std::to_string(erg.Fehler) + " Dateien konnten nicht geschrieben werden.");
            return false;
        }
        p_.zeile("Homepage: " + std::to_string(erg.Dateien.size()) + " Dateien nach " +
                 utf8_to_cp1252(*a_.homepage) + " geschrieben.");
        return true;
    }

    void hochladen() {
        net::FTPEinstellungen f = net::FTPKonto(e_);
        begrenze(f);
        if (a_.homepage) f.BrowseFolder = utf8_to_cp1252(*a_.homepage);
        // Connection2 carries the FTP password: the environment variable replaces it, and its
        // emptiness is checked as the missing password.
        if (const std::string k = umgebung(kFtpKennwort); !k.empty()) f.Connection2 = k;
        if (f.BrowseFolder.empty() || f.FTPServer.empty() || f.FTPUser.empty())
            return p_.fehler("FTP", W("Ordner, Server oder Benutzer fehlen in den "
                                      "FTP-Einstellungen."));
        if (f.Connection2.empty())
            return p_.fehler("FTP", W("Kein Kennwort: bitte in den FTP-Einstellungen oder in "
                                      "der Umgebungsvariablen ") +
                                        kFtpKennwort + " angeben.");
        net::FTPSynchronisation sync;
        const auto erg = sync.Ausfuehren(f);
        if (!erg.erfolgreich) return p_.fehler("FTP", erg.meldung);
        p_.zeile("FTP: " + f.BrowseFolder + " nach " + f.FTPServer + " hochgeladen.");
    }

    // Whether reminders went out (the round then remembers the matchday).
    bool erinnern() {
        try {
            // Five cases end without sending and without a failure: already reminded, no kick-off
            // time, already begun, not yet due, or every reachable tipper has tipped.
            const Erinnerung plan = PlaneErinnerung(runde_);
            const std::string tag = std::to_string(plan.Spieltag) + ". Spieltag";
            if (plan.SchonErinnert) {
                p_.zeile(W("Erinnerung: für den ") + tag + W(" schon versandt."));
                return false;
            }
            const auto anstoss = ErsterAnstoss(runde_, plan.Spieltag);
            if (!anstoss) {
                p_.zeile(W("Erinnerung: der ") + tag + W(" hat keinen Anstoßtermin."));
                return false;
            }
            // Seconds divided by 3600 give fractional hours: 5400 s left is 1.5 hours.
            const double stunden = std::difftime(zeitpunkt(*anstoss), std::time(nullptr)) / 3600;
            if (stunden < 0) {
                p_.zeile(W("Erinnerung: der ") + tag + W(" hat schon begonnen."));
                return false;
            }
            // With --erinnerung 24, a kick-off 30.5 hours away is not due, and one 10 hours away
            // is.
            if (stunden >= *a_.erinnerung) {
                p_.zeile(W("Erinnerung: erster Anstoß des ") + tag + " am " + DatumText(*anstoss) +
                         W(", noch nicht fällig."));
                return false;
            }
            if (plan.Empfaenger.empty()) {
                p_.zeile(W("Erinnerung: alle erreichbaren Tipper haben den ") + tag + " getippt.");
                return false;
            }
            // The sender is checked before any SMTP connection, so a missing address fails the
            // step without contacting the server.
            const std::string absender = trim(e_.HTMLEmail);
            if (!GueltigeMailadresse(absender))
                throw Fehler(
                    W("Keine eigene E-Mail-Adresse als Absender in den "
                      "HTML-Formulareinstellungen."));
            SmtpKonto konto = SmtpKontoAus(e_);
            begrenze(konto);
            if (const std::string k = umgebung(kSmtpKennwort); !k.empty()) konto.Passwort = k;
            if (konto.Server.empty())
                throw Fehler(W("Kein Postausgangsserver (SMTP) in den E-Mail-Einstellungen."));
            SmtpVersand versand(konto);
            const Versandbericht bericht = SendeErinnerungen(
                runde_, plan, absender, [&](const AusgehendeMail& m) { versand.Sende(m); });
            for (const auto& z : bericht.Protokoll) p_.zeile("Erinnerung: " + z);
            // Some unsent mails count as a failure, yet the method still returns true when at
            // least one was sent, so the matchday that was recorded gets saved.
            if (bericht.NichtGesendet > 0)
                p_.fehler("Erinnerung",
                          std::to_string(bericht.NichtGesendet) + " Erinnerungen nicht gesendet.");
            return bericht.Gesendet > 0;
        } catch (const Fehler& f) {
            p_.fehler("Erinnerung", f.what());
            return false;
        }
    }

    // The kick-off in local time; a match without a time counts from midnight.
    static std::time_t zeitpunkt(const Anstoss& a) {
        std::tm t{};
        // struct tm counts years from 1900 and months from 0: a kick-off in March 2030 gives
        // tm_year 130 and tm_mon 2.
        t.tm_year = a.jahr - 1900;
        t.tm_mon = a.monat - 1;
        t.tm_mday = a.tag;
        t.tm_hour = a.hat_uhrzeit() ? a.stunde : 0;
        t.tm_min = a.hat_uhrzeit() ? a.minute : 0;
        // -1 lets mktime work out whether daylight saving time applies on that date.
        t.tm_isdst = -1;
        return std::mktime(&t);
    }

    // Every network step: the account's own limit, but never past the end of
    // the run; its trusted certificate and those of the command line.
    template <class Konto>
    void begrenze(Konto& k) const {
        k.Gesamtzeit.Spaetestens = ende_;
        // Appended, so the account's own trusted certificates stay as they are and the
        // command-line ones are added to them.
        k.VertrauteZertifikate.insert(k.VertrauteZertifikate.end(), a_.zertifikate.begin(),
                                      a_.zertifikate.end());
    }

    // Refers to the Aufruf in saison, which outlives the run.
    const Aufruf& a_;
    TEinstellungen e_;
    Protokoll& p_;
    std::optional<net::Uhr::time_point> ende_;  // of the whole run (--zeitlimit)
    ProtokollDialoge dialoge_;
    TTipprunde runde_;
    TKgwkCryptLib kompressor_;
    // Declared last, because its constructor receives runde_, kompressor_, e_ and dialoge_, which
    // must already be built.
    Spieldatei datei_;
    bool geaendert_ = false;
    bool nur_lesen_ = false;  // another program holds the file's lock
};

// Exit codes: 2 for a bad call, 1 for a protocol file that cannot be written, unreadable settings
// or any failed step, and 0 otherwise.
int saison(const std::vector<std::string>& args) {
    // Taken before the arguments are parsed, so the time limit counts from the start of the
    // command.
    const auto start = net::Uhr::now();
    const auto a = lies_aufruf(args);
    if (!a) return 2;
    Protokoll p(a->protokoll);
    if (a->protokoll && !p.datei_offen())
        return fail_utf8("Die Protokolldatei " + *a->protokoll + " kann nicht geschrieben werden.");
    TEinstellungen e;
    if (!LiesBenutzereinstellungen(a->einstellungen.value_or(""), e)) return 1;
    std::optional<net::Uhr::time_point> ende;
    // With --zeitlimit 600, every network step must end at most 600 seconds after start.
    if (a->zeitlimit) ende = start + std::chrono::seconds(*a->zeitlimit);
    Saisonlauf lauf(*a, std::move(e), p, ende);
    const int rc = lauf.ausfuehren();
    // The closing line is already UTF-8, so it is written through utf8 without conversion.
    p.utf8(rc == 0 ? "Fertig." : std::to_string(p.fehler()) + " Schritt(e) fehlgeschlagen.");
    return rc;
}

// Created at namespace scope, so the command is registered before main runs, with its name,
// summary, help text and entry function.
const Registrar registrar({
    "saison",
    "ein unbeaufsichtigter Lauf nach dem Spieltag (für cron oder einen systemd-Timer)",
    std::string(kAufruf) +
        "\n"
        "\n"
        "Führt die gewählten Schritte in dieser Reihenfolge für die Spieldatei DATEI aus:\n"
        "\n"
        "  --ergebnisse          Ergebnisse aktualisieren: von OpenLigaDB, wenn die\n"
        "                        Tipprunde von dort eingerichtet wurde, sonst aus der\n"
        "                        Ergebnisdatei der Aktualisierungs-URL\n"
        "  --postfach            Tipp-E-Mails aus dem Postfach übernehmen\n"
        "  --loeschen            übernommene Tipp-E-Mails danach vom Server löschen\n"
        "                        (erst nachdem DATEI gespeichert ist)\n"
        "                        Danach wird DATEI gespeichert (mit Sicherheitskopie),\n"
        "                        wenn sich etwas geändert hat.\n"
        "  --homepage ORDNER     die komplette Homepage nach ORDNER schreiben\n"
        "  --ftp                 den Homepage-Ordner per FTP hochladen (ORDNER, sonst\n"
        "                        der Ordner der FTP-Einstellungen)\n"
        "  --erinnerung STUNDEN  rückständige Tipper per E-Mail (SMTP) erinnern, wenn\n"
        "                        der erste Anstoß des kommenden Spieltags weniger als\n"
        "                        STUNDEN entfernt ist; je Spieltag nur einmal\n"
        "  --protokoll DATEI     das Protokoll zusätzlich an DATEI anhängen\n"
        "  --zeitlimit SEKUNDEN  so lange darf der ganze Lauf dauern: jeder Schritt im\n"
        "                        Netz bekommt höchstens die verbleibende Zeit (sonst je\n"
        "                        Schritt das Zeitlimit seines Kontos)\n" +
        zertifikat_hilfe(24) + std::string(kEinstellungenHilfe) +
        "\n"
        "Konten, Server und Adressen kommen aus den Einstellungen des Programms.\n"
        "Kennwörter können statt dort in den Umgebungsvariablen\n"
        "KUGELWERK_POSTFACH_KENNWORT, KUGELWERK_FTP_KENNWORT und KUGELWERK_SMTP_KENNWORT\n"
        "stehen. Jede Zeile des Protokolls beginnt mit Datum und Uhrzeit. Schlägt ein\n"
        "Schritt fehl oder überschreitet er sein Zeitlimit, laufen die davon\n"
        "unabhängigen weiter, und der Rückgabewert ist 1. Vertrauenswürdige Zertifikate\n"
        "der Konten kommen aus den Einstellungen; --fingerabdruck und --zertifikat\n"
        "gelten zusätzlich für jede Verbindung des Laufs.\n"
        "DATEI wird nie halb geschrieben. Ein Lauf sperrt DATEI (DATEI.lock), bevor er\n"
        "sie liest. Hält ein anderer Lauf oder Kugelwerk BL mit ungespeicherten\n"
        "Änderungen die Sperre, liest dieser Lauf nur: er ruft ab und zeigt, was er\n"
        "übernähme, schreibt die Homepage aus DATEI, wie sie gespeichert ist, und lädt\n"
        "sie hoch; er speichert nichts, löscht keine E-Mails, versendet keine\n"
        "Erinnerungen und endet mit dem Rückgabewert 1.\n",
    saison,
});

}  // namespace

}  // namespace kw::cli
