/*
 * Muted or clipless calls return before Audio counts them; the product of the three volumes is
 * clamped there.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"

namespace Engine {

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || _mute) return;
    Audio::PlayOneShot(*clip, _volume * volumeScale * AudioListener::volume());
}

}  // namespace Engine
