// Block views on the real templates: the slot scale by the block's size, the layout around the block's
// centre, the quarter-turn animation, the fill-error tips and the recycling of element views.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/board/BlockTipView.h"
#include "presentation/board/PlayViewFactory.h"
#include "tests/fixtures/BlockPanelFixture.h"

namespace {

using Data::Play::CellPos;
using Data::Play::RotateReason;
using Data::Play::WaitBlockType;

// Drives a BlockView through Init, Rotate, the fill-error tips and Reload, and reads the results
// from its transforms, sorting values and pool counts. Each test builds a model block, binds a
// view to it by raw pointer and keeps the block alive while the view uses it. Where a turn's
// layout matters, the model is rotated first and the view second, because ExpectLayout compares
// the view with the model's current positions. Animations advance only as frames are stepped, so
// the checks fall at chosen moments within a turn or a tip sequence.
class BlockViewTest : public BlockPanelFixture {
protected:
    Board::BlockView* NewView() {
        // A failed creation is recorded with EXPECT because gtest's fatal assertions need a
        // function that returns void; null is then passed on to the caller.
        Engine::GameObject* obj = Board::PlayViewFactory::CreateBlock(nullptr);
        EXPECT_NE(obj, nullptr);
        return obj ? obj->GetComponent<Board::BlockView>() : nullptr;
    }
    // Each element view sits at its block position, centred on the block's range.
    static void ExpectLayout(const Board::BlockView& view) {
        const auto& block = *view.Data;
        // The sizes must match before the loop indexes both lists. A failure here leaves this
        // helper, not the test that called it.
        ASSERT_EQ(view.ElementViews.size(), block.Elements.size());
        for (size_t i = 0; i < block.Elements.size(); ++i) {
            const CellPos bp = block.Elements[i]->BlockPos;
            const Engine::Vector3 p = view.ElementViews[i]->transform()->localPosition();
            // Range holds the largest index on each axis, not the cell count. A bar of four has
            // Range.X 3, so its elements sit at x = -1.5, -0.5, 0.5 and 1.5.
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(bp.X) - static_cast<float>(block.Range.X) * 0.5f)
                << "element " << i;
            EXPECT_FLOAT_EQ(p.y, static_cast<float>(bp.Y) - static_cast<float>(block.Range.Y) * 0.5f)
                << "element " << i;
        }
    }
};

TEST_F(BlockViewTest, UseScaleFollowsTheBlocksSize) {
    struct Case {
        const char* what;
        std::vector<CellPos> cells;
        float scale;
    };
    // The longer side decides, not the number of elements: nine cells in a 3 x 3 square keep 0.7,
    // while four in a row drop to 0.6, whichever way the bar lies.
    const Case cases[] = {
        {"one element", {{0, 0}}, 0.7f},
        {"a 3 x 3 square", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 0.7f},
        {"an L of three", {{0, 0}, {1, 0}, {0, 1}}, 0.7f},
        {"a bar of three", Bar(3), 0.7f},
        {"a bar of four (4 x 1)", Bar(4), 0.6f},
        {"a standing bar of four (1 x 4)", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 0.6f},
        {"an L four wide", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = MakeBlock(c.cells);
        Board::BlockView* view = NewView();
        view->Init(block.get(), nullptr);
        EXPECT_FLOAT_EQ(view->UseScale.x, c.scale);
        EXPECT_FLOAT_EQ(view->UseScale.y, c.scale);
        EXPECT_FLOAT_EQ(view->UseScale.z, 1.0f);
        ExpectLayout(*view);
        // The element views go back while the block still exists; it is destroyed at the end of
        // this pass.
        view->Reload();
    }
}

TEST_F(BlockViewTest, InitBindsTheElementsUnderTheContentWithOrWithoutAParent) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {0, 1}});
    Board::BlockView* view = NewView();
    // A position away from the origin, so that an Init which reset it would be noticed.
    view->transform()->SetPosition({2.0f, 3.0f, 0.0f});
    view->Init(block.get(), nullptr);
    EXPECT_EQ(view->transform()->position(), Engine::Vector3(2.0f, 3.0f, 0.0f)) << "no parent: it stays";
    ASSERT_EQ(view->ElementViews.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view->ElementViews[i]->transform()->parent(), view->Content());
        EXPECT_EQ(view->GetElement(block->Elements[i].get()), view->ElementViews[i]);
    }
    // (−0.5, −0.5), (0.5, −0.5), (−0.5, 0.5): the middle of the range is the view's origin.
    ExpectLayout(*view);

    auto other = MakeBlock({{0, 0}});
    // An element of a block that is not bound has no entry, so the lookup gives null.
    EXPECT_EQ(view->GetElement(other->Elements[0].get()), nullptr);

    // Rebinding: the old element views go back, the new block's come; with a parent it moves to its origin.
    const size_t pooled = ColorPool();
    // The pool was counted while three views were in use, so unbinding must raise it by exactly
    // three.
    view->Reload();
    EXPECT_EQ(ColorPool(), pooled + 3);
    view->Init(other.get(), panel->GetSlotPanel(WaitBlockType::Right));
    EXPECT_EQ(view->transform()->parent(), panel->GetSlotPanel(WaitBlockType::Right));
    EXPECT_EQ(view->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(view->ElementViews.size(), 1u);
    EXPECT_EQ(view->ElementViews[0]->transform()->localPosition().x, 0.0f);
}

