/*
 * Feeds pointer input to the event system and checks which objects receive which events, in what
 * order. Most tests place hit areas in world units, turn world points into screen points with At,
 * queue input and run a frame to process it; recorders on the objects append "name.Event" to one
 * shared log, which is compared whole, so an extra or misplaced event fails as surely as an absent
 * one. Others query raycasts directly, watch the tap recogniser, or pass hand-built SDL events in.
 * Tests that loop over cases reset the engine between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/BoxHitArea.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/ScreenSpace.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/fixtures/EngineFixture.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// Writes "object.Event" for every pointer event it gets.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(Log* log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { Write("Down"); }
    void OnPointerUp(const PointerEventData&) override { Write("Up"); }
    void OnPointerClick(const PointerEventData&) override { Write("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("Exit"); }
    void OnBeginDrag(const PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("EndDrag"); }

private:
    // The object's name is read when the event arrives, so the names given in a test are what its
    // expected log must contain.
    void Write(const char* what) { _log->push_back(gameObject()->name() + "." + what); }
    // Not owned. It points at the fixture's log, which must outlive the component.
    Log* _log;
};

// Only clicks.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    // Having no down handler is the point of this type: a press on such an object bubbles past it
    // to an ancestor, while the click still stops here.
    explicit ClickRecorder(Log* log) : _log(log) {}
    void OnPointerClick(const PointerEventData&) override { _log->push_back(gameObject()->name() + ".Click"); }

private:
    Log* _log;
};

// Only downs.
class DownRecorder : public Component, public IPointerDownHandler {
public:
    explicit DownRecorder(Log* log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { _log->push_back(gameObject()->name() + ".Down"); }

private:
    Log* _log;
};

class InputTest : public EngineFixture {
protected:
    // An object at world (x, y) with a hit area of size w × h.
    GameObject* Target(const std::string& name, float x, float y, float w = 2.0f, float h = 2.0f,
                       Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        // This sets the world position after the parent is attached, so x and y mean the same for
        // children as for roots. A slot at x = 2 under a panel lies at world x = 2.
        o->transform()->SetPosition({x, y, 0.0f});
        o->AddComponent<BoxHitArea>()->SetSize({w, h});
        return o;
    }
    GameObject* Recorded(const std::string& name, float x, float y, float w = 2.0f, float h = 2.0f,
                         Transform* parent = nullptr) {
        GameObject* o = Target(name, x, y, w, h, parent);
        o->AddComponent<PointerRecorder>(&log);
        return o;
    }
    // The screen point of a world point.
    static Vector2 At(float x, float y) { return ScreenSpace::WorldToScreen({x, y, 0.0f}).xy(); }
    // Runs one frame, in which everything injected so far is processed.
    static void Frame() { StepFrames(1); }

    Log log;
};

TEST_F(InputTest, ScreenSpaceFallbackViewMatchesTheReferenceScreen) {
    // Without a camera the view is centred on the origin at 100 pixels per unit. The second point
    // gives (640 - 540) / 100 = 1 and (760 - 960) / 100 = -2.
    EXPECT_EQ(ScreenSpace::ScreenToWorld(Vector2(540.0f, 960.0f)), Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(ScreenSpace::ScreenToWorld(Vector2(640.0f, 760.0f)), Vector3(1.0f, -2.0f, -10.0f));
    const Vector3 corner = ScreenSpace::WorldToScreen({-5.4f, 9.6f, 0.0f});  // top-left
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 1920.0f, 1e-3f);
    // The z of a screen point is the distance from the view plane: from -10 to 0 is 10.
    EXPECT_FLOAT_EQ(corner.z, 10.0f);
    Screen::SetSize(540, 960);  // the desktop window: same world, half the pixels
    EXPECT_FLOAT_EQ(ScreenSpace::PixelsPerUnit(), 50.0f);
    // At half size the centre is (270, 480), so the same world point comes from (320 - 270) / 50 =
    // 1 and (380 - 480) / 50 = -2.
    EXPECT_EQ(ScreenSpace::ScreenToWorld(Vector2(320.0f, 380.0f)), Vector3(1.0f, -2.0f, -10.0f));
}

TEST_F(InputTest, PressAndReleaseOnOneTargetClicks) {
    Recorded("A", 0, 0);
    EventSystem::InjectPointerDown(At(0, 0));
    // The release lands 50 pixels away on both axes but still inside the 2 × 2 box. No move event
    // came between, so this counts as a click and not as a drag.
    EventSystem::InjectPointerUp(At(0.5f, 0.5f));
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.Up", "A.Click"}));
}

TEST_F(InputTest, ReleaseElsewhereSendsUpToThePressedTargetButNoClick) {
    Recorded("A", 0, 0);
    Recorded("B", 5, 0);
    EventSystem::InjectPointerDown(At(0, 0));
    Frame();
    EventSystem::InjectPointerUp(At(5, 0));
    Frame();
    // A has drag handlers, but the up event's own movement is not a drag step.
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up"}));
}

// The drag begins once the pointer is at least the threshold away from its press point.
struct ThresholdCase {
    float dx, dy;
    bool drags;
};

TEST_F(InputTest, DragBeginsAtTheThresholdAndSuppressesTheClick) {
    // The diagonal pairs pin down straight-line distance. With (6, 7) neither axis reaches 9 but
    // the distance does; with (5, 7) the sum is 12 but the distance is too short.
    const ThresholdCase cases[] = {
        {8.0f, 0.0f, false}, {9.0f, 0.0f, true}, {0.0f, -9.0f, true}, {10.0f, 0.0f, true},
        {5.0f, 7.0f, false},  // 8.60 px
        {6.0f, 7.0f, true},   // 9.22 px
    };
    for (const ThresholdCase& c : cases) {
        Engine::Reset();
        log.clear();
        // This must come after the reset, which puts the default threshold back.
        EventSystem::current()->pixelDragThreshold = 9;
        Recorded("A", 0, 0);
        const Vector2 p = At(0, 0);
        EventSystem::InjectPointerDown(p);
        EventSystem::InjectPointerMove(p.x + c.dx, p.y + c.dy);
        EventSystem::InjectPointerUp(p.x + c.dx, p.y + c.dy);
        Frame();
        // One move past the threshold gives both BeginDrag and Drag. On release EndDrag comes
        // before Up, and the click is dropped.
        const Log dragged{"A.Enter", "A.Down", "A.BeginDrag", "A.Drag", "A.EndDrag", "A.Up"};
        const Log clicked{"A.Enter", "A.Down", "A.Up", "A.Click"};
        EXPECT_EQ(log, c.drags ? dragged : clicked) << "move " << c.dx << ", " << c.dy;
    }
}

TEST_F(InputTest, ADragThatComesBackToThePressPointStillGivesNoClick) {
    Recorded("A", 0, 0);
    const Vector2 p = At(0, 0);
    EventSystem::InjectPointerDown(p);
    Frame();
    EventSystem::InjectPointerMove(p.x + 30.0f, p.y);
    Frame();
    // Back at the press point the distance is zero again, yet this still sends a Drag: once begun,
    // a drag lasts until the release.
    EventSystem::InjectPointerMove(p.x, p.y);
    Frame();
    EventSystem::InjectPointerUp(p);
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.EndDrag", "A.Up"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerPressed());
    // The next press starts clean.
    log.clear();
    EventSystem::InjectPointerDown(p);
    EventSystem::InjectPointerUp(p);
    Frame();
    // There is no second Enter, because the mouse went on hovering over A after its release.
    EXPECT_EQ(log, (Log{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(InputTest, ZeroThresholdStillNeedsMovement) {
    EventSystem::current()->pixelDragThreshold = 0;
    Recorded("A", 0, 0);
    const Vector2 p = At(0, 0);
    EventSystem::InjectPointerDown(p);
    // A distance of 0 already satisfies a threshold of 0, so the test for movement has to be
    // separate from the threshold comparison.
    EventSystem::InjectPointerMove(p);  // no movement: no drag
    EventSystem::InjectPointerMove(p.x + 1.0f, p.y);
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.BeginDrag", "A.Drag"}));
}

// Which of two overlapping targets wins: the greater (layer, order) key, else the later one in scene order.
struct SortCase {
    const char* what;
    int32_t layerA, orderA, layerB, orderB;
    const char* winner;
};

TEST_F(InputTest, TopmostTargetBySortKey) {
    const SortCase cases[] = {
        {"higher order", 1, 230, 1, 225, "A"},
        {"higher layer beats higher order", 2, 0, 1, 300, "A"},
        {"lower layer loses", 0, 500, 1, 0, "B"},
        {"equal keys: later in the scene", 1, 225, 1, 225, "B"},
    };
    for (const SortCase& c : cases) {
        Engine::Reset();
        GameObject* a = Target("A", 0, 0);
        // A covers x from -1 to 1 and B from -0.5 to 1.5. So x = 0.25 is over both, and x = -0.9
        // is over A alone.
        GameObject* b = Target("B", 0.5f, 0);
        a->GetComponent<BoxHitArea>()->SetSortingLayer(c.layerA);
        a->GetComponent<BoxHitArea>()->SetSortingOrder(c.orderA);
        b->GetComponent<BoxHitArea>()->SetSortingLayer(c.layerB);
        b->GetComponent<BoxHitArea>()->SetSortingOrder(c.orderB);
        GameObject* top = EventSystem::current()->RaycastTopmost(At(0.25f, 0));
        ASSERT_NE(top, nullptr) << c.what;
        EXPECT_EQ(top->name(), c.winner) << c.what;
        EXPECT_EQ(EventSystem::current()->RaycastAll(At(0.25f, 0)).size(), 2u) << c.what;
        // Outside the overlap only one is hit.
        EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(-0.9f, 0)), a) << c.what;
    }
}

TEST_F(InputTest, InactiveDisabledAndNonRaycastTargetsAreSkipped) {
    GameObject* under = Recorded("Under", 0, 0);
    GameObject* top = Recorded("Top", 0, 0);
    top->GetComponent<BoxHitArea>()->SetSortingOrder(10);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0, 0)), top);

    top->GetComponent<BoxHitArea>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0, 0)), under);
    // Each switch is turned back on before the next is tried, so every miss has a single cause.
    // The last one, SetActive(false), stays in force, which is why flattening Under leaves nothing
    // to hit.
    top->GetComponent<BoxHitArea>()->SetRaycastTarget(true);
    top->GetComponent<BoxHitArea>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0, 0)), under);
    top->GetComponent<BoxHitArea>()->SetEnabled(true);
    top->SetActive(false);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0, 0)), under);
    under->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});  // flattened: hits nothing
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0, 0)), nullptr);
}

TEST_F(InputTest, HitAreaFollowsTheTransformsScaleAndOffset) {
    GameObject* o = Target("A", 1, 1, 1, 1);
    // The box spans x from -1 to 3 and y from 0 to 2, so each probe lies 0.1 inside or outside an
    // edge.
    o->transform()->SetLocalScale({4.0f, 2.0f, 1.0f});  // 4 × 2 world units around (1, 1)
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(2.9f, 1.9f)), o);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(3.1f, 1.0f)), nullptr);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(1.0f, 2.1f)), nullptr);
    // The offset is in local units and is scaled too: 0.5 × 4 = 2. The box now spans x from 1 to
    // 5.
    o->GetComponent<BoxHitArea>()->SetOffset({0.5f, 0.0f});  // 2 world units to the right
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(4.9f, 1.0f)), o);
    EXPECT_EQ(EventSystem::current()->RaycastTopmost(At(0.9f, 1.0f)), nullptr);
}

TEST_F(InputTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<PointerRecorder>(&log);
    GameObject* mid = GameObject::Create("Mid", root->transform());
    mid->AddComponent<ClickRecorder>(&log);
    // Only Leaf can be hit, so every event in this test has to reach its handler by climbing from
    // here.
    Target("Leaf", 0, 0, 2, 2, mid->transform());  // a hit area with no handlers
    EventSystem::InjectPointerDown(At(0, 0));
    EventSystem::InjectPointerUp(At(0, 0));
    Frame();
    // Enter goes to every object that the pointer came over; down and up bubble to Root; the click stops at Mid.
    EXPECT_EQ(log, (Log{"Root.Enter", "Root.Down", "Root.Up", "Mid.Click"}));

    // The drag target is found from the press hit upward too.
    log.clear();
    EventSystem::InjectPointerDown(At(0, 0));
    EventSystem::InjectPointerMove(At(0.5f, 0));
    EventSystem::InjectPointerUp(At(0.5f, 0));
    Frame();
    // Enter does not repeat, as the pointer never left. Mid gets no click although it could take
    // one, because the drag on Root cancels it for the whole press.
    EXPECT_EQ(log, (Log{"Root.Down", "Root.BeginDrag", "Root.Drag", "Root.EndDrag", "Root.Up"}));
}

TEST_F(InputTest, AnObjectWithOnlyAClickHandlerTakesThePress) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<DownRecorder>(&log);
    GameObject* button = Target("Button", 0, 0, 2, 2, parent->transform());
    button->AddComponent<ClickRecorder>(&log);
    EventSystem::InjectPointerDown(At(0, 0));
    Frame();
    // The down event climbs to Parent, so Parent is recorded as the pressed object. The click
    // still goes to Button below, so the click target is tracked apart from the pressed object.
    EXPECT_EQ(EventSystem::current()->pointerData().PointerPress.Get(), parent);
    EventSystem::InjectPointerUp(At(0, 0));
    Frame();
    EXPECT_EQ(log, (Log{"Parent.Down", "Button.Click"}));
}

TEST_F(InputTest, MouseHoverEntersAndExitsAlongTheHierarchy) {
    // The panel covers x from -3 to 3 and the slot from 1.5 to 2.5. Both have equal sort keys, and
    // the slot wins where they overlap because it comes later in the scene.
    GameObject* panel = Recorded("Panel", 0, 0, 6, 6);
    Recorded("Slot", 2, 0, 1, 1, panel->transform());
    Recorded("Other", 10, 0, 1, 1);
    EventSystem::InjectPointerMove(At(-2, 0));
    EventSystem::InjectPointerMove(At(2, 0));   // into the slot, still over the panel
    EventSystem::InjectPointerMove(At(-2, 0));  // back to the panel only
    EventSystem::InjectPointerMove(At(10, 0));
    // All four moves are queued for one frame and each still has its effect; merging them into the
    // last position would lose the slot's Enter and Exit.
    Frame();
    EXPECT_EQ(log, (Log{"Panel.Enter", "Slot.Enter", "Slot.Exit", "Panel.Exit", "Other.Enter"}));
}

TEST_F(InputTest, SingleTouchIgnoresASecondPointer) {
    Recorded("A", -3, 0);
    Recorded("B", 3, 0);
    // Pointer 0 holds the press from here until its own release. Until then the events of other
    // pointers are dropped whole, so B gets not even an Enter.
    EventSystem::InjectPointerDown(At(-3, 0), 0);
    EventSystem::InjectPointerDown(At(3, 0), 1);  // a second finger
    EventSystem::InjectPointerMove(At(4, 0), 1);
    EventSystem::InjectPointerUp(At(4, 0), 1);
    EventSystem::InjectPointerDown(At(3, 0));  // the mouse meanwhile
    EventSystem::InjectPointerUp(At(3, 0));
    EventSystem::InjectPointerUp(At(-3, 0), 0);
    Frame();
    // The lifted first touch leaves A.
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
    // Once the first touch is up, another pointer may press.
    log.clear();
    EventSystem::InjectPointerDown(At(3, 0), 1);
    Frame();
    EXPECT_EQ(log, (Log{"B.Enter", "B.Down"}));
}

TEST_F(InputTest, ATargetDestroyedDuringThePressGetsNothingMore) {
    GameObject* a = Recorded("A", 0, 0);
    EventSystem::InjectPointerDown(At(0, 0));
    Frame();
    GameObject::Destroy(a);
    // This frame lets the destruction take effect before more input arrives. The log then shows
    // neither Exit nor Up for A, and the press itself must still end.
    Frame();
    EventSystem::InjectPointerMove(At(1, 0));
    EventSystem::InjectPointerUp(At(1, 0));
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerPressed());
}

TEST_F(InputTest, EventDataCarriesPressAndMovement) {
    struct Probe : Component, IDragHandler {
        // A copy is kept, so the values of the latest drag step can be checked after the frame.
        PointerEventData last;
        void OnDrag(const PointerEventData& e) override { last = e; }
    };
    GameObject* a = Target("A", 0, 0);
    auto* probe = a->AddComponent<Probe>();
    // The press is handled in the frame after these, the 31st, which is why PressTime is expected
    // at 31/60.
    StepFrames(30);  // half a second in
    EventSystem::InjectPointerDown(100.0f + 440.0f, 960.0f);
    EventSystem::InjectPointerMove(560.0f, 960.0f);
    EventSystem::InjectPointerMove(565.0f, 970.0f);
    Frame();
    EXPECT_EQ(probe->last.PressPosition, Vector2(540.0f, 960.0f));
    EXPECT_EQ(probe->last.Position, Vector2(565.0f, 970.0f));
    // Delta is the step from the previous move, 565 - 560 and 970 - 960, and not the distance of
    // 25 and 10 from the press.
    EXPECT_EQ(probe->last.Delta, Vector2(5.0f, 10.0f));
    EXPECT_TRUE(probe->last.Dragging);
    EXPECT_FALSE(probe->last.EligibleForClick);
    EXPECT_EQ(probe->last.PointerDrag.Get(), a);
    EXPECT_EQ(probe->last.PointerId, EventSystem::MousePointerId);
    EXPECT_NEAR(probe->last.PressTime, 31.0f / 60.0f, 1e-4f);
}

TEST_F(InputTest, QuickPressesOnOneTargetCountClicks) {
    Recorded("A", 0, 0);
    for (int i = 1; i <= 3; ++i) {
        EventSystem::InjectPointerDown(At(0, 0));
        EventSystem::InjectPointerUp(At(0, 0));
        Frame();
        EXPECT_EQ(EventSystem::current()->pointerData().ClickCount, i);
    }
    StepFrames(30);  // 0.5 s later the count starts over
    EventSystem::InjectPointerDown(At(0, 0));
    Frame();
    // The count is read after the press alone, so it is set on the way down and does not wait for
    // the release.
    EXPECT_EQ(EventSystem::current()->pointerData().ClickCount, 1);
}

TEST_F(InputTest, ResetRestoresTheDefaultThresholdAndDropsThePress) {
    EventSystem::current()->pixelDragThreshold = 3;
    Recorded("A", 0, 0);
    EventSystem::InjectPointerDown(At(0, 0));
    Frame();
    Engine::Reset();
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, EventSystem::DefaultPixelDragThreshold);
    EXPECT_FALSE(EventSystem::current()->IsPointerPressed());
}

// ---- the tap recogniser ----

struct TapCase {
    const char* what;
    int holdFrames;  // at 1/60 s; the press lasts one frame more
    float moveX;     // pixels, with the distance limit set to 20
    bool taps;
};

TEST_F(InputTest, TapGestureReportsQuickStillPresses) {
    // A hold of 24 frames lasts 25/60 s, about 0.417 s, and is refused, while 17/60 s still
    // passes. The distance limit includes its own value: 20 pixels tap, 21 do not.
    const TapCase cases[] = {
        {"quick", 3, 0.0f, true},
        {"held just under the limit", 16, 0.0f, true},  // 0.283 s
        {"held too long", 24, 0.0f, false},
        {"moved within the limit", 3, 20.0f, true},
        {"moved too far", 3, 21.0f, false},
    };
    for (const TapCase& c : cases) {
        Engine::Reset();
        TapGesture::SetMaxDistance(20.0f);
        std::vector<Vector2> taps;
        TapGesture::Subscribe([&taps](Vector2 p) { taps.push_back(p); });
        EventSystem::InjectPointerDown(100.0f, 200.0f, 0);
        Frame();
        EventSystem::InjectPointerMove(100.0f + c.moveX, 200.0f, 0);
        StepFrames(c.holdFrames);
        // The release is back at the press point in every case. A move that went too far must
        // therefore be remembered, since comparing only the press and release positions would
        // accept it.
        EventSystem::InjectPointerUp(100.0f, 200.0f, 0);
        Frame();
        if (c.taps) {
            ASSERT_EQ(taps.size(), 1u) << c.what;
            EXPECT_EQ(taps[0], Vector2(100.0f, 200.0f)) << c.what;
        } else {
            EXPECT_TRUE(taps.empty()) << c.what;
        }
    }
}

TEST_F(InputTest, TapGestureUnsubscribeAndDensityDefault) {
    Screen::SetDpi(480.0f);
    // The default follows the density at a tenth of an inch: 480 / 10 = 48 pixels.
    EXPECT_FLOAT_EQ(TapGesture::MaxDistance(), 48.0f);
    int count = 0;
    const auto id = TapGesture::Subscribe([&count](Vector2) { ++count; });
    // Nothing in the scene lies under this tap, so the recogniser works without any target being
    // hit.
    EventSystem::InjectPointerDown(10.0f, 10.0f);
    EventSystem::InjectPointerUp(10.0f, 10.0f);
    Frame();
    TapGesture::Unsubscribe(id);
    EventSystem::InjectPointerDown(10.0f, 10.0f);
    EventSystem::InjectPointerUp(10.0f, 10.0f);
    Frame();
    EXPECT_EQ(count, 1);
}

// ---- SDL events ----

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // Zeroing the event leaves the fields not set here at 0. The y passed in is a window
    // coordinate, counted from the top.
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, as SDL reports them, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlMouseEventsBecomePointerInputWithYUp) {
    Recorded("A", 0, 0);  // screen 440..640 × 860..1060
    // Without a window, window pixels are screen pixels; window y runs downward.
    EventSystem::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 540, 1920 - 1000, SDL_BUTTON_RIGHT));
    // SDL can turn touches into extra mouse events marked with this id. Handling them beside the
    // finger events would press twice for one touch.
    EventSystem::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 540, 1920 - 1000, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_FALSE(EventSystem::current()->IsPointerPressed());  // right button and touch-made mouse are ignored
    EventSystem::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 540, 1920 - 1000));
    EventSystem::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 540, 1920 - 1000));
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.Up", "A.Click"}));
    // The position proves the flip, which the log cannot: window y 920 becomes 1920 - 920 = 1000,
    // but 920 left unflipped would also have hit A.
    EXPECT_EQ(EventSystem::current()->pointerData().Position, Vector2(540.0f, 1000.0f));
}

TEST_F(InputTest, SdlTouchUsesTheFirstFingerOnly) {
    Recorded("A", 0, 0);
    Recorded("B", 3, 0);
    const float ax = 0.5f, ay = 0.5f;                   // screen centre
    // This is 840 / 1080, about 0.778, the centre of B; finger 8 would reach B if it were not
    // ignored.
    const float bx = (540.0f + 300.0f) / 1080.0f;       // world x 3
    EventSystem::HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, ax, ay));
    EventSystem::HandleSdlEvent(Finger(SDL_FINGERDOWN, 8, bx, ay));
    EventSystem::HandleSdlEvent(Finger(SDL_FINGERUP, 8, bx, ay));
    EventSystem::HandleSdlEvent(Finger(SDL_FINGERUP, 7, ax, ay));
    Frame();
    EXPECT_EQ(log, (Log{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
    // SDL's finger id 7 does not show through: the active touch is reported as pointer 0.
    EXPECT_EQ(EventSystem::current()->pointerData().PointerId, 0);
}

}  // namespace
