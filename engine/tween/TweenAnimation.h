#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

class GameObject;

// What a TweenAnimation animates on its own object.
enum class TweenAnimationType {
    Move,         // world position → ToVector
    LocalMove,    // local position → ToVector
    Scale,        // local scale → ToVector
    Rotate,       // world rotation about z → ToFloat degrees
    LocalRotate,  // local rotation about z → ToFloat degrees
    Fade,         // alpha of the object's graphic or group → ToFloat
    Color,        // colour of the object's graphic → ToColor
};

// An editor-made tween: one tween description, filled in from a template, that the object plays by itself
// (AutoPlay) or when asked. Its tween is kept after the end (auto-kill off), so Restart plays it again.
// Fade and Color reach the object's colour through binders that modules register (AddColorBinder /
// AddAlphaBinder); the object's SpriteRenderer, else its TextRenderer, is used when no binder takes the object.
// Without any of them nothing is animated (error logged).
class TweenAnimation : public Component {
public:
    // How to read and write a colour or an alpha of some component of an object, and who owns it.
    struct ColorAccess {
        std::function<Engine::Color()> get;
        std::function<void(Engine::Color)> set;
        Object* owner = nullptr;
    };
    struct AlphaAccess {
        std::function<float()> get;
        std::function<void(float)> set;
        Object* owner = nullptr;
    };
    // A binder fills the access for an object it knows (true) or declines (false).
    using ColorBinder = std::function<bool(GameObject*, ColorAccess&)>;
    using AlphaBinder = std::function<bool(GameObject*, AlphaAccess&)>;
    // Registers a binder for the whole run; later ones are asked first.
    static void AddColorBinder(ColorBinder binder);
    static void AddAlphaBinder(AlphaBinder binder);
    // The type of a template name ("LocalMove", "Fade", ...; case-insensitive).
    static std::optional<TweenAnimationType> ParseType(std::string_view name);

    // ---- the description (template fields) ----
    TweenAnimationType AnimationType = TweenAnimationType::LocalMove;
    bool UseFrom = false;  // start from the From value instead of the current one
    Vector3 FromVector;
    Vector3 ToVector;
    float FromFloat = 0.0f;
    float ToFloat = 1.0f;
    Engine::Color FromColor = Engine::Color::white();
    Engine::Color ToColor = Engine::Color::white();
    float Duration = 1.0f;
    float Delay = 0.0f;
    Ease EaseType = DefaultEase;
    int32_t Loops = 1;  // -1: endless
    LoopType LoopKind = LoopType::Restart;
    bool Relative = false;
    bool IgnoreTimeScale = false;
    bool AutoPlay = true;  // plays from Start; otherwise the tween waits, paused, for Play or Restart
    std::function<void()> OnCompleteEvent;  // the editor's completion event

    // Plays (making the tween when there is none, resuming it when paused).
    void Play();
    // Pauses the tween.
    void Pause();
    // Back to the start (delay included) and plays.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Jumps to the end.
    void Complete();
    // Drops the tween (a later Play makes a new one).
    void Kill();
    // The running tween (empty before the first play).
    const Tween& tween() const { return _tween; }
    bool IsPlaying() const { return _tween.IsPlaying(); }
    // One extra completion action (replaces the previous one; the tween group chains its lists with it).
    void SetCompleteAction(std::function<void()> action) { _completeAction = std::move(action); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Makes the tween from the description, playing; false when nothing can be animated.
    bool Build();
    bool EnsureTween();

    Tween _tween;
    std::function<void()> _completeAction;
};

}  // namespace Engine
