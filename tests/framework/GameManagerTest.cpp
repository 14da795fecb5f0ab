/*
 * Runs the game's start-up on a stepped engine and checks what exists after each stage, what is
 * saved and what a later run finds. Boot attaches a GameManager to a new root object, and the
 * start-up then advances only as frames are stepped, reporting each step through the static OnStep
 * hook. Relaunch pauses to write the store, releases the game and boots again over the same
 * folder. Tests therefore set up clock, camera and listeners before booting, and step enough
 * frames before reading the managers' static instances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "control/data/EnvDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/DataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "framework/app/GameManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/Configs.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDataManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "framework/util/Version.h"
#include "puzzle/model/PlayDataDefine.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/effects/EffectViewManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "control/data/GuideDataManager.h"
#include "tutorial/GuideManager.h"
#include "puzzle/engine/PlayManager.h"
#include "control/controller/LogicManager.h"
#include "control/data/CommonDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TaskDataManager.h"
#include "framework/util/DateTimeExtension.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/FixedClock.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

class GameManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Records the number of each start-up step with the frame it began on. The hook is static
        // while the lambda holds this test object, so it must not outlive the test.
        GameManager::OnStep = [this](int32_t step, int64_t frame) { steps.emplace_back(step, frame); };
    }
    void TearDown() override {
        // Cleared before the fixture is torn down, so nothing during that work can call into this
        // object.
        GameManager::OnStep = nullptr;
        GameFixture::TearDown();
    }
    // The end of a run: every manager start-up made, then the scene.
    void ShutDown() { ReleaseGame(); }
    // The run is paused (the store is written) and ends; a new run starts over the same data folder.
    GameManager* Relaunch() {
        // The pause must come before the shutdown: it writes the saved state, and without it the
        // next run would not see what the test changed in memory.
        Engine::SetPaused(true);
        ShutDown();
        GameManager* gm = Boot();
        StepFrames(200);
        return gm;
    }

    // The component is the whole start-up trigger. Attaching it publishes GameManager::Instance at
    // once, while the managers appear as frames are stepped.
    GameManager* Boot() {
        auto* root = Engine::GameObject::Create("GameManager");
        return root->AddComponent<GameManager>();
    }

    bool StoreCopyExists(const char* name) const { return std::filesystem::exists(data / (std::string("Store/") + name)); }

    // One folder for the whole test: Relaunch leaves it alone, which is how a second run finds the
    // first run's save.
    TempDataDir data;
    std::vector<std::pair<int32_t, int64_t>> steps;
};

TEST_F(GameManagerTest, RunsTheStepsInOrderOnePerFrameWithASecondBeforeTheLast) {
    GameManager* gm = Boot();
    EXPECT_EQ(GameManager::Instance, gm);
    StepFrames(200);
    // An assertion that stops the test, because the loops below index the list up to 13.
    ASSERT_EQ(steps.size(), 14u);
    for (int32_t i = 0; i < 14; ++i) EXPECT_EQ(steps[i].first, i);
    // One step per frame up to 12, then one second of game time before 13.
    for (size_t i = 1; i <= 12; ++i) EXPECT_EQ(steps[i].second, steps[i - 1].second + 1) << "step " << i;
    // One second of game time at 60 frames per second.
    EXPECT_EQ(steps[13].second - steps[12].second, 60);
    EXPECT_TRUE(gm->HasInit());

    // The managers of the steps exist, and the play constants come from the configuration.
    ASSERT_NE(Store::StoreRoot::Inst, nullptr);
    EXPECT_TRUE(Store::StoreRoot::Inst->Common->HasSendResolution);
    ASSERT_NE(Config::ConfCommon::Get(0), nullptr);
    EXPECT_EQ(Data::Play::PlayDataDefine::GridX, Config::ConfCommon::Get(0)->GridX);
    EXPECT_NE(Data::Random::RandomDataManager::Instance, nullptr);
    ASSERT_NE(Data::Play::PlayDataManager::Instance, nullptr);
    EXPECT_EQ(Data::Play::PlayDataManager::Instance->GridData->XSpan, Config::ConfCommon::Get(0)->GridX);
    // The progression's data managers, the analytics door and the prop-count display queue.
    ASSERT_NE(Data::Props::PropsDataManager::Instance, nullptr);
    // A new install starts with the configured amounts; entry 4 of PropsInitNum is the coin count.
    EXPECT_EQ(Data::Props::PropsDataManager::Instance->CoinCount(), Config::ConfCommon::Get(0)->PropsInitNum.at(4));
    EXPECT_NE(Data::Shop::ShopDataManager::Instance, nullptr);
    EXPECT_NE(Data::Analyze::AnalyzeDataManager::Instance, nullptr);
    EXPECT_NE(Platform::Analyze::AnalyzeMgr::Inst, nullptr);
    EXPECT_NE(Pfx::EffectViewManager::Instance, nullptr);
    // Sound is on the root object and unmuted at the end of start-up; vibration is created.
    ASSERT_NE(Sound::SoundManager::Instance, nullptr);
    // The sound manager shares the root object with the game manager, so it lives as long as that
    // object does.
    EXPECT_EQ(Sound::SoundManager::Instance->gameObject(), gm->gameObject());
    EXPECT_FALSE(Sound::SoundManager::Instance->IsMute);
    EXPECT_NE(Sound::VibrateManager::Instance, nullptr);
    // The turn engine and the game controller come with step 12; a fresh install never did the drag lesson, so
    // the forced entry has started its game.
    ASSERT_NE(Logic::Play::PlayManager::Instance, nullptr);
    EXPECT_FALSE(Logic::Play::PlayManager::Instance->IsGameEnd);
    // Its opening board rises and settles as the game's first turn, then the turn engine waits for the player.
    StepFrames(600);
    EXPECT_FALSE(Logic::Play::PlayManager::Instance->IsRunning);
    ASSERT_NE(Logic::LogicManager::Instance, nullptr);
    EXPECT_EQ(Logic::LogicManager::Instance->gameObject(), gm->gameObject());
}

TEST_F(GameManagerTest, AFreshInstallLeavesTheFirstSessionBehindWithTheHintOffAndTheCurrentVersion) {
    Boot();
    StepFrames(3);  // step 1 has run: the environment exists right after the saved state
    ASSERT_NE(Data::EnvDataManager::Instance, nullptr);
    // Still absent at this point, which shows that the environment is created well ahead of the
    // timer manager.
    EXPECT_EQ(Data::Timer::TimerDataManager::Instance, nullptr);
    EXPECT_TRUE(Data::EnvDataManager::Instance->IsFirstSession);
    StepFrames(100);
    ASSERT_NE(Data::Settings::SettingsDataManager::Instance, nullptr);
    ASSERT_NE(Data::Timer::TimerDataManager::Instance, nullptr);
    EXPECT_FALSE(GameManager::Instance->NeedsVersion130Adjustment());
    // Sound and vibration follow the new install's switches.
    EXPECT_TRUE(Sound::SoundManager::Instance->IsSoundOn);
    EXPECT_TRUE(Sound::VibrateManager::Instance->IsVibrateOn);

    // What reaches the file at the first save.
    Engine::SetPaused(true);
    // Encoding and decoding in memory shows the saved form without opening a file. The saved
    // record no longer says first session, although the environment manager still reported one
    // during this run.
    auto saved = Store::StoreSerializer::TryDecode(Store::StoreSerializer::Encode(*Store::StoreRoot::Inst));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Common->IsFirstSession);
    EXPECT_FALSE(saved->Settings->HasPlayHint);
    ASSERT_TRUE(saved->Common->InstallVersion);
    const auto installed = Utils::Version::Parse(*saved->Common->InstallVersion);
    ASSERT_TRUE(installed);
    EXPECT_GE(*installed, Utils::Version(1, 3, 0));
}

TEST_F(GameManagerTest, OnlyInstallsBelowOnePointThreeNotYetAdjustedNeedTheAdjustment) {
    GameManager* gm = Boot();
    StepFrames(100);
    ASSERT_NE(Data::EnvDataManager::Instance, nullptr);
    struct Case {
        Utils::Version installed;
        bool needed;
    };
    const Case cases[] = {{{1, 2, 2}, true}, {{1, 2, 9, 9}, true}, {{1, 3}, true},  // 1.3 is below 1.3.0
                          {{1, 3, 0}, false}, {{1, 3, 0, 0}, false}, {{1, 10}, false}, {{0}, true}};
    for (const Case& c : cases) {
        // Changing the manager's value is enough: the answer is worked out at each call, not
        // remembered from start-up.
        Data::EnvDataManager::Instance->InstallVersion = c.installed;
        EXPECT_EQ(gm->NeedsVersion130Adjustment(), c.needed) << c.installed.ToString();
    }
    // The version is set back to one that would need the adjustment, so the false below can come
    // only from the finished mark.
    Data::EnvDataManager::Instance->InstallVersion = Utils::Version(1, 2);
    Data::Play::PlayDataManager::Instance->FinishDealVersion130();
    EXPECT_FALSE(gm->NeedsVersion130Adjustment()) << "done once, never again";
}

TEST_F(GameManagerTest, TheTimerManagerIsTheFirstPerFrameListenerAndRunsOnFrameTime) {
    Boot();
    StepFrames(100);
    ASSERT_NE(Data::Timer::TimerDataManager::Instance, nullptr);
    // The timer manager (step 9), the environment's minute check (step 10) and the turn engine (step 12), in
    // that order.
    EXPECT_EQ(Message::Messager::Count(Message::MessageCmd::OnUpdate), 3);
    // The values are set after start-up, so that it cannot overwrite them. 30 * 60 frames are 30
    // seconds of game time, with one frame more to get past the boundary. The expected 70 equals
    // 75 - 5.
    Store::TimerData& timer = *Store::StoreRoot::Inst->Timer;
    timer.Timer = 75;
    timer.TodayTimer = 5;
    StepFrames(30 * 60 + 1);
    EXPECT_EQ(timer.LastTodayTimeS, 70);
}

TEST_F(GameManagerTest, TheTutorialRecordExistsFromStepNineAndTheSchedulerFromStepTwelve) {
    // What exists when each step begins (the observer runs before the step's work).
    std::vector<std::pair<bool, bool>> seen;  // (record manager, scheduler), per step
    // Replaces the recorder from SetUp, so steps stays empty in this test and the results go to
    // seen.
    GameManager::OnStep = [&](int32_t, int64_t) {
        seen.emplace_back(Data::Guide::GuideDataManager::Instance != nullptr,
                          Logic::Guide::GuideManager::Instance != nullptr);
    };
    GameManager* gm = Boot();
    StepFrames(200);
    ASSERT_EQ(seen.size(), 14u);
    for (size_t step = 0; step < 14; ++step) {
        // The record manager is made during step 9 and the scheduler during step 12. As the hook
        // runs before the work of a step, each is first seen one step later, at 10 and 13.
        EXPECT_EQ(seen[step].first, step >= 10) << "step " << step;
        EXPECT_EQ(seen[step].second, step >= 13) << "step " << step;
    }
    ASSERT_NE(Logic::Guide::GuideManager::Instance, nullptr);
    EXPECT_EQ(Logic::Guide::GuideManager::Instance->gameObject(), gm->gameObject());
    // Created with the record: the next-block guide counts as done.
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasNextGuided);
}

TEST_F(GameManagerTest, CreationFixesTheFrameSettingsAndSwitchesTheGameLogOffUnlessALogWasAskedFor) {
    // The debug switch is static, so its value is kept here and put back at the end for the tests
    // that follow.
    const bool previousDebug = D::IsDebug;
    for (bool keepLog : {false, true}) {
        Engine::Reset();
        GameManager::KeepDebugLog = keepLog;
        // Set to the opposite of the expected result, so in both passes creation has to change the
        // switch itself; a start-up that left it alone would fail.
        D::IsDebug = !keepLog;
        Boot();
        EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
        EXPECT_EQ(Engine::Time::vSyncCount(), 1);
        // The nearest float to 1/30, compared exactly: physics steps run at half the frame rate.
        EXPECT_EQ(Engine::Time::fixedDeltaTime(), 0.033333335f);
        EXPECT_EQ(D::IsDebug, keepLog) << "--log given: " << keepLog;
    }
    GameManager::KeepDebugLog = false;
    D::IsDebug = previousDebug;
}

TEST_F(GameManagerTest, TakesTheScenesMainCameraAtCreation) {
    // The camera has to exist before Boot, because the manager looks for it while being created.
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    EXPECT_EQ(Boot()->MainCamera, camera);
}

TEST_F(GameManagerTest, DispatchesOnUpdateEveryFrameFromTheFirst) {
    struct Counter {
        int frames = 0;
        void OnUpdate() { ++frames; }
    } counter;
    // Registered before Boot, so a dispatch on the very first frame is counted as well.
    Message::Messager::Add(Message::MessageCmd::OnUpdate, &counter, &Counter::OnUpdate);
    Boot();
    StepFrames(5);
    // The counter is a local variable and the messager holds its address, so it has to be removed
    // before the function returns.
    Message::Messager::Remove(Message::MessageCmd::OnUpdate, &counter, &Counter::OnUpdate);
    EXPECT_EQ(counter.frames, 5);
}

TEST_F(GameManagerTest, PauseAndQuitBeforeStartUpEndsSaveNothing) {
    Boot();
    // Step 12 begins twelve frames after step 0, so ten frames cannot reach the last two steps.
    StepFrames(10);  // the store exists, start-up has not finished
    ASSERT_NE(Store::StoreManager::Instance, nullptr);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Engine::RequestQuit();
    // The request is only noted when made; a frame has to run for the quit to be handled.
    StepFrames(1);
    EXPECT_FALSE(StoreCopyExists("AStoreData"));
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
}

TEST_F(GameManagerTest, PauseSavesResumeDoesNotAndQuitSavesTheOtherCopy) {
    Boot();
    // The last step begins 72 frames after step 0, so 100 frames complete the start-up and saving
    // is allowed.
    StepFrames(100);
    Engine::SetPaused(true);
    // The first save of a fresh folder goes to copy A and the next one to copy B, so the previous
    // save stays intact while a new one is written.
    EXPECT_TRUE(StoreCopyExists("AStoreData"));
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
    Engine::SetPaused(false);
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
    Engine::RequestQuit();
    StepFrames(1);
    EXPECT_TRUE(StoreCopyExists("BStoreData"));
}

TEST_F(GameManagerTest, AFreshRunCountsItsFirstDayAndASecondRunThatDayKeepsIt) {
    const Utils::DateTime today(2026, 6, 1, 14, 0, 0);
    // Fixed before Boot, because start-up reads the date to count days.
    FixedClock clock(today);
    Boot();
    StepFrames(200);
    // The records of the progression exist from step 9.
    EXPECT_NE(Data::Level::LevelDataManager::Instance, nullptr);
    EXPECT_NE(Data::Game::GameDataManager::Instance, nullptr);
    EXPECT_NE(Data::Common::CommonDataManager::Instance, nullptr);
    EXPECT_NE(Data::Star::StarDataManager::Instance, nullptr);
    EXPECT_NE(Data::Task::TaskDataManager::Instance, nullptr);
    EXPECT_NE(Data::RateUs::RateUsDataManager::Instance, nullptr);
    Store::CommonData& common = *Store::StoreRoot::Inst->Common;
    // LiveDays counts the days on which the game was started, PlayDays the calendar days since the
    // first one, with that day included. Both begin at 1.
    EXPECT_EQ(common.PlayDays, 1);
    EXPECT_EQ(common.LiveDays, 1);
    EXPECT_TRUE(common.IsLiveDay);
    EXPECT_EQ(common.LastDayTime, Utils::DateTimeExtension::TotalOfDays(today));
    EXPECT_EQ(Store::StoreRoot::Inst->Level->StartIndex, 1);
    EXPECT_FALSE(Store::StoreRoot::Inst->Analyze->CanReview) << "the first day's review event was sent";

    // Eight hours later but on the same date, so neither count may move.
    clock.Set(Utils::DateTime(2026, 6, 1, 22, 0, 0));
    Relaunch();
    // Read again through Inst, because the reference taken above belongs to the first run's store.
    EXPECT_EQ(Store::StoreRoot::Inst->Common->LiveDays, 1);
    EXPECT_EQ(Store::StoreRoot::Inst->Common->PlayDays, 1);

    // June 2 is skipped: this is the second day with a start, so LiveDays is 2, but the third
    // calendar day, so PlayDays is 3.
    clock.Set(Utils::DateTime(2026, 6, 3, 9, 0, 0));
    Relaunch();
    EXPECT_EQ(Store::StoreRoot::Inst->Common->LiveDays, 2);
    EXPECT_EQ(Store::StoreRoot::Inst->Common->PlayDays, 3);
}

TEST_F(GameManagerTest, AnInstallFromBeforeOnePointThreeIsAdjustedOnce) {
    // The same date holds for all three runs, which keeps day changes out of the results.
    FixedClock clock(Utils::DateTime(2026, 6, 1, 14, 0, 0));
    Boot();
    StepFrames(200);
    // An older install: a game in play, the drag tutorial done, the rate-us prompt due.
    Store::StoreRoot::Inst->Common->InstallVersion = "1.2.2";
    Store::StoreRoot::Inst->Guide->HasDragGuided = true;
    Store::StoreRoot::Inst->RateUs->ShowRateUs = true;
    // The edits above exist only in memory until the pause inside this call writes them; the new
    // run then loads them as an old install.
    Relaunch();
    EXPECT_TRUE(Store::StoreRoot::Inst->Game->GameFail) << "its game in progress is ended";
    EXPECT_FALSE(Store::StoreRoot::Inst->Guide->HasDragGuided) << "the drag tutorial runs again";
    EXPECT_FALSE(Store::StoreRoot::Inst->RateUs->ShowRateUs);
    EXPECT_TRUE(Store::StoreRoot::Inst->RateUs->HasCommitRateUs) << "the prompt never comes";
    // This mark is what prevents a second adjustment, whatever the install version says.
    EXPECT_TRUE(Data::Play::PlayDataManager::Instance->DealVersion130());
    EXPECT_FALSE(GameManager::Instance->NeedsVersion130Adjustment());

    // The next start repeats nothing.
    Store::StoreRoot::Inst->Game->GameFail = false;
    // Each flag is given the opposite of what the adjustment writes, so a repeat would show in all
    // three checks below.
    Store::StoreRoot::Inst->Guide->HasDragGuided = true;
    Store::StoreRoot::Inst->RateUs->HasCommitRateUs = false;
    Relaunch();
    EXPECT_FALSE(Store::StoreRoot::Inst->Game->GameFail);
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasDragGuided);
    EXPECT_FALSE(Store::StoreRoot::Inst->RateUs->HasCommitRateUs);
}

}  // namespace
