// Reminders to the tippers in arrears: the tip request of the coming
// matchday, by mail, to every tipper with an address who has not tipped it
// completely. A dry run (the plan) lists the recipients before anything goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/round.h"
#include "net/smtp.h"

namespace kw {

struct Erinnerungsempfaenger {
    int Tipper = -1;
    std::string Name, Email;
};

struct Erinnerung {
    int Spieltag = 0;  // the coming matchday (the one the arrears look at)
    std::vector<Erinnerungsempfaenger> Empfaenger;
    // Tippers in arrears whom no mail reaches (no or no usable address).
    std::vector<std::string> OhneAdresse;
    bool SchonErinnert = false;  // reminders for this matchday went out before
};

// Who is reminded of what. Fehler when the round has no matchday yet.
Erinnerung PlaneErinnerung(const TTipprunde& runde);

// The dry run as lines: the matchday, every recipient with his address, the
// tippers without address.
std::vector<std::string> Erinnerungsvorschau(const Erinnerung& e);

// The reminder to one tipper: the tip request of the matchday with his name
// filled in, from the organiser's address (replies come back to it).
AusgehendeMail Erinnerungsmail(const TTipprunde& runde, const Erinnerung& e,
                               const Erinnerungsempfaenger& an, const std::string& absender);

// Sends one mail or throws (SmtpFehler, Fehler).
using Mailversand = std::function<void(const AusgehendeMail&)>;

struct Versandbericht {
    int Gesendet = 0;
    int NichtGesendet = 0;
    std::vector<std::string> Protokoll;  // a line per recipient, and why a mail did not go
    // The SHA-256 fingerprint of the server certificate that was refused, so
    // that the dialog can offer to trust exactly it; empty otherwise.
    std::string UnbekanntesZertifikat;
};

// Sends the reminders one by one. A mail the server refuses is reported and
// the next one is tried; when the server cannot be reached or refuses the
// login, the rest are reported as not sent. When at least one went out, the
// round remembers that this matchday was reminded of.
Versandbericht SendeErinnerungen(TTipprunde& runde, const Erinnerung& e,
                                 const std::string& absender, const Mailversand& senden);

// Whether reminders for matchday d went out already (a cron job sends once).
bool ErinnerungVersandt(const TTipprunde& runde, int d);

}  // namespace kw
