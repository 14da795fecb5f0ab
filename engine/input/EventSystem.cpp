/*
 * Turns SDL mouse, wheel and finger input into hover, press, click, drag and scroll calls on scene
 * components. The SDL listener and the Inject methods only queue raw events; an Input hook,
 * ordered after the one that hands out SDL events, drains the queue, so handlers run inside the
 * frame and before Update. Hit testing finds the topmost object, and a walk up its parents finds
 * the nearest usable handler. One PointerEventData carries the state from event to event, and a
 * single press is tracked at a time.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/IRaycastTarget.h"
#include "engine/input/IScrollHandler.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
// Set by the first call of EventSystem::current() and never replaced, so the hooks can read it
// without capturing a pointer.
EventSystem* g_current = nullptr;

// SDL fingers held down, with the pointer id each got (the smallest free one, in order of arrival).
std::vector<std::pair<SDL_FingerID, int32_t>> g_fingers;

bool IsUsable(const Component* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); }

// The handler interfaces are not part of Component, so the match is a cross-cast at run time.
// Disabled or dying components do not count, which lets the search go on to a parent.
template <class H>
bool HasHandler(const GameObject* object) {
    for (size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (dynamic_cast<H*>(c) && IsUsable(c)) return true;
    }
    return false;
}

// The nearest object, from start upward, with a live handler of type H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Any one of the three drag interfaces is enough. Searching for each separately could pick
// different objects for the begin, drag and end calls of a single gesture.
GameObject* FindDragTarget(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        if (HasHandler<IBeginDragHandler>(o) || HasHandler<IDragHandler>(o) || HasHandler<IEndDragHandler>(o)) return o;
    }
    return nullptr;
}

// Calls fn on every live component of the object that implements H, in attach order. The list is taken first;
// a component that dies or stops being live meanwhile is skipped.
template <class H>
void Send(GameObject* object, void (H::*fn)(const PointerEventData&), const PointerEventData& data) {
    // Callers pass the result of a search or of a Ref directly, so null is a normal case meaning
    // that nobody is listening.
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (dynamic_cast<H*>(c) && IsUsable(c)) receivers.emplace_back(c);
    }
    for (const auto& r : receivers) {
        Component* c = r.Get();
        if (c && IsUsable(c)) (dynamic_cast<H*>(c)->*fn)(data);
    }
}

// Window coordinates (top-left origin, y down, in window points) to screen pixels (bottom-left origin, y up).
Vector2 WindowToScreen(int32_t x, int32_t y) {
    // The scale stays 1 without a window. With a 540×960 window and a 1080×1920 Screen both
    // factors are 2, so window point (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    float sx = 1.0f, sy = 1.0f;
    if (SDL_Window* w = WindowBackend::Window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(Screen::Width()) / static_cast<float>(ww);
            sy = static_cast<float>(Screen::Height()) / static_cast<float>(wh);
        }
    }
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::Height()) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window with y down, so no window size is needed:
// (0.5, 0.25) on a 1080×1920 Screen becomes (540, 1440).
Vector2 FingerToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

// Ids are reused: with fingers 0 and 1 held, lifting 0 makes the next finger 0 again. SDL's own
// finger ids are not used as pointer ids.
int32_t FingerDown(SDL_FingerID finger) {
    int32_t id = 0;
    for (;;) {
        auto used = std::find_if(g_fingers.begin(), g_fingers.end(), [id](const auto& f) { return f.second == id; });
        if (used == g_fingers.end()) break;
        ++id;
    }
    g_fingers.emplace_back(finger, id);
    return id;
}

int32_t FingerId(SDL_FingerID finger) {
    for (const auto& f : g_fingers) {
        if (f.first == finger) return f.second;
    }
    // Callers take any negative id as a reason to drop the event.
    return -2;  // not a finger we saw go down
}
}  // namespace

// The first call builds the system and connects it to the frame loop and the window. The hooks are
// permanent, so they survive an engine reset and need no second registration.
EventSystem* EventSystem::current() {
    if (!g_current) {
        g_current = new EventSystem();  // lives for the whole run, like the hooks that call it
        Hooks::AddPermanent(HookPhase::Input, HookOrder::Pointer, [] { g_current->ProcessQueued(); });
        Hooks::AddPermanent(HookPhase::Reset, 0, [] {
            g_current->Reset();
            TapGesture::Reset();
        });
        WindowBackend::AddEventListener(&EventSystem::HandleSdlEvent);
    }
    return g_current;
}

// For a scroll, position holds the wheel delta instead of a point. Going through current() means
// that the first injected event also sets the system up.
void EventSystem::Queue(Kind kind, Vector2 position, int32_t pointerId) {
    EventSystem* es = current();
    if (!es->_enabled) return;  // input while switched off is dropped, not kept for later
    es->_queue.push_back({kind, position, pointerId});
}

void EventSystem::InjectScroll(Vector2 delta) { Queue(Kind::Scroll, delta, MousePointerId); }

// Switching off ends a held press right away, since its release would be dropped by Queue and the
// press would stay open.
void EventSystem::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (value) return;
    _queue.clear();
    CancelPress();
}

// Ends a press without a click: the drag target gets its end and the pressed object its release,
// so handlers that began something can finish it. Click eligibility goes first, so both calls
// already show that no click follows.
void EventSystem::CancelPress() {
    if (!_pressed) return;
    _data.EligibleForClick = false;
    if (_data.Dragging) Send<IEndDragHandler>(_data.PointerDrag.Get(), &IEndDragHandler::OnEndDrag, _data);
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(_data.RawPointerPress.Get()), &IPointerUpHandler::OnPointerUp,
                            _data);
    const int32_t pointerId = _data.PointerId;
    _pressed = false;
    _data.Dragging = false;
    _data.RawPointerPress.Reset();
    _data.PointerPress.Reset();
    _data.PointerDrag.Reset();
    _clickTarget.Reset();
    TapGesture::PointerCancel();
    // The mouse still points at something after a cancelled press, so its hover stays; a finger
    // has no position once its press is over.
    if (pointerId != MousePointerId) UpdateHover(nullptr);
}

// The wheel has no position of its own, so the last known pointer position picks the target. The
// delta goes into a copy, which keeps it out of later pointer events.
void EventSystem::Scroll(Vector2 delta) {
    GameObject* target = FindHandler<IScrollHandler>(RaycastTopmost(_data.Position));
    if (!target) return;
    PointerEventData data = _data;
    data.ScrollDelta = delta;
    Send<IScrollHandler>(target, &IScrollHandler::OnScroll, data);
}

void EventSystem::InjectPointerDown(float x, float y, int32_t pointerId) { Queue(Kind::Down, {x, y}, pointerId); }
void EventSystem::InjectPointerMove(float x, float y, int32_t pointerId) { Queue(Kind::Move, {x, y}, pointerId); }
void EventSystem::InjectPointerUp(float x, float y, int32_t pointerId) { Queue(Kind::Up, {x, y}, pointerId); }

// SDL can mirror touches as mouse events and mouse input as touches. Both kinds of mirrored event
// are skipped here, otherwise one press could arrive twice under two pointer ids.
void EventSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, WindowToScreen(e.button.x, e.button.y),
                  MousePointerId);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports its deltas negated, so the sign is turned back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Queue(Kind::Scroll, {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip},
                  MousePointerId);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue(Kind::Move, WindowToScreen(e.motion.x, e.motion.y), MousePointerId);
            return;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            Queue(Kind::Down, FingerToScreen(e.tfinger.x, e.tfinger.y), FingerDown(e.tfinger.fingerId));
            return;
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const int32_t id = FingerId(e.tfinger.fingerId);
            if (id >= 0) Queue(Kind::Move, FingerToScreen(e.tfinger.x, e.tfinger.y), id);
            return;
        }
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // The id is read before the entry is erased. The erase does not depend on Queue, so a
            // finger lifted while input is off still frees its id.
            const int32_t id = FingerId(e.tfinger.fingerId);
            std::erase_if(g_fingers, [&](const auto& f) { return f.first == e.tfinger.fingerId; });
            if (id >= 0) Queue(Kind::Up, FingerToScreen(e.tfinger.x, e.tfinger.y), id);
            return;
        }
        default: return;
    }
}

// Lists every enabled target under the point, topmost first. The index counts all visited
// components, not just targets; on equal sort keys the one visited later wins, so at equal keys
// index 7 comes before index 3.
std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 screenPos) const {
    std::vector<RaycastResult> hits;
    size_t index = 0;
    Scene::ForEachActiveComponent([&](Component* c) {
        ++index;
        auto* target = dynamic_cast<IRaycastTarget*>(c);
        if (!target || !c->isActiveAndEnabled() || !target->IsRaycastEnabled()) return;
        if (!target->HitTest(screenPos, nullptr)) return;
        hits.push_back({c->gameObject(), target, target->SortKey(), index});
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.Key != b.Key) return a.Key > b.Key;
        return a.SceneIndex > b.SceneIndex;  // indices are unique, so the order is total
    });
    return hits;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPos) const {
    const auto hits = RaycastAll(screenPos);
    return hits.empty() ? nullptr : hits.front().Object;
}

void EventSystem::ProcessQueued() {
    std::vector<RawEvent> events;
    events.swap(_queue);  // input queued by handlers waits for the next frame
    for (const RawEvent& e : events) {
        switch (e.kind) {
            case Kind::Down: Down(e.position, e.pointerId); break;
            case Kind::Move: Move(e.position, e.pointerId); break;
            case Kind::Up: Up(e.position, e.pointerId); break;
            case Kind::Scroll: Scroll(e.position); break;
        }
        if (!_enabled) break;  // a handler switched input off: the rest of the batch is dropped
    }
}

// Drops the state silently: unlike CancelPress it sends no release or end of drag. Engine::Reset
// calls it through the Reset hook before the scene is cleared.
void EventSystem::Reset() {
    _queue.clear();
    _data = PointerEventData{};
    _pressed = false;
    _hoverPointer = MousePointerId;
    _clickTarget.Reset();
    _lastPressTarget.Reset();
    _selected.Reset();
    _enabled = true;
    pixelDragThreshold = DefaultPixelDragThreshold;
    g_fingers.clear();
}

// Moves the hover to hit, or to nothing for null. Going from child A to child B of one panel sends
// exit to A and enter to B, while the panel hears nothing. If the old object is gone there are no
// exits, and hit and all its ancestors get enter.
void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = _data.PointerEnter.Get();
    if (old == hit) return;
    // The nearest object that stays under the pointer: neither it nor its ancestors get enter or exit.
    Transform* common = nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t && old; t = t->parent()) {
        if (old->transform()->IsChildOf(t)) {
            common = t;
            break;
        }
    }
    // Both lists are built before the first call, because a handler may reparent or destroy
    // objects. The Refs let Send skip those that died.
    std::vector<Ref<GameObject>> exits, enters;
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent()) exits.emplace_back(t->gameObject());
    for (Transform* t = hit ? hit->transform() : nullptr; t && t != common; t = t->parent()) enters.emplace_back(t->gameObject());
    // Stored before the calls, so handlers see the new object and a nested hover update compares
    // against it.
    _data.PointerEnter = hit;
    for (const auto& o : exits) Send<IPointerExitHandler>(o.Get(), &IPointerExitHandler::OnPointerExit, _data);
    for (const auto& o : enters) Send<IPointerEnterHandler>(o.Get(), &IPointerEnterHandler::OnPointerEnter, _data);
}

void EventSystem::Down(Vector2 position, int32_t pointerId) {
    if (_pressed) return;  // single touch: the held pointer keeps the floor
    // Hover belongs to one pointer at a time. The exits go out before the new id and position are
    // stored, so they still carry the previous pointer's data.
    if (pointerId != _hoverPointer) {
        UpdateHover(nullptr);
        _hoverPointer = pointerId;
    }
    const float now = Time::unscaledTime();
    _data.PointerId = pointerId;
    // Delta needs the old position, so it must be computed before Position is overwritten.
    _data.Delta = position - _data.Position;
    _data.Position = position;
    _data.PressPosition = position;
    _data.PressTime = now;
    _data.Dragging = false;
    _data.EligibleForClick = true;

    GameObject* hit = RaycastTopmost(position);
    UpdateHover(hit);
    _selected.Reset();  // a press elsewhere deselects; a selectable pressed now selects itself
    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // An object that handles the press takes precedence over one that only handles clicks. The
    // click target is kept separately, since the two may be different objects.
    GameObject* press = downTarget ? downTarget : clickTarget;
    _data.RawPointerPress = hit;
    _data.PointerPress = press;
    _data.PointerDrag = FindDragTarget(hit);
    _clickTarget = clickTarget;
    // ClickTime is the time of the last completed click, so the gap runs from that release to this
    // press. A second press in time makes the count 2, a late one starts again at 1. The null
    // check keeps presses on empty space from matching each other.
    const bool repeat = press && _lastPressTarget.Get() == press && now - _data.ClickTime < MultiClickSeconds;
    _data.ClickCount = repeat ? _data.ClickCount + 1 : 1;
    _lastPressTarget = press;
    // Set before any down handler runs, so one that switches input off finds an open press for
    // CancelPress to end.
    _pressed = true;

    TapGesture::PointerDown(position, now);
    Send<IPointerDownHandler>(downTarget, &IPointerDownHandler::OnPointerDown, _data);
}

void EventSystem::Move(Vector2 position, int32_t pointerId) {
    if (_pressed && pointerId != _data.PointerId) return;
    if (!_pressed) {
        if (pointerId != MousePointerId) return;  // a touch that is not held is nowhere
        if (_hoverPointer != pointerId) {
            UpdateHover(nullptr);
            _hoverPointer = pointerId;
        }
        _data.PointerId = pointerId;
        _data.Delta = position - _data.Position;
        _data.Position = position;
        UpdateHover(RaycastTopmost(position));
        return;
    }
    _data.Delta = position - _data.Position;
    _data.Position = position;
    TapGesture::PointerMove(position);
    UpdateHover(RaycastTopmost(position));
    // Without a drag target the method stops here, so the press stays eligible for a click however
    // far it moves.
    if (!_data.IsPointerMoving() || !_data.PointerDrag.Get()) return;
    if (!_data.Dragging) {
        const float threshold = static_cast<float>(std::max(pixelDragThreshold, 0));
        // The distance is measured from the press position, so slow movement adds up. Comparing
        // squares avoids a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100,
        // which is not below 100, so the drag begins.
        if ((position - _data.PressPosition).SqrMagnitude() < threshold * threshold) return;
        _data.Dragging = true;
        // A press that became a drag no longer clicks. The first OnDrag follows OnBeginDrag in the
        // same move.
        _data.EligibleForClick = false;
        Send<IBeginDragHandler>(_data.PointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, _data);
    }
    Send<IDragHandler>(_data.PointerDrag.Get(), &IDragHandler::OnDrag, _data);
}

// Handlers hear the end of a drag first, then the release, then the click. A release of a pointer
// other than the pressed one is ignored.
void EventSystem::Up(Vector2 position, int32_t pointerId) {
    if (!_pressed || pointerId != _data.PointerId) return;
    const float now = Time::unscaledTime();
    _data.Delta = position - _data.Position;
    _data.Position = position;
    GameObject* hit = RaycastTopmost(position);
    UpdateHover(hit);

    if (_data.Dragging) Send<IEndDragHandler>(_data.PointerDrag.Get(), &IEndDragHandler::OnEndDrag, _data);
    // The search starts at the object hit by the press, so the release reaches it even when the
    // pointer has since moved elsewhere.
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(_data.RawPointerPress.Get()), &IPointerUpHandler::OnPointerUp,
                            _data);
    // Read from the Ref only now, since the handlers above may have destroyed the target.
    // Comparing handlers instead of hit objects lets a press on a button's label and a release on
    // its icon still count as a click on the button.
    GameObject* clickTarget = _clickTarget.Get();
    if (_data.EligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget) {
        _data.ClickTime = now;
        Send<IPointerClickHandler>(clickTarget, &IPointerClickHandler::OnPointerClick, _data);
    }

    // The press is cleared after the handlers, which can still read its data. _lastPressTarget and
    // ClickTime stay, because the next Down needs them to count repeated clicks.
    _pressed = false;
    _data.Dragging = false;
    _data.EligibleForClick = false;
    _data.RawPointerPress.Reset();
    _data.PointerPress.Reset();
    _data.PointerDrag.Reset();
    _clickTarget.Reset();
    TapGesture::PointerUp(position, now);
    if (pointerId != MousePointerId) UpdateHover(nullptr);  // a lifted finger leaves
}

}  // namespace Engine
