// Aiming a prop at the board and applying it through the controller, on the real board views of a started game.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "control/data/PropsDataManager.h"
#include "framework/config/PropsType.h"
#include "framework/message/Messager.h"
#include "framework/store/AnalyzeData.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/CellPos.h"
#include "tests/fixtures/ControllerFixture.h"

namespace {

using Config::PropsType;
using Data::Play::CellPos;
using Data::Props::PropsDataManager;
using Logic::ForbidReason;

// Every OnSelectPropsCellChange while it lives.
struct SelectLog {
    // One entry per message in the order heard: whether a target was found, and the tapped cell.
    std::vector<std::pair<bool, CellPos>> seen;
    SelectLog() { Message::Messager::Add<Message::MessageCmd::OnSelectPropsCellChange>(this, &SelectLog::On); }
    // Must name the same object and method as the Add above, so that no message is sent to this
    // object after it is gone.
    ~SelectLog() { Message::Messager::Remove<Message::MessageCmd::OnSelectPropsCellChange>(this, &SelectLog::On); }
    void On(bool found, CellPos pos) { seen.emplace_back(found, pos); }
};

// Starts a real game for each test and waits until the board accepts play. The helpers pick cells
// by their state, so the tests do not depend on fixed coordinates.
class PropsOnBoardTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 4711);
        // A fatal failure here keeps the test body from running on a board that is not ready.
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        StepFrames(30);
    }
    static PropsDataManager& Props() { return *PropsDataManager::Instance; }
    // Sets the mode and type directly on the manager and leaves any existing selection alone.
    static void EnterProps(PropsType type) {
        Props().IsUsingProps = true;
        Props().UseType = type;
    }
    // The first colour element still standing (Round 0) whose row passes the test, columns from the left.
    static std::optional<CellPos> ColourCell(bool bottomRow) {
        const Data::Play::GridData& grid = *Model().GridData;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                const Data::Play::ElementData* e = grid.GetCellAt(x, y)->Element;
                // Row 0 is the bottom. The comparison accepts y == 0 when bottomRow is true and
                // only y > 0 when it is false. Cells without an element are passed over.
                if (e && e->IsColor() && e->Round == 0 && (y == 0) == bottomRow) return CellPos{x, y};
            }
        }
        return std::nullopt;
    }
    // Looks only in column 0, from the top row down, so it returns the highest empty cell there,
    // or nothing when that column is full.
    static std::optional<CellPos> EmptyCell() {
        const Data::Play::GridData& grid = *Model().GridData;
        for (int32_t y = grid.YSpan - 1; y >= 0; --y) {
            if (!grid.GetCellAt(0, y)->Element) return CellPos{0, y};
        }
        return std::nullopt;
    }
};

TEST_F(PropsOnBoardTest, ATapSelectsOnlyACellWhoseTargetIsFoundAndAMissKeepsTheSelection) {
    const std::optional<CellPos> dyeable = ColourCell(false);
    const std::optional<CellPos> bottom = ColourCell(true);
    const std::optional<CellPos> empty = EmptyCell();
    // The cells are dereferenced from here on, so a board lacking one of them must end the test
    // first.
    ASSERT_TRUE(dyeable && bottom && empty) << "the opening board has colour on and above its bottom row";
    SelectLog log;

    // Outside props mode a tap selects nothing and tells the page nothing.
    Logic().OnClickPropsOnGrid(*dyeable);
    EXPECT_FALSE(Props().IsSelect);
    EXPECT_TRUE(log.seen.empty());

    EnterProps(PropsType::Dye);
    struct Case {
        const char* what;
        CellPos tap;
        std::vector<std::pair<bool, CellPos>> heard;  // what the page hears of this tap
        bool selected;
        CellPos selection;
    };
    // The rows build on one another: the selection made by the third tap is still expected after
    // the miss and after the last tap off the board. A miss is announced with false and the tapped
    // cell, whereas a tap off the board or on an empty cell announces nothing.
    const Case cases[] = {
        {"a tap off the board", {-1, -1}, {}, false, {-1, -1}},
        {"an empty cell is not selectable", *empty, {}, false, {-1, -1}},
        {"a colour element above the bottom row takes the dye", *dyeable, {{true, *dyeable}}, true, *dyeable},
        {"the bottom row cannot be dyed: a miss", *bottom, {{false, *bottom}}, true, *dyeable},
        {"a tap off the board again", {-1, -1}, {}, true, *dyeable},
    };
    // Nothing is reset between rows except the log, so each row hears only its own tap but
    // inherits the selection. Props mode must stay on throughout.
    for (const Case& c : cases) {
        log.seen.clear();
        Logic().OnClickPropsOnGrid(c.tap);
        EXPECT_EQ(log.seen, c.heard) << c.what;
        EXPECT_EQ(Props().IsSelect, c.selected) << c.what;
        EXPECT_EQ(Props().SelectPos, c.selection) << c.what;
        EXPECT_TRUE(Props().IsUsingProps) << c.what;
    }
    // While the lock is held a tap does nothing at all.
    Logic().SetOperateState(false, ForbidReason::UIOpen);
    log.seen.clear();
    // This same tap produced a miss message in the table above, so silence now can only come from
    // the lock.
    Logic().OnClickPropsOnGrid(*bottom);
    EXPECT_TRUE(log.seen.empty());
    Logic().SetOperateState(true, ForbidReason::UIOpen);
}

