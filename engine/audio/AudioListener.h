#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// The ear of the scene; its master volume scales every one-shot. In a template: {"type": "AudioListener"}.
class AudioListener : public Component {
public:
    // The master volume in 0..1 (1 by default; Engine::Reset keeps it).
    static float volume() { return _volume; }
    static void SetVolume(float value) { _volume = value < 0 ? 0 : (value > 1 ? 1 : value); }

private:
    static inline float _volume = 1.0f;
};

}  // namespace Engine