TEST_F(BlockViewTest, RotateEndsOnTheTurnedLayoutAtTheBaseScale) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    Board::BlockView* view = NewView();
    view->Init(block.get(), nullptr);
    // The model turns first: its range goes from (2, 1) to (1, 2), and the view must end on those
    // new positions.
    ASSERT_TRUE(block->Rotate(RotateReason::PlayerOperate));
    view->Rotate(true, true);
    // It starts enlarged and a quarter of the way into the turn.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, view->UseScale.x * 1.5f);
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), -45.0f);
    // Five frames are about 0.083 s, still inside the 0.15 s turn, so the angle is still moving
    // away from -45.
    StepFrames(5);
    EXPECT_LT(view->transform()->localRotation(), -45.0f);
    StepFrames(6);  // past 0.15 s
    // The angle ends at 0 because the elements themselves now hold the turned positions; any
    // rotation left over would turn the shape twice.
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, view->UseScale.x);
    EXPECT_FLOAT_EQ(view->transform()->localScale().y, view->UseScale.y);
    ExpectLayout(*view);  // the standing shape now: range (1, 2)
    EXPECT_EQ(block->Range, (CellPos{1, 2}));
}

TEST_F(BlockViewTest, ASecondRotateCompletesTheFirstAtOnce) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    Board::BlockView* view = NewView();
    view->Init(block.get(), nullptr);
    block->Rotate(RotateReason::PlayerOperate);
    view->Rotate(true, true);
    // About 0.033 s, so the first turn is still running when the second is requested.
    StepFrames(2);
    block->Rotate(RotateReason::PlayerOperate);
    view->Rotate(true, true);
    // The first ended (layout of the model, rotation 0, base scale) and the second began from the base scale.
    ExpectLayout(*view);
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), -45.0f);
    // Starting from the enlarged scale instead would compound: 0.7 * 1.5 = 1.05, and then 1.575.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, view->UseScale.x * 1.5f);
    StepFrames(12);
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, view->UseScale.x);
    ExpectLayout(*view);
}

TEST_F(BlockViewTest, RotateWithoutAnimationKeepsTheScaleItHad) {
    auto block = MakeBlock({{0, 0}, {1, 0}});
    Board::BlockView* view = NewView();
    view->Init(block.get(), nullptr);
    // This differs from the 0.7 a two-wide block gets as UseScale, so the end value shows which of
    // the two scales is restored. The turn starts at 0.5 * 1.5 = 0.75.
    view->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    block->Rotate(RotateReason::PreInit);
    view->Rotate(false, false);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.75f);
    StepFrames(1);  // one frame is longer than 0.01 s
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), 0.0f);
    ExpectLayout(*view);
}

