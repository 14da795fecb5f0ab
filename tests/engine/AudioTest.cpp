// The engine's audio on the silent device: generated clips load and play without a sound card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

class AudioTest : public EngineFixture {};

TEST_F(AudioTest, AGeneratedClipLoadsWithItsFormat) {
    // Fatal on purpose: with a real device the rest of the test would not be exercising the silent
    // path.
    ASSERT_FALSE(Engine::Audio::HasDevice()) << "tests run on the silent device";
    auto clip = Engine::Audio::LoadClip("Sound/Coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Sound/Coin");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    // The length is held to a plausible range, not an exact value, so retuning the generated sound
    // does not break the test.
    EXPECT_GT(clip->length(), 0.05f);
    EXPECT_LT(clip->length(), 5.0f);
}

TEST_F(AudioTest, MissingOrBrokenClipsGiveNothingAndALogLine) {
    TempContentDir content;
    // This clip exists but cannot be parsed, while "Sound/Nope" has no file here, so the two
    // failures take different paths and log different text.
    content.Write("Sound/Broken.wav", "RIFF but not really");
    LogCapture log;
    EXPECT_EQ(Engine::Audio::LoadClip("Sound/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Sound/Nope"));
    EXPECT_EQ(Engine::Audio::LoadClip("Sound/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("not a playable WAV"));
}

TEST_F(AudioTest, OneShotsOverlapThroughASourceAndAMutedSourcePlaysNothing) {
    auto clip = Engine::Audio::LoadClip("Sound/Star");
    ASSERT_NE(clip, nullptr);
    std::vector<float> volumes;
    Engine::Audio::SetPlayListener([&](const Engine::AudioClip& c, float v) {
        EXPECT_EQ(&c, clip.get());
        volumes.push_back(v);
    });
    auto* source = Engine::GameObject::Create("Core")->AddComponent<Engine::AudioSource>();
    source->SetVolume(0.5f);
    // PlayCount is a running total that other tests may have raised, so the difference is
    // compared.
    const int64_t before = Engine::Audio::PlayCount();
    source->PlayOneShot(clip.get());
    source->PlayOneShot(clip.get(), 2.0f);  // clamped to full volume
    source->SetMute(true);
    source->PlayOneShot(clip.get());
    source->PlayOneShot(nullptr);
    // Four calls, two plays: the muted one and the null clip neither count nor reach the listener.
    EXPECT_EQ(Engine::Audio::PlayCount() - before, 2);
    // The source's 0.5 alone gives 0.5; with the scale it is 0.5 × 2 = 1.0.
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
