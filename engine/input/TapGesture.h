#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"

namespace Engine {

// Recognises simple taps of the event system's pointer: a press released within MaxDuration (real seconds) that
// never strayed farther than MaxDistance pixels from where it went down. Each tap is reported to every subscriber
// with its screen position (the release point), in subscription order, during the frame's input phase. It sees
// every press of the single pointer, whatever the press hits.
class TapGesture {
public:
    using Handler = std::function<void(Vector2 screenPos)>;
    using Id = uint64_t;

    static constexpr float DefaultMaxDuration = 0.3f;
    // Default movement allowance: a tenth of an inch at the screen's density.
    static constexpr float DefaultMaxDistanceInches = 0.1f;

    // Adds a subscriber; returns its id (never 0).
    static Id Subscribe(Handler handler);
    // Removes a subscriber (unknown ids are ignored); safe from inside a tap handler.
    static void Unsubscribe(Id id);
    // Number of subscribers.
    static size_t SubscriberCount();

    // Longest press, in real seconds, that still counts as a tap (inclusive).
    static float MaxDuration();
    static void SetMaxDuration(float seconds);
    // Farthest distance in pixels from the press point that still counts as a tap (inclusive); without a setting,
    // a tenth of an inch at Screen::Dpi().
    static float MaxDistance();
    // Sets the distance (≤ 0: back to the density-based default).
    static void SetMaxDistance(float pixels);

    // ---- fed by the event system with the single pointer's events (unscaled times) ----
    static void PointerDown(Vector2 screenPos, float time);
    static void PointerMove(Vector2 screenPos);
    static void PointerUp(Vector2 screenPos, float time);
    // Forgets the press in progress without a tap (input switched off while held).
    static void PointerCancel();
    // Forgets the press in progress, the subscribers and the settings (Engine::Reset).
    static void Reset();
};

}  // namespace Engine
