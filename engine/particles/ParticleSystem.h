#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/IDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/template/FieldBinder.h"

namespace Engine {

// A particle emitter (ParticleSettings). The frame loop moves every live system on by the game frame time
// (after animation): particles age, move and die, and while the emitter plays it emits its rate and its
// bursts. A system with playOnAwake plays whenever it becomes live; becoming inactive stops and clears it.
// The render pass draws it as one drawable at the settings' sorting layer and order: each particle is its
// sprite (from the settings' atlas) at its size in world units, rotated and tinted. Particles are cosmetic: each system draws from its own random stream (settings' seed, or the next of
// the engine's particle seeds), never from the game's play stream.
//
// In a template: {"type": "ParticleSystem", "settings": "Particles/Spark"} or "settings": {...inline...}.
class ParticleSystem : public Component, public IDrawable {
public:
    static void Describe(FieldBinder<ParticleSystem>& b);

    ParticleSystem() { Reseed(); }

    const ParticleSettings& settings() const { return _settings; }
    // Replaces the settings (the particles alive keep going; a new seed restarts the random stream).
    void SetSettings(const ParticleSettings& settings);

    // Starts emitting from the beginning of a cycle (a playing system goes on). withChildren: also the
    // systems of the descendants.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive live out their lifetime, or vanish with clear.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every particle (emission goes on if playing).
    void Clear(bool withChildren = true);
    // Emits count particles now (also while stopped), as far as maxParticles allows.
    void Emit(int32_t count);

    // True while emitting.
    bool isPlaying() const { return _playing; }
    // True while emitting or some particle lives.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Particles emitted since the last Play (bursts, rate and Emit).
    int64_t emittedCount() const { return _emitted; }
    // Time in the current cycle.
    float time() const { return static_cast<float>(_time); }
    // A particle's position in the world.
    Vector3 WorldPosition(const Particle& p) const;

    // Moves the system on by dt seconds (the frame loop calls it with the game frame time).
    void Simulate(float dt);
    // Live systems in the order they became live (renderers draw them in this order).
    static const std::vector<ParticleSystem*>& LiveSystems();
    // Simulates every live system (the frame loop's particle step).
    static void StepAll(float dt);

    SortKey GetSortKey() const override;
    void Draw(RenderContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Random01();
    float RandomRange(float min, float max) { return min + (max - min) * Random01(); }
    void EmitOne();
    void RunEmitter(double dt);
    void Reseed();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    double _time = 0.0;        // seconds into the current cycle
    int64_t _rateEmitted = 0;  // rate particles of this cycle so far
    bool _cycleStart = true;   // bursts at the cycle's first instant are still due
    int64_t _emitted = 0;
    std::mt19937 _random;
    mutable SpritePtr _sprite;  // the settings' sprite, looked up on first draw
    mutable bool _spriteLooked = false;
};

}  // namespace Engine
