// Sending mail over SMTP through libcurl: plain, with STARTTLS, or with TLS
// from the first byte; with or without login. One object keeps its
// connection open for several mails. The mail itself is built with GMime
// (UTF-8 text, quoted-printable, encoded headers).
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "model/error.h"
#include "net/time_limit.h"
#include "settings/settings.h"

namespace kw {

enum class SmtpSicherheit { Keine = 0, STARTTLS = 1, TLS = 2 };

struct SmtpKonto {
    std::string Server;
    int Port = 587;
    SmtpSicherheit Sicherheit = SmtpSicherheit::STARTTLS;
    std::string Benutzer;  // empty: no login
    std::string Passwort;
    std::string CaDatei;  // further trusted authorities (PEM); empty: the system's
    // SHA-256 fingerprints of server certificates trusted as they are.
    std::vector<std::string> VertrauteZertifikate;
    long VerbindungsTimeoutSek = 20;
    long StilleTimeoutSek = 60;
    // The whole session of one SmtpVersand, all its mails together.
    net::Zeitlimit Gesamtzeit{kZeitlimitSMTP, {}};
};

// The account as the settings hold it (server, port, TLS, user, password,
// trusted certificate, time limit).
SmtpKonto SmtpKontoAus(const TEinstellungen& e);

// The usual port of each kind of connection (25/587, 587, 465).
int StandardSmtpPort(SmtpSicherheit s);

class SmtpFehler : public Fehler {
  public:
    enum class Art {
        Verbindung,  // no connection to the server
        Anmeldung,   // user or password refused
        Zertifikat,  // the certificate failed verification, or no STARTTLS
        Abgelehnt,   // the server refused this mail or this recipient
        Abbruch,     // the connection broke off
        Zeitlimit,   // the session took longer than it may
    };
    SmtpFehler(Art art, const std::string& text, std::string fingerabdruck = {})
        : Fehler(text), art_(art), fingerabdruck_(std::move(fingerabdruck)) {}
    Art art() const { return art_; }
    // Whether every further mail over this account would fail the same way.
    bool betrifft_alle() const { return art_ != Art::Abgelehnt; }
    // Of a certificate the server showed and that was refused; else empty.
    const std::string& fingerabdruck() const { return fingerabdruck_; }

  private:
    Art art_;
    std::string fingerabdruck_;
};

// One mail; texts are the core's Windows-1252, the body's lines joined by "\n".
struct AusgehendeMail {
    std::string Absender;  // address
    std::string AbsenderName;
    std::string Empfaenger;  // address
    std::string EmpfaengerName;
    std::string AntwortAn;  // empty: none
    std::string Betreff;
    std::string Text;
};

// Whether an address can stand in a header and an SMTP command: something
// "@" something, no blanks, no control characters, no angle brackets.
bool GueltigeMailadresse(const std::string& adresse);

// The mail as sent (RFC 5322, CRLF line ends), dated `datum`.
std::string BaueMail(const AusgehendeMail& mail, std::time_t datum);

class SmtpVersand {
  public:
    // The session's time limit counts from here.
    explicit SmtpVersand(SmtpKonto konto);
    ~SmtpVersand();
    SmtpVersand(const SmtpVersand&) = delete;
    SmtpVersand& operator=(const SmtpVersand&) = delete;

    // Sends one mail; SmtpFehler when it did not go.
    void Sende(const AusgehendeMail& mail);

  private:
    struct Sitzung;
    std::unique_ptr<Sitzung> s_;
};

}  // namespace kw
