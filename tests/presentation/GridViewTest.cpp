// The grid view over the real templates: placement on the named centre, cells under world points, the
// overlays, the high-fill warning, element views coming and going, and taps turned into cell clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/message/Messager.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/HighFillView.h"
#include "presentation/board/TileView.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/BoardFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace {

// The play page's board centre (its named position) in world units.
constexpr float kCentreY = 0.8f;

using Data::Play::CellPos;
using Data::Play::ElementType;
using Data::Play::ItemColor;


class GridViewTest : public BoardFixture {
protected:
    // A block view over a new block of colour elements at the given offsets, its views from its own pool.
    Board::BlockView* MakeBlockView(const std::vector<CellPos>& offsets) {
        // The elements are green and stored in the order of the offsets. That order matters later,
        // since the fill point is taken from the first element view.
        std::vector<Data::Play::ElementPtr> elems;
        for (const CellPos& p : offsets)
            elems.push_back(Data::Play::PlayDataFactory::CreateElement(ElementType::Color, p.X, p.Y, 0, ItemColor::Green));
        block = Data::Play::PlayDataFactory::CreateBlock(elems, 77, false, Data::Play::BirthType::Use, 0,
                                                         Data::Play::GenType::Normal);
        Engine::GameObject* obj = Engine::GameObject::Create("Block");
        auto* view = obj->AddComponent<Board::BlockView>();
        // The view refers to the block by raw pointer, and the fixture member keeps it alive. Call
        // this once per test: a second call replaces block, which the earlier view still points
        // to.
        view->Data = block.get();
        // The pool is separate from the grid's, so building a block does not disturb the counts
        // read from grid->ViewCache(). It has to be initialised before the first PopElement.
        cache.InitElement(obj->transform(), 0, 0, 0, 0, 0);
        // The elements are read back from the block, so the dictionary keys are the very objects
        // the block holds.
        for (const auto& e : block->Elements) {
            Board::ElementView* ev = cache.PopElement(ElementType::Color);
            ev->Init(e.get());
            view->ElementDict.Add(e.get(), ev);
            view->ElementViews.push_back(ev);
        }
        return view;
    }
    // Overlay sprites are hidden by moving them up to HidePosition, not by deactivating them, so
    // visibility is judged by height. The margin of 1 keeps a parked sprite clearly on the hidden
    // side.
    static bool Shown(const Engine::SpriteRenderer* sprite) {
        return sprite->transform()->localPosition().y < Board::GridView::HidePosition - 1.0f;
    }

    Data::Play::BlockPtr block;
    Board::ItemViewCache cache;
};

TEST_F(GridViewTest, TheMiddleOfTheCellsLiesOnTheNamedCentre) {
    const Engine::Vector3 first = grid->GetWorldPosFromPoint(0, 0);
    // Eight columns put the first one at -(8 - 1) / 2 = -3.5, and ten rows put the first one 4.5
    // below the centre, at 0.8 - 4.5 = -3.7. The opposite corner mirrors this at 3.5 and 5.3.
    EXPECT_NEAR(first.x, -3.5f, 1e-4f);
    EXPECT_NEAR(first.y, kCentreY - 4.5f, 1e-4f);
    const Engine::Vector3 last = Board::PlayViewManager::Instance->GetCellPos(7, 9);
    EXPECT_NEAR(last.x, 3.5f, 1e-4f);
    EXPECT_NEAR(last.y, kCentreY + 4.5f, 1e-4f);
    EXPECT_NEAR(grid->CenterPos.y, kCentreY, 1e-5f);
    // One tile per cell, drawn at 200 over the low row at 199, the high row at 220.
    ASSERT_NE(grid->Tile(), nullptr);
    EXPECT_EQ(grid->Tile()->Renderers().size(), static_cast<size_t>(kGridX * kGridY));
    EXPECT_EQ(grid->Tile()->Renderers().front()->sortingOrder(), 200);
    EXPECT_NE(grid->GetSpike(), nullptr);
}

