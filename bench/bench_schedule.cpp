// Building the match lists of every matchday of the largest round the model
// holds (150 teams, 200 matchdays), as after reading a game file.
#include "bench_util.h"
#include "model/round.h"
#include "model/schedule.h"

int main() {
    using namespace kw;
    TTipprunde r;
    for (int i = 0; i < kMaxTeams; ++i) AddTeam(r, "Team " + std::to_string(i), "T");
    for (int d = 1; d <= kMaxSpieltage; ++d)
        for (int i = 0; i < kMaxTeams; ++i)
            r.team(i).Spielpaarung[d] = static_cast<uint8_t>(((i + d) % kMaxTeams) + 1);
    const double s = bench::median_seconds(15, [&] { BaueAllePaarungen(r); });
    bench::keep(r.Paarungen);
    bench::report("schedule.build_all_largest", s * 1e3, "ms");
    return 0;
}