TEST_F(BlockViewTest, AnAloneBlockBumpsItsElementsWhileItTurns) {
    auto alone = MakeBlock({{0, 0}, {1, 0}}, Data::Play::ItemColor::Blue, true);
    auto joined = MakeBlock({{0, 0}, {1, 0}});
    Board::BlockView* a = NewView();
    Board::BlockView* j = NewView();
    a->Init(alone.get(), nullptr);
    j->Init(joined.get(), nullptr);
    // The models are left unturned, since this test looks at element scale and not at layout.
    a->Rotate(true, true);
    j->Rotate(true, true);
    StepFrames(3);  // 0.05 s
    EXPECT_NEAR(a->ElementViews[0]->transform()->localScale().x, 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(j->ElementViews[0]->transform()->localScale().x, 1.0f);
    StepFrames(12);
    EXPECT_FLOAT_EQ(a->ElementViews[0]->transform()->localScale().x, 1.0f);
}

TEST_F(BlockViewTest, FillErrorTipsAppearOneAfterAnotherOverTheirElements) {
    for (const auto& [type, order] : {std::pair{WaitBlockType::Middle, 234}, std::pair{WaitBlockType::Left, 229}}) {
        SCOPED_TRACE(order);
        auto block = MakeBlock(Bar(5));
        block->SetWaitBlockType(type);
        Board::BlockView* view = NewView();
        view->Init(block.get(), nullptr);
        const float start = Engine::Time::time();
        view->ShowFillError();
        // Taken before HideFillError empties the showing list, so the same tips can still be
        // checked after they are hidden.
        const auto tips = view->ShowingTips();
        ASSERT_EQ(tips.size(), 5u);
        // -1 means not seen yet; record overwrites it once, with the first time the tip is found
        // active.
        std::vector<float> shownAt(5, -1.0f);
        auto record = [&] {
            for (size_t i = 0; i < tips.size(); ++i) {
                if (shownAt[i] < 0.0f && tips[i]->Render()->gameObject()->activeSelf()) {
                    shownAt[i] = Engine::Time::time() - start;
                }
            }
        };
        // The first tip is due at 0 s, before any frame has been stepped.
        record();
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(tips[i]->Render()->sortingOrder(), order);
            EXPECT_EQ(tips[i]->Render()->sortingLayerName(), "UI");
            const Engine::Vector3 e = view->ElementViews[i]->transform()->localPosition();
            const Engine::Vector3 t = tips[i]->transform()->localPosition();
            EXPECT_FLOAT_EQ(t.x, e.x);
            EXPECT_FLOAT_EQ(t.y, e.y + 0.1f);
            EXPECT_NEAR(t.z, e.z - 0.0001f, 1e-6f);
        }
        // Hidden at 0.25 s: the first three have started, the last two never do.
        while (Engine::Time::time() - start < 0.25f) {
            Engine::Step(kFrame);
            record();
        }
        view->HideFillError();
        EXPECT_TRUE(view->ShowingTips().empty());
        EXPECT_EQ(view->PooledTipCount(), Board::BlockView::CacheNum);
        // About 0.33 s more, which passes the 0.3 s and 0.4 s starts of the last two tips; a delay
        // that survived the hiding would show up here.
        StepFrames(20);
        record();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(shownAt[i], static_cast<float>(i) * 0.1f - 1e-4f) << "tip " << i;
            // Times are sampled once a frame, so a tip may be seen up to one frame late: the third
            // falls between 0.2 s and about 0.217 s.
            EXPECT_LE(shownAt[i], static_cast<float>(i) * 0.1f + kFrame + 1e-4f) << "tip " << i;
        }
        EXPECT_LT(shownAt[3], 0.0f);
        EXPECT_LT(shownAt[4], 0.0f);
        for (const auto* tip : tips) EXPECT_FALSE(tip->Render()->gameObject()->activeSelf());
        view->Reload();
    }
}

TEST_F(BlockViewTest, ReloadHandsBackTheElementViewsAndSettlesTheContent) {
    auto block = MakeBlock({{0, 0}, {1, 0}, {0, 1}});
    Board::BlockView* view = NewView();
    const size_t pooled = ColorPool();
    view->Init(block.get(), nullptr);
    EXPECT_EQ(ColorPool(), pooled - 3);
    // Moves the content off its origin so that the reset in Reload can be seen.
    view->Content()->SetLocalPosition({0.0f, 3.5f, 0.0f});
    block->Rotate(RotateReason::PlayerOperate);
    view->Rotate(true, true);
    view->Reload();
    EXPECT_EQ(ColorPool(), pooled);
    EXPECT_TRUE(view->ElementViews.empty());
    EXPECT_EQ(view->ElementDict.Count(), 0u);
    EXPECT_EQ(view->Content()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), 0.0f);
    // The turn was killed, not completed: nothing lays out or scales the recycled view afterwards.
    const Engine::Vector3 scale = view->transform()->localScale();
    // About 0.25 s, longer than a whole turn, so a turn still alive would have changed the scale
    // by now.
    StepFrames(15);
    EXPECT_EQ(view->transform()->localScale(), scale);
    EXPECT_FLOAT_EQ(view->transform()->localRotation(), 0.0f);
}

}  // namespace
