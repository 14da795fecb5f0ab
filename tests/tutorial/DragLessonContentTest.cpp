// The drag lesson's shipped content played on the puzzle model and the turn engine: every target of the lesson
// is a legal drop of the awaited block at its step, the first window shows what the Middle block completes, and
// every drop clears a group that holds the dropped block (no rising row and no opening board clears itself).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/config/ConfGuideBlock.h"
#include "puzzle/engine/FillGridCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using Data::Play::WaitBlockType;
using Logic::Play::FillGridCmd;
using Logic::Play::RoundState;

class DragLessonContentTest : public TurnFixture {
protected:
    // Step 1 of the lesson without its views: the three scripted blocks, the opening board of group 48 (as the
    // lesson raises it, with its window) and the two scripted rising rows.
    void BuildLesson() {
        W().EmptyGame(7);
        for (int32_t id : {301, 302, 300})
            ASSERT_NE(W().Model().GenerateForCustom(Config::ConfGuideBlock::Get(id), true, 0), nullptr) << id;
        auto cmd = std::make_shared<FillGridCmd>();
        cmd->Init(0, 48, true, false, false);
        cmd->SetMask(1, 3, 1, 1);
        W().Play().AddCmd(cmd);
        W().Play().SwitchState(RoundState::Idle);
        W().Model().AddNextGoUpGroups(49);
        W().Model().AddNextGoUpGroups(50);
        W().RunTurn();
    }
    char At(int32_t x, int32_t y) {
        const std::vector<std::string> rows = W().Board();
        const std::string& row = rows[rows.size() - 1 - static_cast<size_t>(y)];
        return row[static_cast<size_t>(x) * 2];
    }
};

struct Step {
    WaitBlockType slot;
    int32_t x, y;
    // The board the drop is made on (top row first); the scripted rising rows come in below.
    std::vector<std::string> before;
};

TEST_F(DragLessonContentTest, EachTargetFitsAndEachDropClearsAGroupWithTheDroppedBlock) {
    BuildLesson();
    // The first window (columns 1 and 2, rows 3 and 4) shows the two reds the Middle pair completes, and room
    // above them for the pair.
    EXPECT_EQ(At(1, 3), 'R');
    EXPECT_EQ(At(2, 3), 'R');
    EXPECT_EQ(At(1, 4), '.');
    EXPECT_EQ(At(2, 4), '.');
    const std::vector<Step> steps = {
        {WaitBlockType::Middle, 1, 4,
         {". R R . . . . .",  //
          ". G G . . . R .",  //
          "B G B . . . B G",  //
          "R B R B R B G R"}},
        {WaitBlockType::Left, 3, 5,
         {". . . . . . R .",  //
          "B G G . . . B G",  //
          "R G B B R B G R",  //
          "G B R G B R B R"}},
        {WaitBlockType::Right, 1, 2,
         {". . . . . . R .",  //
          "B . . . . . B G",  //
          "R . . B R B G R",  //
          "G . B G B R B R",  //
          "B B R R G B R G"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("drop at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
        std::vector<std::string> board = W().Board();
        board.erase(board.begin(), board.end() - static_cast<std::ptrdiff_t>(s.before.size()));
        EXPECT_EQ(board, s.before);
        Data::Play::BlockData* raw = W().Panel().Get(s.slot);
        ASSERT_NE(raw, nullptr);
        const Data::Play::BlockPtr block = raw->shared_from_this();
        const std::vector<Data::Play::ElementPtr> elements = block->Elements;
        ASSERT_TRUE(W().Grid().FillTest(s.x, s.y, *block));
        ASSERT_TRUE(W().Place(s.slot, s.x, s.y));
        W().RunTurn();
        for (const Data::Play::ElementPtr& e : elements) EXPECT_TRUE(e->IsDead) << "an element of the dropped block stays";
    }
}

}  // namespace
