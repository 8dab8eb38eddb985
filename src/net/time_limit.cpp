/*
 * Frist fixes a session's end as the earlier of its own allowance and an optional latest moment.
 * It then hands each libcurl transfer only the time that is left, tells timeouts caused by the
 * deadline apart from others, and words the timeout message.
 */
#include "net/time_limit.h"

#include <algorithm>

#include "model/text.h"

namespace kw::net {

// For example, 30 seconds of allowance with Spaetestens 10 seconds after start gives an end at
// start + 10 s and sekunden_ = 10. A Spaetestens already past clamps sekunden_ to 0, so Meldung
// says the session was never begun.
Frist::Frist(const Zeitlimit& limit, Uhr::time_point start) {
    if (limit.Sekunden > 0) ende_ = start + std::chrono::seconds(limit.Sekunden);
    if (limit.Spaetestens && (!ende_ || *limit.Spaetestens < *ende_)) ende_ = limit.Spaetestens;
    if (ende_) {
        const auto hatte = std::chrono::ceil<std::chrono::seconds>(*ende_ - start).count();
        sekunden_ = std::max<long>(static_cast<long>(hatte), 0);
    }
}

void Frist::setze(CURL* h) const {
    long ms = 0;
    if (ende_) {
        // Rounded up: curl's end must not come before the deadline.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(*ende_ - Uhr::now()).count();
        ms = static_cast<long>(std::max<decltype(rest)>(rest, 1));
    }
    // Without a deadline, 0 clears any limit that an earlier transfer on the same handle had set.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, ms);
}

bool Frist::beendete(CURLcode rc) const {
    // curl counts on a clock of its own; a hair before the deadline is the
    // deadline too.
    return rc == CURLE_OPERATION_TIMEDOUT && ende_ &&
           Uhr::now() + std::chrono::milliseconds(50) >= *ende_;
}

long Frist::rest_sekunden() const {
    if (!ende_) return 0;
    const auto rest = std::chrono::ceil<std::chrono::seconds>(*ende_ - Uhr::now()).count();
    // For example, 0.2 seconds left gives 1.
    return std::max<long>(static_cast<long>(rest), 1);
}

std::string Frist::Meldung(const std::string& was) const {
    const std::string anfang = W("Zeitlimit überschritten: ") + was;
    if (sekunden_ <= 0) return anfang + " wurde nicht mehr begonnen.";
    return anfang + " wurde nach " + std::to_string(sekunden_) +
           (sekunden_ == 1 ? " Sekunde" : " Sekunden") + " abgebrochen.";
}

}  // namespace kw::net
