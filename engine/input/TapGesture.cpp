/*
 * Recognises a tap from one press at a time: PointerDown starts it, PointerMove can disqualify it,
 * and PointerUp calls the subscribers if it stayed near and short enough. The state is shared by
 * the whole process, so a second PointerDown replaces the first. Callers supply the times, which
 * must come from one clock, in seconds.
 */
#include "engine/input/TapGesture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Screen.h"

namespace Engine {
namespace {
struct Subscriber {
    TapGesture::Id id;
    bool removed = false;
    TapGesture::Handler fn;
};

// Shared ownership keeps a handler alive while it runs, even if it unsubscribes itself.
std::vector<std::shared_ptr<Subscriber>> g_subscribers;
TapGesture::Id g_nextId = 1;
float g_maxDuration = TapGesture::DefaultMaxDuration;
float g_maxDistance = 0.0f;  // ≤ 0: density-based

bool g_pressing = false;
bool g_strayed = false;
Vector2 g_pressPos;
float g_pressTime = 0.0f;
}  // namespace

TapGesture::Id TapGesture::Subscribe(Handler handler) {
    auto s = std::make_shared<Subscriber>(Subscriber{g_nextId++, false, std::move(handler)});
    g_subscribers.push_back(s);
    return s->id;
}

void TapGesture::Unsubscribe(Id id) {
    for (auto it = g_subscribers.begin(); it != g_subscribers.end(); ++it) {
        // Erasing alone would not reach a snapshot that PointerUp is still walking; the flag does.
        if ((*it)->id == id) {
            (*it)->removed = true;
            g_subscribers.erase(it);
            return;
        }
    }
}

size_t TapGesture::SubscriberCount() { return g_subscribers.size(); }

float TapGesture::MaxDuration() { return g_maxDuration; }
void TapGesture::SetMaxDuration(float seconds) { g_maxDuration = std::max(seconds, 0.0f); }

float TapGesture::MaxDistance() {
    return g_maxDistance > 0.0f ? g_maxDistance : DefaultMaxDistanceInches * Screen::Dpi();
}
void TapGesture::SetMaxDistance(float pixels) { g_maxDistance = pixels; }

void TapGesture::PointerDown(Vector2 screenPos, float time) {
    g_pressing = true;
    g_strayed = false;
    g_pressPos = screenPos;
    g_pressTime = time;
}

void TapGesture::PointerMove(Vector2 screenPos) {
    if (!g_pressing) return;
    const float limit = MaxDistance();
    // Straying sticks even if the pointer returns. The limit itself still passes: with limit 20,
    // an offset of (12, 16) gives 400 against 400.
    if ((screenPos - g_pressPos).SqrMagnitude() > limit * limit) g_strayed = true;
}

void TapGesture::PointerUp(Vector2 screenPos, float time) {
    if (!g_pressing) return;
    // The release point counts as a move too; this must precede clearing g_pressing, or
    // PointerMove would return early.
    PointerMove(screenPos);
    g_pressing = false;
    if (g_strayed || time - g_pressTime > g_maxDuration) return;
    const auto snapshot = g_subscribers;  // subscribers may come and go in a handler
    for (const auto& s : snapshot) {
        if (!s->removed && s->fn) s->fn(screenPos);
    }
}

void TapGesture::PointerCancel() {
    g_pressing = false;
    g_strayed = false;
}

void TapGesture::Reset() {
    // Flagging first silences the rest of a round when a handler calls Reset. g_nextId keeps
    // counting, so old ids never match new subscribers.
    for (auto& s : g_subscribers) s->removed = true;
    g_subscribers.clear();
    g_maxDuration = DefaultMaxDuration;
    g_maxDistance = 0.0f;
    g_pressing = false;
    g_strayed = false;
}

}  // namespace Engine
