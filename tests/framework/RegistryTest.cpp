/*
 * Checks the life of the managers: how the registry creates, lists and releases them, what each
 * start-up step waits for, and what remains once a game is released. The first tests use
 * FakeManager, whose Create and Release write to the shared events list, so that the order of
 * calls can be compared. The last ones start the real game through GameFixture and check that
 * static state, such as instance pointers and group ids, is back at its initial value, since the
 * next test in the same process would otherwise inherit it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/GameManager.h"
#include "framework/app/Registry.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfigManager.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDataManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

std::vector<std::string> events;

// Each N is a separate type with its own flag and its own name in the registry, so one template
// supplies as many distinct managers as a test needs.
template <int N>
struct FakeManager {
    static inline bool Exists = false;
    // The tag tells two creations of the same manager apart and shows that the registry forwards
    // its arguments; without one it is 0.
    static void Create(int32_t tag = 0) {
        Exists = true;
        events.push_back("create " + std::to_string(N) + ":" + std::to_string(tag));
    }
    static void Release() {
        Exists = false;
        events.push_back("release " + std::to_string(N));
    }
};

class RegistryTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A reset stays registered after it has run, so one added by an earlier test may still
        // write here. Clearing after the base SetUp gives the test an empty list.
        events.clear();
    }
};

TEST_F(RegistryTest, ReleasesInReverseOrderThenRunsTheResets) {
    App::Registry::AddReset("registry test reset", [] { events.push_back("reset"); });
    App::Registry::Create<FakeManager<1>>();
    App::Registry::Create<FakeManager<2>>(7);
    // Add takes only a release function, for something created outside the registry. It holds a
    // place in the release order just as a created manager does.
    App::Registry::Add("by hand", [] { events.push_back("release by hand"); });
    // Only entries to be released are counted: the two managers and the one added by hand, not the
    // reset.
    ASSERT_EQ(App::Registry::Managers().size(), 3u);
    EXPECT_NE(App::Registry::Managers()[0].find("FakeManager<1>"), std::string::npos);
    // A later manager may use an earlier one, so the newest is released first, and the resets wait
    // until the last release is done.
    App::Registry::ReleaseAll();
    EXPECT_EQ(events, (std::vector<std::string>{"create 1:0", "create 2:7", "release by hand", "release 2", "release 1",
                                                "reset"}));
    EXPECT_TRUE(App::Registry::Managers().empty());
    events.clear();
    App::Registry::ReleaseAll();  // again: only the resets
    EXPECT_EQ(events, std::vector<std::string>{"reset"});
}

TEST_F(RegistryTest, CreatingAManagerTwiceReleasesTheFirst) {
    LogCapture log;
    App::Registry::Create<FakeManager<3>>(1);
    // The second Create replaces the entry instead of adding one. The old manager is released
    // before the new one is created, so the two never overlap, and the repeat is logged.
    App::Registry::Create<FakeManager<3>>(2);
    EXPECT_EQ(events, (std::vector<std::string>{"create 3:1", "release 3", "create 3:2"}));
    EXPECT_EQ(App::Registry::Managers().size(), 1u);
    EXPECT_TRUE(log.Contains("created twice"));
}

struct RootPart : Engine::Component {};

TEST_F(RegistryTest, AComponentManagerIsDestroyedAtReleaseAndItsObjectStays) {
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    // The returned Ref turns false once the component is destroyed, which is how the checks below
    // see it go.
    Engine::Ref<RootPart> part = App::Registry::AddComponent<RootPart>(root);
    ASSERT_TRUE(part);
    App::Registry::ReleaseAll();
    StepFrames(1);  // destroyed at the end of the frame
    EXPECT_FALSE(part);
    EXPECT_EQ(root->GetComponent<RootPart>(), nullptr);
    EXPECT_FALSE(root->IsDestroying());
    // A component already gone by release time is skipped.
    part = App::Registry::AddComponent<RootPart>(root);
    // Destroying the whole object takes the component with it, so the registry's entry refers to
    // nothing when ReleaseAll reaches it. The entry must be dropped all the same.
    Engine::GameObject::Destroy(root);
    StepFrames(1);
    App::Registry::ReleaseAll();
    EXPECT_TRUE(App::Registry::Managers().empty());
}

TEST_F(RegistryTest, StartUpTableHasEveryStepInOrderWithItsWait) {
    using W = GameManager::StepWait;
    const auto& steps = GameManager::StartUpSteps();
    // A step's number has to equal its place in the table, since the lookups below use the number
    // as an index.
    for (int32_t i = 0; i < GameManager::StepCount; ++i) EXPECT_EQ(steps[static_cast<size_t>(i)].Step, i);
    const auto wait = [&](int32_t step) { return steps[static_cast<size_t>(step)].Wait; };
    EXPECT_EQ(wait(0), W::Accepted);
    EXPECT_EQ(wait(3), W::AbTestReady);
    EXPECT_EQ(wait(12), W::OneSecond);
    EXPECT_EQ(wait(13), W::End);
    // Together with 0, 3, 12 and 13 above, these ten cover steps 0 to 13.
    for (int32_t step : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(wait(step), W::NextFrame) << "step " << step;
}

class GameFixtureTest : public GameFixture {
protected:
    // Deals one block from a started game and returns its group id.
    int32_t DealOne() {
        StartGame(600, true);
        auto* model = Data::Play::PlayDataManager::Instance;
        EXPECT_NE(model, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, hence the explicit return. The -1 then also fails the caller's comparison with 0.
        if (!model) return -1;
        model->Reload();
        model->LoadLevelConfig(Config::ConfLevelUp::Get(1));
        auto block = model->OnlyGenerateBlock(false, Data::Play::GenType::None, Data::Play::BlockPos::Right, 0, 1);
        EXPECT_TRUE(block);
        return block ? block->GroupId : -1;
    }

    TempDataDir data;
};

// The two tests deal blocks; whichever runs second (also under --gtest_shuffle) sees the first group id again.
TEST_F(GameFixtureTest, FirstDealStartsTheGroupIdsAtZero) {
    // Peek uses up no id: the deal on the next line still gets 0.
    EXPECT_EQ(Data::Play::GroupIdCounter::Peek(), 0);
    EXPECT_EQ(DealOne(), 0);
    // The counter has moved on, so without a reset between tests the first deal of the other test
    // would not get 0.
    EXPECT_GT(Data::Play::GroupIdCounter::Peek(), 0);
}

TEST_F(GameFixtureTest, SecondDealStartsTheGroupIdsAtZeroToo) {
    EXPECT_EQ(Data::Play::GroupIdCounter::Peek(), 0);
    EXPECT_EQ(DealOne(), 0);
}

TEST_F(GameFixtureTest, StartUpCreatesTheManagersInOrderAndReleaseLeavesNothing) {
    StartGame();
    const std::vector<std::string> managers = App::Registry::Managers();
    // The order of creation, and so the reverse of the order of release. The lists are compared
    // whole, so a manager added to the start-up must be entered here at its exact place.
    const std::vector<std::string> expected = {"Store::StoreManager",
                                               "Data::EnvDataManager",
                                               "Platform::Analyze::AnalyzeMgr",
                                               "Config::ConfigManager",
                                               "UI::UIManager",
                                               "Sound::SoundManager",
                                               "Data::Level::LevelDataManager",
                                               "Data::Play::PlayDataManager",
                                               "Data::Props::PropsDataManager",
                                               "Data::Star::StarDataManager",
                                               "Data::Guide::GuideDataManager",
                                               "Data::Shop::ShopDataManager",
                                               "Data::RateUs::RateUsDataManager",
                                               "Data::Settings::SettingsDataManager",
                                               "Data::Game::GameDataManager",
                                               "Data::Timer::TimerDataManager",
                                               "Data::Analyze::AnalyzeDataManager",
                                               "Data::Common::CommonDataManager",
                                               "Data::Task::TaskDataManager",
                                               "Data::Random::RandomDataManager",
                                               "Pfx::EffectViewManager",
                                               "Pfx::PfxManager",
                                               "Sound::VibrateManager",
                                               "Logic::Guide::GuideManager",
                                               "Logic::Play::PlayManager",
                                               "Logic::LogicManager"};
    EXPECT_EQ(managers, expected);
    // Shows that the start has filled in the grid size, without which the check for 0 after the
    // release would prove nothing.
    EXPECT_GT(Data::Play::PlayDataDefine::GridX, 0);

    ReleaseGame();
    EXPECT_TRUE(App::Registry::Managers().empty());
    EXPECT_EQ(Store::StoreManager::Instance, nullptr);
    EXPECT_EQ(Store::StoreRoot::Inst, nullptr);
    EXPECT_EQ(Config::ConfigManager::Instance, nullptr);
    // A lookup after the release must answer with null rather than with a row of the released
    // tables.
    EXPECT_EQ(Config::ConfLevelUp::Get(1), nullptr);
    EXPECT_EQ(Sound::SoundManager::Instance, nullptr);
    EXPECT_EQ(Data::Play::PlayDataManager::Instance, nullptr);
    EXPECT_EQ(Data::Random::RandomDataManager::Instance, nullptr);
    EXPECT_EQ(Sound::VibrateManager::Instance, nullptr);
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(Data::Play::PlayDataDefine::GridX, 0);
    EXPECT_EQ(Data::Play::GroupIdCounter::Peek(), 0);
    // A handler left registered would still be called in the next game, after its owner was
    // released, so each command from 0 to MessageCmdCount - 1 is tried.
    for (int32_t i = 0; i < Message::MessageCmdCount; ++i)
        EXPECT_FALSE(Message::Messager::Contains(static_cast<Message::MessageCmd>(i))) << i;
}

}  // namespace
