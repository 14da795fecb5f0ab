// Touches on the block panel, injected as pointer input into the headless engine at 540×960: which taps are
// taken, when a press or a drag asks to lift a block, and what a release, a new press and a pause do. The
// game controller is not part of this run, so no lift is accepted by it; the accepted lift is shown by the
// panel's own LiftBlock, as the controller's acceptance leads to.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "tests/fixtures/BlockPanelFixture.h"

namespace {

using Data::Play::WaitBlockType;
using Engine::EventSystem;

class BlockPanelInputTest : public BlockPanelFixture {
public:
    // The slot's centre on the screen, in pixels (y up), moved by (dx, dy) pixels.
    Engine::Vector2 Px(WaitBlockType type, float dx = 0.0f, float dy = 0.0f) const {
        const Engine::Vector3 s = Engine::ScreenSpace::WorldToScreen(panel->SlotPosition(type));
        return {s.x + dx, s.y + dy};
    }
    void Tap(Engine::Vector2 p) {
        EventSystem::InjectPointerDown(p);
        EventSystem::InjectPointerUp(p);
        Engine::Step(kFrame);
    }
    void Down(Engine::Vector2 p) {
        EventSystem::InjectPointerDown(p);
        Engine::Step(kFrame);
    }
    void Move(Engine::Vector2 p) {
        EventSystem::InjectPointerMove(p);
        Engine::Step(kFrame);
    }
    void Up(Engine::Vector2 p) {
        EventSystem::InjectPointerUp(p);
        Engine::Step(kFrame);
    }
    // Three blocks dealt as the turn engine deals them (middle, right, left), one in the holder.
    void DealAll() {
        auto* model = Data::Play::PlayDataManager::Instance->BlockPanel.get();
        blocks = {MakeBlock({{0, 0}, {1, 0}, {0, 1}}), MakeBlock(Bar(2), Data::Play::ItemColor::Blue),
                  MakeBlock(Bar(3), Data::Play::ItemColor::Green)};
        for (const auto& b : blocks) {
            ASSERT_TRUE(model->AddBlockData(b));
            Board::PlayViewManager::Instance->AddBlockView(b.get());
        }
        auto held = MakeBlock({{0, 0}}, Data::Play::ItemColor::Yellow);
        model->AddBlockData(held, WaitBlockType::Holder);
        panel->AddBlockView(held.get());
        blocks.push_back(held);
        StepFrames(10);
    }

protected:
    static Engine::PointerEventData EventAt(Engine::Vector2 p) {
        Engine::PointerEventData e;
        e.Position = p;
        e.PressPosition = p;
        return e;
    }

    std::vector<Data::Play::BlockPtr> blocks;
};

constexpr WaitBlockType kSlots[] = {WaitBlockType::Left, WaitBlockType::Middle, WaitBlockType::Right,
                                    WaitBlockType::Holder};

TEST_F(BlockPanelInputTest, TheDealtBlocksWaitInTheirSlots) {
    DealAll();
    EXPECT_EQ(blocks[0]->WaitType, WaitBlockType::Middle);
    EXPECT_EQ(blocks[1]->WaitType, WaitBlockType::Right);
    EXPECT_EQ(blocks[2]->WaitType, WaitBlockType::Left);
    auto* facade = Board::PlayViewManager::Instance;
    ASSERT_NE(facade->GetUseBlock(), nullptr);
    EXPECT_EQ(facade->GetUseBlock()->Data, blocks[0].get());
    EXPECT_EQ(facade->GetNextBlock()->Data, blocks[1].get());
    EXPECT_EQ(facade->GetPreBlock()->Data, blocks[2].get());
    EXPECT_EQ(panel->HolderBlock()->Data, blocks[3].get());
    for (WaitBlockType type : kSlots) {
        // Each slot panel is what the pointer hits over its block.
        Engine::GameObject* hit = EventSystem::current()->RaycastTopmost(Px(type));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->transform(), panel->GetSlotPanel(type));
    }
}

