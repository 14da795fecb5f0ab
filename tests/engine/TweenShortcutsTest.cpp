/*
 * Checks that colour, alpha and material values of sprite and text renderers move as expected,
 * whether driven by TweenShortcuts calls or by TweenAnimation components. The tests start a tween
 * and then advance time by hand in quarter-second frames, so a half-second tween is midway after
 * one frame and done after two. Where a midpoint is checked the ease is linear, which makes half
 * the time equal half the change. Other tests cover which object a tween is killed through and
 * what happens when there is no renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

using namespace Engine;

namespace {

class TweenShortcutsTest : public EngineFixture {
protected:
    // 0.25 is exact in binary, so two steps add up to exactly 0.5 and the end values can be
    // compared without a tolerance.
    static constexpr float kQuarter = 0.25f;

    static SpriteRenderer* MakeSprite(const char* name, Color color) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetColor(color);
        return r;
    }
};

TEST_F(TweenShortcutsTest, FadesKeepTheTintAndColourTweensMoveEveryChannel) {
    SpriteRenderer* sprite = MakeSprite("sprite", Color(1.0f, 0.5f, 0.0f, 1.0f));
    TweenShortcuts::FadeSprite(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    // Alpha is now about 0.5. It is passed back unchanged in the new colour, so only red, green
    // and blue differ when the fade goes on.
    StepFrames(1, kQuarter);
    // A tint change half way through keeps its channels: a fade writes only the alpha.
    sprite->SetColor(Color(0.0f, 1.0f, 0.0f, sprite->color().a));
    StepFrames(1, kQuarter);
    EXPECT_EQ(sprite->color(), Color(0.0f, 1.0f, 0.0f, 0.0f));

    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<TextRenderer>();
    TweenShortcuts::ColorText(text, Color(0.0f, 0.0f, 1.0f, 0.5f), 0.5f).SetEase(Ease::Linear);
    StepFrames(1, kQuarter);
    // Midway between the starting colour and the target: red goes from 1 to 0 and gives 0.5, alpha
    // goes from 1 to 0.5 and gives 0.75.
    EXPECT_NEAR(text->color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(text->color().a, 0.75f, 1e-5f);
    StepFrames(1, kQuarter);
    EXPECT_EQ(text->color(), Color(0.0f, 0.0f, 1.0f, 0.5f));
    // No ease is set, since only the end value is checked.
    TweenShortcuts::FadeText(text, 1.0f, 0.5f);
    StepFrames(2, kQuarter);
    EXPECT_EQ(text->color(), Color(0.0f, 0.0f, 1.0f, 1.0f));

    SpriteRenderer* tinted = MakeSprite("tinted", Color::white());
    TweenShortcuts::ColorSprite(tinted, Color::red(), 0.5f);
    StepFrames(2, kQuarter);
    EXPECT_EQ(tinted->color(), Color::red());
}

TEST_F(TweenShortcutsTest, GrayFloatStartsFromTheMaterialsValue) {
    SpriteRenderer* sprite = MakeSprite("gray", Color::red());
    auto material = Material::Create("halfGray", ShaderKind::SpriteGray);
    // The value is set on the material, not on the renderer. Starting from 0.5, the midpoint
    // towards 1 is 0.75; a tween starting from 0 would give 0.5.
    material->SetFloat(Material::GrayProperty, 0.5f);
    sprite->SetMaterial(material);
    TweenShortcuts::FloatSprite(sprite, Material::GrayProperty, 1.0f, 0.5f).SetEase(Ease::Linear);
    StepFrames(1, kQuarter);
    EXPECT_NEAR(sprite->GetFloat(Material::GrayProperty), 0.75f, 1e-5f);
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(sprite->DrawnGray(), 1.0f);
}

TEST_F(TweenShortcutsTest, RendererTweensBelongToTheRenderer) {
    SpriteRenderer* sprite = MakeSprite("sprite", Color::white());
    // No frame is stepped before the kills, so neither tween can end by running out. Each Kill
    // returns 1, the number of tweens it stopped.
    Tween fade = TweenShortcuts::FadeSprite(sprite, 0.0f, 1.0f);
    Tween move = Tweens::MoveLocalX(sprite->transform(), 3.0f, 1.0f);
    // Killing the transform's tweens leaves the colour's (they belong to the renderer), killing the renderer's
    // stops the fade.
    EXPECT_EQ(Tweens::Kill(sprite->transform()), 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(Tweens::Kill(sprite), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());

    // A destroyed renderer ends its tween quietly.
    SpriteRenderer* doomed = MakeSprite("doomed", Color::white());
    Tween late = TweenShortcuts::FadeSprite(doomed, 0.0f, 1.0f);
    GameObject::Destroy(doomed->gameObject());
    // Three steps make 0.75 seconds, less than the tween's full second, so it is inactive because
    // its renderer is gone and not because it finished.
    StepFrames(3, kQuarter);
    EXPECT_FALSE(late.IsActive());

    LogCapture log;
    // A null renderer gives an empty Tween that converts to false, plus a log entry naming the
    // shortcut.
    EXPECT_FALSE(static_cast<bool>(TweenShortcuts::FadeSprite(nullptr, 0.0f, 1.0f)));
    EXPECT_FALSE(static_cast<bool>(TweenShortcuts::ColorText(nullptr, Color::red(), 1.0f)));
    EXPECT_TRUE(log.Contains("[TweenShortcuts] FadeSprite: no renderer"));
}

// Editor-made fades and colour tweens reach the engine's renderers without any binder registered.
TEST_F(TweenShortcutsTest, TweenAnimationsFadeSpritesAndColourTexts) {
    SpriteRenderer* sprite = MakeSprite("sprite", Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The fields are filled in before the first frame. Nothing here calls play: the animation
    // starts by itself once frames are stepped.
    auto* fade = sprite->gameObject()->AddComponent<TweenAnimation>();
    fade->AnimationType = TweenAnimationType::Fade;
    fade->ToFloat = 0.0f;
    fade->Duration = 0.5f;
    fade->EaseType = Ease::Linear;

    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<TextRenderer>();
    auto* tint = label->AddComponent<TweenAnimation>();
    tint->AnimationType = TweenAnimationType::Color;
    tint->ToColor = Color::green();
    tint->Duration = 0.5f;
    tint->EaseType = Ease::Linear;

    // Opened before the first frame so that a complaint about either renderer would be caught. The
    // same capture later picks up the message about the bare object.
    LogCapture log;
    StepFrames(1, kQuarter);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    StepFrames(1, kQuarter);
    EXPECT_EQ(sprite->color(), Color(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(text->color(), Color::green());
    EXPECT_FALSE(log.Contains("[TweenAnimation]"));

    // Neither renderer: nothing to animate, said once.
    GameObject* bare = GameObject::Create("bare");
    auto* none = bare->AddComponent<TweenAnimation>();
    none->AnimationType = TweenAnimationType::Fade;
    StepFrames(1, kQuarter);
    EXPECT_TRUE(log.Contains("[TweenAnimation] Fade on 'bare'"));
}

}  // namespace
