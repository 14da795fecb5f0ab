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
