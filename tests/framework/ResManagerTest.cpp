// The resource manager over the generated atlases and the templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/resource/ResDefine.h"
#include "framework/resource/ResManager.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

using Resource::BackgroundType;
using Resource::ResManager;

class ResManagerTest : public EngineFixture {};

TEST_F(ResManagerTest, BackgroundIndexIsClampedToTheSixBackgrounds) {
    // The type counts from 0 and the sprite names from 1, so 3 gives background_04. A value out of
    // range takes the nearest end: 9 gives background_06 and -1 gives background_01.
    struct Case {
        int32_t type;
        const char* sprite;
    } cases[] = {{-1, "background_01"}, {0, "background_01"}, {3, "background_04"},
                 {5, "background_06"},  {9, "background_06"}, {INT32_MIN, "background_01"}};
    for (const auto& c : cases) {
        Engine::SpritePtr s = ResManager::LoadBackgroundSprite(c.type);
        ASSERT_NE(s, nullptr) << c.type;
        EXPECT_EQ(s->name(), c.sprite) << c.type;
    }
    // The enumerators are numbered from 1 in their names but from 0 in their values, so
    // Background2 and the index 1 must reach the same sprite object.
    EXPECT_EQ(ResManager::LoadBackgroundSprite(BackgroundType::Background2),
              ResManager::LoadBackgroundSprite(1));  // served from the name cache
}

TEST_F(ResManagerTest, SpritesByNameAndMissesGiveNothing) {
    Engine::SpritePtr red = ResManager::LoadPlaySprite("red_0000");
    ASSERT_NE(red, nullptr);
    // Comparing pointers instead of names shows that a repeated load returns the same object, not
    // an equal copy.
    EXPECT_EQ(red, ResManager::LoadPlaySprite("red_0000"));
    EXPECT_EQ(ResManager::LoadPlaySprite("no_such_sprite"), nullptr);
    EXPECT_NE(ResManager::LoadCommonSprite("icon_coin"), nullptr);
    EXPECT_EQ(ResManager::LoadCommonSprite("red_0000"), nullptr) << "each atlas serves its own names";

    auto* renderer = Engine::GameObject::Create("Tile")->AddComponent<Engine::SpriteRenderer>();
    ResManager::LoadPlaySprite(renderer, "blue_1010");
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), "blue_1010");
    ResManager::LoadBackgroundSprite(renderer, BackgroundType::Background6);
    EXPECT_EQ(renderer->sprite()->name(), "background_06");
    ResManager::LoadPlaySprite(nullptr, "red_0000");  // no renderer: nothing
}

// The canvas-image calls of the pages: common sprites and backgrounds set on images, and sprites by atlas path
// with the atlas loaded once.
TEST_F(ResManagerTest, CanvasImagesGetCommonAndBackgroundSprites) {
    auto* image = Engine::GameObject::CreateWith<Engine::RectTransform>("img")->AddComponent<Engine::Image>();
    ResManager::LoadCommonSprite(image, "btn_green");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite(), ResManager::LoadCommonSprite("btn_green"));
    ResManager::LoadBackgroundSprite(image, BackgroundType::Background3);
    EXPECT_EQ(image->sprite(), ResManager::LoadBackgroundSprite(2));
    // A miss still assigns: the background set before is cleared rather than left in place, so a
    // wrong name shows as an image without a sprite.
    ResManager::LoadCommonSprite(image, "no_such_sprite");
    EXPECT_EQ(image->sprite(), nullptr);

    Engine::SpritePtr byPath = ResManager::GetSpriteFromSpriteAtlas(std::string("Atlas/Common"), "icon_coin");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->name(), "icon_coin");
    EXPECT_EQ(ResManager::LoadSpriteAtlas("Atlas/Common"), ResManager::LoadSpriteAtlas("Atlas/Common"));
    // Lookup by path and lookup in the loaded atlas give the same sprite object, so callers can
    // mix the two.
    EXPECT_EQ(byPath, ResManager::LoadSpriteAtlas("Atlas/Common")->FindSprite("icon_coin"));
    LogCapture log;
    EXPECT_EQ(ResManager::GetSpriteFromSpriteAtlas(std::string("Atlas/NoSuchAtlas"), "x"), nullptr);
}

