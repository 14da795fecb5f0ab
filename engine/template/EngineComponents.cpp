#include "engine/template/EngineComponents.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/ComponentRegistry.h"

namespace Engine {

void EngineComponents::RegisterAll() {
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace Engine