TEST_F(BlockPanelInputTest, TwoTapsOnASlotWithinTheIntervalReachTheControllerOnce) {
    DealAll();
    for (WaitBlockType type : kSlots) {
        SCOPED_TRACE(static_cast<int>(type));
        StepFrames(20);
        Tap(Px(type));
        const float first = Engine::Time::time();
        EXPECT_FLOAT_EQ(panel->ClickTime(), first);
        StepFrames(5);
        Tap(Px(type, 3.0f));  // 0.1 s later
        EXPECT_FLOAT_EQ(panel->ClickTime(), first) << "the second tap is too soon";
        StepFrames(6);
        Tap(Px(type));  // 0.2 s after the first
        EXPECT_FLOAT_EQ(panel->ClickTime(), Engine::Time::time());
        EXPECT_EQ(panel->DragStartRequests(), 0);
        EXPECT_FALSE(panel->IsDragging());
    }
}

TEST_F(BlockPanelInputTest, ADragSoonAfterATapWaitsForTheInterval) {
    DealAll();
    StepFrames(20);
    Tap(Px(WaitBlockType::Middle));
    const float tap = Engine::Time::time();
    StepFrames(5);
    Down(Px(WaitBlockType::Middle));               // 0.1 s after the tap
    Move(Px(WaitBlockType::Middle, 0.0f, 20.0f));  // past 9 px: the drag begins here
    Move(Px(WaitBlockType::Middle, 0.0f, 40.0f));  // 0.4 units on, but within 0.15 s of the tap
    EXPECT_LT(Engine::Time::time() - tap, Board::BlockPanelView::ClickInterval);
    EXPECT_EQ(panel->DragStartRequests(), 0);
    StepFrames(2);
    Move(Px(WaitBlockType::Middle, 0.0f, 60.0f));
    EXPECT_GE(Engine::Time::time() - tap, Board::BlockPanelView::ClickInterval);
    EXPECT_EQ(panel->DragStartRequests(), 1) << "a later drag step asks";
    EXPECT_FALSE(panel->IsDragging()) << "no controller: nothing is lifted";
    Up(Px(WaitBlockType::Middle, 0.0f, 60.0f));
    EXPECT_FLOAT_EQ(panel->ClickTime(), tap) << "a drag is no tap";
}