TEST_F(GridViewTest, OutlineIdsOfCellGroups) {
    Data::Play::GridData& m = Model();
    std::vector<Data::Play::CellData*> line = {m.GetCellAt(1, 1), m.GetCellAt(2, 1), m.GetCellAt(3, 1)};
    // An id adds up the neighbours that belong to the group: 8 for up, 4 for right, 2 for down, 1
    // for left. The left end of the line has a right neighbour (4), the middle has both (4 + 1 =
    // 5), and the right end has a left one (1).
    EXPECT_EQ(grid->GetViewId(line), (std::vector<int32_t>{4, 5, 1}));
    EXPECT_EQ(grid->GetViewId({m.GetCellAt(4, 4)}), (std::vector<int32_t>{0}));
    EXPECT_TRUE(grid->GetViewId({}).empty());
    std::vector<Data::Play::CellData*> ell = {m.GetCellAt(0, 0), m.GetCellAt(0, 1), m.GetCellAt(1, 0)};
    // The corner cell (0, 0) has neighbours up and right, giving 12. The cell above it sees one
    // below (2), and the cell beside it sees one to the left (1).
    EXPECT_EQ(grid->GetViewId(ell), (std::vector<int32_t>{8 + 4, 2, 1}));
    // The marks are cleared after each use.
    for (int32_t x = 0; x < kGridX; ++x)
        for (int32_t y = 0; y < kGridY; ++y) EXPECT_FALSE(grid->GetGridCell(x, y));
    // A column outside the board reads as unmarked, so looking at the neighbours of an edge cell
    // needs no separate range check.
    EXPECT_FALSE(grid->GetGridCell(-1, 0));
    // The arguments come in the order up, right, down, left, so up and down give 8 + 2 = 10.
    EXPECT_EQ(Board::GridView::GetViewId(true, false, true, false), 10);
}

TEST_F(GridViewTest, LightningHintOutlinesTheReachAndHides) {
    grid->ShowLightningHint(0, 0);  // a corner: six cells of the thirteen exist
    // The full reach is a diamond of two steps: 1 + 4 + 8 = 13 cells. From the corner what remains
    // is (0,0), (1,0), (2,0), (0,1), (1,1) and (0,2).
    ASSERT_EQ(grid->ShowingLightningHint().size(), 6u);
    EXPECT_TRUE(Shown(grid->LightningHintSprite(0, 0)));
    EXPECT_EQ(grid->LightningHintSprite(0, 0)->sprite()->name(), "hint_1100");  // up and right
    EXPECT_EQ(grid->LightningHintSprite(0, 0)->sortingOrder(), 205);
    grid->HideLightningHint();
    EXPECT_TRUE(grid->ShowingLightningHint().empty());
    EXPECT_FALSE(Shown(grid->LightningHintSprite(0, 0)));
    // Hiding with nothing on show must do nothing.
    grid->HideLightningHint();
}

TEST_F(GridViewTest, APreviewPartlyOffTheBoardShowsOnlyTheCellsThatExist) {
    Board::BlockView* view = MakeBlockView({{0, 0}, {1, 0}, {0, 1}});
    grid->ShowHint(7, 9, 0, view, Data::Play::Direction::Down());
    ASSERT_EQ(grid->ShowingHint().size(), 1u);
    EXPECT_TRUE(Shown(grid->HintSprite(7, 9)));
    // Of the three cells, (8, 9) and (7, 10) fall off the board. The name still says up and right,
    // because the outline follows the shape of the block and not just the part that fits.
    EXPECT_EQ(grid->HintSprite(7, 9)->sprite()->name(), "green_1100");
    grid->HideHint();
    grid->HideHint();  // twice is harmless
    EXPECT_FALSE(Shown(grid->HintSprite(7, 9)));

    grid->ShowHint(2, 3, 1, view, Data::Play::Direction::Down());  // one step down: cells (2,2) (3,2) (2,3)
    EXPECT_EQ(grid->ShowingHint().size(), 3u);
    EXPECT_TRUE(Shown(grid->HintSprite(3, 2)));
    grid->HideHint();

    grid->ShowPlayHint(7, 0, view);  // (7,0) exists, (8,0) does not, (7,1) does
    EXPECT_EQ(grid->ShowingPlayHint().size(), 2u);
    // The upper cell has its one neighbour below, hence 0010. This preview uses the neutral hint
    // sprites, whereas ShowHint above picks them by the element's colour.
    EXPECT_EQ(grid->PlayHintSprite(7, 1)->sprite()->name(), "hint_0010");
    grid->HidePlayHint();
    EXPECT_TRUE(grid->ShowingPlayHint().empty());
    EXPECT_FALSE(Shown(grid->PlayHintSprite(7, 1)));
}

