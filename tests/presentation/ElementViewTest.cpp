// The element views built from their templates: what Init shows, how the countdown dims an element, how the
// badge follows colour changes, the blink and the gray, and that a recycled view starts clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/board/ColorView.h"
#include "presentation/board/CrossBombView.h"
#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/BoardFixture.h"

namespace {

using Board::ElementView;
using Data::Play::ElementType;
using Data::Play::ItemColor;
using Data::Play::LoadItemType;
using Engine::Color;

// Most tests here take a view straight from the grid's pool and call Init themselves, so the grid
// holds no mapping for it. The recycling test goes through AddElement and RemoveElement instead,
// because the return to the pool is what it checks.
class ElementViewTest : public BoardFixture {
protected:
    // The default cell has different x and y, so swapped axes would show up in a position check.
    // The caller has to keep the returned pointer alive, since Init is given just the raw pointer
    // from get().
    Data::Play::ElementPtr Element(ItemColor color, int32_t x = 2, int32_t y = 3) {
        return Data::Play::PlayDataFactory::CreateElement(ElementType::Color, x, y, 0, color);
    }
    // A fatal ASSERT needs a function returning void, so a null view is reported here and still
    // returned.
    ElementView* Pop(ElementType type = ElementType::Color) {
        ElementView* view = grid->ViewCache().PopElement(type);
        EXPECT_NE(view, nullptr);
        return view;
    }
    // A missing renderer or sprite gives an empty name, which makes a comparison fail with a
    // readable message rather than crash.
    static std::string SpriteName(const Engine::SpriteRenderer* r) {
        return r && r->sprite() ? r->sprite()->name() : std::string();
    }
    static void ExpectColor(Color actual, Color expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
    }
};

TEST_F(ElementViewTest, InitPlacesTheElementAndShowsItsSpriteBadgeAndCountdown) {
    auto plain = Element(ItemColor::Green);
    ElementView* view = Pop();
    view->Init(plain.get());
    EXPECT_EQ(SpriteName(view->Renderer()), "green_0000");
    const Engine::Vector3 p = view->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.y, 3.0f);
    // The depth depends on the cell: for (2, 3) it is 99 × 0.0001 = 0.0099. One row up lowers it
    // by 0.0001 and one column to the right raises it by the same amount, so neighbours never
    // share a depth. The tolerance is far below one such step.
    EXPECT_NEAR(p.z, (100 - 3 + 2) * 0.0001f, 1e-7f);
    EXPECT_FALSE(view->NumRender()->gameObject()->activeSelf());
    EXPECT_FALSE(view->LoadItem()->gameObject()->activeSelf());
    ExpectColor(view->Renderer()->color(), Color::white(), "a free element is white");
    // The four layers take consecutive orders from 200, and a higher order draws on top: shadow,
    // tile, badge, number.
    EXPECT_EQ(view->Shadow()->sortingOrder(), 200);
    EXPECT_EQ(view->Renderer()->sortingOrder(), 201);
    EXPECT_EQ(view->LoadItem()->sortingOrder(), 202);
    EXPECT_EQ(view->NumRender()->sortingOrder(), 203);

    // A lightning element counting down from 2: wood tile, red lightning badge, "label_2", both dimmed.
    auto lit = Element(ItemColor::Red);
    // The badge and the countdown are set before Init, because Init is the call that turns them
    // into sprites.
    lit->SetLoadItem(LoadItemType::Lightning);
    lit->Round = 2;
    ElementView* litView = Pop();
    litView->Init(lit.get());
    EXPECT_EQ(SpriteName(litView->Renderer()), "wood_0000");
    EXPECT_TRUE(litView->LoadItem()->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(litView->LoadItem()), "elem_colorBomb_r");
    EXPECT_FLOAT_EQ(litView->LoadItem()->transform()->localScale().x, 1.2f);
    EXPECT_TRUE(litView->NumRender()->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(litView->NumRender()), "label_2");
    ExpectColor(litView->Renderer()->color(), {0.72f, 0.72f, 0.72f, 1.0f}, "counting down dims the tile");
    ExpectColor(litView->LoadItem()->color(), {0.72f, 0.72f, 0.72f, 1.0f}, "and the badge");
    ExpectColor(litView->NumRender()->color(), Color::white(), "the number itself stays white");

