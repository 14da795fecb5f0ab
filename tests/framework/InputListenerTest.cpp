#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/BoxHitArea.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/message/Messager.h"
#include "framework/util/ActionList.h"
#include "framework/util/ClickListener.h"
#include "framework/util/InputListener.h"
#include "framework/util/TapListener.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"

using Engine::EventSystem;
using Engine::PointerEventData;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using Log = std::vector<std::string>;

// A slot-like object: a 2 × 2 hit area at the world origin with an input listener whose nine events write their
// names; consecutive "Dragging" entries collapse into one, so a log reads like the order of events.
class InputListenerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::current()->pixelDragThreshold = 9;  // what the block panel uses
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        slot->AddComponent<Engine::BoxHitArea>()->SetSize({2.0f, 2.0f});
        listener = slot->AddComponent<Utils::InputListener>();
        Watch(listener->OnDown, "Down");
        Watch(listener->OnUp, "Up");
        Watch(listener->OnClick, "Click");
        Watch(listener->OnDragBegin, "DragBegin");
        Watch(listener->OnDragging, "Dragging");
        Watch(listener->OnDragEnd, "DragEnd");
        Watch(listener->OnLongPress, "LongPress");
        listener->OnLongPress.Add([this](const PointerEventData& e) { longPressData.push_back(e); });
    }

    void Watch(Utils::InputListener::PointerEvent& event, const std::string& name) {
        event.Add([this, name](const PointerEventData&) {
            if (name == "Dragging" && !log.empty() && log.back() == name) return;
            log.push_back(name);
        });
    }

    // The slot's centre on the screen.
    static Vector2 Centre() { return Engine::ScreenSpace::WorldToScreen(Vector3::zero()).xy(); }

    // A press at the centre held for `frames` frames of dt (the press is taken in the first of them), then
    // released where it went down.
    static void PressFor(int frames, float dt = kFrame) {
        EventSystem::InjectPointerDown(Centre());
        StepFrames(frames, dt);
        EventSystem::InjectPointerUp(Centre());
        StepFrames(1, dt);
    }

    Utils::InputListener* listener = nullptr;
    Log log;
    std::vector<PointerEventData> longPressData;
};

TEST_F(InputListenerTest, ShortPressClicksWithoutLongPress) {
    PressFor(6);  // 0.1 s
    EXPECT_EQ(log, (Log{"Down", "Up", "Click"}));
}

TEST_F(InputListenerTest, LongPressFiresOnceAndSwallowsTheFollowingClickOnly) {
    PressFor(12);  // 0.2 s
    EXPECT_EQ(log, (Log{"Down", "LongPress", "Up"}));
    ASSERT_EQ(longPressData.size(), 1u);
    EXPECT_EQ(longPressData[0].PressPosition, Centre());  // the press's own event
    EXPECT_FALSE(listener->isLongPressed());  // the swallowed click cleared it

    log.clear();
    PressFor(3);
    EXPECT_EQ(log, (Log{"Down", "Up", "Click"}));
}

TEST_F(InputListenerTest, DragHeldForASecondLongPressesOnceWhileDragging) {
    const Vector2 c = Centre();
    EventSystem::InjectPointerDown(c);
    EventSystem::InjectPointerMove(c.x + 10.0f, c.y);  // past 9 px at once
    for (int i = 1; i <= 60; ++i) {
        StepFrames(1);
        EventSystem::InjectPointerMove(c.x + 10.0f + static_cast<float>(i), c.y);
    }
    EventSystem::InjectPointerUp(c.x + 70.0f, c.y);
    StepFrames(1);
    EXPECT_EQ(log, (Log{"Down", "DragBegin", "Dragging", "LongPress", "Dragging", "DragEnd", "Up"}));
    EXPECT_EQ(longPressData.size(), 1u);
}

// The long press needs strictly more than PressInterval of pressing.
struct IntervalCase {
    int frames;
    bool longPress;
};

TEST_F(InputListenerTest, LongPressNeedsStrictlyMoreThanTheInterval) {
    // 0.075 s frames add up to exactly 0.15 s after two frames.
    const IntervalCase cases[] = {{1, false}, {2, false}, {3, true}};
    for (const IntervalCase& c : cases) {
        log.clear();
        PressFor(c.frames, 0.075f);
        const Log expected = c.longPress ? Log{"Down", "LongPress", "Up"} : Log{"Down", "Up", "Click"};
        EXPECT_EQ(log, expected) << c.frames << " frames";
    }
}