TEST_F(GridViewTest, TheFillPointIsTheCellUnderTheFirstElementView) {
    Board::BlockView* view = MakeBlockView({{0, 0}, {0, 1}});
    // The first element has offset (0, 0), so placing the block on cell (3, 4) puts that element's
    // view exactly over it.
    view->transform()->SetPosition(grid->GetWorldPosFromPoint(3, 4));
    int32_t x = 0;
    int32_t y = 0;
    grid->GetTargetFillPoint(view, x, y);
    EXPECT_EQ(CellPos(x, y), CellPos(3, 4));
    view->ElementViews.clear();
    grid->GetTargetFillPoint(view, x, y);
    // The outputs are written even when there is no view to measure, so the earlier (3, 4) cannot
    // linger. A null block view gives the same answer.
    EXPECT_EQ(CellPos(x, y), CellPos(-1, -1));
    grid->GetTargetFillPoint(nullptr, x, y);
    EXPECT_EQ(CellPos(x, y), CellPos(-1, -1));
}

TEST_F(GridViewTest, HighFillOffRightAfterOnFadesAndThenHidesEveryTip) {
    // The strings run from the top row down to row 0. Column 0 is 2 high, column 1 is full at 10
    // and column 7 is 8 high, so the warning must mark columns 1 and 7 and leave 0 alone.
    AsciiBoard::Fill(Model(), {". R . . . . . .", ". R . . . . . .", ". R . . . . . B", ". R . . . . . B",
                               ". R . . . . . B", ". R . . . . . B", ". R . . . . . B", ". R . . . . . B",
                               "G R . . . . . B", "G R . . . . . B"});
    StepFrames(30);  // the warning's start-up fade is over
    Board::HighFillView* warn = grid->HighFill();
    ASSERT_NE(warn, nullptr);
    EXPECT_FALSE(warn->gameObject()->activeSelf());
    grid->SetHighFillEffect(true);
    EXPECT_TRUE(warn->gameObject()->activeSelf());
    EXPECT_FALSE(warn->Tips[0]->activeSelf());
    EXPECT_TRUE(warn->Tips[1]->activeSelf());
    EXPECT_TRUE(warn->Tips[7]->activeSelf());
    StepFrames(6);
    EXPECT_GT(grid->HighFillRender()->color().a, 0.3f) << "the glow's clip brings the alpha back";
    grid->SetHighFillEffect(false);
    // The fade starts from whatever alpha the glow has at this moment, so the value is read right
    // after switching off and not assumed to be 1.
    const float start = grid->HighFillRender()->color().a;
    StepFrames(9);
    // Nine frames in, the object and its tips must still be active, or the fade would not be seen.
    // They go together once it ends, within the 24 frames stepped in total.
    EXPECT_TRUE(warn->gameObject()->activeSelf());
    EXPECT_LT(grid->HighFillRender()->color().a, start);
    EXPECT_TRUE(warn->Tips[1]->activeSelf());
    StepFrames(15);
    EXPECT_FALSE(warn->gameObject()->activeSelf());
    for (Engine::GameObject* tip : warn->Tips) EXPECT_FALSE(tip->activeSelf());

    // On again in the middle of a fade: the fade no longer hides it.
    grid->SetHighFillEffect(true);
    grid->SetHighFillEffect(false);
    StepFrames(6);
    grid->SetHighFillEffect(true);
    // 30 frames exceed the 24 that were enough for a full fade above, so a hide left over from the
    // interrupted fade would have struck by now.
    StepFrames(30);
    EXPECT_TRUE(warn->gameObject()->activeSelf());
    EXPECT_TRUE(warn->Tips[1]->activeSelf());
}

