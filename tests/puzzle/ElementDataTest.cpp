/*
 * Checks single elements, the cells they stand in and the blocks that own them. Ownership runs
 * through shared handles: a block's Elements list keeps its elements alive, while Parent, Block
 * and a cell's Element are plain back pointers that must be cleared when either side goes away.
 * The usual path is to create elements, join them in a block, place the block with FillBlock, and
 * then eliminate or replace an element through its cell. Several tests drop their own handles on
 * purpose to see who still keeps the element alive. The rest are tables of input and expected
 * state for creation, countdown and rotation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

class ElementDataTest : public PlayModelTest {};

// The returned handle is the element's first owner. A test has to hold it or put the element in a
// block, since setting it in a cell does not keep it alive. The colour defaults to red even for
// kinds that ignore it.
ElementPtr Make(ElementType type, SubType sub = SubType::None, ItemColor color = ItemColor::Red) {
    return PlayDataFactory::CreateElement(type, 0, 0, 0, color, sub, 0);
}

TEST_F(ElementDataTest, GetDirectionPos) {
    struct Case {
        Direction dir;
        CellPos expected;
    };
    // Two steps from (3, 5): Up gives y 7 and Left gives x 1. A diagonal is none of the four
    // directions and returns the start position, while a tiny error such as -1.000001 must still
    // count as Down.
    const Case cases[] = {
        {Direction::Down(), {3, 3}}, {Direction::Up(), {3, 7}},  {Direction::Left(), {1, 5}},
        {Direction::Right(), {5, 5}}, {Direction{0.5f, 0.5f}, {3, 5}}, {Direction{0.0f, -1.000001f}, {3, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayDataDefine::GetDirectionPos(3, 5, 2, c.dir), c.expected) << c.dir.X << "," << c.dir.Y;
    }
}

TEST_F(ElementDataTest, PlayConstantsFromPlainValues) {
    PlayDataDefine::Init(PlayCommonValues{8, 12, 3, 5});
    EXPECT_EQ(PlayDataDefine::GridX, 8);
    EXPECT_EQ(PlayDataDefine::GridY, 12);
    // The cell count is derived, 8 * 12 = 96. The combo count and the move direction further down
    // are not among the four values passed in, so they must hold whatever Init receives.
    EXPECT_EQ(PlayDataDefine::CellCount, 96);
    EXPECT_EQ(PlayDataDefine::ColorMinNumMoreThanFour, 3);
    EXPECT_EQ(PlayDataDefine::GoUpAfterEmptyGrid, 5);
    EXPECT_EQ(PlayDataDefine::MinColorComboCount, 4);
    EXPECT_TRUE(PlayDataDefine::MoveDirection == Direction::Down());
}

TEST_F(ElementDataTest, KindsAtCreation) {
    struct Case {
        ElementType type;
        SubType sub;
        bool match;
        bool movable;
        int32_t round;
        ItemColor color;
    };
    // The Round subtype starts a countdown of 3 with opposite effects: a colour cannot match while
    // it runs, and a snag can move while it runs. Red is passed in for each row, but only the
    // Color type keeps it; the others must report None.
    const Case cases[] = {
        {ElementType::Color, SubType::None, true, true, 0, ItemColor::Red},
        {ElementType::Color, SubType::Round, false, true, 3, ItemColor::Red},
        {ElementType::Blank, SubType::None, false, true, 0, ItemColor::None},
        {ElementType::Snag, SubType::None, false, false, 0, ItemColor::None},
        {ElementType::Snag, SubType::Round, false, true, 3, ItemColor::None},
        {ElementType::CrossBomb, SubType::None, false, true, 0, ItemColor::None},
        {ElementType::CountBlock, SubType::None, false, true, 0, ItemColor::None},
    };
    for (const auto& c : cases) {
        ElementPtr e = Make(c.type, c.sub);
        ASSERT_TRUE(e);
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.sub));
        EXPECT_EQ(e->Type, c.type);
        EXPECT_EQ(e->IsMatch, c.match);
        EXPECT_EQ(e->IsMovable, c.movable);
        EXPECT_EQ(e->Round, c.round);
        EXPECT_EQ(e->Color, c.color);
    }
    EXPECT_EQ(PlayDataFactory::CreateElement(ElementType::CountBlock, 0, 0, 0, ItemColor::Red, SubType::None, 7)->Count, 7);
    // None and Length are not kinds that can be built, so the factory answers with a null handle
    // that callers have to check.
    EXPECT_EQ(PlayDataFactory::CreateElement(ElementType::None, 0, 0, 0), nullptr);
    EXPECT_EQ(PlayDataFactory::CreateElement(ElementType::Length, 0, 0, 0), nullptr);
}

TEST_F(ElementDataTest, NextRoundStepsTheKindsRule) {
    ElementPtr color = Make(ElementType::Color, SubType::Round);
    ElementPtr snag = Make(ElementType::Snag, SubType::Round);
    // The countdown goes 3, 2, 1, 0 over three calls, and the flags change on the call that
    // reaches 0: the colour becomes matchable and the snag stops being movable. That last step
    // still returns true; false means there was no countdown left to step.
    const bool colorMatch[] = {false, false, true};
    const bool snagMovable[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(color->NextRound());
        EXPECT_TRUE(snag->NextRound());
        EXPECT_EQ(color->IsMatch, colorMatch[i]) << i;
        EXPECT_EQ(snag->IsMovable, snagMovable[i]) << i;
    }
    // Countdown over: nothing changes any more, even flags set by hand.
    color->SetMatch(false);
    snag->SetMovable(true);
    EXPECT_FALSE(color->NextRound());
    EXPECT_FALSE(snag->NextRound());
    EXPECT_FALSE(color->IsMatch);
    EXPECT_TRUE(snag->IsMovable);
}

TEST_F(ElementDataTest, SetRound) {
    struct Case {
        ElementType type;
        SubType sub;
        int32_t target;
        int32_t round;
        bool flag;  // IsMatch for colour, IsMovable for snag
        bool logged;
    };
    // SetRound has to bring the flag in line with the new count in both directions. A plain colour
    // set to 2 can no longer match, a counting colour set to 0 can, and a plain snag set to 2
    // becomes movable.
    const Case cases[] = {
        {ElementType::Color, SubType::None, 2, 2, false, false},
        {ElementType::Color, SubType::Round, 0, 0, true, false},
        {ElementType::Color, SubType::Round, 1, 1, false, false},
        {ElementType::Color, SubType::Round, 3, 3, false, false},
        {ElementType::Snag, SubType::Round, 0, 0, false, false},
        {ElementType::Snag, SubType::None, 2, 2, true, false},
        // Out of range (a damaged save): brought into 0..3 instead of overflowing or looping.
        {ElementType::Color, SubType::None, INT_MAX, 3, false, true},
        {ElementType::Color, SubType::None, 9, 3, false, true},
        {ElementType::Color, SubType::Round, -5, 0, true, true},
        {ElementType::Color, SubType::Round, INT_MIN, 0, true, true},
    };
    for (const auto& c : cases) {
        // A new capture for each row is needed, as the message logged for INT_MAX would otherwise
        // satisfy the check for 9 as well.
        LogCapture log;
        ElementPtr e = Make(c.type, c.sub);
        e->SetRound(c.target);
        SCOPED_TRACE(std::to_string(c.target));
        EXPECT_EQ(e->Round, c.round);
        EXPECT_EQ(c.type == ElementType::Color ? e->IsMatch : e->IsMovable, c.flag);
        EXPECT_EQ(log.Contains("[ElementData] Round out of range"), c.logged);
    }
}

TEST_F(ElementDataTest, RotateViewId) {
    struct Case {
        int32_t from, to;
    };
    // ViewId is treated as four bits, and a turn shifts each bit down one place with the lowest
    // wrapping to the top: 3 is 2 + 1, which becomes 1 + 8 = 9. Placement tests here show 8 for a
    // neighbour above and 4 for one on the right, so the turn is clockwise. 0 and 15 do not
    // change.
    const Case cases[] = {{10, 5}, {5, 10}, {1, 8}, {8, 4}, {4, 2}, {2, 1}, {15, 15}, {0, 0}, {12, 6}, {3, 9}};
    for (const auto& c : cases) {
        ElementPtr e = Make(ElementType::Color);
        e->SetViewId(c.from);
        e->RotateViewId();
        EXPECT_EQ(e->ViewId, c.to) << c.from;
    }
    // Four quarter turns must give back the start value for all sixteen bit patterns; a lost or
    // misplaced bit would show here.
    for (int32_t id = 0; id < 16; ++id) {
        ElementPtr e = Make(ElementType::Color);
        e->SetViewId(id);
        for (int i = 0; i < 4; ++i) e->RotateViewId();
        EXPECT_EQ(e->ViewId, id);
    }
}

// Records what the element still was at the moment it was marked dead.
class ProbeElement : public ElementData {
public:
    ProbeElement() : ElementData(0, 0, SubType::None, 0) { Type = ElementType::Color; }
    void SetDead(bool isDead) override {
        // The state is copied before the base method runs, so it shows what Eliminate had already
        // undone by then. The base call must stay, because it sets IsDead.
        hadParent = Parent != nullptr;
        hadBlock = Block != nullptr;
        viewIdBefore = ViewId;
        ElementData::SetDead(isDead);
    }
    bool hadParent = false, hadBlock = false;
    // -1 is not a possible mask of neighbours, so a value still at -1 means that SetDead was not
    // called.
    int32_t viewIdBefore = -1;
};

TEST_F(ElementDataTest, EliminateOrderAndEffects) {
    GridData grid(3, 3);
    auto probe = std::make_shared<ProbeElement>();
    ElementPtr other = Make(ElementType::Color);
    other->SetPos(1, 0);
    BlockPtr block = PlayDataFactory::CreateBlock({probe, other}, 1, false, BirthType::Use, 5, GenType::Normal);
    ASSERT_TRUE(grid.FillBlock(0, 0, block));
    // The other element of the block sits directly to the right, which gives 4.
    ASSERT_EQ(probe->ViewId, 4);
    std::weak_ptr<ElementData> watch = probe;
    ElementData* raw = probe.get();
    probe.reset();  // the block is now its only owner

    // Eliminate takes the element out of its block, which held the last handle. The returned one
    // keeps the element alive through the checks below; ignoring the result would destroy it at
    // once and leave raw dangling.
    ElementPtr kept = raw->Eliminate();
    auto* p = static_cast<ProbeElement*>(kept.get());
    ASSERT_EQ(p, raw);
    // Dead first, through the virtual slot, while still in its cell and block.
    EXPECT_TRUE(p->hadParent);
    EXPECT_TRUE(p->hadBlock);
    EXPECT_EQ(p->viewIdBefore, 4);
    EXPECT_TRUE(p->IsDead);
    EXPECT_EQ(p->ViewId, 0);
    EXPECT_EQ(p->Parent, nullptr);
    EXPECT_EQ(p->Block, nullptr);
    EXPECT_FALSE(grid.GetCellAt(0, 0)->HasElement());
    ASSERT_EQ(block->Elements.size(), 1u);
    EXPECT_EQ(block->Elements[0], other);
    // The handle handed back is what keeps it alive now.
    kept.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ElementDataTest, CellSetElementForms) {
    CellData cell(4, 2);
    ElementPtr e = Make(ElementType::Color);
    e->SetPos(9, 9);
    // This form links cell and element but leaves the position at (9, 9). SetElement links them
    // too and also moves PosX, PosY and Pos to the cell, and the three must agree.
    cell.SetElementNoPos(e.get());
    EXPECT_EQ(e->Parent, &cell);
    EXPECT_EQ(e->Pos, (CellPos{9, 9}));
    cell.SetElement(e.get());
    EXPECT_EQ(e->PosX, 4);
    EXPECT_EQ(e->PosY, 2);
    EXPECT_EQ(e->Pos, (CellPos{4, 2}));
    cell.SetGroupId(3);
    cell.Reload();
    EXPECT_FALSE(cell.HasElement());
    EXPECT_FALSE(cell.HasGroupId());
}

TEST_F(ElementDataTest, ReplaceElementTakesThePlaceInTheBlock) {
    GridData grid(3, 3);
    ElementPtr a = Make(ElementType::Color, SubType::Round, ItemColor::Red);
    ElementPtr b = Make(ElementType::Color, SubType::None, ItemColor::Red);
    // Positions given before CreateBlock become offsets inside the block, so with the anchor at
    // (1, 0) this element lands at (1, 1), above the one that gets replaced.
    b->SetPos(0, 1);
    a->SetLoadItem(LoadItemType::Coin);
    a->NextRound();  // Round 2
    BlockPtr block = PlayDataFactory::CreateBlock({a, b}, 7, false, BirthType::Use, 3, GenType::Normal);
    ASSERT_TRUE(grid.FillBlock(1, 0, block));

    struct Case {
        bool hasState;
        int32_t round;
        LoadItemType item;
    };
    // With hasState true the new element inherits the countdown and the carried item; with false
    // it starts plain. The second pass replaces the element that the first pass put in.
    for (const Case c : {Case{true, 2, LoadItemType::Coin}, Case{false, 0, LoadItemType::None}}) {
        SCOPED_TRACE(c.hasState);
        CellData* cell = grid.GetCellAt(1, 0);
        ElementData* old = cell->Element;
        ElementPtr fresh = Make(ElementType::Color, SubType::None, ItemColor::Blue);
        // Hold on to the returned handle: in the second pass the block was the old element's last
        // owner, so without it the reads through old below would touch freed memory.
        ElementPtr replaced = cell->ReplaceElement(fresh, c.hasState);
        EXPECT_EQ(replaced.get(), old);
        EXPECT_EQ(cell->Element, fresh.get());
        EXPECT_EQ(fresh->Pos, (CellPos{1, 0}));
        EXPECT_EQ(old->Parent, nullptr);
        EXPECT_EQ(old->Block, nullptr);
        EXPECT_EQ(fresh->Block, block.get());
        // The new element takes over the same index and block offset, so the list keeps its order.
        // Its ViewId is 8 because the block's other element is still above it, although the
        // colours differ.
        EXPECT_EQ(block->Elements[0], fresh);
        EXPECT_EQ(fresh->BlockPos, (CellPos{0, 0}));
        EXPECT_EQ(fresh->ViewId, 8);
        EXPECT_EQ(fresh->Round, c.round);
        EXPECT_EQ(fresh->LoadItem, c.item);
        // Restore a counting, coin-carrying element for the next case.
        fresh->SetRound(2);
        fresh->SetLoadItem(LoadItemType::Coin);
    }
}

TEST_F(ElementDataTest, ReplaceOverDeadElementGivesTheNewOneABlock) {
    GridData grid(3, 3);
    ElementPtr dead = Make(ElementType::Color);
    BlockPtr block = PlayDataFactory::CreateBlock(dead, 1, BirthType::Use);
    ASSERT_TRUE(grid.FillBlock(2, 2, block));
    dead->SetDead(true);  // dead but still in its cell (as between a kill and its removal)

    ElementPtr fresh = Make(ElementType::Color, SubType::None, ItemColor::Green);
    std::weak_ptr<ElementData> watch = fresh;
    (void)grid.GetCellAt(2, 2)->ReplaceElement(fresh, true);
    // The test gives up its own handle, so the element survives only if ReplaceElement found it an
    // owner. A dead element's block is not joined; the new element gets a block of its own, marked
    // alone, and with no neighbours its ViewId is 0.
    fresh.reset();

    ASSERT_FALSE(watch.expired()) << "the element on the board must have an owner";
    ElementData* placed = grid.GetCellAt(2, 2)->Element;
    ASSERT_EQ(placed, watch.lock().get());
    ASSERT_NE(placed->Block, nullptr);
    EXPECT_NE(placed->Block, block.get());
    EXPECT_TRUE(placed->Block->IsAlone);
    EXPECT_EQ(placed->Block->Elements.size(), 1u);
    EXPECT_EQ(placed->ViewId, 0);
    // The dead one keeps its own block; the new one's state is not taken from a dead element.
    EXPECT_EQ(dead->Block, block.get());
    EXPECT_EQ(dead->Parent, nullptr);
}

TEST_F(ElementDataTest, BackReferencesNeverDangle) {
    CellData cell(0, 0);
    ElementData* raw = nullptr;
    {
        ElementPtr e = Make(ElementType::Color);
        raw = e.get();
        // The cell stores a plain pointer and e is the sole owner, so leaving this scope destroys
        // the element. It has to clear the cell's pointer on its way out.
        cell.SetElement(raw);
    }
    EXPECT_EQ(cell.Element, nullptr) << "a destroyed element leaves its cell";

    ElementPtr survivor = Make(ElementType::Color);
    {
        // The opposite order: the block dies while the test still owns the element, so the
        // element's Block must become null and not point at the destroyed block.
        BlockPtr block = PlayDataFactory::CreateBlock(survivor, 3, BirthType::Use);
        EXPECT_EQ(survivor->Block, block.get());
    }
    EXPECT_EQ(survivor->Block, nullptr) << "a destroyed block lets its elements go";

    ElementPtr onBoard = Make(ElementType::Color);
    {
        GridData grid(2, 2);
        // The grid's cells go first here, and the element that outlives them must lose its Parent.
        grid.GetCellAt(1, 1)->SetElement(onBoard.get());
    }
    EXPECT_EQ(onBoard->Parent, nullptr) << "a destroyed grid lets its elements go";
}

}  // namespace
