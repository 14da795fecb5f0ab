/*
 * Tests the board: looking up cells, querying elements in a fixed order, placing blocks, and
 * working out how far things can slide. Boards are built either from text pictures, whose last
 * line is row 0, or by placing blocks with FillBlock. Position lists are compared as text in
 * sequence, so the scan order, column by column from the bottom up, is part of what most queries
 * promise. Dead elements that still stand in a cell matter throughout: some queries count them and
 * others look through them. A move offset of -1 stands for no movement at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

class GridDataTest : public PlayModelTest {};

// A 7 x 11 board with the given rows at the top; everything below empty.
std::vector<std::string> Board(std::vector<std::string> top) {
    while (top.size() < 11) top.push_back(". . . . . . .");
    // Rows are given from the top, so the first string is row 10. Five given rows fill rows 10 to
    // 6, and six empty ones are added below them.
    return top;
}

// The order of the list is kept, so comparing the texts checks the order as well as the contents.
// Null entries are not allowed, since each one is dereferenced.
std::vector<std::string> Texts(const std::vector<ElementData*>& elems) {
    std::vector<std::string> out;
    for (const ElementData* e : elems) out.push_back(PosText(e->Pos));
    return out;
}

// Offsets are relative to the anchor later passed to FillBlock. Where several blocks share a board
// the tests give them different group ids.
BlockPtr MakeBlock(const std::vector<CellPos>& offsets, ItemColor color = ItemColor::Red, int32_t groupId = 100,
                   SubType sub = SubType::None) {
    return BlockFromOffsets(offsets, color, {.GroupId = groupId, .Sub = sub});
}

TEST_F(GridDataTest, ConstructionScanOrderAndInitialGroup) {
    GridData grid(3, 2);
    ASSERT_EQ(grid.HorCells.size(), 2u);
    // HorCells is indexed row first and GridCells column first. Both must lead to the same cell
    // object, or a change made through one would be missed through the other.
    EXPECT_EQ(grid.HorCells[1][2], grid.GetCellAt(2, 1));
    EXPECT_EQ(grid.GridCells[2][1].get(), grid.GetCellAt(2, 1));
    // Coordinates off the board give null and not an error, so callers have to check the result.
    EXPECT_EQ(grid.GetCellAt(3, 0), nullptr);
    EXPECT_EQ(grid.GetCellAt(0, -1), nullptr);
    EXPECT_EQ(grid.GetCellAt(0, 0, 1, Direction::Up()), grid.GetCellAt(0, 1));
    // One NullCell group holds every cell, in scan order (column by column, bottom up).
    ASSERT_EQ(grid.CellGroup.Count(), 1u);
    const CellGroupData& all = *grid.CellGroup.At(0).second;
    EXPECT_TRUE(all.IsNullCellGroup());
    EXPECT_EQ(PosTexts(all.GetCells()),
              (std::vector<std::string>{"(0,0)", "(0,1)", "(1,0)", "(1,1)", "(2,0)", "(2,1)"}));
    EXPECT_EQ(grid.GetCellAt(1, 1)->CellGroupId, all.Id);
}

TEST_F(GridDataTest, ElementQueriesInScanOrder) {
    auto grid = AsciiBoard::Build({
        "R . B",
        "B R .",
        "R B R",
    });
    auto all = grid->GetElements([](ElementData*) { return true; });
    EXPECT_EQ(Texts(all), (std::vector<std::string>{"(0,0)", "(0,1)", "(0,2)", "(1,0)", "(1,1)", "(2,0)", "(2,2)"}));
    auto red = grid->GetElementsByColor(ItemColor::Red, [](ElementData* e) { return e->PosY > 0; });
    EXPECT_EQ(Texts(red), (std::vector<std::string>{"(0,2)", "(1,1)"}));
    // The given list is appended to, not cleared.
    std::vector<ElementData*> list = {all[0]};
    grid->GetElements([](ElementData* e) { return e->Color == ItemColor::Blue; }, list);
    // One element was in the list already and the board holds three blue ones, at (0,1), (1,0) and
    // (2,2).
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(GridDataTest, EmptyBoard) {
    GridData grid(7, 11);
    // -1 marks a board without elements, since 0 is a valid row.
    EXPECT_EQ(grid.FindElementMaxLine(), -1);
    EXPECT_TRUE(grid.GetElementsByLine(3).empty());
    EXPECT_FALSE(grid.IsHighFillState());
    EXPECT_FALSE(grid.IsHighFillAnimState());
}

TEST_F(GridDataTest, HighFillRows) {
    struct Case {
        int32_t row;
        bool dead;
        bool high, anim;
    };
    // On 11 rows the top index is 10. The high state starts at row 8 and the animation state one
    // row higher, at 9. A dead element triggers neither, yet FindElementMaxLine still reports its
    // row.
    const Case cases[] = {
        {10, false, true, true}, {9, false, true, true}, {8, false, true, false},
        {7, false, false, false}, {9, true, false, false},
    };
    for (const auto& c : cases) {
        GridData grid(7, 11);
        ElementPtr e = PlayDataFactory::CreateElement(ElementType::Color, 0, 0, 0, ItemColor::Red);
        BlockPtr b = PlayDataFactory::CreateBlock(e, 1, BirthType::Use);
        ASSERT_TRUE(grid.FillBlock(3, c.row, b));
        // Killing the element after it was placed leaves it standing in its cell, which is the
        // state this row is about.
        if (c.dead) e->SetDead(true);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(grid.IsHighFillState(), c.high);
        EXPECT_EQ(grid.IsHighFillAnimState(), c.anim);
        // The argument is a column: the element is in column 3, so column 2 must stay unmarked
        // even when row 10 is reached.
        EXPECT_EQ(grid.IsErrorMarkFill(3), c.high);
        EXPECT_FALSE(grid.IsErrorMarkFill(2));
        EXPECT_EQ(grid.FindElementMaxLine(), c.row);  // dead or alive
    }
}

TEST_F(GridDataTest, ElementsByTopLines) {
    // Rows 9, 7 and 6 of 11 are the only non-empty ones.
    auto grid = AsciiBoard::Build(Board({
        ". . . . . . .",
        "R . B . . . .",
        ". . . . . . .",
        ". . . G . . .",
        "Y . . . . . R",
    }));
    // The argument counts rows that hold elements, from the top down, and skips empty ones: 2
    // takes rows 9 and 7, not 9 and 8. Asking for 5 when three such rows exist returns all five
    // elements.
    EXPECT_EQ(Texts(grid->GetElementsByLine(2)), (std::vector<std::string>{"(0,9)", "(2,9)", "(3,7)"}));
    EXPECT_EQ(grid->GetElementsByLine(5).size(), 5u);
    EXPECT_EQ(grid->FindElementMaxLine(), 9);
}

TEST_F(GridDataTest, LightningReachAtACorner) {
    auto grid = AsciiBoard::Build({
        "R R R",
        "R R R",
        "R R R",
    });
    std::vector<CellData*> cells;
    // The reach is two steps counted along rows and columns. From (0, 0) that takes in (1, 1) and
    // (2, 0) but leaves out (2, 1) and (1, 2), which are three steps away. The last argument
    // decides whether the start cell itself is included, and a default filter lets each cell pass.
    grid->GetElementsForLightning(0, 0, GridData::CellFilter{}, cells, false);
    std::vector<std::string> got;
    for (CellData* c : cells) got.push_back(PosText(c->Pos()));
    EXPECT_EQ(got, (std::vector<std::string>{"(0,1)", "(0,2)", "(1,0)", "(1,1)", "(2,0)"}));

    std::vector<ElementData*> elems;
    // From the centre of a 3 x 3 board each cell is within two steps, so the filter alone removes
    // column 2, and (1,1) is present because the last argument is true.
    grid->GetElementsForLightning(1, 1, [](ElementData* e) { return e->PosX != 2; }, elems, true);
    EXPECT_EQ(Texts(elems), (std::vector<std::string>{"(0,0)", "(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)"}));
}

TEST_F(GridDataTest, FillTestAndPartialFillBlock) {
    GridData grid(3, 3);
    BlockPtr overEdge = MakeBlock({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(grid.FillTest(0, 0, *overEdge));
    EXPECT_FALSE(grid.FillTest(1, 0, *overEdge));
    // No value means that the anchor itself was off the board. An anchor on the board gives a
    // list, which can be shorter than the block or even empty, so callers need to tell the two
    // apart.
    EXPECT_FALSE(grid.FillBlock(3, 0, overEdge).has_value()) << "anchor off the board places nothing";
    EXPECT_FALSE(grid.FillBlock(-1, 0, overEdge).has_value());

    LogCapture log;
    // FillBlock does not insist on a full fit: FillTest refused this very position, yet the
    // elements for (1, 0) and (2, 0) are placed and the third, which would be at (3, 0), is logged
    // and left without a Parent. Code that wants all or nothing has to call FillTest first.
    auto placed = grid.FillBlock(1, 0, overEdge);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(Texts(*placed), (std::vector<std::string>{"(1,0)", "(2,0)"}));
    EXPECT_TRUE(log.Contains("[GridData] Fill block Error, element is null?  True"));
    EXPECT_EQ(overEdge->Elements[2]->Parent, nullptr);

    // An occupied target logs False and the other elements are still placed.
    BlockPtr second = MakeBlock({{0, 0}, {1, 0}}, ItemColor::Yellow, 101);
    auto placed2 = grid.FillBlock(0, 0, second);
    ASSERT_TRUE(placed2.has_value());
    EXPECT_EQ(placed2->size(), 1u);
    EXPECT_TRUE(log.Contains("[GridData] Fill block Error, element is null?  False"));
    // Placing a yellow element raises this flag, which the colour chooser consults on level two;
    // the green flag does not react to it.
    EXPECT_TRUE(grid.CanGenerateYellow);
    EXPECT_FALSE(grid.CanGenerateGreen);

    // Dead occupants count as free for the test; an empty block fits anywhere.
    grid.GetCellAt(2, 0)->Element->SetDead(true);
    EXPECT_TRUE(grid.FillTest(2, 0, *MakeBlock({{0, 0}, {0, 1}})));
    // A block without elements has nothing that could collide, so the test passes even in the
    // corner.
    EXPECT_TRUE(grid.FillTest(2, 2, *PlayDataFactory::CreateBlock(std::vector<ElementPtr>{}, 5, false, BirthType::Use, 0, GenType::Normal)));

    // Reload empties the cells and the list of placed blocks but leaves the colour flags as they
    // are.
    grid.Reload();
    EXPECT_TRUE(grid.CanGenerateYellow) << "kept through a new game";
    EXPECT_EQ(grid.FindElementMaxLine(), -1);
    EXPECT_TRUE(grid.PlacedBlocks().empty());
}

// An element that already stands on the board must not be put into a second cell: after its elimination the
// first cell would point at freed memory.
TEST_F(GridDataTest, AnElementOnTheBoardIsNotPlacedTwice) {
    GridData grid(7, 11);
    BlockPtr block = MakeBlock({{0, 0}, {1, 0}});
    ASSERT_TRUE(grid.FillBlock(2, 3, block));
    LogCapture log(false);
    // The anchor is on the board, so the result has a value, but both elements already stand at
    // (2, 3) and (3, 3) and are refused, which leaves the list empty.
    auto again = grid.FillBlock(4, 5, block);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
    EXPECT_TRUE(log.Contains("[GridData] Fill block refused an element already on the board at (2, 3)"));
    EXPECT_EQ(grid.GetCellAt(4, 5)->Element, nullptr);
    EXPECT_EQ(grid.GetCellAt(2, 3)->Element, block->Elements[0].get());
    EXPECT_EQ(block->Elements[0]->Parent, grid.GetCellAt(2, 3));

    // ReplaceElement has the same hole: the element of (2, 3) cannot also take (0, 0) or its own cell again.
    EXPECT_EQ(grid.GetCellAt(0, 0)->ReplaceElement(block->Elements[0], false), nullptr);
    EXPECT_EQ(grid.GetCellAt(0, 0)->Element, nullptr);
    EXPECT_EQ(grid.GetCellAt(2, 3)->ReplaceElement(block->Elements[0], false), nullptr);
    EXPECT_EQ(grid.GetCellAt(2, 3)->Element, block->Elements[0].get());
    EXPECT_EQ(block->Elements[0]->Parent, grid.GetCellAt(2, 3));
    EXPECT_TRUE(log.Contains("[CellData] Replace element refused at (0, 0): the element already stands at (2, 3)"));

    // Eliminating it leaves no cell pointing at it.
    const ElementData* first = block->Elements[0].get();
    ElementPtr gone = block->Elements[0]->Eliminate();
    gone.reset();
    for (int32_t x = 0; x < 7; ++x) {
        for (int32_t y = 0; y < 11; ++y) EXPECT_NE(grid.GetCellAt(x, y)->Element, first) << x << "," << y;
    }
}

TEST_F(GridDataTest, MoveOffsetOfPlacedElements) {
    struct Case {
        const char* name;
        const char* blocker;  // what stands at (0, 1)
        int32_t expected;
    };
    // The block stands at rows 4 and 5. With a free column its lower element reaches row 0 after 4
    // steps; an element at row 1 stops it at row 2, after 2. A dead element does not block.
    const Case cases[] = {
        {"empty column", ".", 4},
        {"other block at row 1", "R", 2},
        {"dead element at row 1", "dead", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridData grid(3, 8);
        BlockPtr vertical = MakeBlock({{0, 0}, {0, 1}}, ItemColor::Blue, 1);
        ASSERT_TRUE(grid.FillBlock(0, 4, vertical));
        if (std::string(c.blocker) != ".") {
            BlockPtr other = MakeBlock({{0, 0}}, ItemColor::Red, 2);
            ASSERT_TRUE(grid.FillBlock(0, 1, other));
            if (std::string(c.blocker) == "dead") other->Elements[0]->SetDead(true);
        }
        // The upper element's way down leads through the lower one's cell, so elements of the
        // moving set must not count as obstacles to each other.
        EXPECT_EQ(grid.GetMoveOffset(vertical->Elements, Direction::Down()), c.expected);
    }

    GridData grid(3, 8);
    BlockPtr vertical = MakeBlock({{0, 0}, {0, 1}}, ItemColor::Blue, 1);
    ASSERT_TRUE(grid.FillBlock(0, 4, vertical));
    // The board has 8 rows, so the element at row 5 can rise 2 to row 7, and the set moves no
    // further than its most restricted member.
    EXPECT_EQ(grid.GetMoveOffset(vertical->Elements, Direction::Up()), 2);
    EXPECT_EQ(grid.GetMoveOffset(vertical->Elements, Direction::Left()), -1) << "at the edge";
    EXPECT_EQ(grid.GetMoveOffset(vertical->Elements, Direction::Right()), 2);
    EXPECT_EQ(grid.GetMoveOffset(vertical->Elements, Direction{0.3f, 0.3f}), -1);
    EXPECT_EQ(grid.GetMoveOffset(std::vector<ElementPtr>{}, Direction::Down()), -1);
    // An immovable element (a snag without countdown) holds the whole set.
    std::vector<ElementData*> mixed = {vertical->Elements[0].get()};
    ElementPtr snag = PlayDataFactory::CreateElement(ElementType::Snag, 2, 5, 0);
    // The snag is set into the cell without a block, so the local handle is its sole owner and it
    // is taken out of the cell again at the end.
    grid.GetCellAt(2, 5)->SetElement(snag.get());
    mixed.push_back(snag.get());
    EXPECT_EQ(grid.GetMoveOffset(mixed, Direction::Down()), -1);
    grid.GetCellAt(2, 5)->SetElement(nullptr);
}

TEST_F(GridDataTest, MoveOffsetOfOneElementAndOfABlockOffTheBoard) {
    auto grid = AsciiBoard::Build({
        ". . .",
        ". . .",
        ". . .",
        "R . .",
        ". . .",
    });
    // These elements are not on the board. The overloads used here take the start position as
    // arguments and ignore the element's own, which allows a move to be tried before anything is
    // placed.
    ElementPtr free = PlayDataFactory::CreateElement(ElementType::Color, 0, 0, 0, ItemColor::Red);
    ElementPtr snag = PlayDataFactory::CreateElement(ElementType::Snag, 0, 0, 0);
    struct ElemCase {
        const ElementData* elem;
        int32_t x, y;
        Direction dir;
        int32_t expected;
    };
    const ElemCase elemCases[] = {
        {free.get(), 0, 4, Direction::Down(), 2},  // stops above the red at (0, 1)
        {free.get(), 1, 4, Direction::Down(), 4},
        {free.get(), 0, 0, Direction::Down(), -1},  // already at the bottom
        {free.get(), 0, 2, Direction::Down(), -1},  // blocked at once
        {free.get(), 0, 4, Direction::Right(), 2},
        {snag.get(), 1, 4, Direction::Down(), -1},
        {nullptr, 1, 4, Direction::Down(), -1},
    };
    for (const auto& c : elemCases) {
        EXPECT_EQ(grid->GetMoveOffset(c.elem, c.x, c.y, c.dir), c.expected) << c.x << "," << c.y;
    }

    // An L of three: the anchor, one to its right and one above it. Moving up from (1, 0) is
    // limited by the element at row 1, which reaches the top row 4 after 3 steps.
    BlockPtr lShape = MakeBlock({{0, 0}, {1, 0}, {0, 1}}, ItemColor::Blue, 50);
    struct BlockCase {
        int32_t x, y;
        Direction dir;
        int32_t expected;
    };
    const BlockCase blockCases[] = {
        {1, 3, Direction::Down(), 3},
        {0, 3, Direction::Down(), 1},   // lands on the red at (0, 1)
        {0, 2, Direction::Down(), -1},  // would hit the red at once
        {0, 0, Direction::Down(), -1},  // at the edge
        {1, 0, Direction::Up(), 3},     // its top element reaches the top row
    };
    for (const auto& c : blockCases) {
        EXPECT_EQ(grid->GetMoveOffset(c.x, c.y, lShape.get(), c.dir), c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(grid->GetMoveOffset(1, 3, nullptr, Direction::Down()), -1);
    // A block made of one immovable element cannot move even above free cells, the same answer as
    // for a null block.
    BlockPtr stuck = PlayDataFactory::CreateBlock(snag, 51, BirthType::Use);
    EXPECT_EQ(grid->GetMoveOffset(1, 3, stuck.get(), Direction::Down()), -1);
}

TEST_F(GridDataTest, FillCountAndReload) {
    auto grid = AsciiBoard::Build({"R . B", "X . S"});
    grid->CalculateColorWeight();
    // Each occupied cell counts, whatever its kind, so the two symbols in the lower row are
    // included. The number is stored by CalculateColorWeight and not kept up to date in between,
    // as the check after Reload shows.
    EXPECT_EQ(grid->FillCount, 4);
    // A group id is set by hand so that its return to -1 can be traced to Reload.
    grid->GetCellAt(0, 0)->SetGroupId(4);
    grid->Reload();
    EXPECT_EQ(grid->FillCount, 4) << "kept until the next count";
    EXPECT_EQ(grid->GetCellAt(0, 0)->CellGroupId, -1);
    grid->CalculateColorWeight();
    EXPECT_EQ(grid->FillCount, 0);
}

}  // namespace
