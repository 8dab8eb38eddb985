// The organiser's mailbox over POP3 or IMAP4, plain or with implicit TLS,
// through libcurl. One object is one session: log in, look, fetch, mark for
// deletion, end. Deletions take effect only when the session ends properly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/error.h"
#include "net/time_limit.h"
#include "settings/settings.h"

namespace kw {

enum class Postfachart { POP3 = 0, IMAP4 = 1 };

// Texts in UTF-8, as they go to the server.
struct Postfachkonto {
    Postfachart Art = Postfachart::POP3;
    std::string Server;
    int Port = 110;
    std::string Benutzer;
    std::string Passwort;
    std::string Ordner = "INBOX";  // IMAP4 only
    bool TLS = false;              // TLS 1.2 or newer from the first byte
    // SHA-256 fingerprints of server certificates trusted as they are (a
    // self-signed one of the organiser's own server).
    std::vector<std::string> VertrauteZertifikate;
    // The old switch of earlier settings: no verification at all, while no
    // certificate is trusted by its fingerprint.
    bool ZertifikatVertrauen = false;
    std::string CaDatei;  // further trusted authorities (PEM file); empty: the system's
    // Connecting, the TLS handshake and logging in together; servers delay
    // their answer to a wrong password by some seconds.
    int VerbindungsTimeoutMs = 20000;
    int StilleTimeoutSekunden = 60;  // a server silent this long has dropped the connection
    // The whole session, from connecting to its end.
    net::Zeitlimit Gesamtzeit{kZeitlimitPostfach, {}};
};

// The default port of a kind of account (110, 995, 143, 993).
int StandardPort(Postfachart art, bool tls);

// A failure of the mailbox with its German text (Windows-1252).
class PostfachFehler : public Fehler {
  public:
    enum class Art {
        Verbindung,   // no connection to the server
        Anmeldung,    // user or password refused
        Zertifikat,   // the server's certificate failed verification
        Abbruch,      // the connection broke off during the session
        Protokoll,    // the server refused a command
        Abgebrochen,  // the user cancelled
        Zeitlimit,    // the session took longer than it may
    };
    PostfachFehler(Art art, const std::string& text, std::string fingerabdruck = {})
        : Fehler(text), art_(art), fingerabdruck_(std::move(fingerabdruck)) {}
    Art art() const { return art_; }
    // Of a certificate the server showed and that was refused; else empty.
    const std::string& fingerabdruck() const { return fingerabdruck_; }

  private:
    Art art_;
    std::string fingerabdruck_;
};

struct Postfachstand {
    int Neu = 0;
    int Gesamt = 0;
};

// One message of the mailbox as the session saw it.
struct PostfachNachricht {
    int Nummer = 0;       // 1-based number in this session
    std::string Kennung;  // POP3 UIDL or IMAP4 UID: stays the same across sessions
    long Groesse = 0;     // bytes as the server counts them
};

// Progress of a transfer; answer false to cancel it.
using Fortschritt = std::function<bool(long empfangen, long gesamt)>;

class Postfach {
  public:
    explicit Postfach(Postfachkonto konto);
    ~Postfach();
    Postfach(const Postfach&) = delete;
    Postfach& operator=(const Postfach&) = delete;

    // Asked while any command waits for the server (about once a second at
    // least): true cancels the command with PostfachFehler::Art::Abgebrochen.
    void AbbruchPruefen(std::function<bool()> abbrechen);

    // Connects and logs in.
    void Anmelden();
    // POP3: STAT with the message list; IMAP4: SELECT of the folder and the
    // UIDs of its messages.
    Postfachstand Oeffnen();
    const std::vector<PostfachNachricht>& Nachrichten() const;
    // The raw mail of message `nummer` (POP3 RETR, IMAP4 FETCH).
    std::string Abrufen(int nummer, const Fortschritt& fortschritt = {});
    // Marks message `nummer` for deletion (POP3 DELE, IMAP4 STORE +FLAGS (\Deleted)).
    void Loeschen(int nummer);
    // The number in this session of the message with that identity, 0 if gone.
    int NummerVon(const std::string& kennung) const;
    // Ends the session: IMAP4 CLOSE (expunging) and LOGOUT, POP3 QUIT. Only now do
    // the marked messages go; a failure here means they stay.
    void Beenden();

  private:
    struct Sitzung;
    std::unique_ptr<Sitzung> s_;
};

}  // namespace kw
