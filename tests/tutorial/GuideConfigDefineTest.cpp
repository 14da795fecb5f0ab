// The three scripted tutorial tables, and what happens to the panel when a tutorial that closed dealing ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfCommon.h"
#include "presentation/effects/MsgPfxData.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TurnFixture.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideConfigDefine.h"
#include "tutorial/config/GuideActionDragConfig.h"
#include "tutorial/config/GuideActionFillBlockConfig.h"
#include "tutorial/config/GuideActionPfxConfig.h"

namespace {

using Data::Play::WaitBlockType;
using Logic::Guide::GuideConfigDefine;

class GuideConfigDefineTest : public TurnFixture {
protected:
    void Configure(ConfigBuilder& config) override {
        if (!tips.is_null()) config.Set("common", 0, "GuideTip", tips);
    }
    nlohmann::json tips;
};

// The ending text of a group's last step (the game-start or goal effect's payload).
std::string EndingText(const Logic::Guide::GuideGroupConfig& group) {
    auto pfx = std::dynamic_pointer_cast<const Logic::Guide::GuideActionPfxConfig>(group.Steps.back().Actions.front());
    if (!pfx) return "<no effect>";
    auto msg = std::dynamic_pointer_cast<const Pfx::MsgPfxData>(pfx->Data);
    return msg ? msg->Msg : "<no text>";
}

TEST_F(GuideConfigDefineTest, TheTablesAreBuiltOnceWithIdsInTheOrderDragRotateMerge) {
    EXPECT_FALSE(GuideConfigDefine::IsBuilt());
    const auto drag = GuideConfigDefine::MergeGuide() ? GuideConfigDefine::DragGuide() : nullptr;
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Id, 0);
    EXPECT_EQ(GuideConfigDefine::RotateGuide()->Id, 1);
    EXPECT_EQ(GuideConfigDefine::MergeGuide()->Id, 2);
    // Later uses give the same objects.
    EXPECT_EQ(GuideConfigDefine::DragGuide().get(), drag.get());
    EXPECT_TRUE(drag->CloseGenerator);
    EXPECT_TRUE(drag->CloseHint);
    ASSERT_EQ(drag->Steps.size(), 4u);
    const float holds[] = {1.5f, 2.0f, 2.0f, 1.0f};
    const size_t actions[] = {6, 6, 3, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(drag->Steps[i].DelayFinish, holds[i]) << i;
        EXPECT_EQ(drag->Steps[i].Actions.size(), actions[i]) << i;
        EXPECT_FALSE(drag->Steps[i].IsForbidDrag) << i;
    }
    // Steps 2 to 4 wait on the player's drop: a hand and a check on the same slot and cell.
    struct Target {
        WaitBlockType slot;
        int32_t x, y;
        float alpha;
    };
    const Target targets[] = {{WaitBlockType::Middle, 1, 4, 0.5f}, {WaitBlockType::Left, 3, 5, 0.5f}, {WaitBlockType::Right, 1, 2, 0.0f}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& step = drag->Steps[i + 1];
        for (size_t a = 0; a < 2; ++a) {
            auto c = std::dynamic_pointer_cast<const Logic::Guide::GuideActionDragConfig>(step.Actions[a]);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->ActionType, a == 0 ? "GuideDragAction" : "GuideCheckFillAction");
            EXPECT_EQ(c->Type, targets[i].slot);
            EXPECT_EQ(c->X, targets[i].x);
            EXPECT_EQ(c->Y, targets[i].y);
            EXPECT_FLOAT_EQ(c->BlackAlpha, targets[i].alpha);
        }
    }
    auto board = std::dynamic_pointer_cast<const Logic::Guide::GuideActionFillBlockConfig>(drag->Steps[0].Actions[3]);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GuideBlockGroupsId, 48);
    EXPECT_TRUE(board->UseBlockShow);
    EXPECT_FALSE(board->PreBlockShow);
    EXPECT_FALSE(board->NextBlockShow);
    // The endings use the shipped GuideTip texts of the moment of building.
    EXPECT_EQ(EndingText(*GuideConfigDefine::RotateGuide()), "Great! Now you can turn blocks to fit them in.");
    EXPECT_EQ(EndingText(*GuideConfigDefine::MergeGuide()), "Well done! Link colours to clear the board.");
}

class GuideConfigDefineShortTipsTest : public GuideConfigDefineTest {
protected:
    GuideConfigDefineShortTipsTest() { tips = nlohmann::json::array({126}); }
};

// Built with fewer than two GuideTip entries and without a play view: a log line each, then scale 1 and an empty
// text, not a read past the list or through a missing view.
TEST_F(GuideConfigDefineShortTipsTest, MissingTipsAndPlayViewGiveEmptyTextAndScaleOne) {
    LogCapture log;
    const auto merge = GuideConfigDefine::MergeGuide();
    EXPECT_EQ(EndingText(*GuideConfigDefine::RotateGuide()), "Great! Now you can turn blocks to fit them in.");
    EXPECT_EQ(EndingText(*merge), "");
    EXPECT_TRUE(log.Contains("GuideTip")) << "the short list is said";
    EXPECT_TRUE(log.Contains("no play view")) << "the missing view is said";
    // Step 5's match-bomb tip: offsets at scale 1.
    auto tip = std::dynamic_pointer_cast<const Logic::Guide::GuideActionPfxConfig>(merge->Steps[4].Actions[3]);
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->OffsetX, -2.0f);
    EXPECT_FLOAT_EQ(tip->OffsetY, -1.2f);
}

// A tutorial that closes dealing may end while the panel it left empty waits: a last turn that reached its deal
// inside the tutorial's final hold dealt nothing. The first frame without a turn after the group is gone deals.
TEST_F(GuideConfigDefineTest, AnEmptiedPanelIsDealtOnceTheDealingTutorialHasEnded) {
    W().NewGame(11);
    Logic::Guide::GuideActionRegistry::Register<GuideTest::TestAction>("TestAction");
    auto* guide = Engine::GameObject::Create("Guide")->AddComponent<Logic::Guide::GuideManager>();
    auto group = GuideTest::Group({GuideTest::Step({GuideTest::Act(GuideTest::TestActionConfig::OnDemand, "hold")})});
    group->CloseGenerator = true;
    guide->AddGuideGroup(group);
    for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right}) {
        ASSERT_TRUE(W().PlaceAnywhere(slot));
        W().RunTurn();
    }
    EXPECT_EQ(W().Panel().GetNeedNum(), 3) << "dealing was closed at the turn's deal";
    W().Step(30);
    EXPECT_EQ(W().Panel().GetNeedNum(), 3);
    GuideTest::TestAction::Finish("hold");
    W().Step(3);
    EXPECT_EQ(guide->RunningGroupCount(), 0);
    EXPECT_EQ(W().Panel().GetNeedNum(), 0) << "dealt once the tutorial is gone";
    Logic::Guide::GuideActionRegistry::Unregister("TestAction");
}

}  // namespace
