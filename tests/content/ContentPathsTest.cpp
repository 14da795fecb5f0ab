// Every content path the game's code asks for resolves through the code that asks for it: the sound table's
// clips through the sound layer, the board's sprite names through the resource manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "framework/config/ConfSound.h"
#include "framework/config/Configs.h"
#include "framework/sound/SoundIndex.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"
#include "tools/soundgen/SoundNames.h"

namespace {

class ContentPathsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    }
};

TEST_F(ContentPathsTest, EverySoundIdentifierHasARowWhoseClipLoads) {
    for (const auto& sound : SoundGen::SoundNames) {
        const auto* row = Config::ConfSound::Get(sound.Id);
        ASSERT_NE(row, nullptr) << "no sound row for " << sound.Name;
        EXPECT_EQ(row->Clip, "Sound/" + std::string(sound.Name));
        EXPECT_NE(Engine::Audio::LoadClip(row->Clip), nullptr) << row->Clip;
    }
    // The identifiers of the code are the table's: spot checks at each block's ends.
    EXPECT_EQ(Config::ConfSound::Get(static_cast<int32_t>(Sound::SoundIndex::BlockRemove))->Clip, "Sound/BlockRemove");
    EXPECT_EQ(Config::ConfSound::Get(static_cast<int32_t>(Sound::SoundIndex::ElemBreak))->Clip, "Sound/ElemBreak");
    EXPECT_EQ(Config::ConfSound::Get(static_cast<int32_t>(Sound::SoundIndex::MatchColors))->Clip, "Sound/MatchColors");
    EXPECT_EQ(Config::ConfSound::Get(static_cast<int32_t>(Sound::SoundIndex::Length)), nullptr);
    EXPECT_EQ(Config::ConfSound::Data.Count(), static_cast<int32_t>(SoundGen::SoundNames.size()));
}

}  // namespace

#include "framework/resource/ResManager.h"

namespace {

// The sprite names the element and hint views build: a colour, wood (lightning), blank, snag or hint prefix and
// the four-digit outline id; the round numbers; the load-item badges.
TEST_F(ContentPathsTest, EverySpriteNameOfTheElementViewsResolves) {
    std::vector<std::string> names;
    for (const char* prefix : {"red_", "blue_", "green_", "yellow_", "wood_", "white_", "black_", "hint_"}) {
        for (int id = 0; id < 16; ++id) {
            std::string digits;
            for (int bit = 3; bit >= 0; --bit) digits += ((id >> bit) & 1) ? '1' : '0';
            names.push_back(prefix + digits);
        }
    }
    for (int n = 0; n <= 9; ++n) names.push_back("label_" + std::to_string(n));
    for (const char* badge : {"elem_colorBomb_r", "elem_colorBomb_b", "elem_colorBomb_g", "elem_colorBomb_y",
                              "elem_coin", "elem_star"})
        names.push_back(badge);
    for (const auto& name : names) EXPECT_NE(Resource::ResManager::LoadPlaySprite(name), nullptr) << name;
    for (int32_t type = 0; type < 6; ++type) EXPECT_NE(Resource::ResManager::LoadBackgroundSprite(type), nullptr);
}

}  // namespace

#include "engine/anim/Animation.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfCommon.h"
#include "presentation/board/CrossBombView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/HighFillView.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/board/TileView.h"
#include "engine/input/BoxHitArea.h"
#include "framework/resource/ResManager.h"
#include "framework/util/InputListener.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockTipView.h"
#include "presentation/board/BlockView.h"

