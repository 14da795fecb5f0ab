#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "framework/sound/IAudioImpl.h"

namespace Sound {

// Plays sounds through the engine's audio: one shared source on the root object, clips loaded on first use
// from the sound table's paths and kept for the run.
class EngineAudioImpl : public IAudioImpl {
public:
    // Adds an audio listener and the shared source (not looping, not muted, volume 1) to core.
    void Init(Engine::GameObject* core) override;
    // Plays the clip of the sound once; one-shots overlap. A sound without a table row logs
    // "[EngineAudioImpl] Audio config is null" and is looked up again next time; a row whose clip does not
    // load is remembered as silent.
    void PlayOnShot(int32_t index) override;
    // Forgets every loaded clip.
    void Dispose() override;

    // Sounds looked up so far (loaded or remembered as missing).
    size_t clipCount() const { return _audioClips.size(); }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::map<int32_t, std::shared_ptr<Engine::AudioClip>> _audioClips;
};

}  // namespace Sound
