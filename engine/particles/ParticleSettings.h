#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace Engine {

// How a particle emitter behaves, from JSON at a resource path ("Particles/Spark" is Particles/Spark.json)
// or inline in a template's ParticleSystem component. Every key is optional:
//
//   {"duration": 1.0, "loop": false, "playOnAwake": true, "maxParticles": 200, "seed": 7,
//    "rate": 20,                                   particles per second while the emitter runs
//    "bursts": [{"time": 0, "count": 12}],         extra particles at a time of each cycle
//    "lifetime": [0.4, 0.8], "startSpeed": [2, 4], "startSize": 0.3, "startRotation": [0, 360],
//    "angularVelocity": 0, "direction": 90, "spread": 360,   degrees: 0 is +x, 90 is up; spread is the cone
//    "radius": 0, "gravity": 0,                    emit within a circle; gravity pulls along -y (units/s²)
//    "startColor": "#FFFFFF",
//    "sizeOverLife": [[0, 1], [1, 0]],             a factor of the start size over the lifetime (0..1)
//    "colorOverLife": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]],  multiplies the start colour
//    "sprite": "pfx_spark", "atlas": "Atlas/Play", "sortingLayer": "UI", "sortingOrder": 300,
//    "space": "local"}                             "local": particles follow the emitter; "world": they stay
//
// A number where a range is allowed means that exact value; a range [min, max] is drawn per particle.
struct ParticleSettings {
    using Json = nlohmann::json;

    struct Burst {
        float Time = 0.0f;
        int32_t Count = 0;
    };
    struct FloatKey {
        float Time = 0.0f;
        float Value = 1.0f;
    };
    struct ColorKey {
        float Time = 0.0f;
        Color Value = Color::white();
    };

    // Limits a file is held to, so that one frame of an emitter stays bounded work.
    static constexpr float MinDuration = 0.01f;     // seconds of one cycle (a looping emitter walks every cycle)
    static constexpr float MaxDuration = 3600.0f;
    static constexpr float MaxRate = 10000.0f;      // particles a second
    static constexpr int32_t MaxParticlesLimit = 10000;

    float Duration = 1.0f;
    bool Loop = false;
    bool PlayOnAwake = true;
    int32_t MaxParticles = 200;
    uint32_t Seed = 0;  // 0: each system takes the next seed of the engine's particle stream
    float Rate = 0.0f;
    std::vector<Burst> Bursts;
    float LifetimeMin = 1.0f, LifetimeMax = 1.0f;
    float SpeedMin = 1.0f, SpeedMax = 1.0f;
    float SizeMin = 1.0f, SizeMax = 1.0f;
    float RotationMin = 0.0f, RotationMax = 0.0f;
    float AngularVelocityMin = 0.0f, AngularVelocityMax = 0.0f;
    float Direction = 90.0f;
    float Spread = 0.0f;
    float Radius = 0.0f;
    float Gravity = 0.0f;
    Color StartColor = Color::white();
    std::vector<FloatKey> SizeOverLife;   // empty: 1 throughout
    std::vector<ColorKey> ColorOverLife;  // empty: white throughout
    std::string Sprite;
    std::string Atlas = "Atlas/Play";
    std::string SortingLayer = "UI";
    int32_t SortingOrder = 0;
    bool WorldSpace = false;

    // Settings from JSON; false with the reason in error (settings are then partly read: do not use them).
    static bool Parse(const Json& json, ParticleSettings& out, std::string& error);
    // The settings at a resource path, parsed once and cached (a failure too); nullptr on failure.
    static std::shared_ptr<const ParticleSettings> Load(const std::string& path);

    // The size factor and colour at a fraction of the lifetime.
    float SizeAt(float lifeFraction) const;
    Color ColorAt(float lifeFraction) const;
};

}  // namespace Engine
