// Speed of whole turns in no-view mode: one placement played out (fill, settle, match, eliminate, rising rows,
// deal, game-end test) on a board that the simple player keeps full-ish. Built by ./test, run by hand (see
// README); the figure is placements per second.
#include <benchmark/benchmark.h>

#include "tests/fixtures/TurnFixture.h"

namespace {

void BM_TurnPerPlacement(benchmark::State& state) {
    TurnWorld world;
    int32_t seed = 1;
    world.NewGame(seed);
    int64_t placements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A lost game (or a panel that fits nowhere) starts the next one; choosing the drop is the player's time.
        bool placed = !world.Play().IsGameEnd && world.PlaceBest();
        while (!placed) {
            world.NewGame(++seed);
            placed = world.PlaceBest();
        }
        state.ResumeTiming();
        world.RunTurn();
        ++placements;
    }
    state.counters["placements/s"] = benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurnPerPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
