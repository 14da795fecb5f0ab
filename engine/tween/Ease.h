#pragma once

namespace Engine {

// Easing curves of the tween facility: f(0) = 0, f(1) = 1, standard formulas (Back overshoots by 1.70158,
// Elastic has a period of a third of the tween, Bounce has four bounces).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease of every tween that names none: OutQuad (fast start, gentle stop). Sequences are the exception: their
// own time runs Linear unless set, so that the tweens inside keep their timing.
constexpr Ease DefaultEase = Ease::OutQuad;

// What a tween does between its loops: Restart jumps back to the start values, Yoyo plays back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace Engine
