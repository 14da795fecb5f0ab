#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/template/FieldBinder.h"

namespace Engine {

// A sound emitter on an object: plays one-shots through Audio at its volume unless muted.
// In a template: {"type": "AudioSource", "loop": false, "mute": false, "volume": 1}.
class AudioSource : public Component {
public:
    static void Describe(FieldBinder<AudioSource>& b) {
        b.Field("loop", &AudioSource::_loop).Field("mute", &AudioSource::_mute).Field("volume", &AudioSource::_volume);
    }

    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    bool mute() const { return _mute; }
    void SetMute(bool value) { _mute = value; }
    float volume() const { return _volume; }
    void SetVolume(float value) { _volume = value; }

    // Plays the clip once over whatever plays (volume × volumeScale); nothing while muted or for no clip.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

private:
    bool _loop = false;
    bool _mute = false;
    float _volume = 1.0f;
};

}  // namespace Engine
