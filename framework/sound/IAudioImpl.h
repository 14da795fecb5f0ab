#pragma once
#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Sound {

// The sound manager's player: set up on the root object, plays sounds by identifier, cleans up.
class IAudioImpl {
public:
    virtual ~IAudioImpl() = default;
    virtual void Init(Engine::GameObject* core) = 0;
    virtual void PlayOnShot(int32_t index) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Sound
