/*
 * Rounded integer division for the statistics shares: GerundeterQuotient rounds halves to even,
 * and Promille and Halbiert scale or halve through it.
 */
#include "evaluation/shares.h"

namespace kw {

int64_t GerundeterQuotient(int64_t zaehler, int64_t nenner) {
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    int64_t q = zaehler / nenner;
    int64_t rest = zaehler % nenner;
    if (rest < 0) {  // from truncation to floor: 0 <= rest < nenner
        --q;
        rest += nenner;
    }
    // Examples: 7/2 rounds to 4 and 5/2 to 2; -5/2 floors to -3 with rest 1, then rounds to -2.
    if (2 * rest > nenner || (2 * rest == nenner && q % 2 != 0)) ++q;
    return q;
}

int32_t Promille(int64_t anzahl, int64_t gesamt) {
    if (gesamt == 0) return 0;
    return static_cast<int32_t>(GerundeterQuotient(anzahl * 1000, gesamt));
}

int32_t Halbiert(int32_t anzahl) {
    return static_cast<int32_t>(GerundeterQuotient(anzahl, 2));
}

}  // namespace kw
