// The full refresh that runs after every edit: a typical season, and the
// largest round the model holds compared with one plain pass over its tips.
#include <cstdint>

#include "bench_rounds.h"
#include "bench_util.h"
#include "evaluation/refresh.h"
#include "model/round.h"

namespace {

using namespace kw;
using bench::baue_runde;
using bench::setze_regeln;

double refresh_ms(TTipprunde& r, int runs) {
    // Milliseconds per refresh, from bench::median_seconds over the given number of runs; each run
    // calls Auswerten on the same round.
    return bench::median_seconds(runs, [&] { bench::keep(Auswerten(r)); }) * 1e3;
}

}  // namespace

int main() {
    TTipprunde typisch;
    baue_runde(typisch, 18, 34, 30, 1);
    setze_regeln(typisch.Regeln);
    bench::report("evaluation.refresh_typical", refresh_ms(typisch, 201), "ms");

    TTipprunde gross;
    baue_runde(gross, kMaxTeams, kMaxSpieltage, kMaxTipper, 2);
    setze_regeln(gross.Regeln);
    const double gross_ms = refresh_ms(gross, 9);
    // Accumulates over every run and goes to bench::keep, so the summed tips are used.
    int64_t summe = 0;
    const double pass_ms = bench::median_seconds(9,
                                                 [&] {
                                                     // The plain pass reads each tip of every tipper
                                                     // once, matchdays 1 to kMaxSpieltage, and only adds
                                                     // its two scores.
                                                     for (const auto& t : gross.Tipper)
                                                         for (int d = 1; d <= kMaxSpieltage; ++d)
                                                             for (const TTipp& tipp : t->Tipps[d])
                                                                 summe += tipp.Heim + tipp.Gast;
                                                     bench::keep(summe);
                                                 }) *
                           1e3;
    bench::report("evaluation.refresh_largest", gross_ms, "ms");
    bench::report("evaluation.plain_pass_largest", pass_ms, "ms");
    // How many plain passes one refresh costs: 120 ms against 4 ms reports 30x.
    bench::report("evaluation.refresh_largest_to_plain_pass", gross_ms / pass_ms, "x");
    return 0;
}
