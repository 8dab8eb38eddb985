// How long a network session may take in all. Idle checks alone never end a
// server that trickles a few bytes a second; a deadline does. A session (a
// download, an upload run, a mailbox or SMTP session) fixes its deadline when
// it starts and hands every transfer only the time that is left.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>

namespace kw::net {

using Uhr = std::chrono::steady_clock;

// The allowance of a session from its start and, for an unattended run, the
// moment the whole run must be over; whichever comes first ends the session.
struct Zeitlimit {
    int Sekunden = 0;  // 0: none of its own
    std::optional<Uhr::time_point> Spaetestens;
};

// The deadline of one session.
class Frist {
  public:
    Frist() = default;  // without a deadline
    explicit Frist(const Zeitlimit& limit, Uhr::time_point start = Uhr::now());

    bool gesetzt() const { return ende_.has_value(); }
    bool abgelaufen() const { return ende_ && Uhr::now() >= *ende_; }
    // Sets the time left on the handle for its next transfer (no limit
    // without a deadline). Check `abgelaufen` first: an expired deadline still
    // leaves a millisecond, as 0 would mean no limit to curl.
    void setze(CURL* h) const;
    // Whether the deadline, and not a silent server, ended a transfer.
    bool beendete(CURLcode rc) const;
    // What is left in whole seconds, rounded up and at least 1: for the
    // time a server may take to answer, which must not end a transfer
    // before the deadline does.
    long rest_sekunden() const;

    // "Zeitlimit überschritten: " `was` " wurde nach N Sekunden abgebrochen."
    // or, when no time was left at its start, " wurde nicht mehr begonnen.";
    // `was` names the session in the nominative ("Die FTP-Übertragung").
    std::string Meldung(const std::string& was) const;

  private:
    std::optional<Uhr::time_point> ende_;
    long sekunden_ = 0;  // what the session had from its start
};

}  // namespace kw::net
