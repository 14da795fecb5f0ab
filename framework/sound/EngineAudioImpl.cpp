/*
 * Maps sound indexes to clips on demand and plays them on one shared source. Until Init has been
 * given an object, PlayOnShot still looks up and stores clips but plays nothing.
 */
#include "framework/sound/EngineAudioImpl.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfSound.h"
#include "framework/log/D.h"

namespace Sound {

void EngineAudioImpl::Init(Engine::GameObject* core) {
    // Done before the null check, so Init without an object still forgets earlier clips.
    _audioClips.clear();
    if (!core) return;
    core->AddComponent<Engine::AudioListener>();
    Engine::AudioSource* source = core->AddComponent<Engine::AudioSource>();
    source->SetLoop(false);
    source->SetMute(false);
    source->SetVolume(1.0f);
    _audioSource = source;
}

void EngineAudioImpl::PlayOnShot(int32_t index) {
    auto it = _audioClips.find(index);
    if (it == _audioClips.end()) {
        const Config::ConfSound* row = Config::ConfSound::Get(index);
        if (!row) {
            D::Error("[EngineAudioImpl] Audio config is null");
            return;
        }
        // Kept also when the load failed, so a missing clip is not looked for again.
        it = _audioClips.emplace(index, Engine::Audio::LoadClip(row->Clip)).first;
    }
    // The clip is null for a remembered failed load.
    if (it->second && _audioSource) _audioSource->PlayOneShot(it->second.get());
}

// Leaves the source alone; a later PlayOnShot loads its clip afresh.
void EngineAudioImpl::Dispose() { _audioClips.clear(); }

}  // namespace Sound
