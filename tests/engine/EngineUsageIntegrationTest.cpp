#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/input/SpriteHitArea.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/util/InputListener.h"
#include "framework/util/TransformExtension.h"
#include "tests/fixtures/RenderFixture.h"

using namespace Engine;

namespace {

const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue(), kWhite = Color::white();
const Color kCyan{0, 1, 1}, kMagenta{1, 0, 1}, kYellow{1, 1, 0};

// One small board scene driven the way the play views drive the engine: element views on "UI" with the orders
// the board uses, a view sliding to its column, fades, a pulse that is cut short, a greyed element, a masked row,
// a tip sequence with callbacks, and a waiting block dragged out of its slot with the block panel's threshold.
class EngineUsage : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        EventSystem::current()->pixelDragThreshold = 9;  // what the block panel sets
    }

    static Vector2 ScreenOf(float x, float y) { return ScreenSpace::WorldToScreen({x, y, 0}).xy(); }

    std::vector<std::string> log;
};

TEST_F(EngineUsage, PlayViewsAnimateDragAndDrawTogether) {
    // ---- a view slides to column 2 of its grid with a bouncing ease ----
    GameObject* grid = GameObject::Create("grid");
    grid->transform()->SetPosition({0, 4, 0});
    SpriteRenderer* slider = AddSprite("slider", Solid(kRed), {-2, 4, 0}, "UI", 200, grid->transform());
    std::vector<float> sliderXs;
    Tween slide = Tweens::MoveLocalX(slider->transform(), 2.0f, 0.4f)
                      .SetEase(Ease::OutBounce)
                      .OnUpdate([&] { sliderXs.push_back(slider->transform()->localPosition().x); });

    // ---- a fade to nothing through the getter / setter form, over a lower-order floor ----
    AddSprite("floor", Solid(kGreen), {-3, 1, 0}, "UI", 199);
    SpriteRenderer* fader = AddSprite("fader", Solid(kWhite), {-3, 1, 0}, "UI", 210);
    int fadeDone = 0;
    Tweens::ToAlpha(fader, [fader] { return fader->color(); }, [fader](Color c) { fader->SetColor(c); }, 0.0f, 0.2f)
        .OnComplete([&] { ++fadeDone; });
    // ... and a half fade through the sprite shortcut.
    SpriteRenderer* half = AddSprite("half", Solid(kWhite), {0, 1, 0}, "UI", 210);
    TweenShortcuts::FadeSprite(half, 0.5f, 0.2f);

    // ---- an endless pulse, killed with completion part way through its first swing ----
    SpriteRenderer* pulse = AddSprite("pulse", Solid(kBlue), {3, 1, 0}, "UI", 220);
    int pulseDone = 0;
    Tween pulsing = Tweens::Scale(pulse->transform(), 1.5f, 0.4f)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetEase(Ease::InOutQuart)
                        .OnComplete([&] { ++pulseDone; });
    Tweens::DelayedCall(0.2f, [&] { pulsing.Kill(true); });

    // ---- an element greyed the way element views do it: a float tween written through a property block ----
    SpriteRenderer* grayed = AddSprite("grayed", Solid(kRed), {-3, -2, 0}, "UI", 201);
    grayed->SetMaterial(Material::Gray());
    float curGray = 0.0f;
    MaterialPropertyBlock grayBlock;
    Tweens::To(grayed, [&] { return curGray; },
               [&](float g) {
                   curGray = g;
                   grayBlock.SetFloat(Material::GrayProperty, g);
                   grayed->SetPropertyBlock(grayBlock);
               },
               1.0f, 0.25f);

    // ---- a rising row seen through the board's mask ----
    GameObject* maskObject = GameObject::Create("boardMask");
    maskObject->transform()->SetPosition({1, -2, 0});
    maskObject->AddComponent<SpriteMask>()->SetSize({1, 1});
    SpriteRenderer* rising = AddSprite("rising", Solid(kYellow, 100, 300), {1, -2, 0}, "UI", 202);
    rising->SetMaterial(Material::Mask());

    // ---- a tip that pops up, then shrinks away, with callbacks on its timeline ----
    SpriteRenderer* tip = AddSprite("tip", Solid(kGreen), {3, -8, 0}, "UITop", 0);
    float tipYAtUp = 0.0f;
    std::vector<std::string> tipLog;
    Sequence tipSequence = Tweens::NewSequence();
    tipSequence.Append(Tweens::MoveLocalY(tip->transform(), -7.0f, 0.2f).SetEase(Ease::OutBack))
        .AppendCallback([&] {
            tipLog.push_back("tipUp");
            tipYAtUp = tip->transform()->localPosition().y;
        })
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(tip->transform(), 0.0f, 0.2f).SetEase(Ease::InBack))
        .AppendCallback([&] { tipLog.push_back("tipGone"); });

    // ---- a waiting block beside a neighbour, dragged out of its slot ----
    SpriteRenderer* neighbour = AddSprite("neighbour", Solid(kMagenta), {1.5f, -5, 0}, "UI", 230);
    (void)neighbour;
    SpriteRenderer* block = AddSprite("block", Solid(kCyan), {0, -5, 0}, "Default", 300);
    block->gameObject()->AddComponent<SpriteHitArea>();
    auto* listener = block->gameObject()->AddComponent<Utils::InputListener>();
    auto watch = [&](Utils::InputListener::PointerEvent& event, const std::string& name) {
        event.Add([this, name](const PointerEventData&) {
            if (name == "Dragging" && !log.empty() && log.back() == name) return;
            log.push_back(name);
        });
    };
    watch(listener->OnDown, "Down");
    watch(listener->OnUp, "Up");
    watch(listener->OnClick, "Click");
    watch(listener->OnDragBegin, "DragBegin");
    watch(listener->OnDragging, "Dragging");
    watch(listener->OnDragEnd, "DragEnd");
    watch(listener->OnLongPress, "LongPress");
    // The lift: a long press puts the block on the board's layer above everything else there.
    Vector2 longPressAt;
    listener->OnLongPress.Add([&](const PointerEventData& e) {
        longPressAt = e.PressPosition;
        block->SetSortingLayerName("UI");
        block->SetSortingOrder(300);
    });
    // The block follows the finger (world x and y through the main camera; z kept).
    listener->OnDragging.Add([&](const PointerEventData& e) {
        const Vector3 w = Camera::ScreenToWorld(Vector3(e.Position.x, e.Position.y, 0.0f));
        Utils::TransformExtension::SetPositionXY(block->transform(), w.x, w.y, false);
    });

    const Vector2 press = ScreenOf(0, -5);
    EventSystem::InjectPointerDown(press);
    StepFrames(1);
    EventSystem::InjectPointerMove(press + Vector2(8, 0));  // under the threshold
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Down"}));
    EventSystem::InjectPointerMove(press + Vector2(9, 0));  // at the threshold: the drag begins
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Down", "DragBegin", "Dragging"}));
    // Toward world (1, -5) over 20 frames (a third of a second: long enough for the long press).
    const Vector2 target = ScreenOf(1, -5);
    const Vector2 from = press + Vector2(9, 0);
    for (int i = 1; i <= 20; ++i) {
        EventSystem::InjectPointerMove(from + (target - from) * (static_cast<float>(i) / 20.0f));
        StepFrames(1);
    }
    EventSystem::InjectPointerUp(target);
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Down", "DragBegin", "Dragging", "LongPress", "Dragging", "DragEnd",
                                             "Up"}));
    EXPECT_EQ(longPressAt, press);
    EXPECT_NEAR(block->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(block->transform()->position().y, -5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(block->transform()->position().z, 0.0f);

    // A tap on the block where it was dropped is a click again: the long press swallowed nothing of it.
    log.clear();
    EventSystem::InjectPointerDown(target);
    EventSystem::InjectPointerUp(target);
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Down", "Up", "Click"}));

    // Everything has ended by now (0.4 s): the slide, the fades, the killed pulse, the tip.
    StepFrames(10);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_EQ(fadeDone, 1);
    EXPECT_EQ(pulseDone, 1);
    EXPECT_FALSE(pulsing.IsActive());
    EXPECT_EQ(pulse->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));  // the end of the swing it was in
    EXPECT_EQ(tipLog, (std::vector<std::string>{"tipUp", "tipGone"}));
    EXPECT_FLOAT_EQ(tipYAtUp, -7.0f);
    EXPECT_EQ(tip->transform()->localScale(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(fader->color().a, 0.0f);
    EXPECT_FLOAT_EQ(curGray, 1.0f);

    // The bouncing slide reached its column early, fell back and landed there at the end.
    ASSERT_FALSE(sliderXs.empty());
    size_t firstTouch = sliderXs.size();
    for (size_t i = 0; i < sliderXs.size(); ++i) {
        if (sliderXs[i] > 1.75f) {
            firstTouch = i;
            break;
        }
    }
    ASSERT_LT(firstTouch, sliderXs.size() / 2);
    float lowestAfter = 2.0f;
    for (size_t i = firstTouch; i < sliderXs.size(); ++i) lowestAfter = std::min(lowestAfter, sliderXs[i]);
    EXPECT_LT(lowestAfter, 1.25f);
    EXPECT_FLOAT_EQ(slider->transform()->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(slider->transform()->position().x, 2.0f);

    // ---- the frame ----
    Draw();
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(frame.SavePng("screenshots/EngineUsage.png"));
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"the slid view at its column", 2, 4, 255, 0, 0},
        {"nothing left where it started", -2, 4, 0, 0, 0},
        {"a sprite faded to nothing shows the floor under it", -3, 1, 0, 255, 0},
        {"half faded over the background", 0, 1, 128, 128, 128},
        {"the pulse kept the scale of its cut swing", 3.7f, 1, 0, 0, 255},
        {"outside the pulse's swing", 3.85f, 1, 0, 0, 0},
        {"a fully greyed red element", -3, -2, 76, 76, 76},
        {"the rising row inside the mask", 1, -2.4f, 255, 255, 0},
        {"the rising row under the mask is hidden", 1, -2.7f, 0, 0, 0},
        {"the rising row above the mask is hidden", 1, -1.3f, 0, 0, 0},
        {"the shrunk tip is gone", 3, -7, 0, 0, 0},
        {"the lifted block over its neighbour", 1.25f, -5, 0, 255, 255},
        {"the neighbour beside it", 1.75f, -5, 255, 0, 255},
        {"the slot the block left", -0.25f, -5, 0, 0, 0},
    };
    for (const Probe& p : probes) {
        const Color c = At(p.x, p.y);
        EXPECT_NEAR(R(c), p.r, 2) << p.what;
        EXPECT_NEAR(G(c), p.g, 2) << p.what;
        EXPECT_NEAR(B(c), p.b, 2) << p.what;
    }
}

}  // namespace
