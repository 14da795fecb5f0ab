// Every effect template the tutorial's action kinds and lessons name loads from the content folder with all its
// sprites and clips, and logs nothing while it plays for a while.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

class GuideContentTest : public GameFixture {
protected:
    TempDataDir data;
};

TEST_F(GuideContentTest, EveryTutorialEffectTemplateLoadsWithItsSpritesAndClips) {
    StartGame(600, true);  // the component registry and the atlases, as the game has them
    for (const char* path : {"Prefab/Pfx/DragPfx", "Prefab/Pfx/DragBlackPfx", "Prefab/Pfx/BlackPfx",
                             "Prefab/Pfx/RoundBlackPfx", "Prefab/Pfx/TipPfx", "Prefab/Pfx/PressPfx",
                             "Prefab/Pfx/TipsRotate", "Prefab/Pfx/TipsMatchBomb1", "Prefab/Pfx/TipsMatchBomb2",
                             "Prefab/Pfx/GuideAniHammer", "Prefab/Pfx/GuideAniBrush", "Prefab/Pfx/GuideAniBomb"}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        Engine::GameObject* effect = Engine::TemplateLoader::Instantiate(path);
        ASSERT_NE(effect, nullptr);
        for (const auto* sprite : effect->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            EXPECT_NE(sprite->sprite(), nullptr) << sprite->gameObject()->name() << " has its sprite";
        for (const auto* image : effect->GetComponentsInChildren<Engine::Image>(true))
            EXPECT_NE(image->sprite(), nullptr) << image->gameObject()->name() << " has its sprite";
        for (auto* anim : effect->GetComponentsInChildren<Engine::Animation>(true)) {
            EXPECT_GT(anim->GetLength(anim->clipName()), 0.0f) << "its clip " << anim->clipName();
            anim->Play();
        }
        StepFrames(120);  // two seconds of its loops
        for (const auto& line : capture.lines) ADD_FAILURE() << line.text;
        Engine::GameObject::Destroy(effect);
    }
}

}  // namespace
