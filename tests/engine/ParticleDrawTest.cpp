// Particles and animated sprites reach the frame through the render pass.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/fixtures/RenderFixture.h"

namespace {

class ParticleDrawTest : public RenderFixture {};

TEST_F(ParticleDrawTest, ParticlesAreDrawnWithTheirSpriteSizeAndTint) {
    Engine::ParticleSettings s;
    std::string error;
    // Speed 0 keeps the single particle on its object, and a lifetime of 5 s keeps it alive while
    // the test draws, so its place on screen is known exactly.
    ASSERT_TRUE(Engine::ParticleSettings::Parse(nlohmann::json::parse(R"({"bursts": [{"time": 0, "count": 1}],
        "lifetime": 5, "startSpeed": 0, "startSize": 2, "startColor": "#FF0000", "atlas": "Atlas/Common",
        "sprite": "white", "sortingLayer": "UI", "sortingOrder": 10})"), s, error)) << error;
    Engine::GameObject* fx = Engine::GameObject::Create("Fx");
    fx->transform()->SetPosition({3, 0, 0});
    // The settings go in while the object is inactive, so that activation starts a system that
    // already has them.
    fx->SetActive(false);
    fx->AddComponent<Engine::ParticleSystem>()->SetSettings(s);
    fx->SetActive(true);
    StepFrames(1);
    Draw();
    EXPECT_EQ(R(At(3, 0)), 255);
    EXPECT_EQ(G(At(3, 0)), 0);
    // Size 2 centred on x = 3 reaches from 2 to 4 across and from -1 to 1 in height. The point
    // (3.8, 0.8) is therefore inside and 4.3 outside.
    EXPECT_EQ(R(At(3.8f, 0.8f)), 255) << "two units across";
    EXPECT_EQ(R(At(4.3f, 0)), 0);
    EXPECT_EQ(R(At(0, 0)), 0);
}

// An effect page fades its particles and labels with its canvas group.
TEST_F(ParticleDrawTest, CanvasGroupAlphaReachesParticlesAndTexts) {
    Engine::ParticleSettings s;
    std::string error;
    ASSERT_TRUE(Engine::ParticleSettings::Parse(nlohmann::json::parse(R"({"bursts": [{"time": 0, "count": 1}],
        "lifetime": 5, "startSpeed": 0, "startSize": 2, "startColor": "#FFFFFF", "atlas": "Atlas/Common",
        "sprite": "white", "sortingLayer": "UI", "sortingOrder": 10})"), s, error)) << error;
    Engine::GameObject* page = Engine::GameObject::Create("Page");
    auto* group = page->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    Engine::GameObject* fx = Engine::GameObject::Create("Fx", page->transform());
    fx->SetActive(false);
    fx->AddComponent<Engine::ParticleSystem>()->SetSettings(s);
    fx->SetActive(true);
    Engine::GameObject* label = Engine::GameObject::Create("Label", page->transform());
    // Moves the label away from the origin, where the particle's pixel is read below.
    label->transform()->SetPosition({0, 5, 0});
    label->AddComponent<Engine::TextRenderer>()->SetText("+30");
    StepFrames(1);
    const Engine::FrameList frame = Engine::Render::BuildFrame(kWidth, kHeight);
    // One quad for the particle and one for the whole label. The count must hold before the loop,
    // which would pass on an empty list.
    ASSERT_EQ(frame.Quads.size(), 2u);
    for (const auto& q : frame.Quads) EXPECT_FLOAT_EQ(q.Tint.a, 0.5f);
    Draw();
    // White at half alpha over black gives 255 * 0.5 = 127.5. The tolerance leaves room for
    // rounding in the blend.
    EXPECT_NEAR(R(At(0, 0)), 128, 2);
    group->SetAlpha(0.0f);
    // A fully transparent group must put no quads in the frame at all. No step is needed in
    // between, as building the frame reads the group's current alpha.
    EXPECT_TRUE(Engine::Render::BuildFrame(kWidth, kHeight).Quads.empty());
}

TEST_F(ParticleDrawTest, ClipsAnimateSpriteColourAndAlpha) {
    // Starts without a sprite, so the one found later can only come from the clip.
    Engine::SpriteRenderer* r = AddSprite("Icon", nullptr, {0, 0, 0});
    auto* anim = r->gameObject()->AddComponent<Engine::Animation>();
    std::string error;
    auto clip = Engine::AnimationClip::Parse(nlohmann::json::parse(R"({"curves": [
        {"property": "sprite", "keys": [[0, "Common/white"], [0.5, "Common/dot"]]},
        {"property": "color", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]},
        {"property": "alpha", "keys": [[0, 1], [1, 0.5]]}]})"), "c", error);
    ASSERT_NE(clip, nullptr) << error;
    anim->AddClip(clip);
    anim->Play("c");
    // At 0.25 s red has gone a quarter of the way from 1 to 0, which is 0.75, and alpha a quarter
    // of the way from 1 to 0.5, which is 0.875. Sprites do not blend: the first one holds until
    // the key at 0.5 s.
    StepFrames(1, 0.25f);
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->name(), "white");
    EXPECT_FLOAT_EQ(r->color().r, 0.75f);
    EXPECT_FLOAT_EQ(r->color().a, 0.875f);  // alpha applies after colour
    // Lands exactly on the 0.5 s key, which must already count as reached.
    StepFrames(1, 0.25f);
    EXPECT_EQ(r->sprite()->name(), "dot");
    // Sprite names are looked up while the clip is parsed, so a missing one is reported here and
    // not first during play.
    Engine::AnimationClip::Parse(
        nlohmann::json::parse(R"({"curves": [{"property": "sprite", "keys": [[0, "Common/none"]]}]})"), "bad", error);
    EXPECT_NE(error.find("Atlas/Common has no sprite 'none'"), std::string::npos) << error;
}

}  // namespace