TEST_F(ResManagerTest, AFailedAtlasIsRememberedAndNotLoadedAgain) {
    LogCapture log;
    EXPECT_EQ(ResManager::LoadSpriteAtlas("Atlas/Nope"), nullptr);
    // The count after the first failure is the yardstick: a second attempt to load would log again
    // and raise it.
    const size_t lines = log.lines.size();
    // If the first failure logged nothing, the equal count below would not show that the retry was
    // skipped.
    EXPECT_GT(lines, 0u);
    EXPECT_EQ(ResManager::LoadSpriteAtlas("Atlas/Nope"), nullptr);
    EXPECT_EQ(log.lines.size(), lines) << "not retried";
    EXPECT_EQ(ResManager::GetSpriteFromSpriteAtlas(nullptr, "red_0000"), nullptr);
    // The constant and the literal path must lead to one atlas object, whether it is loaded by the
    // atlas call or by the general Load. Otherwise sprites compared by pointer would differ with
    // the route taken.
    auto play = ResManager::LoadSpriteAtlas(std::string(Resource::ResDefine::PlayAtlas));
    EXPECT_EQ(play, ResManager::Load<Engine::Atlas>("Atlas/Play"));
}

TEST_F(ResManagerTest, LoadInstantiatesTemplatesAndReadsOtherResources) {
    TempContentDir content;
    // The temporary directory stands in for the normal content, so the atlas that the template's
    // sprite comes from has to be copied into it before the template is loaded.
    content.CopyFromPrevious("Atlas/Play.json");
    content.CopyFromPrevious("Atlas/Play.png");
    // The sprite field joins atlas and sprite name: Play/tile_cell means the sprite tile_cell in
    // Atlas/Play. The layer and order differ from what a plain renderer would be expected to have,
    // so the checks below show that the fields were applied.
    content.Write("Prefab/Play/Tile.json", R"({"components": [{"type": "SpriteRenderer", "sprite": "Play/tile_cell",
        "sortingLayer": "UI", "sortingOrder": 199}]})");
    content.Write("Notes/hello.txt", "hello");
    Engine::GameObject* parent = Engine::GameObject::Create("Grid");
    // The type argument decides what Load does: for a GameObject it instantiates the template
    // under the given parent, while for text it returns the content of the file.
    Engine::GameObject* a = ResManager::Load<Engine::GameObject>("Prefab/Play/Tile", parent->transform());
    Engine::GameObject* b = ResManager::Load<Engine::GameObject>("Prefab/Play/Tile", parent->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "each load is a new copy";
    EXPECT_EQ(parent->transform()->childCount(), 2u);
    auto* r = a->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(r->sprite()->name(), "tile_cell");
    EXPECT_EQ(r->sortingOrder(), 199);
    EXPECT_EQ(r->sortingLayerName(), "UI");
    EXPECT_EQ(ResManager::Load<Engine::GameObject>("Prefab/Play/None"), nullptr);
    EXPECT_EQ(ResManager::Load<std::string>("Notes/hello.txt"), "hello");
    // Text comes back as an optional, so a missing file gives nullopt, which can be told from an
    // empty text. The kinds returned as pointers report a miss with null.
    EXPECT_EQ(ResManager::Load<std::string>("Notes/none.txt"), std::nullopt);
    EXPECT_EQ(ResManager::Load<Engine::AudioClip>("Sound/None"), nullptr);
}

TEST_F(ResManagerTest, ATemplateNamingAMissingSpriteFailsOnThatField) {
    LogCapture log;
    // One sprite that cannot be resolved fails the whole template: the caller gets null, not an
    // object whose renderer has no sprite.
    EXPECT_EQ(Engine::TemplateLoader::InstantiateJson(
                  nlohmann::json::parse(R"({"components": [{"type": "SpriteRenderer", "sprite": "Play/nope"}]})"),
                  "Prefab/Broken"),
              nullptr);
    // The log has to name the template, the field, the atlas and the sprite, so that the faulty
    // entry can be found from the messages alone.
    EXPECT_TRUE(log.Contains("[Template] Prefab/Broken: field 'sprite'"));
    EXPECT_TRUE(log.Contains("Atlas/Play has no sprite 'nope'"));
}

}  // namespace
