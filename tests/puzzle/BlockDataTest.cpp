/*
 * Builds small blocks by hand and checks how a block derives its layout, neighbour masks, colour
 * facts and carried item from its elements, and how turning changes them. The helper functions
 * turn short lists of offsets, colours and items into real blocks through the play data factory,
 * so a case states only what matters to it. The second half puts such blocks into a waiting panel
 * and checks the slot order, the holder, the item searches, the rotation flag and the ownership of
 * waiting blocks. Cases that touch random draws or the saved state set up the seed or a scoped
 * store first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/random/RandomDefine.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/PlayConfig.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using namespace Data::Play;

class BlockDataTest : public PlayModelTest {};

// One cell of a test block. A piece that gives only its offset is a red element with no item,
// which keeps the shape cases short.
struct Piece {
    CellPos offset;
    ItemColor color = ItemColor::Red;
    LoadItemType item = LoadItemType::None;
};

// Items go on the elements before the block is created, because the block works out its own
// LoadItem from them during construction. The default shape id 1 is also the id under which the
// symmetry cases register their pairs.
BlockPtr MakeBlock(const std::vector<Piece>& pieces, int32_t groupId = 1, int32_t shapeId = 1) {
    std::vector<ElementPtr> elems;
    for (const Piece& p : pieces) {
        ElementPtr e = PlayDataFactory::CreateElement(ElementType::Color, p.offset.X, p.offset.Y, 0, p.color);
        e->SetLoadItem(p.item);
        elems.push_back(e);
    }
    return PlayDataFactory::CreateBlock(elems, groupId, false, BirthType::Use, shapeId, GenType::Normal);
}

// Lays the colours out as a horizontal row, so index i sits at (i, 0) and neighbours in the list
// are neighbours in the block. The direction is set directly instead of being reached through
// Rotate.
BlockPtr Colours(std::vector<ItemColor> colors, int32_t rotateDir = 0) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < colors.size(); ++i) pieces.push_back({{static_cast<int32_t>(i), 0}, colors[i]});
    BlockPtr b = MakeBlock(pieces);
    b->SetRotateDir(rotateDir);
    return b;
}

// Writes each element as "(x,y):mask", in element order. The mask adds 1 for a neighbour on the
// left, 2 below, 4 on the right and 8 above, so a corner with neighbours on the right and above
// reads 12.
std::vector<std::string> Shape(const BlockData& b) {
    std::vector<std::string> out;
    for (const auto& e : b.Elements) out.push_back(PosText(e->BlockPos) + ":" + std::to_string(e->ViewId));
    return out;
}

TEST_F(BlockDataTest, ConstructionTakesTheElements) {
    // The smallest x and y are 1 and 2, so the pieces (1,2), (2,2) and (1,3) get the block
    // positions (0,0), (1,0) and (0,1). Pos keeps the offsets as given, while Range is the largest
    // block position on each axis.
    BlockPtr b = MakeBlock({{{1, 2}}, {{2, 2}, ItemColor::Blue, LoadItemType::Coin}, {{1, 3}, ItemColor::Red, LoadItemType::Lightning}});
    EXPECT_EQ(b->LoadItem, LoadItemType::Lightning) << "the last carrying element wins";
    EXPECT_EQ(Shape(*b), (std::vector<std::string>{"(0,0):12", "(1,0):1", "(0,1):2"}));
    EXPECT_EQ(b->Range, (CellPos{1, 1}));
    EXPECT_EQ(b->Elements[0]->Pos, (CellPos{1, 2})) << "offsets from the anchor stay as given";
    for (const auto& e : b->Elements) EXPECT_EQ(e->Block, b.get());
    EXPECT_TRUE(b->IsRotate);

    // The one-element overload takes only a group id and a birth type. The block position still
    // starts at (0,0) although the element was made at (3,3), and a lone element is not rotatable.
    BlockPtr single = PlayDataFactory::CreateBlock(PlayDataFactory::CreateElement(ElementType::Color, 3, 3, 0, ItemColor::Red), 9, BirthType::GoUp);
    EXPECT_TRUE(single->IsAlone);
    EXPECT_FALSE(single->IsRotate);
    EXPECT_EQ(single->GenType, GenType::Normal);
    EXPECT_TRUE(single->BirthGoUp());
    EXPECT_EQ(single->Elements[0]->BlockPos, (CellPos{0, 0}));

    LogCapture log;
    // A null element is logged and leaves a block with no elements, so code that reads Elements[0]
    // has to allow for an empty block.
    BlockData empty(ElementPtr{}, 3, BirthType::Use);
    EXPECT_TRUE(empty.Elements.empty());
    EXPECT_TRUE(log.Contains("[BlockData] Element is null"));
}

TEST_F(BlockDataTest, LShapeMasksBeforeAndAfterATurn) {
    BlockPtr b = MakeBlock({{{0, 0}}, {{0, 1}}, {{1, 0}}});
    EXPECT_EQ(Shape(*b), (std::vector<std::string>{"(0,0):12", "(0,1):2", "(1,0):1"}));
    ASSERT_TRUE(b->Rotate(RotateReason::PlayerOperate));
    // The offsets (0,0), (0,1), (1,0) turn into (0,0), (1,0), (0,-1). The lowest y is now -1, so
    // block positions shift up by one to (0,1), (1,1), (0,0). The elements keep their order in the
    // list; only their positions and masks change.
    EXPECT_EQ(Shape(*b), (std::vector<std::string>{"(0,1):6", "(1,1):1", "(0,0):8"}));
    EXPECT_EQ(b->RotateDir, 1);
    // The stored masks equal what a fresh computation gives for the turned shape.
    std::vector<int32_t> turned;
    for (const auto& e : b->Elements) turned.push_back(e->ViewId);
    // Recomputes the masks from the present positions. A turn that updated the positions but left
    // stale masks would differ here.
    b->SetViewId();
    for (size_t i = 0; i < turned.size(); ++i) EXPECT_EQ(b->Elements[i]->ViewId, turned[i]);
    // The anchor stays the anchor: offsets turn (x, y) -> (y, -x).
    EXPECT_EQ(b->Elements[0]->Pos, (CellPos{0, 0}));
    EXPECT_EQ(b->Elements[2]->Pos, (CellPos{0, -1}));
    // A CheckFail turn moves the elements but leaves RotateDir alone, so the direction stays at 1
    // through this turn and the two after it, while the shape completes its full circle.
    EXPECT_TRUE(b->Rotate(RotateReason::CheckFail));
    EXPECT_EQ(b->RotateDir, 1);
    b->Rotate(RotateReason::CheckFail);
    b->Rotate(RotateReason::CheckFail);
    EXPECT_EQ(Shape(*b), (std::vector<std::string>{"(0,0):12", "(0,1):2", "(1,0):1"})) << "four turns come back";
    EXPECT_EQ(b->Elements[1]->Pos, (CellPos{0, 1}));
}

TEST_F(BlockDataTest, RotateDirByReason) {
    struct Case {
        RotateReason reason;
        int32_t counted;
    };
    // Each reason turns the block; the number says whether the turn also counts in RotateDir. The
    // two check reasons do not count, so trial turns leave the recorded direction as it was.
    const Case cases[] = {
        {RotateReason::Init, 1},      {RotateReason::PlayerOperate, 1}, {RotateReason::CheckFail, 0},
        {RotateReason::CheckPre, 0},  {RotateReason::PreInit, 1},       {RotateReason::PreRotate, 1},
    };
    for (const auto& c : cases) {
        BlockPtr b = MakeBlock({{{0, 0}}, {{1, 0}}});
        EXPECT_TRUE(b->Rotate(c.reason));
        EXPECT_EQ(b->RotateDir, c.counted) << static_cast<int>(c.reason);
    }
    BlockPtr fixed = MakeBlock({{{0, 0}}, {{1, 0}}});
    // With IsRotate off, Rotate returns false and SetInitRotate does nothing: neither the count
    // nor the positions change, so a caller cannot take the requested number as applied.
    fixed->IsRotate = false;
    EXPECT_FALSE(fixed->Rotate(RotateReason::PlayerOperate));
    fixed->SetInitRotate(3);
    EXPECT_EQ(fixed->InitRotateNum, 0);
    EXPECT_EQ(fixed->Elements[1]->BlockPos, (CellPos{1, 0}));
    BlockPtr turns = MakeBlock({{{0, 0}}, {{1, 0}}});
    turns->SetInitRotate(3);
    EXPECT_EQ(turns->InitRotateNum, 3);
    // Three initial turns are counted both in InitRotateNum and in RotateDir. They stand the
    // horizontal pair upright, which leaves one line.
    EXPECT_EQ(turns->RotateDir, 3);
    EXPECT_EQ(turns->GetLineNum(), 1);
}

TEST_F(BlockDataTest, ColourCountAndSplit) {
    using C = ItemColor;
    struct Case {
        std::vector<ItemColor> colors;
        int32_t num;
        bool split;
    };
    // ColorNum counts distinct values, and None is one of them: {None, Red} gives 2. A row that
    // opens with two reds is not split, while red-blue-red and a single green element are.
    const Case cases[] = {
        {{C::Red, C::Red, C::Blue}, 2, false},
        {{C::Red, C::Blue, C::Red}, 2, true},
        {{C::None, C::Red}, 2, false},  // a colourless first element is never split
        {{C::Green}, 1, true},
    };
    for (const auto& c : cases) {
        BlockPtr b = Colours(c.colors);
        EXPECT_EQ(b->ColorNum, c.num);
        EXPECT_EQ(b->IsColorSplit, c.split);
    }
}

TEST_F(BlockDataTest, CheckSameAndColoursSame) {
    using C = ItemColor;
    struct Case {
        std::vector<ItemColor> a;
        int32_t dirA;
        std::vector<ItemColor> b;
        int32_t dirB;
        bool same;
    };
    // Colours are compared in element order, so red-blue differs from blue-red at the same
    // direction, and differing lengths never match. Directions two turns apart count as equal here
    // (0 and 2, 1 and 3), but one turn apart does not.
    const Case cases[] = {
        {{C::Red, C::Blue}, 0, {C::Red, C::Blue}, 1, false},
        {{C::Red, C::Blue}, 0, {C::Red, C::Blue}, 2, true},
        {{C::Red, C::Blue}, 0, {C::Blue, C::Red}, 0, false},
        {{C::Red, C::Red}, 0, {C::Red, C::Red, C::Red}, 0, false},
        {{C::Yellow, C::Yellow}, 1, {C::Yellow, C::Yellow}, 3, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Colours(c.a, c.dirA)->CheckSame(*Colours(c.b, c.dirB)), c.same);

    BlockPtr b = Colours({C::Red, C::Red, C::Blue});
    // The last argument has to equal the block's ColorNum, which is 2 for red, red, blue: asking
    // for 1 fails even though red is present. With an empty colour list the matching count is
    // enough.
    EXPECT_TRUE(b->CheckColorsSame(true, {C::Blue, C::Red}, 2));
    EXPECT_TRUE(b->CheckColorsSame(false, {}, 2));
    EXPECT_FALSE(b->CheckColorsSame(false, {C::Green}, 2));
    EXPECT_FALSE(b->CheckColorsSame(false, {C::Red}, 1));
    EXPECT_FALSE(Colours({C::Red, C::Blue})->CheckColorsSame(false, {C::Red}, 2)) << "a split block never matches";
}

TEST_F(BlockDataTest, SymmetryFromTheShapeTable) {
    using C = ItemColor;
    using Pairs = std::vector<std::optional<ShapePair>>;
    struct Case {
        const char* name;
        Pairs pairs;
        std::vector<ItemColor> colors;
        BlockSymmetryType expected;
    };
    // Pair indices count from 1, so {1, 2} compares Elements[0] with Elements[1] and {1, 5} points
    // outside a two-element block. A pair of equal numbers such as {3, 3} is a marker and not an
    // index, so it gives FourDir although there is no third element.
    const Case cases[] = {
        {"no pairs", {}, {C::Red, C::Blue}, BlockSymmetryType::TwoDir},
        {"same colours", {ShapePair{1, 2}}, {C::Red, C::Red}, BlockSymmetryType::TwoDir},
        {"colours differ", {ShapePair{1, 2}}, {C::Red, C::Blue}, BlockSymmetryType::None},
        {"four-way marker", {ShapePair{1, 2}, ShapePair{3, 3}}, {C::Red, C::Red}, BlockSymmetryType::FourDir},
        {"negative", {ShapePair{-1, 0}, ShapePair{1, 1}}, {C::Red, C::Red}, BlockSymmetryType::None},
        {"index outside", {ShapePair{1, 5}}, {C::Red, C::Red}, BlockSymmetryType::None},
        {"empty entry", {std::nullopt}, {C::Red, C::Red}, BlockSymmetryType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayConfig::SetShapeSymmetry(1, c.pairs);
        BlockPtr b = Colours(c.colors);
        EXPECT_EQ(b->GetBlockSymmetryType(), c.expected);
        // This holds for the all-red rows too, so IsColorSplit has to be read before the symmetry
        // is asked for if the colour-based value is wanted.
        EXPECT_TRUE(b->IsColorSplit) << "asking marks the block split";
    }
    LogCapture log;
    // Shape 77 has no entry in the table, which is different from an entry with no pairs: the
    // missing one logs and gives None, the empty one gives TwoDir.
    BlockPtr unknown = MakeBlock({{{0, 0}}}, 1, 77);
    EXPECT_EQ(unknown->GetBlockSymmetryType(), BlockSymmetryType::None);
    EXPECT_TRUE(log.Contains("[BlockData]"));
}

TEST_F(BlockDataTest, AddStarDrawsOnceFromThePlayStream) {
    Utils::RandomDefine::SetPlayRandomSeed(1);
    DrawRecorder draws;
    BlockPtr b = Colours({ItemColor::Red, ItemColor::Blue, ItemColor::Green});
    b->AddStar();
    ASSERT_EQ(draws.draws.size(), 1u);
    EXPECT_EQ(draws.draws[0].tag, "BlockData_295");
    EXPECT_EQ(draws.draws[0].min, 0);
    // The upper bound is exclusive: three elements give the range [0, 3), and the result is used
    // directly as an element index.
    EXPECT_EQ(draws.draws[0].max, 3);
    EXPECT_TRUE(b->HasStar);
    // AddStar marks the element and sets HasStar but leaves the block's LoadItem at None. A block
    // built from an element that already carries a star does get LoadItem Star.
    EXPECT_EQ(b->LoadItem, LoadItemType::None);
    EXPECT_TRUE(b->Elements[static_cast<size_t>(draws.draws[0].result)]->HasStar());
    // An empty block still draws once and changes nothing else.
    BlockPtr empty = PlayDataFactory::CreateBlock(std::vector<ElementPtr>{}, 2, false, BirthType::Use, 0, GenType::Normal);
    // The draw takes place even with nothing to mark, so the play stream advances by one step
    // whatever the block holds.
    empty->AddStar();
    EXPECT_EQ(draws.draws.size(), 2u);
}

TEST_F(BlockDataTest, FindColorAndRound) {
    BlockPtr b = MakeBlock({{{0, 0}, ItemColor::Blue, LoadItemType::Coin}, {{1, 0}, ItemColor::Red}, {{2, 0}, ItemColor::Blue}});
    EXPECT_EQ(b->FindColor(ItemColor::Blue, false), 0);
    // Blue sits at 0, where it carries a coin, and at 2, where it carries nothing. With the flag
    // set the search passes over index 0 and gives 2.
    EXPECT_EQ(b->FindColor(ItemColor::Blue, true), 2);
    EXPECT_EQ(b->FindColor(ItemColor::Green, false), -1);
    EXPECT_FALSE(b->HasRound());
    b->Elements[0]->SetRound(2);
    // The round was set after the block was built, so HasRound has to look at the elements'
    // current state and not at a value stored during construction.
    EXPECT_TRUE(b->HasRound());
}

class BlockPanelDataTest : public PlayModelTest {};

TEST_F(BlockPanelDataTest, FillOrderAndFullPanel) {
    BlockPanelData panel;
    EXPECT_EQ(panel.GetNeedNum(), 3);
    BlockPtr blocks[4] = {Colours({ItemColor::Red}), Colours({ItemColor::Blue}), Colours({ItemColor::Green}),
                          Colours({ItemColor::Yellow})};
    // Without a given slot the panel fills the middle first, then the right, then the left, and
    // writes the chosen slot into the block's WaitType. GetNeedNum falls from 3 to 0 along the
    // way.
    const WaitBlockType expected[3] = {WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Left};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel.AddBlockData(blocks[i]));
        EXPECT_EQ(blocks[i]->WaitType, expected[i]);
        EXPECT_EQ(panel.Get(expected[i]), blocks[i].get());
        EXPECT_EQ(panel.GetNeedNum(), 2 - i);
    }
    LogCapture log;
    EXPECT_FALSE(panel.AddBlockData(blocks[3]));
    EXPECT_TRUE(log.Contains("[BlockPanelData] 预览区域已满，无法填充"));
    // A refused block keeps WaitType None, so a caller can tell that it was not placed.
    EXPECT_EQ(blocks[3]->WaitType, WaitBlockType::None);
    EXPECT_FALSE(panel.HolderBlockCanUse()) << "the holder is never filled this way";
}

TEST_F(BlockPanelDataTest, HolderAndDone) {
    BlockPanelData panel;
    BlockPtr left = Colours({ItemColor::Red}), middle = Colours({ItemColor::Blue});
    panel.AddBlockData(left, WaitBlockType::Left);
    panel.AddBlockData(middle, WaitBlockType::Middle);
    // A block added with WaitBlockType::None is put in no slot: the holder is still free for the
    // next call, and all three waiting slots count as empty further down.
    panel.AddBlockData(Colours({ItemColor::Red}), WaitBlockType::None);
    panel.Holder(WaitBlockType::Middle);
    // Moving the middle block into the holder empties the middle slot, which is the one
    // UseBlockCanUse looks at.
    EXPECT_FALSE(panel.UseBlockCanUse());
    EXPECT_EQ(panel.HolderData, middle);
    EXPECT_TRUE(middle->IsHolder());
    panel.Holder(WaitBlockType::Left);
    EXPECT_EQ(panel.LeftData, left) << "the holder is taken";
    panel.BlockDone(WaitBlockType::Left);
    // The holder is left out of the count, so three blocks are needed although one is still held.
    EXPECT_EQ(panel.GetNeedNum(), 3);
    EXPECT_TRUE(panel.CanGenerate()) << "only the holder holds a block";
    // BlockDone clears the panel's slot but not the block's own WaitType, so that field alone does
    // not prove that a block is still waiting.
    EXPECT_EQ(left->WaitType, WaitBlockType::Left);
    panel.Reload();
    EXPECT_FALSE(panel.HolderBlockCanUse());
}

TEST_F(BlockPanelDataTest, LoadItemSearches) {
    BlockPanelData panel;
    BlockPtr left = MakeBlock({{{0, 0}, ItemColor::Red, LoadItemType::Lightning}});
    BlockPtr middle = MakeBlock({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue, LoadItemType::Star}});
    BlockPtr right = MakeBlock({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue}});
    BlockPtr holder = MakeBlock({{{0, 0}, ItemColor::Blue}});
    panel.AddBlockData(left, WaitBlockType::Left);
    panel.AddBlockData(middle, WaitBlockType::Middle);
    panel.AddBlockData(right, WaitBlockType::Right);
    panel.AddBlockData(holder, WaitBlockType::Holder);
    // Left and middle are marked by their elements' items, so the right block is the first without one.
    EXPECT_EQ(middle->LoadItem, LoadItemType::Star);
    // The flag decides whether the holder is searched as well. Without it the blue in the holder
    // is not considered, and the answer is the second element of the right block.
    EXPECT_EQ(panel.FindColorNoLoadItem(ItemColor::Blue, false), right->Elements[1].get());
    EXPECT_EQ(panel.FindNoLoadItem(false), right.get());
    // Marking the block itself is enough to take it out of both searches, which leaves only the
    // holder's block when the flag is set.
    right->SetLoadItem(LoadItemType::Lightning);
    EXPECT_EQ(panel.FindNoLoadItem(false), nullptr);
    EXPECT_EQ(panel.FindNoLoadItem(true), holder.get());
    EXPECT_EQ(panel.FindColorNoLoadItem(ItemColor::Blue, false), nullptr);
    EXPECT_EQ(panel.FindColorNoLoadItem(ItemColor::Blue, true), holder->Elements[0].get());
}

TEST_F(BlockPanelDataTest, RotationNeedsTheSavedFlag) {
    BlockPanelData panel;
    panel.AddBlockData(Colours({ItemColor::Red, ItemColor::Red}), WaitBlockType::Middle);
    EXPECT_FALSE(panel.IsUseBlockCanRotate());
    // The unlock flag is static, so it applies to every panel and outlives this one until
    // something clears it. It works here before any saved state has been created.
    BlockPanelData::SetRotateUnlock(true);
    EXPECT_TRUE(panel.IsUseBlockCanRotate());
    panel.Init();
    EXPECT_FALSE(panel.IsUseBlockCanRotate());
    EXPECT_FALSE(BlockPanelData::RotatePreUnlock());

    // With a saved state loaded the flag is the play record's own field: a saved true unlocks, Init and
    // SetReplayEnv clear the record, and so does the record's reset.
    ScopedStoreRoot store;
    Store::PlayData& play = *Store::StoreRoot::Inst->Play;
    play.RotateUnlock = true;
    EXPECT_TRUE(BlockPanelData::RotatePreUnlock());
    EXPECT_TRUE(panel.IsUseBlockCanRotate());
    panel.Init();
    EXPECT_FALSE(play.RotateUnlock);
    play.RotateUnlock = true;
    panel.SetReplayEnv();
    EXPECT_FALSE(play.RotateUnlock);
    play.RotateUnlock = true;
    play.Reset();
    EXPECT_FALSE(panel.IsUseBlockCanRotate());
}

TEST_F(BlockPanelDataTest, PanelOwnsWaitingBlocks) {
    std::weak_ptr<ElementData> element;
    {
        BlockPanelData panel;
        BlockPtr b = Colours({ItemColor::Red});
        // Watching an element instead of the block shows that both go together. An owning pointer
        // from the element back to its block would keep the pair alive and fail the last check.
        element = b->Elements[0];
        panel.AddBlockData(b);
        b.reset();
        EXPECT_FALSE(element.expired());
        panel.BlockDone(WaitBlockType::Middle);
        EXPECT_TRUE(element.expired()) << "a block nobody keeps goes with its elements";
    }
}

}  // namespace
