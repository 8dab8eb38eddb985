#include "net/time_limit.h"

#include <algorithm>

#include "model/text.h"

namespace kw::net {

Frist::Frist(const Zeitlimit& limit, Uhr::time_point start) {
    if (limit.Sekunden > 0) ende_ = start + std::chrono::seconds(limit.Sekunden);
    if (limit.Spaetestens && (!ende_ || *limit.Spaetestens < *ende_)) ende_ = limit.Spaetestens;
    if (ende_) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(*ende_ - start).count();
        sekunden_ = ms <= 0 ? 0 : (ms + 999) / 1000;
    }
}

void Frist::setze(CURL* h) const {
    long ms = 0;
    if (ende_) {
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(*ende_ - Uhr::now()).count();
        ms = static_cast<long>(std::max<decltype(rest)>(rest, 1));
    }
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, ms);
}

long Frist::rest_sekunden() const {
    if (!ende_) return 0;
    const auto rest = std::chrono::duration_cast<std::chrono::seconds>(*ende_ - Uhr::now()).count();
    return std::max<long>(static_cast<long>(rest), 1);
}

std::string Frist::Meldung(const std::string& was) const {
    const std::string anfang = W("Zeitlimit überschritten: ") + was;
    if (sekunden_ <= 0) return anfang + " wurde nicht mehr begonnen.";
    return anfang + " wurde nach " + std::to_string(sekunden_) +
           (sekunden_ == 1 ? " Sekunde" : " Sekunden") + " abgebrochen.";
}

}  // namespace kw::net
