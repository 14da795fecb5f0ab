// Every content path the game's code asks for resolves through the code that asks for it: the sound table's
// clips through the sound layer, the board's sprite names through the resource manager.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "framework/config/ConfSound.h"
#include "framework/config/Configs.h"
#include "framework/sound/SoundIndex.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tools/soundgen/SoundNames.h"

namespace {

class ContentPathsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    }
    void TearDown() override {
        Config::Configs::Release();
        EngineFixture::TearDown();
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
