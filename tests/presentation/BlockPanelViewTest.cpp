// The block panel called directly: blocks growing into their slots and the shadow message that follows,
// the fill check, occupied and empty slots, the holder, a lifted block flying home, clearing racing a new
// game, the holder-drop rule and the pause.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/message/Messager.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "tests/fixtures/BlockPanelFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {

using Data::Play::WaitBlockType;

// Records the shadow messages the panel sends, so that a test can check their order, slot and
// timing beside the panel's own state.
class BlockPanelViewTest : public BlockPanelFixture {
public:
    // The engine time is stored with the message because the growth test measures the delay
    // between the deal and the shadow.
    void OnShowShadow(WaitBlockType type, int32_t lines) { shadows.push_back({type, lines, Engine::Time::time()}); }
    void OnHideShadow(WaitBlockType type) { hidden.push_back(type); }

protected:
    struct Shadow {
        WaitBlockType type;
        int32_t lines;
        float time;
    };
    void SetUp() override {
        BlockPanelFixture::SetUp();
        // The messager is given this fixture's address, so TearDown removes both handlers with the
        // same arguments before the base fixture is taken down.
        Message::Messager::Add(Message::MessageCmd::ShowShadow, this, &BlockPanelViewTest::OnShowShadow);
        Message::Messager::Add(Message::MessageCmd::HideShadow, this, &BlockPanelViewTest::OnHideShadow);
    }
    void TearDown() override {
        Message::Messager::Remove(Message::MessageCmd::ShowShadow, this, &BlockPanelViewTest::OnShowShadow);
        Message::Messager::Remove(Message::MessageCmd::HideShadow, this, &BlockPanelViewTest::OnHideShadow);
        BlockPanelFixture::TearDown();
    }
    // A pointer event at a world point.
    static Engine::PointerEventData At(float x, float y) {
        Engine::PointerEventData e;
        const Engine::Vector3 s = Engine::ScreenSpace::WorldToScreen({x, y, 0.0f});
        e.Position = {s.x, s.y};
        // Press and position are the same pixel, so the event itself carries no drag distance.
        e.PressPosition = e.Position;
        return e;
    }
    // An element draws as a stack of four consecutive orders from the given base: 230 means shadow
    // 230, tile 231, load item 232 and number 233. The tests use 230 for a resting middle block,
    // 225 for the other slots and 300 for a lifted one.
    static void ExpectOrders(const Board::BlockView& view, int32_t order) {
        for (const Board::ElementView* e : view.ElementViews) {
            EXPECT_EQ(e->Shadow()->sortingOrder(), order);
            EXPECT_EQ(e->Renderer()->sortingOrder(), order + 1);
            EXPECT_EQ(e->LoadItem()->sortingOrder(), order + 2);
            EXPECT_EQ(e->NumRender()->sortingOrder(), order + 3);
        }
    }

    std::vector<Shadow> shadows;
    std::vector<WaitBlockType> hidden;
};

TEST_F(BlockPanelViewTest, InitPlacesTheSlotsAndSetsTheDragThreshold) {
    EXPECT_EQ(Engine::EventSystem::current()->pixelDragThreshold, 9);
    // The three dealt slots share one height and stand 3.5 units apart; the holder lies 2.5 units
    // below the middle.
    const std::pair<WaitBlockType, Engine::Vector3> slots[] = {{WaitBlockType::Left, {-3.5f, -5.8f, 0.0f}},
                                                               {WaitBlockType::Middle, {0.0f, -5.8f, 0.0f}},
                                                               {WaitBlockType::Right, {3.5f, -5.8f, 0.0f}},
                                                               {WaitBlockType::Holder, {0.0f, -8.3f, 0.0f}}};
    for (const auto& [type, pos] : slots) {
        EXPECT_NEAR(panel->SlotPosition(type).x, pos.x, 1e-5f);
        EXPECT_NEAR(panel->SlotPosition(type).y, pos.y, 1e-5f);
        EXPECT_NEAR(panel->GetSlotPanel(type)->position().y, pos.y, 1e-5f);
    }
    // These are the stocks before any deal. Later tests compare pool sizes with counts they take
    // themselves, so changing the stock should only need a change here.
    EXPECT_EQ(panel->PooledBlockCount(), 2u);
    using Data::Play::ElementType;
    EXPECT_EQ(panel->ViewCache().Count(ElementType::Color), 9u);
    EXPECT_EQ(panel->ViewCache().Count(ElementType::Blank), 3u);
    EXPECT_EQ(panel->ViewCache().Count(ElementType::Snag), 3u);
    EXPECT_EQ(panel->ViewCache().Count(ElementType::CrossBomb), 4u);
    EXPECT_EQ(panel->ViewCache().Count(ElementType::CountBlock), 1u);
}

