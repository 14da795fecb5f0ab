#include <gtest/gtest.h>

#include "tests/fixtures/TurnFixture.h"

namespace {

using Data::Play::WaitBlockType;

class TurnEngineIntegrationTest : public TurnFixture {};

TEST_F(TurnEngineIntegrationTest, FortyPlacementsFromOneSeedGiveTheSameHashTwice) {
    auto play = [](TurnWorld& w, int32_t seed) {
        w.NewGame(seed);
        int32_t placed = 0;
        for (int32_t i = 0; i < 200 && placed < 40 && !w.Play().IsGameEnd; ++i) {
            bool ok = false;
            for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right}) {
                if (w.PlaceAnywhere(slot)) {
                    ok = true;
                    break;
                }
            }
            if (!ok) break;
            w.RunTurn();
            ++placed;
        }
        return w.Hash();
    };
    const uint64_t first = play(W(), 4242);
    world.reset();
    world = std::make_unique<TurnWorld>();
    const uint64_t second = play(W(), 4242);
    EXPECT_EQ(first, second);
}

}  // namespace
