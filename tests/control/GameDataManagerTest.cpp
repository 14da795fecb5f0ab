/*
 * Checks that the game data manager works directly on the saved game record, and the rules it
 * adds: what a new game resets, when a failed game is booked as ended, and how bombs get their
 * colour and become available. The configuration is loaded before the manager is created and
 * released after it. The store, a fixture member, outlives both.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "control/data/GameDataManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/PlayEnums.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Game::GameDataManager;
using Data::Play::ItemColor;

class GameDataManagerTest : public ::testing::Test {
public:
    // Public so that a test can take its address: each TEST_F is a derived class, and C++ does not
    // let it form a pointer to a protected member through the base class name.
    void OnReset() { ++resets; }

protected:
    void SetUp() override {
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        GameDataManager::Create();
        game = GameDataManager::Instance;
    }
    void TearDown() override {
        GameDataManager::Release();
        Config::Configs::Release();
    }
    Store::GameData& Record() { return *Store::StoreRoot::Inst->Game; }

    ScopedStoreRoot store;
    // Not owned; valid from SetUp until Release in TearDown.
    GameDataManager* game = nullptr;
    int resets = 0;
};

TEST_F(GameDataManagerTest, TheTurnEnginesValuesLiveInTheRecord) {
    game->SetCombos(3);
    game->AddFloor();
    game->AddFloor();
    game->SetBombStars(2);
    // Adds to the count where SetBombStars replaces it: 2 and then 4 give 6.
    game->AddBombStars(4);
    EXPECT_EQ(Record().Combos, 3);
    EXPECT_EQ(game->Combos(), 3);
    EXPECT_EQ(game->Floor(), 2);
    EXPECT_EQ(game->BombStars(), 6);
    // A reload of the saved state is seen at once: nothing is copied.
    Record().Floor = 9;
    EXPECT_EQ(game->Floor(), 9);
}

TEST_F(GameDataManagerTest, ReloadStartsANewGameButKeepsTheBombCount) {
    // Listens across all the calls up to Remove, so the count of 1 also shows that adding stars or
    // a bomb sends no reset.
    Message::Messager::Add(Message::MessageCmd::OnBombStarNumReset, this, &GameDataManagerTest::OnReset);
    game->SetGameFail(true);
    game->SetGameEnd(true);
    game->UpdateForRevive();
    // Combos, floor and stars are moved off zero first, or the zeros checked below would prove
    // nothing.
    game->SetCombos(2);
    game->AddFloor();
    game->AddBombStars(3);
    game->AddBombNum();
    game->UpdateForStartGame();
    Message::Messager::Remove(Message::MessageCmd::OnBombStarNumReset, this, &GameDataManagerTest::OnReset);
    EXPECT_TRUE(game->CanRevive());
    EXPECT_FALSE(game->GameFail());
    EXPECT_FALSE(game->GameEnd());
    EXPECT_EQ(game->Combos(), 0);
    EXPECT_EQ(game->Floor(), 0);
    EXPECT_EQ(game->BombStars(), 0);
    // One AddBombNum leaves 1, which gives Blue; a reset to 0 would start again at Red.
    EXPECT_EQ(game->BombNum(), 1) << "the next game's first bomb continues the colours";
    EXPECT_EQ(resets, 1);
}

TEST_F(GameDataManagerTest, AFailedGameIsBookedAtTheNextAwake) {
    EXPECT_FALSE(game->IsFailState());
    game->GameAwake();
    EXPECT_FALSE(game->GameEnd()) << "a game in play is not booked";
    game->SetGameFail(true);
    EXPECT_TRUE(game->IsFailState());
    game->GameAwake();
    EXPECT_TRUE(game->GameEnd());
    // Either flag alone makes the fail state: GameEnd was set by the awake above and still holds
    // it.
    game->SetGameFail(false);
    EXPECT_TRUE(game->IsFailState()) << "an ended game stays in the fail state";
}

TEST_F(GameDataManagerTest, BombColoursCycleAndABombNeedsTheConfiguredStars) {
    const ItemColor expected[] = {ItemColor::Red, ItemColor::Blue, ItemColor::Green, ItemColor::Yellow, ItemColor::Red};
    for (int32_t n = 0; n < 5; ++n) {
        Record().BombNum = n;
        EXPECT_EQ(game->GetBombColor(), expected[n]) << n;
    }
    // A damaged negative count still gives one of the four colours.
    for (int32_t n : {-1, -4, -5, INT32_MIN}) {
        // INT32_MIN has no positive counterpart in 32 bits, so a colour rule that takes the
        // absolute value would overflow here.
        Record().BombNum = n;
        const auto c = static_cast<int32_t>(game->GetBombColor());
        EXPECT_GE(c, 1) << n;
        EXPECT_LE(c, 4) << n;
    }
    // The cycle runs backwards below zero: -1 wraps to 3, the fourth colour. A plain C++ remainder
    // would stay at -1.
    Record().BombNum = -1;
    EXPECT_EQ(game->GetBombColor(), ItemColor::Yellow);

    // The threshold is inclusive: one star short gives no bomb, and exactly the configured number
    // does.
    const int32_t need = Config::ConfCommon::Get(0)->DyeingProgress;
    game->SetBombStars(need - 1);
    EXPECT_FALSE(game->CanGetBomb());
    game->AddBombStars(1);
    EXPECT_TRUE(game->CanGetBomb());
}

}  // namespace