TEST_F(GridViewTest, TipsBeyondTheMarksAreLoggedAndIgnored) {
    LogCapture log;
    // The tips are indexed by column, 0 to 7, so 8 and -1 are the first values past either end.
    grid->HighFill()->SetTips(8, true);
    grid->HighFill()->SetTips(-1, true);
    EXPECT_TRUE(log.Contains("[HighFillView] no tip for column 8"));
    EXPECT_TRUE(log.Contains("[HighFillView] no tip for column -1"));
}

TEST_F(GridViewTest, RestoreBuildsAViewPerElementAndReloadRecyclesThem) {
    // The board holds seven elements, three of them coloured (R, B and G). That gives seven mapped
    // views and a colour pool that is three smaller.
    AsciiBoard::Fill(Model(), {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                               ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                               "R . . . . . . .", "B X S C N . . G"});
    const size_t colourPool = grid->ViewCache().Count(ElementType::Color);
    Board::PlayViewManager::Instance->Restore();
    EXPECT_EQ(grid->ElementViewCount(), 7u);
    EXPECT_EQ(grid->ViewCache().Count(ElementType::Color), colourPool - 3);
    Board::ElementView* view = grid->GetElement(Model().GetCellAt(0, 1)->Element);
    ASSERT_NE(view, nullptr);
    // Local positions are in cells, so row 1 lies at exactly 1 whatever the board's scale.
    EXPECT_EQ(view->transform()->localPosition().y, 1.0f);
    EXPECT_EQ(view->Data, Model().GetCellAt(0, 1)->Element);

    std::vector<Data::Play::ElementData*> picked = {Model().GetCellAt(0, 0)->Element, Model().GetCellAt(7, 0)->Element};
    grid->ShowSelectEffect(picked);
    grid->HideSelectEffect();
    // The second selection comes after a hide, so the list must hold this one element and the
    // views picked earlier must have their effect switched off.
    grid->ShowSelectEffect({Model().GetCellAt(0, 1)->Element});
    EXPECT_EQ(grid->ShowingSelect().size(), 1u);
    EXPECT_TRUE(view->Affect()->activeSelf());
    EXPECT_FALSE(grid->GetElement(picked[0])->Affect()->activeSelf());

    Board::PlayViewManager::Instance->Reload();
    EXPECT_EQ(grid->ElementViewCount(), 0u);
    EXPECT_EQ(grid->ViewCache().Count(ElementType::Color), colourPool);
    // The view object outlives the reload because it goes back to the pool, so it can still be
    // read here. Its link to the element has been cleared.
    EXPECT_EQ(view->Data, nullptr);
    EXPECT_EQ(grid->GetElement(picked[0]), nullptr);
    grid->RemoveElement(picked[0]);  // unmapped: nothing
}

TEST_F(GridViewTest, AnElementWithoutAViewIsLoggedAndNotMapped) {
    LogCapture log;
    auto odd = Data::Play::PlayDataFactory::CreateElement(ElementType::Color, 1, 1, 0, ItemColor::Red);
    // Overwriting the type after creation gives an element that no pool serves. AddElement then
    // logs the type and leaves the element out of the map, so a lookup finds null.
    odd->Type = ElementType::None;
    grid->AddElement(odd.get());
    EXPECT_EQ(grid->GetElement(odd.get()), nullptr);
    EXPECT_EQ(grid->ElementViewCount(), 0u);
    EXPECT_TRUE(log.Contains("[GridView] no view for element type 0"));
    grid->ViewCache().PushElement(ElementType::Color, nullptr);
    EXPECT_TRUE(log.Contains("[ItemViewCache] Element is null"));
}