TEST_F(InputListenerTest, LongPressCountsGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    PressFor(12);  // 0.2 s real, 0.1 s of game time
    EXPECT_EQ(log, (Log{"Down", "Up", "Click"}));
}

TEST_F(InputListenerTest, AShortDragGivesNoClickAndNoLongPress) {
    const Vector2 c = Centre();
    EventSystem::InjectPointerDown(c);
    EventSystem::InjectPointerMove(c.x, c.y + 9.0f);
    StepFrames(3);
    EventSystem::InjectPointerUp(c);
    StepFrames(1);
    EXPECT_EQ(log, (Log{"Down", "DragBegin", "Dragging", "DragEnd", "Up"}));
}

TEST_F(InputListenerTest, RemovedHandlersAreNotCalled) {
    int clicks = 0;
    const auto id = listener->OnClick.Add([&clicks](const PointerEventData&) { ++clicks; });
    PressFor(1);
    listener->OnClick.Remove(id);
    PressFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listener->OnClick.Count(), 1u);  // the test's own recorder stays
}

TEST(ActionListTest, HandlersAddedOrRemovedDuringInvokeWaitForTheNextOne) {
    Utils::ActionList<int> list;
    std::vector<std::string> calls;
    Utils::ActionList<int>::Id second = 0;
    list.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.Remove(second);
        list.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = list.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

// ---- click and tap listeners ----

class ListenerTest : public GameFixture {};

TEST_F(ListenerTest, ClickListenerHearsClicksButNotDrags) {
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    button->AddComponent<Engine::BoxHitArea>();
    auto* click = button->AddComponent<Utils::ClickListener>();
    int clicks = 0;
    click->OnClick.Add([&clicks](const PointerEventData&) { ++clicks; });
    const Vector2 c = Engine::ScreenSpace::WorldToScreen(Vector3::zero()).xy();
    EventSystem::InjectPointerDown(c);
    EventSystem::InjectPointerUp(c);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // A click listener has no drag handler, so moving within the button still ends in a click.
    EventSystem::InjectPointerDown(c);
    EventSystem::InjectPointerMove(c.x + 30.0f, c.y);
    EventSystem::InjectPointerUp(c.x + 30.0f, c.y);
    StepFrames(1);
    EXPECT_EQ(clicks, 2);
    // Released outside: no click.
    EventSystem::InjectPointerDown(c);
    EventSystem::InjectPointerUp(c.x + 300.0f, c.y);
    StepFrames(1);
    EXPECT_EQ(clicks, 2);
}

std::vector<Vector3> g_taps;
void OnTap(Vector3 world) { g_taps.push_back(world); }

TEST_F(ListenerTest, TapListenerPutsTapsOnTheBusWhileEnabled) {
    g_taps.clear();
    Message::Messager::Add(Message::MessageCmd::OnTap, &OnTap);
    auto* tap = Engine::GameObject::Create("Taps")->AddComponent<Utils::TapListener>();
    EventSystem::InjectPointerDown(640.0f, 760.0f, 0);  // world (1, -2) on the reference screen
    EventSystem::InjectPointerUp(640.0f, 760.0f, 0);
    StepFrames(1);
    ASSERT_EQ(g_taps.size(), 1u);
    EXPECT_EQ(g_taps[0], Vector3(1.0f, -2.0f, Engine::ScreenSpace::CameraZ));

    tap->SetEnabled(false);
    EventSystem::InjectPointerDown(640.0f, 760.0f, 0);
    EventSystem::InjectPointerUp(640.0f, 760.0f, 0);
    StepFrames(1);
    EXPECT_EQ(g_taps.size(), 1u);

    tap->SetEnabled(true);
    EventSystem::InjectPointerDown(640.0f, 760.0f, 0);
    EventSystem::InjectPointerUp(640.0f, 760.0f, 0);
    StepFrames(1);
    EXPECT_EQ(g_taps.size(), 2u);
}

}  // namespace