    // The countdown runs out: the number goes and the element is white again.
    lit->Round = 0;
    // Writing Round changes the element alone. This call brings the view in line with it, hiding
    // the label and lifting the 0.72 dimming from tile and badge.
    litView->SetNumSprite(false);
    EXPECT_FALSE(litView->NumRender()->gameObject()->activeSelf());
    ExpectColor(litView->Renderer()->color(), Color::white(), "back to white at 0");
    ExpectColor(litView->LoadItem()->color(), Color::white(), "badge back to white at 0");
}

TEST_F(ElementViewTest, ColourChangesReachTheBadgeOnlyWhileItIsShown) {
    auto coin = Element(ItemColor::Blue);
    coin->SetLoadItem(LoadItemType::Coin);
    ElementView* view = Pop();
    view->Init(coin.get());
    EXPECT_FLOAT_EQ(view->LoadItem()->transform()->localScale().x, 1.4f);
    const Color tint{1.0f, 0.5f, 0.5f, 1.0f};
    // With false the colour is applied at once, so it is checked without stepping a frame. With
    // true, as below, it is tweened and needs frames to arrive.
    view->SetColor(tint, false);
    ExpectColor(view->LoadItem()->color(), tint, "badge tinted");
    view->HideLoadItem();
    view->SetColor(Color::white(), true);
    StepFrames(20);
    ExpectColor(view->Renderer()->color(), Color::white(), "main sprite tweened");
    ExpectColor(view->LoadItem()->color(), tint, "a hidden badge keeps its tint");
}

TEST_F(ElementViewTest, AColourElementWithoutAColourKeepsItsSprite) {
    auto red = Element(ItemColor::Red);
    ElementView* view = Pop();
    view->Init(red.get());
    auto blank = Element(ItemColor::Blank);
    // The same view is initialised a second time on purpose. A Blank element yields no sprite
    // name, so the red sprite from the first Init has to survive.
    view->Init(blank.get());
    EXPECT_EQ(SpriteName(view->Renderer()), "red_0000");
    EXPECT_EQ(dynamic_cast<Board::ColorView*>(view)->GetColorSpriteName(), "");
}

TEST_F(ElementViewTest, BlinkStartsOnceAndAgainOnlyAfterItsReset) {
    auto e = Element(ItemColor::Yellow);
    ElementView* view = Pop();
    view->Init(e.get());
    view->ShowLightAnim(1);
    EXPECT_TRUE(view->IsBlinking());
    StepFrames(60);  // one loop of 0.6 s has run out
    const Color after = view->Renderer()->color();
    view->ShowLightAnim(3);  // still holding the finished blink: nothing starts
    // A fresh blink jumps to FadeColor2 straight away, as the last check of this test shows, so an
    // unchanged colour is the sign that the call was ignored.
    ExpectColor(view->Renderer()->color(), after, "no second blink");
    view->ResetLightAnim();
    ExpectColor(view->Renderer()->color(), Board::PlayViewDefine::FadeColor, "reset to the half colour");
    EXPECT_FALSE(view->IsBlinking());
    view->ShowLightAnim(3);
    // No frame is stepped after ShowLightAnim, so this reads the starting colour of the blink and
    // not a point along its way.
    ExpectColor(view->Renderer()->color(), Board::PlayViewDefine::FadeColor2, "a new blink starts faint");
}

TEST_F(ElementViewTest, GrayTweensToOneAndBack) {
    auto e = Element(ItemColor::Green);
    ElementView* view = Pop();
    view->Init(e.get());
    view->GrayAnim();
    // The flag flips with the call, while the gray value itself takes frames to get there. The
    // same holds for ResetGrayAnim below.
    EXPECT_TRUE(view->IsGray);
    StepFrames(20);
    // The view's own value, the material property and the value used for drawing are read
    // separately, because a tween that updated one and not the others would leave the picture out
    // of step.
    EXPECT_FLOAT_EQ(view->CurGray(), 1.0f);
    EXPECT_FLOAT_EQ(view->Renderer()->GetFloat("_Gray"), 1.0f);
    EXPECT_FLOAT_EQ(view->Renderer()->DrawnGray(), 1.0f);
    view->ResetGrayAnim();
    EXPECT_FALSE(view->IsGray);
    StepFrames(20);
    EXPECT_FLOAT_EQ(view->Renderer()->GetFloat("_Gray"), 0.0f);
}

