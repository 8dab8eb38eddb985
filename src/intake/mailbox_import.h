// The mailbox import: fetch every mail of the organiser's mailbox, hand each
// body to the tip parser, report per mail, and delete from the server the
// mails whose tips were taken in. The dialog only shows what the callbacks
// report and asks what they ask; the CLI prints the same.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "intake/decoding_queue.h"
#include "model/round.h"
#include "net/mailbox.h"
#include "settings/settings.h"

namespace kw {

struct PostfachImportEinstellungen {
    Postfachkonto Konto;  // an empty password is asked for each time
    int Von = 1;          // accepted matchdays
    int Bis = 1;
    bool MasterAccept = true;  // "Tabellentipps übernehmen"
    bool PartAccept = false;   // "Alte Teil-Spieltagtipps bleiben erhalten - neue ergänzen"
    bool Loeschen = false;     // "Korrekt empfangene Tipp-E-Mails vom Server löschen"
    int AktuellerTipper = -1;  // the tipper selected on the results-and-tips page
};

// Every callback may be left empty.
struct PostfachImportRueckrufe {
    // "Passwort-Dialog": the password (UTF-8, as the account holds it), or
    // none when the user cancelled.
    std::function<std::optional<std::string>()> Passwort;
    // A new line in the server log ("Server-Kommunikation").
    std::function<void(const std::string&)> Log;
    // Replaces the last line of the server log (progress of a transfer).
    std::function<void(const std::string&)> LogErsetzen;
    // A line of the tip protocol ("Tipp-E-Mail-Protokoll").
    std::function<void(const std::string&)> Protokoll;
    // A message box.
    std::function<void(const std::string&)> Meldung;
    // Asked during transfers and between mails: true cancels the run.
    std::function<bool()> Abbrechen;
    // An answered template names a tipper the round does not know: the
    // chosen tipper's index, or none to skip the mail.
    std::function<std::optional<int>(const std::string& name)> Tipperwahl;
    // Asked once before anything is deleted from the server, after the tips
    // are in the round: make them safe (save the round). False: delete nothing.
    std::function<bool()> Sichern;
};

struct PostfachImportErgebnis {
    int Empfangen = 0;    // mails fetched
    int Uebernommen = 0;  // mails whose tips went into the round
    int Geloescht = 0;    // mails deleted from the server
    // Retrieval broke off, was cancelled or deletion failed: the dialog
    // clears its delete check box.
    bool LoeschenAbgeschaltet = false;
    // Every step of the run completed: logged in, fetched every mail of the
    // mailbox and, when deletion was asked for, saved the round and deleted
    // every mail whose tips were taken over.
    bool Vollstaendig = false;
    // Why the run broke off (the mailbox's words: no connection, the time
    // limit, a certificate, ...); empty when it did not.
    std::string Grund;
    // The SHA-256 fingerprint of the server certificate that was refused,
    // so that the dialog can offer to trust exactly it; empty otherwise.
    std::string UnbekanntesZertifikat;
};

class PostfachImport {
  public:
    PostfachImport(TTipprunde& runde, PostfachImportRueckrufe rueckrufe);

    // The import run ("Internetverbindung steht ..jetzt Postfach auslesen"):
    // the plain transport keeps the fetched mails for single-message editing,
    // the encrypted one handles each mail as it comes and keeps none.
    PostfachImportErgebnis Abrufen(const PostfachImportEinstellungen& einstellungen);

    // The message numbers of the single-message group ("Nachricht #").
    const std::vector<int>& Nummern() const { return nummern_; }

    // "Bearbeiten": the text of a kept mail, and the edited text back.
    // Without mails these report "Keine Nachrichten mehr vorhanden!" and
    // answer none / do nothing.
    std::optional<std::string> Text(int nummer);
    void TextErsetzen(int nummer, const std::string& text);
    // "Erneut prüfen": the message check once more for one mail.
    void ErneutPruefen(int nummer, const PostfachImportEinstellungen& einstellungen);
    // "Löschen": deletes the mail in a new session.
    void Loeschen(int nummer, const PostfachImportEinstellungen& einstellungen);

  private:
    struct Nachricht {
        std::string kennung;                    // stays the same across sessions
        std::vector<std::string> zeilen;        // the text body, Windows-1252
        std::string fehler;                     // the decoder's message for a broken mail
        std::optional<std::int64_t> zeitpunkt;  // when it was sent: tips after a kick-off
        bool uebernommen = false;               // its tips went into the round: may be deleted
    };

    TTipprunde& runde_;
    PostfachImportRueckrufe r_;
    std::vector<Nachricht> nachrichten_;  // index k-1 for message k
    std::vector<int> nummern_;

    void log(const std::string& s);
    void protokoll(const std::string& s);
    void meldung(const std::string& s);
    bool abgebrochen();
    std::optional<Postfachkonto> konto_mit_passwort(const PostfachImportEinstellungen& e);
    static Nachricht aus(GeleseneMail g, std::string kennung);
    void pruefe(int k, Nachricht& n, const PostfachImportEinstellungen& e);
    bool sichern();
    void loeschen_beendet(PostfachImportErgebnis& erg, bool gesichert, bool geloescht_alle);
    bool anmelden(Postfach& postfach, std::string* grund = nullptr);
    PostfachImportErgebnis klar(const PostfachImportEinstellungen& e, Postfachkonto konto);
    PostfachImportErgebnis verschluesselt(const PostfachImportEinstellungen& e,
                                          Postfachkonto konto);
    Nachricht* nachricht(int nummer);
};

// The account of the settings: server, user, the port and the folder of the
// chosen protocol, TLS, the trusted certificate (and the old switch), the
// time limit, and the stored password (empty: asked for each time).
Postfachkonto KontoAusEinstellungen(const TEinstellungen& e);

// "Sie müssen erst Ihre Pop3-Mail Daten eintragen!" when server or user is missing.
std::optional<std::string> KontoUnvollstaendig(const Postfachkonto& konto);

// The caption of the import dialog for the account.
std::string TitelPostfachImport(const Postfachkonto& konto);

// The matchday range the dialog proposes: from the matchday after the last
// one with a played match, to the last matchday.
std::pair<int, int> VorschlagBereich(const TTipprunde& runde);

// The warning before deletion on the server is switched on (Yes/No).
std::string frage_loeschen_aktivieren();

}  // namespace kw
