/*
 * Checks the canvas UI from layout through pointer input to text, tweens and templates. Tests
 * build widgets under the fixture's root canvas, which the scaler sizes to the screen and the
 * camera shows. Pointer events are injected into a queue and take effect when StepFrames runs the
 * next frame, so the usual order is build, step, inject, step, then check. Hit points are worked
 * out from the laid-out widgets, which ties the input tests to the layout ones. Small recorder
 * components note the handler calls they receive, so that order and number can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationProperties.h"
#include "engine/core/Screen.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/input/SpriteHitArea.h"
#include "engine/template/TemplateLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RaycastGraphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "tests/fixtures/CanvasFixture.h"
#include "tests/fixtures/LogCapture.h"

using namespace Engine;

namespace {

struct ClickCounter : public Component, public IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// All five handlers write to one log, so a test can compare the order of calls across interfaces,
// such as the end of a drag coming before the release.
struct DragRecorder : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    std::vector<std::string> log;
    void OnBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { log.push_back("end"); }
    void OnPointerUp(const PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { log.push_back("click"); }
};

// Keeps the deltas themselves, so a test sees both how many steps arrived and in which direction.
struct ScrollRecorder : public Component, public IScrollHandler {
    std::vector<Vector2> steps;
    void OnScroll(const PointerEventData& d) override { steps.push_back(d.ScrollDelta); }
};

// Rectangles are relative to the pivot, so x and y are the lower-left corner seen from it: a width
// of 380 with the pivot at 0.5 gives x = -190.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace

class CanvasUiTest : public CanvasFixture {};

// Anchors, pivot and size place a child in its parent's rectangle; a parent resize re-lays out the subtree.
TEST_F(CanvasUiTest, AnchorTable) {
    GameObject* parentObject = GameObject::CreateWith<RectTransform>("parent");
    RectTransform* parent = RectOf(parentObject);
    parent->SetSizeDelta({400, 200});  // rect (-200, -100) .. (200, 100)

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector3 local;  // expected local position
        Rect rect;      // expected rectangle
    };
    // Size is the anchor span plus sizeDelta, and the local position is the anchor point (taken at
    // the pivot's share of the span) plus the anchored position. For the top bar the span is 400 ×
    // 0, so the size is 400 × 30; the anchors lie at y = 100, so the position is 100 - 5 = 95; the
    // pivot is at the top, so the rectangle starts at y = -30.
    const Case cases[] = {
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {0, 0, 0}, {-190, -95, 380, 190}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 40}, {10, 5}, {-190, -95, 0}, {0, 0, 50, 40}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {50, 40}, {0, 0}, {200, 100, 0}, {-50, -40, 50, 40}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {0, 95, 0}, {-200, -30, 400, 30}},
        {"centre, pivot off-centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {80, 40}, {10, 0}, {10, 0, 0},
         {-20, -30, 80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::CreateWith<RectTransform>(c.name, parent);
        RectTransform* r = RectOf(o);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        EXPECT_NEAR(r->localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(r->localPosition().y, c.local.y, 1e-3f);
        ExpectRect(r->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        // Read back as well, because working out the local position must leave the value that was
        // set unchanged.
        EXPECT_NEAR(r->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(r->anchoredPosition().y, c.anchored.y, 1e-3f);
    }

    // The parent doubles its width: stretched children grow, corner children follow their corner.
    parent->SetSizeDelta({800, 200});
    // Children are fetched by index, which follows the order of the table: 0 is the stretched row
    // and 2 the top-right one. Reordering the rows breaks these lookups. At a parent width of 800
    // the stretched child is 800 - 20 = 780 wide, and the corner child moves from x = 200 to 400
    // while its anchored position stays 0.
    RectTransform* stretched = RectOf(parentObject->transform()->GetChild(0)->gameObject());
    RectTransform* corner = RectOf(parentObject->transform()->GetChild(2)->gameObject());
    ExpectRect(stretched->rect(), -390, -95, 780, 190);
    EXPECT_NEAR(corner->localPosition().x, 400, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().x, 0, 1e-3f);

    // A grandchild stretched in the stretched child follows two levels down.
    GameObject* inner = GameObject::CreateWith<RectTransform>("inner", stretched);
    RectOf(inner)->Stretch();
    // At 100 × 100 the middle level becomes 80 × 90, and the inner one, stretched without margins,
    // takes the same size: its corner is at (-40, -45).
    parent->SetSizeDelta({100, 100});
    ExpectRect(RectOf(inner)->rect(), -40, -45, 80, 90);

    // Offsets: moving the lower-left corner grows the rectangle and keeps the upper-right one.
    GameObject* box = GameObject::CreateWith<RectTransform>("box", parent);
    RectTransform* b = RectOf(box);
    b->SetSizeDelta({20, 20});
    // The box spans -10 to 10 on both axes. With its lower-left corner at -30 it is 40 units wide
    // and high and its centre moves to -10, so the rectangle around the pivot starts at -20 while
    // the upper-right corner stays at 10.
    b->SetOffsetMin({-30, -30});
    ExpectRect(b->rect(), -20, -20, 40, 40);
    EXPECT_NEAR(b->offsetMax().x, 10, 1e-3f);
    // Changes the width alone; the height of 40 is still needed for the world corner check below.
    b->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60);
    EXPECT_NEAR(b->rect().width, 60, 1e-3f);

    // World corners go through the transform (scale included).
    parent->SetLocalScale({0.01f, 0.01f, 1});
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. At a scale of 0.01 the
    // 60 × 40 box measures 0.6 × 0.4 in the world.
    Vector3 corners[4];
    b->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x - corners[0].x, 0.6f, 1e-4f);
    EXPECT_NEAR(corners[1].y - corners[0].y, 0.4f, 1e-4f);
}

// Moving the transform directly (a clip or a local move tween) is seen by the anchored position.
TEST_F(CanvasUiTest, LocalMovesShowInTheAnchoredPosition) {
    GameObject* o = AddWidget("w", root, {10, 20}, {50, 50});
    // The widget starts at an anchored x of 10, so a local move of 5 must read back as 15. Without
    // this, an animation that moves the transform and code that reads the anchored position would
    // disagree.
    RectOf(o)->SetLocalPosition(RectOf(o)->localPosition() + Vector3{5, 0, 0});
    EXPECT_NEAR(RectOf(o)->anchoredPosition().x, 15, 1e-3f);
}

// A page reading its bar's size in Init, before any frame, gets the size laid out for the screen.
TEST_F(CanvasUiTest, LayoutIsReadyBeforeAnyFrame) {
    GameObject* page = AddPage("page", 100);
    GameObject* bar = GameObject::CreateWith<RectTransform>("bar", page->transform());
    RectOf(bar)->SetAnchors({0, 1}, {1, 1});
    RectOf(bar)->SetSizeDelta({-40, 120});
    // No frame is stepped before this read; adding one would hide a layout that waits for the
    // first frame. The canvas is 1080 units wide, less the 40 from sizeDelta.
    EXPECT_NEAR(RectOf(bar)->rect().width, 1040, 1e-3f);
    EXPECT_NEAR(RectOf(bar)->rect().height, 120, 1e-3f);
}

// The scaler on the screens of the game at match width (0) and match height (1): the canvas size, and the root
// canvas filling the camera's view exactly.
TEST_F(CanvasUiTest, ScalerTable) {
    struct Case {
        int w, h;
        float match;
        float canvasW, canvasH;
    };
    // The canvas size is the screen divided by a scale factor: screen width over 1080 at match 0,
    // screen height over 1920 at match 1. For 1080 × 2400 at match 1 the factor is 1.25, giving
    // 864 × 1920. For 1600 × 960 at match 1 it is 0.5, giving 3200 × 1920, and at match 0 it is
    // 1600 / 1080, giving 1080 × 648.
    const Case cases[] = {
        {540, 960, 0, 1080, 1920},   {540, 960, 1, 1080, 1920},  {1080, 1920, 0, 1080, 1920},
        {1080, 1920, 1, 1080, 1920}, {1080, 2400, 0, 1080, 2400}, {1080, 2400, 1, 864, 1920},
        {1600, 960, 0, 1080, 648},   {1600, 960, 1, 3200, 1920},
        // The blend is logarithmic: halfway between 1 and 1.25 is √1.25.
        {1080, 2400, 0.5f, 1080 / std::sqrt(1.25f), 2400 / std::sqrt(1.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::SetSize(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        StepFrames(1);
        EXPECT_NEAR(root->rect().width, c.canvasW, 0.05f);
        EXPECT_NEAR(root->rect().height, c.canvasH, 0.05f);
        Vector3 corners[4];
        root->GetWorldCorners(corners);
        // The canvas may have the right size in units and still be scaled or placed wrongly in the
        // world, so its corners are compared with what the camera sees.
        const CameraView view = camera->View();
        EXPECT_NEAR(corners[2].y - corners[0].y, view.WorldHeight(), 1e-3f);
        EXPECT_NEAR(corners[2].x - corners[0].x, view.WorldWidth(), 1e-3f);
        EXPECT_NEAR(corners[0].x + corners[2].x, 0.0f, 1e-3f);  // centred on the camera
    }
    // At the reference screen one world unit is 100 canvas units: a widget 100 units right of the centre draws
    // where a board sprite at x = 1 does.
    Screen::SetSize(1080, 1920);
    // The last row of the table left a tall screen and a blended match behind, so both are set
    // back before the 100-to-1 relation is checked.
    scaler->SetMatchWidthOrHeight(0);
    GameObject* w = AddWidget("w", root, {100, -250}, {10, 10});
    StepFrames(1);
    EXPECT_NEAR(w->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(w->transform()->position().y, -2.5f, 1e-4f);
}

TEST_F(CanvasUiTest, ClampedSettings) {
    scaler->SetMatchWidthOrHeight(3);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    // NaN fails every ordered comparison, so a plain clamp would let it through. The setters have
    // to catch it separately, and they turn it into 0.
    scaler->SetMatchWidthOrHeight(std::nanf(""));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    Image* image = AddImage("i", root, {0, 0}, {10, 10});
    // Pairs of the value set and the value stored: too low, in range, too high and NaN.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{-1, 0}, {0.5f, 0.5f}, {7, 1}, {std::nanf(""), 0}}) {
        image->SetFillAmount(in);
        EXPECT_EQ(image->fillAmount(), out);
    }
    CanvasGroup* g = rootObject->AddComponent<CanvasGroup>();
    g->SetAlpha(2);
    EXPECT_EQ(g->alpha(), 1.0f);
}

TEST_F(CanvasUiTest, NativeSizeUsesTheSpritePixels) {
    Image* image = AddImage("i", root, {0, 0}, {10, 10});
    auto t = Texture::Create(120, 60);
    // The sprite has 200 pixels per world unit and the canvas 100 units per world unit, so each
    // pixel takes half a canvas unit: 120 × 60 pixels become 60 × 30.
    image->SetSprite(Sprite::Create(t, {0.5f, 0.5f}, 200.0f));
    image->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->rect().width, 60, 1e-3f);
    EXPECT_NEAR(image->rectTransform()->rect().height, 30, 1e-3f);
}

// Overlapping targets: the later page canvas is above the earlier one, a sprite on a higher order is above both,
// and inside a canvas the later widget is above the earlier.
TEST_F(CanvasUiTest, TopmostHitAmongCanvasesAndSprites) {
    GameObject* low = AddPage("low", 100);
    GameObject* high = AddPage("high", 400);
    Button* under = AddButton("under", low->transform(), {0, 0}, {300, 300});
    Button* over = AddButton("over", high->transform(), {0, 0}, {300, 300});
    // Lies from x = 50 to 150 inside "over", which spans -150 to 150. The centre therefore belongs
    // to "over" alone on this page, while the middle of "later" is covered by both and goes to the
    // younger sibling.
    Button* later = AddButton("later", high->transform(), {100, 0}, {100, 100});
    StepFrames(1);
    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->RaycastTopmost(ScreenOf(under->gameObject())), over->gameObject());
    EXPECT_EQ(es->RaycastTopmost(ScreenOf(later->gameObject())), later->gameObject());

    // A sprite on "UI" at order 500 covers the page at 400; one at 300 does not.
    SpriteRenderer* top = AddSprite("top", Solid(Color::red()), {0, 0, 0}, "UI", 500);
    // The hit area is what makes a sprite a raycast target. No frame is stepped after the sprites
    // are added, so the raycasts below must find them straight away.
    top->gameObject()->AddComponent<SpriteHitArea>();
    SpriteRenderer* mid = AddSprite("mid", Solid(Color::red()), {2, 0, 0}, "UI", 300);
    mid->gameObject()->AddComponent<SpriteHitArea>();
    EXPECT_EQ(es->RaycastTopmost(ScreenOf(under->gameObject())), top->gameObject());
    // World x = 2 is 200 canvas units, past the buttons' right edge at 150, so the lower sprite
    // can be hit here.
    const Vector3 s = camera->WorldToScreenPoint({2, 0, 0});
    EXPECT_EQ(es->RaycastTopmost({s.x, s.y}), mid->gameObject()) << "outside the buttons";
    Vector3 corners[4];
    RectOf(over->gameObject())->GetWorldCorners(corners);
    // Just inside the right edge that "over" and "later" share, at about x = 1.45, away from the
    // centre where the top sprite lies.
    const Vector3 edge = camera->WorldToScreenPoint({corners[2].x - 0.05f, 0, 0});
    EXPECT_EQ(es->RaycastTopmost({edge.x, edge.y}), later->gameObject());
}

// Clicks reach a button only through a shown canvas, a live raycaster, groups that block raycasts, and a live,
// interactable button; a hidden page lets the click through to the page below.
TEST_F(CanvasUiTest, NoClickThroughHiddenOrBlockedOrDisabledButtons) {
    GameObject* back = AddPage("back", 100);
    GameObject* front = AddPage("front", 400);
    Button* below = AddButton("below", back->transform(), {0, 0}, {400, 400});
    Button* button = AddButton("button", front->transform(), {0, 0}, {200, 200});
    int belowClicks = 0, clicks = 0;
    below->onClick().AddListener([&] { ++belowClicks; });
    button->onClick().AddListener([&] { ++clicks; });
    StepFrames(1);
    // Both buttons are centred, so this one point tests them both: whatever the front button lets
    // through lands on the one below.
    const Vector2 p = ScreenOf(button->gameObject());

    Click(p);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);

    struct Case {
        const char* name;
        std::function<void(bool)> block;  // true: block, false: undo
        int belowAfter;                    // clicks the page below gets meanwhile
    };
    auto* canvas = front->GetComponent<Canvas>();
    auto* raycaster = front->GetComponent<GraphicRaycaster>();
    auto* group = front->AddComponent<CanvasGroup>();
    // The rows fall into two groups. Switches that take the front graphic out of raycasting let
    // the click fall to the page below (1). Switches that only stop the button from reacting leave
    // its graphic as the topmost hit, so the click is swallowed and neither button gets it (0).
    const Case cases[] = {
        {"hidden canvas", [&](bool b) { canvas->SetEnabled(!b); }, 1},
        {"disabled raycaster", [&](bool b) { raycaster->SetEnabled(!b); }, 1},
        {"group not blocking raycasts", [&](bool b) { group->SetBlocksRaycasts(!b); }, 1},
        {"button disabled", [&](bool b) { button->SetEnabled(!b); }, 0},
        {"button not interactable", [&](bool b) { button->SetInteractable(!b); }, 0},
        {"group not interactable", [&](bool b) { group->SetInteractable(!b); }, 0},
        {"not a raycast target", [&](bool b) { button->GetComponent<Image>()->SetRaycastTarget(!b); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int beforeBelow = belowClicks;
        c.block(true);
        Click(p);
        // Stays at the 1 from the unblocked click above; a blocked button adds nothing.
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(belowClicks - beforeBelow, c.belowAfter);
        // Undone before the next row, so that one switch at a time is tested.
        c.block(false);
    }
    Click(p);
    EXPECT_EQ(clicks, 2) << "every switch back on";

    // A hidden canvas hides nested canvases that sort on their own too.
    GameObject* nested = AddPage("nested", 500, front->transform());
    // Placed at y = 300, clear of the 200-unit button in the middle, so clicks meet nothing else
    // on the front page.
    Button* inner = AddButton("inner", nested->transform(), {0, 300}, {100, 100});
    int innerClicks = 0;
    inner->onClick().AddListener([&] { ++innerClicks; });
    StepFrames(1);
    Click(ScreenOf(inner->gameObject()));
    EXPECT_EQ(innerClicks, 1);
    canvas->SetEnabled(false);
    Click(ScreenOf(inner->gameObject()));
    EXPECT_EQ(innerClicks, 1);
    // With its parent canvas hidden, the nested one stops sorting on its own even though its own
    // enabled flag and override were not touched.
    EXPECT_FALSE(nested->GetComponent<Canvas>()->SortsOnItsOwn());
}

// Listeners changed during a click take effect from the next click; a listener can remove itself.
TEST_F(CanvasUiTest, ListenersChangedDuringAClickTakeEffectAfterIt) {
    GameObject* page = AddPage("page", 100);
    Button* button = AddButton("b", page->transform(), {0, 0}, {200, 200});
    std::vector<std::string> calls;
    // Declared ahead of the call because the lambda captures it by reference: AddListener fills it
    // in on return, and the lambda reads it later, during the click.
    Button::ButtonClickedEvent::Id self = 0;
    self = button->onClick().AddListener([&] {
        calls.push_back("once");
        // The listener removes itself and then goes on using its captures, so the event has to
        // keep the callable alive until the call returns. Clicks run the listeners that were
        // present at the start: the first gives "once" and "always", the second "always" and then
        // "added", which was appended last.
        button->onClick().RemoveListener(self);
        button->onClick().AddListener([&] { calls.push_back("added"); });
    });
    button->onClick().AddListener([&] { calls.push_back("always"); });
    StepFrames(1);
    const Vector2 p = ScreenOf(button->gameObject());
    Click(p);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always"}));
    Click(p);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always", "added"}));
    button->onClick().RemoveAllListeners();
    Click(p);
    // The four entries come from the first two clicks; the third finds no listeners.
    EXPECT_EQ(calls.size(), 4u);

    // A listener owned by a destroyed view is skipped.
    GameObject* view = GameObject::Create("view");
    int owned = 0;
    // The view is passed as the owner, which ties the listener's life to that object rather than
    // to the button.
    button->onClick().AddListener(view, [&] { ++owned; });
    GameObject::Destroy(view);
    StepFrames(1);
    // Press raises the click directly, without a pointer, so the zero below cannot come from a
    // missed hit.
    button->Press();
    EXPECT_EQ(owned, 0);
}

// Colour tint per state on the target graphic, without touching the graphic's own colour.
TEST_F(CanvasUiTest, ColourTintFollowsTheState) {
    GameObject* page = AddPage("page", 100);
    Button* button = AddButton("b", page->transform(), {0, 0}, {200, 200}, Color::red());
    ColorBlock colors;
    // Without a fade the tint reaches its target in the frame where the state changes; otherwise
    // the checks would see a colour partway there.
    colors.fadeDuration = 0;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f};
    colors.pressedColor = {0.5f, 0.5f, 0.5f};
    colors.selectedColor = {0.8f, 0.8f, 0.8f};
    colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    button->SetColors(colors);
    Graphic* g = button->targetGraphic();
    // Nothing set a target here, so this also shows that the button takes the Image on its own
    // object.
    ASSERT_EQ(g, button->GetComponent<Image>());
    StepFrames(1);
    const Vector2 p = ScreenOf(button->gameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    EventSystem::InjectPointerMove(p);
    StepFrames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(g->stateTint(), colors.highlightedColor);
    EventSystem::InjectPointerDown(p);
    StepFrames(1);
    EXPECT_EQ(g->stateTint(), colors.pressedColor);
    // The tint is kept apart from the graphic's colour. If the button wrote to the colour itself,
    // the red would be lost after the first press.
    EXPECT_EQ(g->color(), Color::red());
    EventSystem::InjectPointerUp(p);
    // The release comes first in the queue, while the pointer is still on the button, so it
    // completes a click and selects the button. The pointer then leaves, which ends the highlight
    // and lets the selected state show.
    EventSystem::InjectPointerMove({1, 1});
    StepFrames(2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(g->stateTint(), colors.selectedColor);
    button->SetInteractable(false);
    StepFrames(1);
    EXPECT_EQ(g->stateTint(), colors.disabledColor);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // Pressing elsewhere deselects.
    button->SetInteractable(true);
    // The pointer is away from the button, so once the selection is gone the state falls to Normal
    // and not to Highlighted.
    Click({1, 1});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(CanvasUiTest, GroupAlphaMultipliesDownAndReachesSpritesAndTexts) {
    GameObject* page = AddPage("page", 100);
    auto* outer = page->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    GameObject* holder = AddWidget("holder", page->transform(), {0, 0}, {100, 100});
    auto* inner = holder->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Image* image = AddImage("img", holder->transform(), {0, 0}, {50, 50});
    SpriteRenderer* sprite = AddSprite("sprite", Solid(Color::white()), {0, 0, 0}, "UI", 0, holder->transform());
    // The two groups multiply: 0.5 × 0.5 = 0.25. A sprite under a widget follows the same chain as
    // a graphic.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(image), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(sprite), 0.25f);
    // The inner group now cuts off the outer one, leaving its own 0.5.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(image), 0.5f);
    // Again 0.5, but by another route: a disabled group contributes neither its alpha nor its
    // ignore flag, so the outer group's 0.5 applies.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(image), 0.5f);

    // The frame's quads carry the faded alpha (sprite and image alike).
    StepFrames(1);
    const FrameList frame = Render::BuildFrame(kWidth, kHeight);
    int faded = 0;
    for (const QuadCommand& q : frame.Quads) {
        if (std::abs(q.Tint.a - 0.5f) < 1e-4f) ++faded;
    }
    // One quad for the image and one for the sprite.
    EXPECT_EQ(faded, 2);
    outer->SetAlpha(0);
    // At alpha 0 nothing is emitted at all, rather than quads that are fully transparent.
    EXPECT_TRUE(Render::BuildFrame(kWidth, kHeight).Quads.empty());
}

// Switching the event system off drops queued input and ends a held drag without a click.
TEST_F(CanvasUiTest, DisabledEventSystemDropsInputAndEndsTheHeldPointer) {
    GameObject* page = AddPage("page", 100);
    Image* pad = AddImage("pad", page->transform(), {0, 0}, {600, 600});
    auto* rec = pad->gameObject()->AddComponent<DragRecorder>();
    StepFrames(1);
    EventSystem* es = EventSystem::current();
    const Vector2 p = ScreenOf(pad->gameObject());
    EventSystem::InjectPointerDown(p);
    // Press and move are queued together and handled in order within one frame; 40 pixels are
    // enough to start a drag, so "begin" and "drag" are logged.
    EventSystem::InjectPointerMove(p + Vector2{40, 0});
    StepFrames(1);
    EXPECT_TRUE(es->IsDragging());
    es->SetEnabled(false);
    // Checked without stepping a frame: switching off closes the drag inside the SetEnabled call.
    // Handlers get their end and release, so none is left holding a drag, and no click follows.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"begin", "drag", "end", "up"}));
    EXPECT_FALSE(es->IsPointerPressed());
    EventSystem::InjectPointerUp(p);
    // A press left in the queue would show up as a held pointer after switching on again, which is
    // what the check below looks for.
    EventSystem::InjectPointerDown(p);
    StepFrames(1);
    es->SetEnabled(true);
    StepFrames(1);
    EXPECT_FALSE(es->IsPointerPressed()) << "input while off was dropped";
    EXPECT_EQ(rec->log.size(), 4u);
    Click(p);
    EXPECT_EQ(rec->log.back(), "click");
}

TEST_F(CanvasUiTest, WheelStepsGoToTheScrollHandlerUnderTheMouse) {
    GameObject* page = AddPage("page", 100);
    Image* view = AddImage("view", page->transform(), {0, 0}, {400, 400});
    auto* rec = view->gameObject()->AddComponent<ScrollRecorder>();
    // This child has no scroll handler and covers the point under the mouse, so the step has to
    // travel up to the parent that has one.
    Image* content = AddImage("item", view->transform(), {0, 0}, {100, 100});
    StepFrames(1);
    // Queued ahead of the scroll, because the wheel acts at the pointer's position at that moment.
    EventSystem::InjectPointerMove(ScreenOf(content->gameObject()));
    EventSystem::InjectScroll({0, -1});
    StepFrames(1);
    ASSERT_EQ(rec->steps.size(), 1u);
    EXPECT_EQ(rec->steps[0], Vector2(0, -1));
    EventSystem::InjectPointerMove({1, 1});
    EventSystem::InjectScroll({0, 1});
    StepFrames(1);
    EXPECT_EQ(rec->steps.size(), 1u) << "nothing under the mouse";
}

TEST_F(CanvasUiTest, RichTextTags) {
    struct Case {
        const char* text;
        std::vector<std::u32string> spans;
    };
    // Tags that are understood vanish and split the text; anything else stays as literal text. An
    // unclosed tag applies to the end. A refused opening tag, such as a named colour or size 0,
    // leaves its closing tag unmatched, so both stay and form one span. In the crossed case "</b>"
    // does not match the innermost open tag, the colour, so it stays as text, while "</color>"
    // does match and disappears.
    const Case cases[] = {
        {"plain", {U"plain"}},
        {"a<b>bold</b>c", {U"a", U"bold", U"c"}},
        {"<color=#FF0000>red</color> and <size=20>small</size>", {U"red", U" and ", U"small"}},
        {"<color=#00FF0080>half</color>", {U"half"}},
        {"<color=red>x</color>", {U"<color=red>x</color>"}},
        {"<b>unclosed", {U"unclosed"}},
        {"a < b > c", {U"a < b > c"}},
        {"</b>stray", {U"</b>stray"}},
        {"<size=0>z</size>", {U"<size=0>z</size>"}},
        {"<b><color=#112233>x</b></color>", {U"x</b>"}},
        {"<i>not ours</i>", {U"<i>not ours</i>"}},
        {"<b", {U"<b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = RichText::Parse(c.text, true);
        std::vector<std::u32string> texts;
        for (const auto& s : spans) texts.push_back(s.Text);
        EXPECT_EQ(texts, c.spans);
    }
    const auto styled = RichText::Parse("<b>a</b><color=#00FF0080>b</color><size=20>c</size>", true);
    ASSERT_EQ(styled.size(), 3u);
    EXPECT_TRUE(styled[0].Bold);
    EXPECT_TRUE(styled[1].HasColor);
    EXPECT_NEAR(styled[1].Tint.g, 1.0f, 1e-4f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(styled[1].Tint.a, 128 / 255.0f, 1e-4f);
    EXPECT_EQ(styled[2].Size, 20);
    // With the flag off the markup is kept as ordinary text.
    EXPECT_EQ(RichText::Parse("<b>a</b>", false)[0].Text, U"<b>a</b>");
}

TEST_F(CanvasUiTest, TextWrapsAndIsComposedOnlyWhenItChanges) {
    GameObject* page = AddPage("page", 100);
    Text* label = AddWidget("label", page->transform(), {0, 0}, {300, 400})->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetText("one two three four five six");
    Draw();
    Draw();
    // Two draws, one composition: the second draw reuses the first result. The counter is
    // cumulative, so the later checks expect 2 after the new text and 3 after the new width.
    EXPECT_EQ(label->composeCount(), 1u);
    const float oneLine = label->preferredWidth();
    // The preferred width ignores wrapping, so a value above 300 proves that this text cannot fit
    // on one line of the label.
    EXPECT_GT(oneLine, 300.0f);
    // Colour fades do not compose again; a new text or width does.
    label->SetColor({1, 0, 0, 0.5f});
    Draw();
    EXPECT_EQ(label->composeCount(), 1u);
    label->SetText("changed");
    Draw();
    EXPECT_EQ(label->composeCount(), 2u);
    // Only the width changes, which moves the line breaks and so calls for a new composition.
    RectOf(label->gameObject())->SetSizeDelta({200, 400});
    Draw();
    EXPECT_EQ(label->composeCount(), 3u);

    // Wrapped text takes several lines inside the width.
    RichText::Settings s;
    s.FontSize = 40;
    s.WrapWidth = 300;
    const auto block = RichText::Generate(RichText::Parse("one two three four five six", true), s, false);
    EXPECT_GE(block.Lines, 2);
    // One unit of slack over the wrap width.
    EXPECT_LE(block.Width, 301);
    // Truncation drops the lines below the rectangle.
    s.MaxHeight = 60;
    // At font size 40 a height of 60 holds one line but not two, so of the three lines one is
    // left.
    EXPECT_EQ(RichText::Generate(RichText::Parse("a\nb\nc", true), s, false).Lines, 1);
}

TEST_F(CanvasUiTest, TweensAndClipPropertiesOfWidgets) {
    GameObject* page = AddPage("page", 100);
    Image* image = AddImage("img", page->transform(), {0, 0}, {100, 100});
    image->SetType(Image::Type::Filled);
    auto* group = page->AddComponent<CanvasGroup>();
    RectTransform* r = image->rectTransform();

    // The position and size tweens share a target and must run side by side without replacing each
    // other. With steps of 1/60 s, 40 frames cover about 0.67 s, past the half second that each
    // tween takes.
    UiTweens::AnchorPos(r, {200, 100}, 0.5f);
    UiTweens::SizeDelta(r, {50, 20}, 0.5f);
    UiTweens::FillAmount(image, 0.25f, 0.5f);
    UiTweens::FadeGraphic(image, 0.0f, 0.5f);
    UiTweens::FadeGroup(group, 0.5f, 0.5f);
    StepFrames(40);
    EXPECT_NEAR(r->anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(r->sizeDelta().y, 20, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);

    // Killed by target: the tween stops where it is.
    UiTweens::AnchorPosX(r, 0, 1.0f);
    StepFrames(10);
    Tweens::Kill(r);
    const float x = r->anchoredPosition().x;
    StepFrames(10);
    // Exact equality holds because a killed tween writes nothing more.
    EXPECT_EQ(r->anchoredPosition().x, x);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 200.0f);
    // A destroyed widget ends its tweens quietly.
    UiTweens::FadeGraphic(image, 1.0f, 1.0f);
    // Destroyed while the fade is still running; the frames that follow would reach a dead widget
    // if the tween did not end with it.
    GameObject::Destroy(image->gameObject());
    StepFrames(5);
    // A null target gives back an inactive tween handle rather than failing.
    EXPECT_FALSE(UiTweens::FadeGroup(nullptr, 1, 1).IsActive());

    // Clip properties.
    Image* other = AddImage("other", page->transform(), {0, 0}, {100, 100});
    AnimationValue v;
    // A value has four numbers and a property takes as many as it needs: two for a position or
    // size, the first for a fill or alpha, all four for a colour.
    v.Numbers = {30, 40, 0, 0};
    AnimationProperties::Find("anchoredPosition")->Set(*other->gameObject(), v);
    EXPECT_EQ(other->rectTransform()->anchoredPosition(), Vector2(30, 40));
    AnimationProperties::Find("sizeDelta")->Set(*other->gameObject(), v);
    EXPECT_EQ(other->rectTransform()->sizeDelta(), Vector2(30, 40));
    v.Numbers = {0.5f, 0, 0, 0};
    AnimationProperties::Find("fillAmount")->Set(*other->gameObject(), v);
    EXPECT_EQ(other->fillAmount(), 0.5f);
    AnimationProperties::Find("alpha")->Set(*other->gameObject(), v);
    EXPECT_EQ(other->color().a, 0.5f);
    v.Numbers = {0.25f, 0, 0, 0};
    // The same property name acts by what the object carries: on the image above it set the
    // colour's alpha, on the page it sets the group's.
    AnimationProperties::Find("alpha")->Set(*page, v);
    EXPECT_EQ(group->alpha(), 0.25f);
    v.Numbers = {1, 0, 0, 1};
    AnimationProperties::Find("color")->Set(*other->gameObject(), v);
    EXPECT_EQ(other->color(), Color(1, 0, 0, 1));
}

TEST_F(CanvasUiTest, TemplatesBuildWidgetsWithTheirFields) {
    using Json = nlohmann::json;
    // In place before the load, so that messages from building the template are caught.
    LogCapture log;
    GameObject* made = TemplateLoader::InstantiateJson(Json::parse(R"({
        "name": "Dialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Canvas", "overrideSorting": true, "sortingLayer": "UI", "sortingOrder": 400},
                       {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
        "children": [
          {"name": "OkBtn", "rect": {"sizeDelta": [240, 100], "anchoredPosition": [0, -200]},
           "components": [{"type": "Image", "sprite": "Common/btn_green", "imageType": "Sliced", "color": "#FF8000"},
                          {"type": "Button", "targetGraphic": {"ref": "OkBtn"},
                           "colors": {"pressedColor": "#808080", "fadeDuration": 0}}],
           "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                         "components": [{"type": "Text", "text": "<b>OK</b>", "fontSize": 44,
                                         "alignment": "MiddleCenter", "raycastTarget": false}]}]},
          {"name": "Gauge", "rect": {"sizeDelta": [400, 40]},
           "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
                           "fillAmount": 0.3}]},
          {"name": "Blocker", "rect": {}, "components": [{"type": "RaycastGraphic"}]}
        ]})"),
                                                       "inline", root);
    // A good template must load silently, so each logged line becomes a failure with its text.
    // These are non-fatal and come before the null check, so the reason for a failed load is
    // printed.
    for (const auto& l : log.lines) ADD_FAILURE() << l.text;
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(RectOf(made)->rect().width, 1080, 1e-3f);
    EXPECT_EQ(made->GetComponent<Canvas>()->sortingOrder(), 400);
    EXPECT_FLOAT_EQ(made->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    GameObject* ok = made->transform()->Find("OkBtn")->gameObject();
    auto* button = ok->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The template names the target by object; it has to resolve to the Image on that object.
    EXPECT_EQ(button->targetGraphic(), ok->GetComponent<Image>());
    EXPECT_EQ(button->colors().pressedColor, Color::FromBytes(0x80, 0x80, 0x80));
    EXPECT_FALSE(button->IsInteractable()) << "the group is not interactable";
    EXPECT_EQ(ok->GetComponent<Image>()->type(), Image::Type::Sliced);
    // Fatal if missing: the sprite name must be found in the game's atlases.
    ASSERT_NE(ok->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_NEAR(RectOf(ok)->anchoredPosition().y, -200, 1e-3f);
    auto* label = made->transform()->Find("OkBtn/Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(label->text(), "<b>OK</b>");
    EXPECT_FALSE(label->raycastTarget());
    EXPECT_EQ(made->transform()->Find("Gauge")->gameObject()->GetComponent<Image>()->fillAmount(), 0.3f);
    EXPECT_NE(made->transform()->Find("Blocker")->gameObject()->GetComponent<RaycastGraphic>(), nullptr);

    // Bad values fail at load with the field named.
    for (const char* bad : {R"({"rect": {"sizeDelta": 3}})", R"({"rect": {"width": 3}})",
                            R"({"rect": {}, "components": [{"type": "Image", "fillOrigin": 9}]})",
                            R"({"rect": {}, "components": [{"type": "Text", "alignment": "Middle"}]})",
                            R"({"rect": {}, "components": [{"type": "CanvasScaler", "matchWidthOrHeight": 2}]})"}) {
        SCOPED_TRACE(bad);
        // In turn: a number where a pair is expected, an unknown rect field, a fill origin out of
        // range, an unknown alignment name and a match above 1. The scaler's setter would clamp
        // that last value to 1, but a template is refused as a whole and nothing is returned.
        EXPECT_EQ(TemplateLoader::InstantiateJson(Json::parse(bad), "inline-bad", root), nullptr);
    }
}