// A view recycled while something of its own still animates shows the next element clean.
TEST_F(ElementViewTest, ARecycledViewStartsClean) {
    // Each case leaves a view in a different unfinished state. The name labels failures and also
    // selects how many frames the case runs.
    struct Case {
        const char* name;
        std::function<void(ElementView*)> start;
    };
    const Case cases[] = {
        {"colour tween", [](ElementView* v) { v->SetColor({0.2f, 0.2f, 0.2f, 1.0f}, true); }},
        {"blink", [](ElementView* v) { v->ShowLightAnim(-1); }},
        {"finished blink", [](ElementView* v) { v->ShowLightAnim(1); }},
        {"gray", [](ElementView* v) { v->GrayAnim(); }},
        {"fade", [](ElementView* v) { v->DoFade(0.0f, 1.0f, nullptr); }},
        {"badge tint", [](ElementView* v) { v->SetColor({0.1f, 0.1f, 0.1f, 1.0f}, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = Element(ItemColor::Red);
        // The badge gives the colour cases a second sprite to tint, so leftovers on it are part of
        // the recycled state.
        first->SetLoadItem(LoadItemType::Lightning);
        grid->AddElement(first.get());
        ElementView* view = grid->GetElement(first.get());
        ASSERT_NE(view, nullptr);
        c.start(view);
        // 45 frames let the single blink loop run out, leaving the view holding a finished blink.
        // The other cases are cut off after 3 frames, while their animation is still under way.
        StepFrames(std::string(c.name) == "finished blink" ? 45 : 3);
        grid->RemoveElement(first.get());

        auto next = Element(ItemColor::Blue);
        grid->AddElement(next.get());
        // The checks below mean something only if this is the view that was just disturbed, hence
        // the fatal assertion.
        ASSERT_EQ(grid->GetElement(next.get()), view) << "the pool hands back the same view";
        // Looking right after AddElement would miss a tween that survived the recycling and
        // overwrote the colour or the gray later. 70 frames give such a leftover time to show.
        StepFrames(70);
        ExpectColor(view->Renderer()->color(), Color::white(), "main sprite");
        EXPECT_FLOAT_EQ(view->Renderer()->GetFloat("_Gray"), 0.0f);
        EXPECT_FALSE(view->IsGray);
        EXPECT_FALSE(view->IsBlinking());
        view->ShowLightAnim(1);
        EXPECT_TRUE(view->IsBlinking()) << "the recycled view can blink again";
        // The view goes back to the pool before next is destroyed at the end of the pass, and the
        // following case starts with the cell free.
        grid->RemoveElement(next.get());
    }
}

TEST_F(ElementViewTest, CrossBombRestsOnItsIdleFrameAndKeepsItsTemplateSprite) {
    auto bomb = Data::Play::PlayDataFactory::CreateElement(ElementType::CrossBomb, 1, 1, 0);
    ElementView* view = Pop(ElementType::CrossBomb);
    view->Init(bomb.get());
    EXPECT_EQ(SpriteName(view->Renderer()), "elem_crossBomb");
    auto* bombView = dynamic_cast<Board::CrossBombView*>(view);
    ASSERT_NE(bombView, nullptr);
    bombView->ShowBomb();
    StepFrames(10);
    // Ten frames into the clip the scale has moved away from 1. HideBomb has to bring it back to
    // 1, not leave it at the frame where the clip stopped.
    EXPECT_NE(view->Renderer()->transform()->localScale().x, 1.0f);
    bombView->HideBomb();
    StepFrames(2);
    EXPECT_FLOAT_EQ(view->Renderer()->transform()->localScale().x, 1.0f);
}

TEST_F(ElementViewTest, ClearAnimLiftsTheStackAndHidesTheExtras) {
    auto e = Element(ItemColor::Red);
    e->SetLoadItem(LoadItemType::Star);
    e->Round = 1;
    ElementView* view = Pop();
    view->Init(e.get());
    // Badge, countdown and affect are all switched on before ClearAnim, so that the checks on
    // hiding start from something visible.
    view->ShowAffect();
    view->ClearAnim();
    // The stack is lifted by 40 as a whole, 201 to 241 and 203 to 243, so the layers keep their
    // order among themselves while they rise above resting neighbours.
    EXPECT_EQ(view->Renderer()->sortingOrder(), 241);
    EXPECT_EQ(view->NumRender()->sortingOrder(), 243);
    EXPECT_FALSE(view->LoadItem()->gameObject()->activeSelf());
    EXPECT_FALSE(view->NumRender()->gameObject()->activeSelf());
    EXPECT_FALSE(view->Affect()->activeSelf());
}

}  // namespace