TEST_F(BlockPanelViewTest, TheMiddleBlockGrowsInThenTheShadowAndTheFillCheckFollow) {
    // The empty board must come first, because the full one is not cleared between the passes.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "nothing fits" : "an empty board");
        if (full) FillBoard();
        shadows.clear();
        auto block = MakeBlock({{0, 0}, {1, 0}, {0, 1}});
        // Taken before the deal, so that the delay below covers the whole growth.
        const float start = Engine::Time::time();
        Board::BlockView* view = Deal(block, WaitBlockType::Middle);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(panel->MiddleBlock(), view);
        EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.0f);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().z, Board::BlockPanelView::MiddleViewOffset);
        ExpectOrders(*view, 230);
        // Two frames are about 0.033 s, inside the 0.08 s growth, so the scale must lie strictly
        // between 0 and 0.7.
        StepFrames(2);
        EXPECT_GT(view->transform()->localScale().x, 0.0f);
        EXPECT_LT(view->transform()->localScale().x, 0.7f);
        EXPECT_TRUE(shadows.empty());
        EXPECT_TRUE(view->ShowingTips().empty()) << "the fill check waits for the growth";
        StepFrames(4);  // 0.1 s
        EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.7f);
        EXPECT_FLOAT_EQ(view->transform()->localScale().y, 0.7f);
        // Exactly one message per growth; the list was cleared at the start of the pass.
        ASSERT_EQ(shadows.size(), 1u);
        EXPECT_EQ(shadows[0].type, WaitBlockType::Middle);
        EXPECT_EQ(shadows[0].lines, block->GetLineNum());
        EXPECT_GE(shadows[0].time - start, 0.08f - 1e-4f);
        // On the full board each of the block's three elements carries a tip; on the empty one
        // none does.
        EXPECT_EQ(view->ShowingTips().size(), full ? 3u : 0u);
        // The view's slot and the panel model are emptied separately, and both must be free before
        // the next pass deals into the middle again.
        panel->UseDone(WaitBlockType::Middle);
        Data::Play::PlayDataManager::Instance->BlockPanel->Reload();
    }
}

TEST_F(BlockPanelViewTest, AFailedGameShowsTheTipsOnBlocksThatStillFit) {
    // Declared before the manager is created, so the store is still there when the manager is
    // released at the end.
    ScopedStoreRoot store;
    Data::Game::GameDataManager::Create();
    Data::Game::GameDataManager::Instance->SetGameFail(true);
    // The board is empty and the bar would fit, so the two tips can only come from the failed
    // game.
    Board::BlockView* view = Deal(MakeBlock(Bar(2)), WaitBlockType::Right);
    StepFrames(6);
    EXPECT_EQ(view->ShowingTips().size(), 2u);
    Data::Game::GameDataManager::Instance->SetGameFail(false);
    panel->CheckFillError(WaitBlockType::Right);
    EXPECT_EQ(view->ShowingTips().size(), 2u) << "a check shows tips, it does not take them away";
    // Hiding first is what lets the next check show the present state: the game no longer counts
    // as failed and the bar fits, so no tip returns.
    panel->HideFillError(WaitBlockType::Right);
    panel->CheckFillError(WaitBlockType::Right);
    EXPECT_TRUE(view->ShowingTips().empty());
    Data::Game::GameDataManager::Release();
}

