#include "framework/sound/SoundManager.h"

#include "control/data/SettingsDataManager.h"
#include "engine/scene/GameObject.h"
#include "framework/log/D.h"
#include "framework/sound/EngineAudioImpl.h"
#include "framework/store/StoreRoot.h"

namespace Sound {

void SoundManager::Init() {
    Instance = this;
    _audioImpl = std::make_unique<EngineAudioImpl>();
    _audioImpl->Init(gameObject());
    IsMute = true;
    if (Data::Settings::SettingsDataManager::Instance) {
        IsSoundOn = Data::Settings::SettingsDataManager::Instance->IsAudio();
    } else if (Store::StoreRoot::Inst && Store::StoreRoot::Inst->Settings) {
        // Start-up adds the sound service (step 8) before it creates the data managers (step 9): the same
        // switch, read from the record the settings manager will keep.
        IsSoundOn = Store::StoreRoot::Inst->Settings->IsAudio;
    } else {
        // Start-up creates the store first; without one the switch stays off rather than guessing.
        D::Error("[SoundManager] no saved settings; sound stays off");
        IsSoundOn = false;
    }
}

void SoundManager::PlaySound(int32_t index) {
    if (IsMute || !IsSoundOn || !_audioImpl) return;
    _audioImpl->PlayOnShot(index);
}

void SoundManager::Release() {
    if (_audioImpl) _audioImpl->Dispose();
}

void SoundManager::OnDestroy() {
    Release();
    if (Instance == this) Instance = nullptr;
}

}  // namespace Sound
