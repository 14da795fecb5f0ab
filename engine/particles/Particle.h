#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// One live particle. Position and Velocity are in the emitter's local space, or in world space for a
// world-space emitter (ParticleSystem::WorldPosition gives the world point either way).
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float StartSize = 1.0f;
    float Size = 1.0f;  // start size × size over life, now
    float Rotation = 0.0f;
    float AngularVelocity = 0.0f;
    Color StartColor = Color::white();
    Color Tint = Color::white();  // start colour × colour over life, now
};

}  // namespace Engine