TEST_F(BlockPanelViewTest, OtherSlotsRestAtThePreviewScaleAndDepth) {
    // Four cells is the longest bar dealt here, so it would show a scale that shrinks with the
    // length.
    auto bar = MakeBlock(Bar(4));
    Board::BlockView* left = Deal(bar, WaitBlockType::Left);
    StepFrames(6);
    EXPECT_FLOAT_EQ(left->transform()->localScale().x, 0.7f) << "a bar of four rests at 0.7 beside the middle";
    EXPECT_FLOAT_EQ(left->transform()->localPosition().z, Board::BlockPanelView::LeftViewOffset);
    // The scale kept in UseScale is not the one the block rests at here: this bar carries 0.6 and
    // is shown at 0.7.
    EXPECT_FLOAT_EQ(left->UseScale.x, 0.6f);
    // From base 225 the highest order is 228, below the middle block's 230, so a middle block
    // draws over its neighbours where they overlap.
    ExpectOrders(*left, 225);
    EXPECT_EQ(panel->RestingPosition(WaitBlockType::Left), left->transform()->localPosition());
}

TEST_F(BlockPanelViewTest, ABlockForAnOccupiedSlotLeavesTheSlotAndThePoolsAlone) {
    struct Case {
        WaitBlockType type;
        const char* message;
    };
    // The messages are compared as exact text, so they must stay identical to what the panel logs.
    // Left and Right share one message; the middle and the holder have their own.
    const Case cases[] = {
        {WaitBlockType::Left, "[BlockPanelView] 预览区域已经呗占据，无法往预览区域添加block"},
        {WaitBlockType::Right, "[BlockPanelView] 预览区域已经呗占据，无法往预览区域添加block"},
        {WaitBlockType::Middle, "[BlockPanelView] 可用区域已经呗占据，无法往可用区域添加block"},
        {WaitBlockType::Holder, "[BlockPanelView] Holder区域已经呗占据，无法往预览区域添加block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto first = MakeBlock(Bar(2));
        Board::BlockView* view = Deal(first, c.type);
        // Counted after the first deal, so any view or element taken for the refused block would
        // show as a difference.
        const size_t blocks = panel->PooledBlockCount();
        const size_t colors = ColorPool();
        LogCapture log;
        auto second = MakeBlock(Bar(3), Data::Play::ItemColor::Green);
        // The slot is set on the block directly and the panel model is not asked, so the refusal
        // must come from the panel's own occupied slot.
        second->SetWaitBlockType(c.type);
        panel->AddBlockView(second.get());
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(panel->GetSlotView(c.type), view);
        // The waiting view must also still show the first block's data, not just be the same
        // object.
        EXPECT_EQ(view->Data, first.get());
        EXPECT_EQ(panel->PooledBlockCount(), blocks);
        EXPECT_EQ(ColorPool(), colors);
        // This frees the view's slot. The model is left as it is, which works because each case
        // deals into a different slot.
        panel->Reload();
    }
    // A block that waits in no slot is refused before anything is popped.
    LogCapture log;
    // No slot is ever set on this block, which is the state the panel has to refuse.
    auto loose = MakeBlock(Bar(2));
    const size_t blocks = panel->PooledBlockCount();
    panel->AddBlockView(loose.get());
    EXPECT_TRUE(log.Contains("waits in no slot"));
    EXPECT_EQ(panel->PooledBlockCount(), blocks);
}

TEST_F(BlockPanelViewTest, OperationsOnAnEmptySlotLogAndDoNothing) {
    auto block = MakeBlock(Bar(2));
    // UseBack is given a block and not a slot, and finds the slot through the block's wait type;
    // the log line naming Left depends on this.
    block->SetWaitBlockType(WaitBlockType::Left);
    const size_t blocks = panel->PooledBlockCount();
    LogCapture log;
    panel->UseBack(block.get());
    EXPECT_TRUE(log.Contains("UseBack: the Left slot is empty"));
    panel->UseDone(WaitBlockType::Right);
    EXPECT_TRUE(log.Contains("UseDone: the Right slot is empty"));
    panel->Holder(WaitBlockType::Middle);
    EXPECT_TRUE(log.Contains("Holder: the Middle slot is empty"));
    panel->DragBlock(WaitBlockType::Left);
    EXPECT_TRUE(log.Contains("DragBlock: the Left slot is empty"));
    // Without a view there is nothing to move, so the returned handle tests as false.
    EXPECT_FALSE(static_cast<bool>(panel->ReplayMoveUse(nullptr, {}, 0.1f, [] {})));
    EXPECT_TRUE(log.Contains("ReplayMoveUse without a block view"));
    // And these skip empty slots quietly.
    panel->ShowFillErrorAll();
    panel->HideFillError();
    panel->Reload();
    // The duration is the same with nothing to clear, so a caller that waits for it needs no
    // special case.
    EXPECT_FLOAT_EQ(panel->ClearPanel(), 0.08f);
    // Ten frames, about 0.17 s, run past the 0.08 s clear, so that a late recycle would show in
    // the pool count below.
    StepFrames(10);
    EXPECT_EQ(panel->PooledBlockCount(), blocks);
    for (auto type : {WaitBlockType::Left, WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Holder})
        EXPECT_EQ(panel->GetSlotView(type), nullptr);
}

TEST_F(BlockPanelViewTest, HolderMovesTheSlotsViewIntoTheHolder) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {0, 1}});
    Board::BlockView* view = Deal(block, WaitBlockType::Right);
    StepFrames(6);
    auto* model = Data::Play::PlayDataManager::Instance->BlockPanel.get();
    // The model moves its block first, then the panel is told which slot the view leaves. The
    // argument names the source, so passing Holder moves nothing.
    model->Holder(WaitBlockType::Right);
    panel->Holder(WaitBlockType::Holder);  // not a slot that moves: nothing
    EXPECT_EQ(panel->RightBlock(), view);
    panel->Holder(WaitBlockType::Right);
    EXPECT_EQ(panel->RightBlock(), nullptr);
    EXPECT_EQ(panel->HolderBlock(), view);
    // The view now hangs under the holder's panel, so the local position checked after the flight
    // is measured from the holder's centre: 0, 0 with a depth of 0.2.
    EXPECT_EQ(view->transform()->parent(), panel->GetSlotPanel(WaitBlockType::Holder));
    StepFrames(20);  // 0.33 s
    EXPECT_NEAR(view->transform()->localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(view->transform()->localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(view->transform()->localPosition().z, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.7f);
    // The block came from a side slot and keeps the resting base of 225.
    ExpectOrders(*view, 225);

    // A second block cannot join an occupied holder; it stays in its slot.
    auto other = MakeBlock(Bar(2));
    // The model is not asked to move this block, so the refusal is the panel's, based on the view
    // already in its holder.
    Board::BlockView* left = Deal(other, WaitBlockType::Left);
    LogCapture log;
    panel->Holder(WaitBlockType::Left);
    EXPECT_TRUE(log.Contains("the holder is occupied"));
    EXPECT_EQ(panel->LeftBlock(), left);
    EXPECT_EQ(panel->HolderBlock(), view);
}

TEST_F(BlockPanelViewTest, ALiftedBlockFliesHomeWhenRefused) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {0, 1}});
    Board::BlockView* view = Deal(block, WaitBlockType::Middle);
    StepFrames(6);
    // Read after the growth has ended, as the place the block must come back to.
    const Engine::Vector3 rest = view->transform()->localPosition();

    // What an accepted drag start does: full size at the pointer, drawn at 300 and up, content lifted.
    panel->LiftBlock(At(1.0f, -3.0f), view);
    EXPECT_TRUE(panel->IsDragging());
    EXPECT_EQ(panel->DragView(), view);
    // The lift takes the landing shadow away with one message for the block's own slot.
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], WaitBlockType::Middle);
    EXPECT_NEAR(view->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(view->transform()->position().y, -3.0f, 1e-4f);
    ExpectOrders(*view, 300);
    // Six frames, 0.1 s, are enough for the block to grow from its resting scale to full size.
    StepFrames(6);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    // The content rises by half the block's row range plus UpDis. This block uses rows 0 and 1, so
    // its range is 1 and its half 0.5.
    EXPECT_FLOAT_EQ(view->Content()->localPosition().y, 1.0f * 0.5f + Board::BlockPanelViewDefine::UpDis);

    // Without the controller a release only ends the drag; the refusal is the controller's UseBack.
    panel->EndBlock(nullptr);
    EXPECT_FALSE(panel->IsDragging());
    panel->UseBack(block.get());
    StepFrames(15);  // 0.25 s
    EXPECT_NEAR(view->transform()->localPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(view->transform()->localPosition().y, rest.y, 1e-4f);
    // The lift of the content has to be undone as well as the position, or the block would rest
    // above its slot.
    EXPECT_FLOAT_EQ(view->Content()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, view->UseScale.x);
    ExpectOrders(*view, 230);
}

TEST_F(BlockPanelViewTest, UseDoneHidesEveryTipAndRecyclesTheView) {
    // Nothing fits on a full board, so both blocks carry tips before the placement.
    FillBoard();
    auto a = MakeBlock(Bar(2));
    auto b = MakeBlock(Bar(3));
    // Both pools are counted before the deals, which take two block views and 2 + 3 = 5 colour
    // elements.
    const size_t blocks = panel->PooledBlockCount();
    const size_t colors = ColorPool();
    Board::BlockView* middle = Deal(a, WaitBlockType::Middle);
    Board::BlockView* left = Deal(b, WaitBlockType::Left);
    StepFrames(6);
    EXPECT_EQ(middle->ShowingTips().size(), 2u);
    EXPECT_EQ(left->ShowingTips().size(), 3u);
    panel->UseDone(WaitBlockType::Middle);
    EXPECT_EQ(panel->MiddleBlock(), nullptr);
    EXPECT_TRUE(left->ShowingTips().empty()) << "a placement hides the tips of every slot";
    // The bar of two gave its elements back, while the bar of three still holds its own.
    EXPECT_EQ(ColorPool(), colors - 3);
    panel->UseDone(WaitBlockType::Left);
    // At least the two views just returned are in the pool, even if it started with fewer.
    EXPECT_EQ(panel->PooledBlockCount(), std::max<size_t>(blocks, 2));
    EXPECT_EQ(ColorPool(), colors);
}

TEST_F(BlockPanelViewTest, ClearPanelRacingANewGameRecyclesEachViewOnce) {
    auto a = MakeBlock(Bar(2));
    auto b = MakeBlock(Bar(3));
    Deal(a, WaitBlockType::Middle);
    Deal(b, WaitBlockType::Right);
    StepFrames(6);
    EXPECT_FLOAT_EQ(panel->ClearPanel(), 0.08f);
    // About 0.033 s into the 0.08 s shrink, so the clear is still running when the new game
    // begins.
    StepFrames(2);
    // A new game before the shrink ends: the views go back now, and the new deal may take the same ones.
    panel->Reload();
    Data::Play::PlayDataManager::Instance->BlockPanel->Reload();
    // Counted with both views back in the pool and used as the full stock below.
    const size_t pooled = panel->PooledBlockCount();
    auto c = MakeBlock(Bar(2), Data::Play::ItemColor::Yellow);
    auto d = MakeBlock({{0, 0}, {0, 1}}, Data::Play::ItemColor::Blue);
    Board::BlockView* middle = Deal(c, WaitBlockType::Middle);
    Board::BlockView* right = Deal(d, WaitBlockType::Right);
    // About 0.17 s, beyond the end of the old shrink and of the new growth, so a leftover callback
    // would have run by now.
    StepFrames(10);
    EXPECT_EQ(panel->MiddleBlock(), middle);
    EXPECT_EQ(panel->RightBlock(), right);
    EXPECT_EQ(middle->Data, c.get());
    EXPECT_EQ(middle->ElementViews.size(), 2u);
    EXPECT_FLOAT_EQ(middle->transform()->localScale().x, 0.7f) << "the old shrink did not reach the new block";
    // A second recycle by the old clear would put back a view that is in use, and the count would
    // be higher than two below the stock.
    EXPECT_EQ(panel->PooledBlockCount(), pooled - 2);
    // And a clear that runs to its end empties the slots once.
    panel->ClearPanel();
    // Six frames, 0.1 s, pass the 0.08 s after which the views are recycled.
    StepFrames(6);
    EXPECT_EQ(panel->MiddleBlock(), nullptr);
    EXPECT_EQ(panel->RightBlock(), nullptr);
    EXPECT_EQ(panel->PooledBlockCount(), pooled);
}

TEST_F(BlockPanelViewTest, RestoreShowsEveryBlockOfThePanelModel) {
    FillBoard();
    auto* model = Data::Play::PlayDataManager::Instance->BlockPanel.get();
    auto a = MakeBlock(Bar(2));
    auto h = MakeBlock({{0, 0}});
    // The blocks go into the model alone; no view exists until Restore builds them from it.
    model->AddBlockData(a, WaitBlockType::Middle);
    model->AddBlockData(h, WaitBlockType::Holder);
    Board::PlayViewManager::Instance->Restore();
    ASSERT_NE(panel->MiddleBlock(), nullptr);
    ASSERT_NE(panel->HolderBlock(), nullptr);
    EXPECT_EQ(panel->LeftBlock(), nullptr);
    EXPECT_EQ(panel->HolderBlock()->Data, h.get());
    // The facade's use block is the view in the middle slot, and its previous block is the one in
    // the left slot, empty here.
    EXPECT_EQ(Board::PlayViewManager::Instance->GetUseBlock(), panel->MiddleBlock());
    EXPECT_EQ(Board::PlayViewManager::Instance->GetPreBlock(), nullptr);
    // No frame has been stepped since the restore, so unlike a dealt block this one does not wait
    // for a growth before its check.
    EXPECT_EQ(panel->MiddleBlock()->ShowingTips().size(), 2u) << "the restore checks at once";
    Board::PlayViewManager::Instance->Reload();
    EXPECT_EQ(panel->MiddleBlock(), nullptr);
    EXPECT_EQ(panel->HolderBlock(), nullptr);
}

TEST_F(BlockPanelViewTest, DragBlockShowsAPlaybackLift) {
    // Three cells upwards give a row range of 2, so the half in the height below is 1.
    auto block = MakeBlock({{0, 0}, {0, 1}, {0, 2}});
    Board::BlockView* view = Deal(block, WaitBlockType::Left);
    StepFrames(6);
    panel->DragBlock(WaitBlockType::Left);
    StepFrames(6);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    // Half the block's range plus a third of the live lift's extra height, like the live drag.
    EXPECT_FLOAT_EQ(view->Content()->localPosition().y, 2.0f * 0.5f + Board::BlockPanelViewDefine::UpDis / 3.0f);

    // The callback holds a reference to this local, so the move must end before the test returns;
    // the steps below see to that.
    bool arrived = false;
    panel->ReplayMoveUse(view, {1.0f, 2.0f, view->transform()->position().z}, 0.2f, [&] { arrived = true; });
    // Six frames are 0.1 s of the 0.2 s move. The eight after them bring it to about 0.23 s, past
    // its end.
    StepFrames(6);
    EXPECT_FALSE(arrived);
    StepFrames(8);
    EXPECT_TRUE(arrived);
    // The target was given in world space, so the world position is compared and not the local
    // one.
    EXPECT_NEAR(view->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(view->transform()->position().y, 2.0f, 1e-4f);
}

TEST_F(BlockPanelViewTest, AReleaseNearTheHolderCentreIsAHolderDrop) {
    ScopedStoreRoot store;
    Data::Guide::GuideDataManager::Create();
    // A holder drop needs the drag tutorial to be done, so the flag is set before the distances
    // are tried.
    Data::Guide::GuideDataManager::Instance->SetHasDragGuided(true);
    auto block = MakeBlock(Bar(2));
    Board::BlockView* view = Deal(block, WaitBlockType::Middle);
    StepFrames(6);  // grown: a view at scale 0 has no local space to place its content in
    Engine::Transform* holder = panel->GetSlotPanel(WaitBlockType::Holder);
    struct Case {
        float x, y;
        bool drop;
    };
    // The offsets are from the holder's centre, in its own space. The limit is a distance between
    // 1.22 and 1.23, not a box: (-0.8, -0.9) is about 1.20 away and counts as a drop, while 1.3
    // along x alone does not.
    const Case cases[] = {{0.0f, 1.22f, true},  {0.0f, 1.23f, false}, {1.2f, 0.0f, true},  {1.3f, 0.0f, false},
                          {0.0f, -5.0f, false}, {0.0f, 0.0f, true},   {-0.8f, -0.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // The content is placed, not the view, because the rule measures where the block is drawn,
        // and during a drag that is above the finger.
        view->Content()->SetPosition(holder->TransformPoint({c.x, c.y, 0.0f}));
        EXPECT_EQ(panel->IsHolderDrop(view), c.drop);
    }
    // Back well inside the limit, so that each refusal below has one changed condition as its
    // cause.
    view->Content()->SetPosition(holder->TransformPoint({0.0f, 0.5f, 0.0f}));
    ASSERT_TRUE(panel->IsHolderDrop(view));
    // Not before the drag tutorial, not into an occupied holder, not the holder's own block.
    Data::Guide::GuideDataManager::Instance->SetHasDragGuided(false);
    EXPECT_FALSE(panel->IsHolderDrop(view));
    Data::Guide::GuideDataManager::Instance->SetHasDragGuided(true);
    auto held = MakeBlock({{0, 0}});
    // The holder is filled in the model alone and shows no view, so the rule has to read the
    // model.
    Data::Play::PlayDataManager::Instance->BlockPanel->AddBlockData(held, WaitBlockType::Holder);
    EXPECT_FALSE(panel->IsHolderDrop(view));
    // The holder is emptied again, so the next refusal comes from the block's own wait type.
    Data::Play::PlayDataManager::Instance->BlockPanel->BlockDone(WaitBlockType::Holder);
    block->SetWaitBlockType(WaitBlockType::Holder);
    EXPECT_FALSE(panel->IsHolderDrop(view));
    block->SetWaitBlockType(WaitBlockType::Middle);
    // With each condition put back the drop is accepted again, which shows that none of the steps
    // left something behind.
    EXPECT_TRUE(panel->IsHolderDrop(view));
    Data::Guide::GuideDataManager::Release();
    EXPECT_FALSE(panel->IsHolderDrop(view)) << "without the tutorial record it is an ordinary drop";
}

TEST_F(BlockPanelViewTest, APauseEndsADragAndDoesNothingWithoutOne) {
    auto block = MakeBlock(Bar(2));
    Board::BlockView* view = Deal(block, WaitBlockType::Middle);
    StepFrames(6);
    // Pausing and resuming with nothing lifted must leave the block in its slot.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_EQ(panel->MiddleBlock(), view);
    panel->LiftBlock(At(0.0f, -4.0f), view);
    ASSERT_TRUE(panel->IsDragging());
    // Checked while still paused: the drag ends when the pause begins, not when play resumes.
    Engine::SetPaused(true);
    EXPECT_FALSE(panel->IsDragging()) << "the pause ended the drag as a release";
    // The pause belongs to the engine and not to this fixture, so it is lifted before the test
    // ends.
    Engine::SetPaused(false);
}

}  // namespace
