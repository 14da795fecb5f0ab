#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/template/FieldBinder.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/effects/PfxEvent.h"

namespace Engine {
class Animation;
}

namespace Pfx {

// Sits on animated effect templates: the clip's events call these methods by name at their keyframes, and the
// effect's owner hooks callbacks onto the four events.
class EffectSender : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::FieldBinder<EffectSender>& b);

    PfxEventList FrontEvent;
    PfxEventList BehindEvent;
    PfxEventList EndEvent;
    PfxEventList RetainEvent;

    // The object's animation player (set in the template).
    Engine::Animation* Anim() const;

    // Each calls its event if set, then clears it.
    void Front();
    void Behind();
    void End();
    void Retain();
    // "duration_strength_vibrato" ("0.3_0.15_10"): shakes the board vertically.
    void Shake(const std::string& arg);
    // Plays that sound once.
    void PlaySfx(int32_t sound);
    // "a_b_c": plays one of the sounds, chosen with the engine's cosmetic random source.
    void PlayRandomSfx(const std::string& arg);
    // "milliseconds_amplitude": vibrates when the player's vibration is on.
    void Vibrate(const std::string& arg);
    // Empties the four events.
    void ClearEvents();

    struct ShakeArgs {
        float duration = 0.0f;
        float strength = 0.0f;
        int32_t vibrato = 0;
    };
    struct VibrateArgs {
        int64_t milliseconds = 0;
        int32_t amplitude = 0;
    };
    // The argument parsers (nothing for a malformed text).
    static std::optional<ShakeArgs> ParseShake(const std::string& arg);
    static std::optional<VibrateArgs> ParseVibrate(const std::string& arg);
    static std::optional<std::vector<int32_t>> ParseSounds(const std::string& arg);

private:
    Engine::Animation* _anim = nullptr;
};

}  // namespace Pfx