// A tap anywhere reaches the board as the cell under it, or (-1, -1) off the board.
class TapRecorder {
public:
    // Subscribing here and unsubscribing in the destructor ties the handler to the recorder's
    // lifetime. Without the removal the messenger would keep a pointer to a dead local object.
    TapRecorder() { Message::Messager::Add(Message::MessageCmd::OnClickGridView, this, &TapRecorder::OnClick); }
    ~TapRecorder() { Message::Messager::Remove(Message::MessageCmd::OnClickGridView, this, &TapRecorder::OnClick); }
    void OnClick(CellPos cell) { cells.push_back(cell); }
    std::vector<CellPos> cells;
};

TEST_F(GridViewTest, TapsBecomeCellClicks) {
    TapRecorder recorder;
    Message::Messager::Dispatch(Message::MessageCmd::OnTap, grid->GetWorldPosFromPoint(2, 3));
    // The board's lower edge lies at 0.8 - 4.5 - 0.5 = -4.2, so -6 is below it. The tap is still
    // passed on, as (-1, -1), and not swallowed.
    Message::Messager::Dispatch(Message::MessageCmd::OnTap, Engine::Vector3{0.0f, -6.0f, 0.0f});
    EXPECT_EQ(recorder.cells, (std::vector<CellPos>{{2, 3}, {-1, -1}}));
}

// The cell under a world point at the two board scales: exactly half a cell left of column 0 is column 0.
class GridViewScaleTest : public GridViewTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The flag is set in the constructor because that runs before SetUp. The test can then choose
    // the screen size first and build the board at the matching scale.
    GridViewScaleTest() { createPlayView = false; }
};

TEST_P(GridViewScaleTest, HalfACellLeftOfColumnZeroIsColumnZero) {
    Engine::Screen::SetSize(GetParam().first, GetParam().second);
    Board::PlayViewFactory::CreatePlayViewManager();
    grid = Board::PlayViewManager::Instance->GridView;
    const float scale = Board::PlayViewManager::Instance->transform()->localScale().x;
    EXPECT_FLOAT_EQ(scale, Board::PlayViewManager::BoardScale());
    // Points are given in cells and converted through the grid's transform, so the same numbers
    // test the same spots at either scale.
    auto world = [this](float x, float y) { return grid->transform()->TransformPoint({x, y, 0.0f}); };
    // Cells behave like floor(v + 0.5): -0.5 gives 0, 4.51 gives 5, and 7.5 gives 8, which is
    // already off the board. A thousandth further left than -0.5 falls outside.
    EXPECT_EQ(grid->GetTargetPoint(world(-0.5f, 0.0f)), CellPos(0, 0));
    EXPECT_EQ(grid->GetTargetPoint(world(-0.5f - 1e-3f, 0.0f)), CellPos(-1, -1));
    EXPECT_EQ(grid->GetTargetPoint(world(3.49f, 4.51f)), CellPos(3, 5));
    EXPECT_EQ(grid->GetTargetPoint(world(7.49f, 9.49f)), CellPos(7, 9));
    EXPECT_EQ(grid->GetTargetPoint(world(7.5f, 0.0f)), CellPos(-1, -1));
    // The board's middle stays on the centre at every scale.
    const Engine::Vector3 first = grid->GetWorldPosFromPoint(0, 0);
    // The offset scales while the centre does not. At 0.8 the first cell is at x = -2.8 and y =
    // 0.8 - 3.6 = -2.8.
    EXPECT_NEAR(first.x, -3.5f * scale, 1e-4f);
    EXPECT_NEAR(first.y, kCentreY - 4.5f * scale, 1e-4f);
}

