#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "framework/sound/IAudioImpl.h"
#include "framework/sound/SoundIndex.h"

namespace Sound {

// Plays the game's one-shot sounds by identifier. A component of the root object (start-up step 8); it is
// muted from its creation until the end of start-up, and follows the player's sound switch.
class SoundManager : public Engine::Component {
public:
    static inline SoundManager* Instance = nullptr;

    bool IsMute = true;
    bool IsSoundOn = false;

    // Plays the sound once, unless muted or the sound is switched off (then the clip is not even loaded).
    void PlaySound(SoundIndex index) { PlaySound(static_cast<int32_t>(index)); }
    void PlaySound(int32_t index);
    // The player's sound switch (the settings toggle).
    void SwitchSound(bool on) { IsSoundOn = on; }
    void SetMute(bool isMute) { IsMute = isMute; }

    // Set-up: becomes Instance, makes its player on this object, starts muted, takes the sound switch from the
    // settings manager (from the settings record while that manager does not exist yet).
    void Init();
    // Clean-up: disposes the player (its clips).
    void Release();

    // The player (tests).
    IAudioImpl* audioImpl() const { return _audioImpl.get(); }

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    std::unique_ptr<IAudioImpl> _audioImpl;
};

}  // namespace Sound
