/*
 * Checks that the play random stream can be saved and later resumed. Numbers are drawn through
 * RandomDefine; SaveData copies the state of the stream into the store root and Restore puts it
 * back, while the seed of the game's start is kept apart from it. The stream is reached through
 * static calls, so a test that relies on its draws seeds it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/random/RandomDataManager.h"
#include "framework/random/RandomDefine.h"
#include "framework/random/RandomSystem.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Random::RandomDataManager;
using Store::StoreRoot;
using Utils::RandomDefine;

class RandomDataManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        App::Registry::Create<RandomDataManager>();
    }
    static std::vector<int32_t> Draw(int n) {
        std::vector<int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(RandomDefine::GetPlayRandom("test", 0, 1000));
        return out;
    }

    // Constructed with the fixture, so before SetUp creates the manager, and destroyed after
    // TearDown.
    ScopedStoreRoot _store;
};

TEST_F(RandomDataManagerTest, NewRecordHasNoSeeds) {
    EXPECT_EQ(RandomDataManager::Instance->PlayRandomSeed(), -1);
    EXPECT_EQ(StoreRoot::Inst->Random->GameStartSeed, -1);
    RandomDataManager::Instance->UpdateForStartGame(1234);
    EXPECT_EQ(StoreRoot::Inst->Random->GameStartSeed, 1234);
}

TEST_F(RandomDataManagerTest, SaveAndRestoreContinuesTheStream) {
    RandomDefine::SetPlayRandomSeed(99);
    RandomDataManager::Instance->UpdateForStartGame(99);
    Draw(5);
    RandomDataManager::Instance->SaveData();
    EXPECT_NE(RandomDataManager::Instance->PlayRandomSeed(), 99) << "the state, not the start seed";
    // Drawn after the save, so these six numbers are exactly what the restored stream has to
    // repeat.
    std::vector<int32_t> uninterrupted = Draw(6);

    // The saved state goes through the file format and back, as after a restart.
    auto reloaded = Store::StoreSerializer::TryDecode(Store::StoreSerializer::Encode(*StoreRoot::Inst));
    ASSERT_TRUE(reloaded);
    StoreRoot::Install(std::move(reloaded));
    RandomDefine::SetPlayRandomSeed(5);  // the stream was used elsewhere meanwhile
    Draw(3);
    RandomDataManager::Instance->Restore();
    EXPECT_EQ(Draw(6), uninterrupted);
    EXPECT_EQ(StoreRoot::Inst->Random->GameStartSeed, 99);
}

TEST_F(RandomDataManagerTest, RestoreWithoutStateReseedsAndStoresAtOnce) {
    ASSERT_EQ(RandomDataManager::Instance->PlayRandomSeed(), -1);
    // -1 marks a stream without a seed, in which state a draw just returns its lower bound. With
    // -1 in the store as well, Restore has nothing to resume and must pick a new seed.
    RandomDefine::SetPlayRandomSeed(-1);
    RandomDataManager::Instance->Restore();
    int32_t stored = RandomDataManager::Instance->PlayRandomSeed();
    EXPECT_NE(stored, -1);
    EXPECT_EQ(stored, RandomDefine::PlayRandom().OldValue()) << "the stream's new seed is stored";
    // No draw has been made since the reseeding, so the current state and the seed are still the
    // same number.
    EXPECT_EQ(stored, RandomDefine::PlayRandom().Seed());
    EXPECT_NE(RandomDefine::GetPlayRandom("after", 0, 10), -1);
}

}  // namespace