namespace {

// Every board template instantiates with its component, and every clip the board views play by name (or as a
// player's default clip) is there; the tile background has one cell per board cell of the configuration.
TEST_F(ContentPathsTest, EveryBoardTemplateInstantiatesAndItsClipsExist) {
    using Board::PlayViewFactory;
    auto hasClip = [](Engine::Animation* player, const std::string& name) {
        return player != nullptr && player->GetState(name) != nullptr;
    };
    auto hasDefault = [](Engine::Animation* player) {
        return player != nullptr && !player->clipName().empty() && player->GetState(player->clipName()) != nullptr;
    };

    ASSERT_NE(PlayViewFactory::CreateEmpty(nullptr), nullptr);
    Engine::GameObject* hint = PlayViewFactory::CreateHintView(nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->GetComponentInChildren<Engine::SpriteRenderer>(true), nullptr);
    Engine::GameObject* lightning = PlayViewFactory::CreateLightningHintView(nullptr);
    ASSERT_NE(lightning, nullptr);
    EXPECT_TRUE(hasClip(lightning->GetComponentInChildren<Engine::Animation>(true), "ColorBombHint"));

    Board::HighFillView* highFill = PlayViewFactory::CreateHighFill(nullptr);
    ASSERT_NE(highFill, nullptr);
    const auto* common = Config::ConfCommon::Get(0);
    ASSERT_NE(common, nullptr);
    EXPECT_GE(highFill->Tips.size(), static_cast<size_t>(common->GridX));
    EXPECT_TRUE(hasDefault(highFill->gameObject()->GetComponentInChildren<Engine::Animation>(true)));

    Engine::GameObject* tileObject = PlayViewFactory::CreateTileView(nullptr);
    ASSERT_NE(tileObject, nullptr);
    auto* tile = tileObject->GetComponent<Board::TileView>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Renderers().size(), static_cast<size_t>(common->GridX * common->GridY));
    EXPECT_NE(tile->GetSpike(), nullptr);
    EXPECT_NE(tile->Animation(), nullptr);
    const auto* mask = tileObject->GetComponent<Engine::SpriteMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->WorldRect().width, static_cast<float>(common->GridX));
    EXPECT_FLOAT_EQ(mask->WorldRect().height, static_cast<float>(common->GridY));

    using Creator = Engine::GameObject* (*)(Engine::Transform*);
    const std::pair<const char*, Creator> elements[] = {
        {"ColorView", &PlayViewFactory::CreateColorView},         {"BlankView", &PlayViewFactory::CreateBlankView},
        {"SnagView", &PlayViewFactory::CreateSnagView},           {"CrossBombView", &PlayViewFactory::CreateCrossBombView},
        {"CountBlockView", &PlayViewFactory::CreateCountBlockView}};
    for (const auto& [name, create] : elements) {
        SCOPED_TRACE(name);
        Engine::GameObject* obj = create(nullptr);
        ASSERT_NE(obj, nullptr);
        auto* view = obj->GetComponent<Board::ElementView>();
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->Renderer(), nullptr);
        EXPECT_FALSE(view->Shadow()->gameObject()->activeSelf()) << "the shadow starts hidden";
        EXPECT_TRUE(hasClip(view->LoadItem()->GetComponent<Engine::Animation>(), Board::ElementView::_loadItemAnimName));
        EXPECT_TRUE(hasDefault(view->NumRender()->GetComponent<Engine::Animation>()));
        EXPECT_TRUE(hasDefault(view->Affect()->GetComponent<Engine::Animation>()));
        EXPECT_TRUE(view->Renderer()->material()->UsesGray());
    }
    Engine::GameObject* bomb = PlayViewFactory::CreateCrossBombView(nullptr);
    EXPECT_TRUE(hasClip(bomb->GetComponent<Engine::Animation>(), Board::CrossBombView::BombIdleClip));

    // The block templates: a block view with its content child and nine tips in its pool, a tip with its
    // sprite and clip, the panel with four touchable slots and the view cache.
    Engine::GameObject* blockObject = PlayViewFactory::CreateBlock(nullptr);
    ASSERT_NE(blockObject, nullptr);
    auto* blockView = blockObject->GetComponent<Board::BlockView>();
    ASSERT_NE(blockView, nullptr);
    EXPECT_NE(blockView->Content(), blockView->transform()) << "the content is a child of its own";
    EXPECT_EQ(blockView->PooledTipCount(), Board::BlockView::CacheNum);
    Engine::GameObject* tipObject = PlayViewFactory::CreateBlockTip(nullptr);
    ASSERT_NE(tipObject, nullptr);
    auto* tip = tipObject->GetComponent<Board::BlockTipView>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->Render(), nullptr);
    EXPECT_TRUE(hasClip(tip->Anim(), Board::BlockTipView::AnimName));
    Engine::GameObject* panelObject = Resource::ResManager::Load<Engine::GameObject>("Prefab/Play/Block/BlockPanelView", nullptr);
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->GetComponent<Board::BlockPanelView>();
    ASSERT_NE(panel, nullptr);
    for (auto type : {Data::Play::WaitBlockType::Left, Data::Play::WaitBlockType::Middle,
                      Data::Play::WaitBlockType::Right, Data::Play::WaitBlockType::Holder}) {
        Engine::Transform* slot = panel->GetSlotPanel(type);
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(slot->gameObject()->GetComponent<Utils::InputListener>(), nullptr);
        EXPECT_NE(slot->gameObject()->GetComponent<Engine::BoxHitArea>(), nullptr);
    }

    // The play view carries its facade (which, without a puzzle model, builds no board and says so).
    PlayViewFactory::CreatePlayViewManager();
    EXPECT_NE(Board::PlayViewManager::Instance, nullptr);
}

}  // namespace