TEST_F(BlockPanelInputTest, ADragPastNinePixelsButShortOfTheRangeDoesNotAsk) {
    DealAll();
    StepFrames(20);
    struct Case {
        const char* what;
        std::function<void(BlockPanelInputTest&)> finish;
        int32_t requests;
    };
    const Case cases[] = {
        {"it goes further", [](BlockPanelInputTest& t) { t.Move(t.Px(WaitBlockType::Left, 10.0f, 10.0f)); }, 1},
        {"the press lasts", [](BlockPanelInputTest&) { StepFrames(10); }, 1},
        {"it stops there", [](BlockPanelInputTest&) { StepFrames(2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t before = panel->DragStartRequests();
        Down(Px(WaitBlockType::Left));
        Move(Px(WaitBlockType::Left, 10.0f));        // 0.2 units from the press: the drag begins at this point
        Move(Px(WaitBlockType::Left, 10.0f, 5.0f));  // 0.1 units from where it began
        EXPECT_EQ(panel->DragStartRequests(), before);
        c.finish(*this);
        EXPECT_EQ(panel->DragStartRequests() - before, c.requests);
        Up(Px(WaitBlockType::Left, 10.0f, 10.0f));
        StepFrames(12);
    }
}

TEST_F(BlockPanelInputTest, ALongPressAsksOnceAndSwallowsItsTap) {
    DealAll();
    StepFrames(20);
    const float clickBefore = panel->ClickTime();
    Down(Px(WaitBlockType::Right));
    StepFrames(8);
    EXPECT_EQ(panel->DragStartRequests(), 0) << "not before 0.15 s";
    StepFrames(4);
    EXPECT_EQ(panel->DragStartRequests(), 1);
    StepFrames(10);
    EXPECT_EQ(panel->DragStartRequests(), 1);
    Up(Px(WaitBlockType::Right));
    EXPECT_FLOAT_EQ(panel->ClickTime(), clickBefore) << "the release of a long press is no tap";
}

TEST_F(BlockPanelInputTest, TouchesOnEmptySlotsOnlyRecordTheTap) {
    StepFrames(20);
    const size_t blocks0 = panel->PooledBlockCount();
    const size_t colors0 = ColorPool();
    for (WaitBlockType type : kSlots) {
        SCOPED_TRACE(static_cast<int>(type));
        StepFrames(12);
        Tap(Px(type));
        EXPECT_FLOAT_EQ(panel->ClickTime(), Engine::Time::time());
        StepFrames(12);
        Down(Px(type));
        StepFrames(12);  // a long press
        Move(Px(type, 0.0f, 30.0f));
        Move(Px(type, 0.0f, 60.0f));
        Up(Px(type, 0.0f, 60.0f));
        EXPECT_FALSE(panel->IsDragging());
        EXPECT_EQ(panel->GetSlotView(type), nullptr);
    }
    EXPECT_EQ(panel->PooledBlockCount(), blocks0);
    EXPECT_EQ(ColorPool(), colors0);
}

TEST_F(BlockPanelInputTest, AReleaseOrANewPressEndsALiftedBlock) {
    DealAll();
    StepFrames(20);
    Board::BlockView* middle = panel->MiddleBlock();
    // The lift the controller's acceptance leads to, then the injected release.
    Down(Px(WaitBlockType::Middle));
    panel->LiftBlock(EventAt(Px(WaitBlockType::Middle)), middle);
    ASSERT_TRUE(panel->IsDragging());
    Up(Px(WaitBlockType::Middle));
    EXPECT_FALSE(panel->IsDragging());

    // A release lost while the slot was inactive: the next press on any slot clears the flag.
    panel->LiftBlock(EventAt(Px(WaitBlockType::Middle)), middle);
    ASSERT_TRUE(panel->IsDragging());
    Down(Px(WaitBlockType::Left));
    EXPECT_FALSE(panel->IsDragging());
    Up(Px(WaitBlockType::Left));

    // A pause while a block is lifted ends the drag; a pause while pressing without a lift changes nothing.
    Down(Px(WaitBlockType::Right));
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_FALSE(panel->IsDragging());
    Up(Px(WaitBlockType::Right));
    panel->LiftBlock(EventAt(Px(WaitBlockType::Right)), panel->RightBlock());
    Engine::SetPaused(true);
    EXPECT_FALSE(panel->IsDragging());
    Engine::SetPaused(false);
}

TEST_F(BlockPanelInputTest, TheMiddleBlockLiftedOverTheFingerAndSentHome) {
    DealAll();
    StepFrames(20);
    Board::BlockView* view = panel->MiddleBlock();
    const Engine::Vector3 rest = view->transform()->localPosition();
    Down(Px(WaitBlockType::Middle));
    Move(Px(WaitBlockType::Middle, 0.0f, 20.0f));
    const Engine::Vector2 finger = Px(WaitBlockType::Middle, 30.0f, 120.0f);
    Move(finger);
    EXPECT_EQ(panel->DragStartRequests(), 1);
    panel->LiftBlock(EventAt(finger), view);
    StepFrames(6);
    const Engine::Vector3 world = Engine::ScreenSpace::ScreenToWorld(finger);
    EXPECT_NEAR(view->transform()->position().x, world.x, 1e-3f);
    EXPECT_NEAR(view->transform()->position().y, world.y, 1e-3f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    for (const Board::ElementView* e : view->ElementViews) {
        EXPECT_EQ(e->Shadow()->sortingOrder(), 300);
        EXPECT_EQ(e->Renderer()->sortingOrder(), 301);
        EXPECT_EQ(e->LoadItem()->sortingOrder(), 302);
        EXPECT_EQ(e->NumRender()->sortingOrder(), 303);
    }
    EXPECT_FLOAT_EQ(view->Content()->localPosition().y, 0.5f + Board::BlockPanelViewDefine::UpDis);
    Up(finger);
    EXPECT_FALSE(panel->IsDragging());
    // The refusal's answer: home in 0.15 s at the slot's scale and orders.
    Board::PlayViewManager::Instance->UseBack(blocks[0].get());
    StepFrames(15);
    EXPECT_NEAR(view->transform()->localPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(view->transform()->localPosition().y, rest.y, 1e-4f);
    EXPECT_FLOAT_EQ(view->Content()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.7f);
    EXPECT_EQ(view->ElementViews[0]->Renderer()->sortingOrder(), 231);
}

}  // namespace
