/*
 * Runs the three evaluations in their required order and passes on only the account's warnings.
 */
#include "evaluation/refresh.h"

#include "evaluation/account.h"
#include "evaluation/league_table.h"
#include "evaluation/scoring.h"

namespace kw {

std::vector<std::string> Auswerten(TTipprunde& r) {
    LigaAuswertung(r, r.LigaVon, r.LigaBis);
    TipperAuswertung(r, r.TipperVon, r.TipperBis);
    return KontoAuswertung(r, r.TipperVon, r.TipperBis);
}

}  // namespace kw
