/*
 * Follows the player's sound, vibration and hint switches from a click through the settings
 * manager into the stored record and on to the services. A click handler flips one switch and
 * returns its new value, and a service that already runs takes the change at once. A service
 * created later reads the manager while it is set up, so these tests create the settings manager
 * first. A repeated Create stands for a new start of the game on the same record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "control/data/SettingsDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Settings::SettingsDataManager;
using Logic::CommonHandler;

class SettingsDataManagerTest : public EngineFixture {
protected:
    // The vibration test's device lambda refers to a vector local to that test, which is gone by
    // now, so the device is cleared here. The engine fixture comes last, after the managers are
    // released.
    void TearDown() override {
        Sound::VibrateManager::Release();
        Sound::VibrateManager::SetDevice(nullptr);
        SettingsDataManager::Release();
        EngineFixture::TearDown();
    }
    Store::SettingsData& Record() { return *Store::StoreRoot::Inst->Settings; }
    // Each call makes a new root object with its own service, so a test can add a second one while
    // the first still exists. The game object owns the component and callers only borrow the
    // pointer.
    static Sound::SoundManager* AddSound() {
        return Engine::GameObject::Create("Root")->AddComponent<Sound::SoundManager>();
    }

    ScopedStoreRoot store;
};

TEST_F(SettingsDataManagerTest, ANewInstallHasSoundAndVibrationOnAndTheHintOff) {
    // The record starts with the hint on, so the false values below can only come from Create,
    // which also writes the change back.
    ASSERT_TRUE(Record().HasPlayHint);
    SettingsDataManager::Create();
    const SettingsDataManager& settings = *SettingsDataManager::Instance;
    EXPECT_TRUE(settings.IsAudio());
    EXPECT_TRUE(settings.IsVibrate());
    EXPECT_FALSE(settings.HasPlayHint());
    EXPECT_FALSE(Record().HasPlayHint);
    EXPECT_TRUE(Record().IsNotifyOn);

    // Switched on, then a new start: off again; the other switches keep what was saved.
    SettingsDataManager::Instance->SwitchHasPlayHint();
    EXPECT_TRUE(Record().HasPlayHint);
    // Set in the record directly, past the manager, as a saved choice would be. Only the next
    // Create can pick it up.
    Record().IsAudio = false;
    SettingsDataManager::Create();
    EXPECT_FALSE(SettingsDataManager::Instance->HasPlayHint());
    EXPECT_FALSE(SettingsDataManager::Instance->IsAudio());
}

TEST_F(SettingsDataManagerTest, TheSoundToggleReturnsTheNewValueAndReachesTheSoundService) {
    SettingsDataManager::Create();
    Sound::SoundManager* sound = AddSound();
    ASSERT_TRUE(sound->IsSoundOn) << "the service takes the manager's switch at set-up";

    EXPECT_FALSE(CommonHandler::DoClickAudioSetting());
    // After each click the returned value, the record and the running service have to agree; a
    // check of one alone would miss a switch that stops halfway.
    EXPECT_FALSE(Record().IsAudio);
    EXPECT_FALSE(sound->IsSoundOn);
    EXPECT_TRUE(CommonHandler::DoClickAudioSetting());
    EXPECT_TRUE(Record().IsAudio);
    EXPECT_TRUE(sound->IsSoundOn);
    EXPECT_TRUE(Record().IsVibrate) << "one switch per toggle";

    // A service set up after the player switched sound off starts off.
    EXPECT_FALSE(CommonHandler::DoClickAudioSetting());
    EXPECT_FALSE(AddSound()->IsSoundOn);
}

TEST_F(SettingsDataManagerTest, TheVibrationToggleReturnsTheNewValueAndReachesTheDevice) {
    std::vector<int64_t> vibrations;
    // Only the duration is recorded; it serves as the label that tells the three calls apart.
    Sound::VibrateManager::SetDevice([&](int64_t ms, int32_t) { vibrations.push_back(ms); });
    SettingsDataManager::Create();
    Sound::VibrateManager::Create();
    Sound::VibrateManager::Instance->PlayVibrate(30, 100);

    EXPECT_FALSE(CommonHandler::DoClickVibrateSetting());
    EXPECT_FALSE(Record().IsVibrate);
    EXPECT_FALSE(Sound::VibrateManager::Instance->IsVibrateOn);
    // This call falls into the stretch with vibration off, so 40 has to be absent from the list,
    // while 30 before it and 50 after it arrive.
    Sound::VibrateManager::Instance->PlayVibrate(40, 100);
    EXPECT_TRUE(CommonHandler::DoClickVibrateSetting());
    Sound::VibrateManager::Instance->PlayVibrate(50, 100);
    EXPECT_EQ(vibrations, (std::vector<int64_t>{30, 50}));
    EXPECT_TRUE(Record().IsAudio) << "one switch per toggle";

    // A vibration service set up later takes the switch from the manager.
    SettingsDataManager::Instance->SetIsVibrate(false);
    Sound::VibrateManager::Create();
    EXPECT_FALSE(Sound::VibrateManager::Instance->IsVibrateOn);
}

}  // namespace
