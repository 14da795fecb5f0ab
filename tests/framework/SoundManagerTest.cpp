// The sound manager over the engine's silent device: mute and switch, the sound table lookup and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/config/Configs.h"
#include "framework/sound/EngineAudioImpl.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {

using Sound::SoundIndex;
using Sound::SoundManager;

// Every clip that reaches the engine's play call is recorded by name in order, so a test can tell
// a suppressed sound from a played one. The store member is constructed before SetUp runs, which
// SetUp needs to reach the settings.
class SoundManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The switch has to be on before Make, because the tests expect a new manager to report it
        // straight away.
        Store::StoreRoot::Inst->Settings->IsAudio = true;
        Engine::Audio::SetPlayListener([this](const Engine::AudioClip& clip, float) { played.push_back(clip.name()); });
    }
    // The manager publishes itself as SoundManager::Instance, and core stays available so a test
    // can inspect or destroy the object that carries it.
    SoundManager* Make() {
        core = Engine::GameObject::Create("GameManager");
        return core->AddComponent<SoundManager>();
    }
    // Needs a live Instance, and the cast is valid only while the manager's implementation is an
    // EngineAudioImpl.
    size_t Clips() const {
        return static_cast<Sound::EngineAudioImpl*>(SoundManager::Instance->audioImpl())->clipCount();
    }

    ScopedStoreRoot store;
    Engine::GameObject* core = nullptr;
    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, StartsMutedFollowsTheSwitchAndPlaysAGeneratedClip) {
    ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    SoundManager* sm = Make();
    EXPECT_EQ(SoundManager::Instance, sm);
    EXPECT_TRUE(sm->IsMute);
    EXPECT_TRUE(sm->IsSoundOn);
    // The shared source and the listener sit on the root object.
    auto* source = core->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    sm->PlaySound(SoundIndex::Coin);
    EXPECT_TRUE(played.empty()) << "muted during start-up";
    sm->SetMute(false);
    sm->PlaySound(SoundIndex::Coin);
    sm->PlaySound(static_cast<int32_t>(SoundIndex::BlockPlace));
    sm->PlaySound(SoundIndex::Coin);  // overlapping one-shots of a cached clip
    EXPECT_EQ(played, (std::vector<std::string>{"Sound/Coin", "Sound/BlockPlace", "Sound/Coin"}));
    // Three plays leave two cached clips, because the second Coin reuses the first one's clip.
    EXPECT_EQ(Clips(), 2u);
}

// Mute and the switch are separate gates. The first request is stopped by mute alone and the
// second by the switch alone, and neither loads anything; once both are open, one request loads
// one clip.
TEST_F(SoundManagerTest, MutedOrSwitchedOffNeverLoadsTheClip) {
    ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    SoundManager* sm = Make();
    sm->PlaySound(SoundIndex::Star);  // muted
    sm->SetMute(false);
    sm->SwitchSound(false);
    sm->PlaySound(SoundIndex::Star);
    EXPECT_EQ(Clips(), 0u);
    EXPECT_TRUE(played.empty());
    sm->SwitchSound(true);
    sm->PlaySound(SoundIndex::Star);
    EXPECT_EQ(Clips(), 1u);
}

// Row 4 belongs to Coin and row 5 to Star. Removing the first makes the lookup fail, while the
// second still resolves but points at a clip that does not exist, so the two failures can be told
// apart.
TEST_F(SoundManagerTest, AMissingRowIsLookedUpAgainAndAMissingClipIsNot) {
    ASSERT_TRUE(ConfigBuilder::FromContent()
                    .RemoveRow("sound", 4)
                    .Set("sound", 5, "Clip", "Sound/NoSuchClip")
                    .Load());
    SoundManager* sm = Make();
    sm->SetMute(false);
    LogCapture log;
    sm->PlaySound(SoundIndex::Coin);
    EXPECT_TRUE(log.Contains("[EngineAudioImpl] Audio config is null"));
    EXPECT_EQ(Clips(), 0u);  // nothing remembered: the next request looks again
    // Reloading brings row 4 back under the same manager and keeps row 5 broken for the second
    // half of the test.
    ASSERT_TRUE(ConfigBuilder::FromContent().Set("sound", 5, "Clip", "Sound/NoSuchClip").Load());
    sm->PlaySound(SoundIndex::Coin);
    EXPECT_EQ(played, (std::vector<std::string>{"Sound/Coin"}));

    log.lines.clear();
    sm->PlaySound(SoundIndex::Star);
    EXPECT_TRUE(log.Contains("Sound/NoSuchClip"));
    // Cleared again so the next check sees only what the repeated request logs.
    log.lines.clear();
    sm->PlaySound(SoundIndex::Star);
    EXPECT_FALSE(log.Contains("Sound/NoSuchClip")) << "a clip that failed to load is not looked for again";
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SoundManagerTest, DestroyingItDisposesAndClearsTheInstance) {
    ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    Make()->SetMute(false);
    SoundManager::Instance->PlaySound(SoundIndex::Coin);
    Engine::Destroy(core);
    // The instance is required to be gone only after one frame has been stepped.
    StepFrames(1);
    EXPECT_EQ(SoundManager::Instance, nullptr);
}

TEST_F(SoundManagerTest, VibrationReachesTheDeviceOnlyWhenSwitchedOn) {
    std::vector<std::pair<int64_t, int32_t>> device;
    Sound::VibrateManager::SetDevice([&](int64_t ms, int32_t amplitude) { device.emplace_back(ms, amplitude); });
    Store::StoreRoot::Inst->Settings->IsVibrate = false;
    Sound::VibrateManager::Create();
    auto* vm = Sound::VibrateManager::Instance;
    ASSERT_NE(vm, nullptr);
    EXPECT_FALSE(vm->IsVibrateOn);
    vm->PlayVibrate(50, 80);
    EXPECT_TRUE(device.empty());
    vm->SetVibrateState(true);
    // The duration does not fit in 32 bits (it would wrap to 705032704), so a narrowed value would
    // show up here.
    vm->PlayVibrate(5000000000LL, 300);  // the device side clamps the amplitude
    EXPECT_EQ(device, (std::vector<std::pair<int64_t, int32_t>>{{5000000000LL, 300}}));

    Store::StoreRoot::Inst->Settings->IsVibrate = true;
    Sound::VibrateManager::Create();  // reads the switch at creation
    // Instance is read again rather than going through vm, since the second Create may have
    // replaced the object.
    EXPECT_TRUE(Sound::VibrateManager::Instance->IsVibrateOn);
}

}  // namespace