// 540×960 gives scale 1; 540×1200 matches the width at 0.8.
INSTANTIATE_TEST_SUITE_P(Scales, GridViewScaleTest, ::testing::Values(std::pair{540, 960}, std::pair{540, 1200}));

class BoardScaleTest : public BoardFixture {
protected:
    BoardScaleTest() { createPlayView = false; }
};

TEST_F(BoardScaleTest, ScaleIsOneOnLowAspectScreensAndTheWidthMatchElsewhere) {
    // The scale compares width to height against the 540×960 reference: 540 / 1200 = 0.45, and
    // 0.45 / 0.5625 = 0.8. For 1080×1800 the ratio is 0.6, which would give about 1.07 before the
    // cap.
    Engine::Screen::SetSize(540, 1200);
    EXPECT_FLOAT_EQ(Board::PlayViewManager::BoardScale(), 0.8f);
    Engine::Screen::SetSize(1536, 2048);  // 4:3, low aspect
    EXPECT_FLOAT_EQ(Board::PlayViewManager::BoardScale(), 1.0f);
    Engine::Screen::SetSize(1080, 1800);  // wider than the reference: capped at 1
    EXPECT_FLOAT_EQ(Board::PlayViewManager::BoardScale(), 1.0f);
}

// Without the play page's anchor the board still comes up, centred on the world origin, with one log line.
class GridViewNoAnchorTest : public BoardFixture {
protected:
    GridViewNoAnchorTest() {
        // Without the registered layout the centre's name cannot be found. The board is not built
        // by the fixture either, so that LogCapture is already listening when the lookup fails.
        registerLayout = false;
        createPlayView = false;
    }
};

TEST_F(GridViewNoAnchorTest, TheBoardIsAnchoredAtTheOriginAndTheMissingNameLogged) {
    LogCapture log;
    Board::PlayViewFactory::CreatePlayViewManager();
    grid = Board::PlayViewManager::Instance->GridView;
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(log.Contains("[GridView] no named position GamePlayGridCenter"));
    EXPECT_TRUE(log.Contains("[UIManager] 不存在GamePlayGridCenter对应的UI"));
    const Engine::Vector3 first = grid->GetWorldPosFromPoint(0, 0);
    EXPECT_NEAR(first.x, -3.5f, 1e-4f);
    EXPECT_NEAR(first.y, -4.5f, 1e-4f);
    // The origin is the corner where four cells meet, at 3.5 columns and 4.5 rows from the first
    // cell. Halves go up, so the answer is (4, 5).
    EXPECT_EQ(grid->GetTargetPoint({0.0f, 0.0f, 0.0f}), CellPos(4, 5));
}

}  // namespace

namespace {

// A new game may empty the model before the board: recycling the views then reads none of the freed elements
// (the sanitizer build would stop on it) and puts each view back into its own kind's pool.
TEST_F(GridViewTest, ReloadAfterTheModelLetGoOfItsElementsIsSafe) {
    AsciiBoard::Fill(Model(), {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                               ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                               ". . . . . . . .", "R2 X S C N . . G"});
    Model().GetCellAt(0, 0)->Element->SetLoadItem(Data::Play::LoadItemType::Lightning);
    const size_t snags = grid->ViewCache().Count(ElementType::Snag);
    Board::PlayViewManager::Instance->Restore();
    // The row contains one snag, so Restore takes one view from that pool.
    EXPECT_EQ(grid->ViewCache().Count(ElementType::Snag), snags - 1);
    // The order is the point of the test: the elements go first, while the views still refer to
    // them. The board's Reload must therefore learn each view's pool from the view and not from
    // its element.
    Model().Reload();
    Board::PlayViewManager::Instance->Reload();
    EXPECT_EQ(grid->ElementViewCount(), 0u);
    EXPECT_EQ(grid->ViewCache().Count(ElementType::Snag), snags);
    // Two more frames give anything still scheduled on the recycled views a chance to run after
    // the elements are gone.
    StepFrames(2);
}

}  // namespace
