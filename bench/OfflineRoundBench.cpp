// Plays whole offline rounds on the virtual game timer: a level-3 player with four cards who
// daubs every number, uses every booster and claims every bingo. One iteration is one round.
#include <benchmark/benchmark.h>

#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace {

void OfflineWholeRound(benchmark::State& state) {
    const platform::Value modes = bingo::test::offlineModes();
    const auto patterns = bingo::test::classicPatterns();
    std::uint64_t seed = 1;
    std::int64_t numbers = 0;
    for (auto _ : state) {
        bingo::test::OfflineDisk disk;
        bingo::test::OfflineTestHost host(disk, seed++);
        host.room = "1";
        host.patterns = patterns;
        host.roomData.set("chips", 2);
        host.roomData.set("bst_cldn_dly", 5000);
        host.playerInfo = {"u1", "Bench", "fb1", 400, 3, 50};
        host.manager.setModesDocument(modes);
        bingo::test::OfflineTestClient client(host);
        platform::Value buy = platform::Value::object();
        buy.set("cards", 4);
        host.clientSends("rae10", buy);
        while (host.manager.game() != nullptr) {
            host.advance(40);
        }
        numbers += static_cast<std::int64_t>(host.toClient("rae05").size());
        benchmark::DoNotOptimize(host.client.size());
    }
    state.counters["numbers/round"] = benchmark::Counter(static_cast<double>(numbers) / state.iterations());
}

BENCHMARK(OfflineWholeRound)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
