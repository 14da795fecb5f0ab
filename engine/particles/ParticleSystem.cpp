/*
 * Emits, moves and draws short-lived particles. OnEnable puts a system in the Live() list and
 * OnDisable takes it out; a hook installed once calls StepAll after each update, which runs
 * Simulate on the listed systems. Simulate first ages, moves and removes the existing particles,
 * then lets RunEmitter add new ones through EmitOne, so a newborn is not moved in its first frame.
 * Draw reads the resulting Size, Tint, Rotation and Position and submits one quad per particle.
 * SetSettings drops the cached sprite and reseeds, so the next Draw looks the sprite up again.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/template/AtlasCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

// Holds raw, unowned pointers in the order the systems were enabled, so a system must leave the
// list in OnDisable before it dies.
std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> live;
    return live;
}

// The engine's particle seeds: every system without its own seed takes the next one, so a run is repeatable.
uint32_t NextSeed() {
    static uint32_t next = 0x9E3779B9u;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Going back to the start value makes the systems created after a reset receive the same
        // seeds in the same order as before.
        Hooks::AddPermanent(HookPhase::Reset, 0, [] { next = 0x9E3779B9u; });
    }
    next = next * 1664525u + 1013904223u;
    return next;
}

// The flag matters because OnEnable calls this for every system: a second registration would run
// StepAll twice per update and double the particles' speed.
void InstallHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Hooks::AddPermanent(HookPhase::PostUpdate, HookOrder::Particles,
                        [] { ParticleSystem::StepAll(Time::deltaTime()); });
}

constexpr double Epsilon = 1e-6;  // frame times summed in floats must still reach a rate step exactly

}  // namespace

// A string is taken as the path of a settings file, anything else as inline settings. SetSettings
// runs only after a successful load or parse, so on failure the system keeps its old settings.
void ParticleSystem::Describe(FieldBinder<ParticleSystem>& b) {
    b.Custom("settings", [](ParticleSystem& ps, const FieldBinder<ParticleSystem>::Json& j, const TemplateContext&,
                            std::string& err) {
        if (j.is_string()) {
            const std::string path = j.get<std::string>();
            auto loaded = ParticleSettings::Load(path);
            if (!loaded) {
                err = "particle settings '" + path + "' are missing or malformed";
                return false;
            }
            ps.SetSettings(*loaded);
            return true;
        }
        ParticleSettings s;
        if (!ParticleSettings::Parse(j, s, err)) return false;
        ps.SetSettings(s);
        return true;
    });
}

void ParticleSystem::SetSettings(const ParticleSettings& settings) {
    _settings = settings;
    _sprite.reset();
    _spriteLooked = false;
    Reseed();
}

// Seed 0 means no seed of its own. Each such call takes a value from the shared sequence, so an
// extra Reseed shifts the seeds of systems created later.
void ParticleSystem::Reseed() { _random.seed(_settings.Seed != 0 ? _settings.Seed : NextSeed()); }

// Keeps the top 24 of 32 bits, as many as a float holds exactly, and divides by 2^24. The result
// runs from 0 up to but not including 1; using all 32 bits could round up to 1.
float ParticleSystem::Random01() { return static_cast<float>(_random() >> 8) * (1.0f / 16777216.0f); }

void ParticleSystem::Play(bool withChildren) {
    if (!_playing) {
        _playing = true;
        _time = 0.0;
        _rateEmitted = 0;
        _cycleStart = true;
        _emitted = 0;
    }
    if (withChildren && gameObject()) {
        // The children get false because this list already reaches deeper descendants; passing
        // true would visit them again.
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Play(false);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    _playing = false;
    if (clear) _particles.clear();
    if (withChildren && gameObject()) {
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Stop(false, clear);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren && gameObject()) {
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Clear(false);
    }
}

// Ignores the play state and leaves _rateEmitted alone, so a manual emission does not reduce what
// the rate still owes. Zero or negative counts do nothing.
void ParticleSystem::Emit(int32_t count) {
    // A full system takes no more: stop instead of walking the rest of a huge count.
    for (int32_t i = 0; i < count && static_cast<int32_t>(_particles.size()) < _settings.MaxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int32_t>(_particles.size()) >= _settings.MaxParticles) return;
    Particle p;
    // Spread is the full width of the cone in degrees, centred on Direction: Direction 90 with
    // Spread 30 gives angles from 75 to 105. The order of the random draws from here on is part of
    // what a seed reproduces, so adding or moving one changes every seeded effect.
    const float angle = (_settings.Direction + RandomRange(-0.5f, 0.5f) * _settings.Spread) * Mathf::Deg2Rad;
    const float speed = RandomRange(_settings.SpeedMin, _settings.SpeedMax);
    Vector3 dir(std::cos(angle), std::sin(angle), 0.0f);
    Vector3 offset;
    if (_settings.Radius > 0) {
        const float a = RandomRange(0.0f, 2.0f * Mathf::PI);
        // The square root spreads the points evenly over the disc. A draw of 0.25 gives half the
        // radius, and the inner half of the radius is a quarter of the area; without the root they
        // would crowd the centre.
        const float r = _settings.Radius * std::sqrt(Random01());
        offset = {r * std::cos(a), r * std::sin(a), 0.0f};
    }
    p.Lifetime = RandomRange(_settings.LifetimeMin, _settings.LifetimeMax);
    p.StartSize = RandomRange(_settings.SizeMin, _settings.SizeMax);
    p.Rotation = RandomRange(_settings.RotationMin, _settings.RotationMax);
    p.AngularVelocity = RandomRange(_settings.AngularVelocityMin, _settings.AngularVelocityMax);
    p.StartColor = _settings.StartColor;
    p.Size = p.StartSize * _settings.SizeAt(0.0f);
    p.Tint = p.StartColor * _settings.ColorAt(0.0f);
    // A world-space particle is placed once, at birth, and no longer follows the emitter.
    // Otherwise position and velocity stay local and WorldPosition applies the transform at draw
    // time.
    if (_settings.WorldSpace && gameObject()) {
        p.Position = transform()->TransformPoint(offset);
        p.Velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.Position = offset;
        p.Velocity = dir * speed;
    }
    _particles.push_back(p);
    ++_emitted;
}

void ParticleSystem::RunEmitter(double dt) {
    const double duration = _settings.Duration;
    while (_playing) {
        const double from = _time;
        const double to = std::min(from + dt, duration);
        // Steps normally exclude their start, which belonged to the step before. The first step of
        // a cycle has no step before it, so it includes its start; otherwise a burst at time 0
        // would not fire.
        const bool inclusive = _cycleStart;
        _cycleStart = false;
        for (const auto& burst : _settings.Bursts) {
            const double t = burst.Time;
            if ((inclusive ? t >= from : t > from) && t <= to + Epsilon && t <= duration) Emit(burst.Count);
        }
        // Settings made in code skip the file's bounds: a rate that is not finite counts as none, and the count
        // is capped before the conversion (a full system drops the rest anyway).
        const double wanted = std::isfinite(_settings.Rate) ? std::floor(_settings.Rate * to + Epsilon) : 0.0;
        // The target is the total due since the cycle began, not the amount for this step, so
        // fractions are not lost. Rate 10 with steps of 0.25 gives a target of 2, then 5: two
        // particles, then three. A negative rate clamps to 0.
        const int64_t target = static_cast<int64_t>(std::clamp(wanted, 0.0, 1e15));
        while (_rateEmitted < target) {
            if (static_cast<int32_t>(_particles.size()) >= _settings.MaxParticles) {
                _rateEmitted = target;  // the system is full: what it could not take is dropped, not queued
                break;
            }
            EmitOne();
            ++_rateEmitted;
        }
        dt -= to - from;
        _time = to;
        if (to < duration - Epsilon) break;
        if (!_settings.Loop) {
            _playing = false;
            break;
        }
        _time = 0.0;  // the next cycle starts where this one ended
        _rateEmitted = 0;
        _cycleStart = true;
        // Leaves _cycleStart set, so bursts at time 0 of the new cycle fire in the next step.
        if (dt <= Epsilon) break;
    }
}

void ParticleSystem::Simulate(float dt) {
    // A step of 0 still runs the emitter, so bursts due at the first instant appear even while
    // time stands still.
    if (dt < 0) dt = 0;
    // Age and move what lives; the newly emitted start at age 0 in this frame.
    const float gravity = _settings.Gravity;
    for (auto& p : _particles) {
        p.Age += dt;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest with gravity 10 and dt 0.1, velocity becomes -1 and the particle moves -0.1.
        // Without WorldSpace this is the emitter's local y axis.
        p.Velocity.y -= gravity * dt;
        p.Position = p.Position + p.Velocity * dt;
        p.Rotation += p.AngularVelocity * dt;
        const float life = Mathf::Clamp01(p.Age / p.Lifetime);
        p.Size = p.StartSize * _settings.SizeAt(life);
        p.Tint = p.StartColor * _settings.ColorAt(life);
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.Age >= p.Lifetime; }),
                     _particles.end());
    if (_playing) RunEmitter(dt);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (_settings.WorldSpace || !gameObject()) return p.Position;
    return transform()->TransformPoint(p.Position);
}

const std::vector<ParticleSystem*>& ParticleSystem::LiveSystems() { return Live(); }

void ParticleSystem::StepAll(float dt) {
    // Walks a copy, because OnEnable and OnDisable change Live() and would invalidate iterators
    // into it.
    std::vector<Ref<ParticleSystem>> snapshot(Live().begin(), Live().end());
    for (auto& ref : snapshot) {
        ParticleSystem* ps = ref.Get();
        if (ps && ps->isActiveAndEnabled() && !ps->IsDestroying()) ps->Simulate(dt);
    }
}

void ParticleSystem::OnEnable() {
    InstallHook();
    Live().push_back(this);
    // Only this system starts here; each descendant follows its own PlayOnAwake when it is
    // enabled.
    if (_settings.PlayOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Stop(false, true);
}

}  // namespace Engine

namespace Engine {

SortKey ParticleSystem::GetSortKey() const {
    return {SortingLayers::ValueOf(_settings.SortingLayer), _settings.SortingOrder, transform()->position().z};
}

void ParticleSystem::Draw(RenderContext& context) const {
    if (_particles.empty() || _settings.Sprite.empty()) return;
    if (!_spriteLooked) {
        // Set before the lookup, so a missing atlas or sprite is not searched for again every
        // frame; SetSettings clears it.
        _spriteLooked = true;
        if (auto atlas = AtlasCache::Get(_settings.Atlas)) _sprite = atlas->GetSprite(_settings.Sprite);
    }
    if (!_sprite || !_sprite->texture()) return;
    const Vector2 size = _sprite->size();
    // Size is the height of the quad and the width follows the sprite's shape: a 64 by 32 sprite
    // has aspect 2, so Size 1 at scale 1 draws 2 wide and 1 high.
    const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
    const Rect& source = _sprite->rect();
    // World-space particles ignore the emitter's scale; local ones use its x scale for both width
    // and height.
    const float scale = _settings.WorldSpace ? 1.0f : transform()->lossyScale().x;
    const float groupAlpha = CanvasGroup::AlphaFor(this);  // effects under a fading page fade with it
    if (groupAlpha <= 0.0f) return;
    for (const auto& p : _particles) {
        const Vector3 centre = WorldPosition(p);
        const float h = p.Size * scale * 0.5f, w = h * aspect;
        const float a = p.Rotation * Mathf::Deg2Rad;
        const float c = std::cos(a), s = std::sin(a);
        auto corner = [&](float x, float y) { return Vector3(centre.x + x * c - y * s, centre.y + x * s + y * c, centre.z); };
        const Vector3 corners[4] = {corner(-w, h), corner(w, h), corner(w, -h), corner(-w, -h)};
        Color tint = p.Tint;
        tint.a *= groupAlpha;
        context.SubmitWorldQuad(_sprite->texture(), source, corners, tint, 0.0f, std::nullopt);
    }
}

}  // namespace Engine