TEST_F(PropsOnBoardTest, AMissAfterASelectionStillAppliesThePropToTheKeptCell) {
    const std::optional<CellPos> dyeable = ColourCell(false);
    const std::optional<CellPos> bottom = ColourCell(true);
    ASSERT_TRUE(dyeable && bottom);
    // The count is read before use, because the check below is relative to it and needs at least
    // one dye to spend.
    const int32_t dyes = Props().DyeCount();
    ASSERT_GT(dyes, 0);
    EnterProps(PropsType::Dye);
    Logic().OnClickPropsOnGrid(*dyeable);
    ASSERT_TRUE(Props().IsSelect);
    Logic().OnClickPropsOnGrid(*bottom);  // a miss: the selection stays
    ASSERT_EQ(Props().SelectPos, *dyeable);
    // The prop goes to the stored SelectPos, not to the cell tapped last. Applied to the bottom
    // cell, the dye would have been spent where it cannot work.
    Logic().TryUseProps();
    EXPECT_EQ(Props().DyeCount(), dyes - 1);
    EXPECT_TRUE(Play().IsRunning) << "the dye's turn runs on the kept cell: the spent prop did something";
    EXPECT_FALSE(Props().IsUsingProps);
    RunTurn();
}

// Presses use in three situations on one game: without a selection, during a running turn, and
// between turns with a selection. Only the last may spend a hammer, so the count from the start
// serves as the reference throughout.
TEST_F(PropsOnBoardTest, TryUseWaitsForASelectionAndForTheTurnToEndThenSpendsOneAndLeavesPropsMode) {
    const std::optional<CellPos> target = ColourCell(false);
    ASSERT_TRUE(target);
    const int32_t hammers = Props().HammerCount();
    ASSERT_GT(hammers, 0);

    // No selected cell: nothing, and props mode stays.
    EnterProps(PropsType::Hammer);
    Logic().TryUseProps();
    EXPECT_TRUE(Props().IsUsingProps);
    EXPECT_EQ(Props().HammerCount(), hammers);
    EXPECT_FALSE(Play().IsRunning);

    // A turn runs (a block placed before props mode came on): the press does nothing and nothing is lost.
    Props().Reload();
    ASSERT_TRUE(PlaceLowest());
    ASSERT_TRUE(Play().IsRunning);
    // Props mode comes on only after the block has started its turn. The selection is then set
    // directly, so the running turn is the one thing left that can hold the press back.
    EnterProps(PropsType::Hammer);
    Props().SetSelectState(true, *target);
    Logic().TryUseProps();
    EXPECT_TRUE(Props().IsUsingProps);
    EXPECT_TRUE(Props().IsSelect);
    EXPECT_EQ(Props().SelectPos, *target);
    EXPECT_EQ(Props().UseType, PropsType::Hammer);
    EXPECT_EQ(Props().HammerCount(), hammers);
    RunTurn();

    // Between turns: the hammer strikes the selected element.
    Props().Reload();
    // The cell is looked up afresh, since the turn just played may have moved or removed the
    // element at the earlier target.
    const std::optional<CellPos> cell = ColourCell(false);
    ASSERT_TRUE(cell);
    EnterProps(PropsType::Hammer);
    Logic().OnClickPropsOnGrid(*cell);
    ASSERT_TRUE(Props().IsSelect);
    // Read just before the strike, as the statistic for the level is expected to grow by exactly
    // one.
    const int32_t struck = Store::StoreRoot::Inst->Analyze->CurLvHammers;
    Logic().TryUseProps();
    EXPECT_EQ(Props().HammerCount(), hammers - 1);
    EXPECT_FALSE(Props().IsUsingProps);
    EXPECT_FALSE(Props().IsSelect);
    EXPECT_EQ(Props().UseType, PropsType::None);
    EXPECT_TRUE(Play().IsRunning) << "the prop's turn runs";
    EXPECT_GT(Board::PlayViewManager::Instance->HintTargetTime(), 0.0f) << "leaving props mode re-arms the hint";
    EXPECT_EQ(Store::StoreRoot::Inst->Analyze->CurLvHammers, struck + 1);
    // Plays the strike's turn to its end, which shows that the board comes to rest again after a
    // prop.
    RunTurn();
    EXPECT_FALSE(Play().IsRunning);
}

}  // namespace
