// Damaged content files: each is refused with a line naming the file and the field, and nothing downstream
// runs on the bad number (particle emitters, clip curves, WAV headers).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavHeader.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

using Engine::ParticleSettings;
using Json = nlohmann::json;

// The json text has to be well formed, because the damage lies in its values and not its syntax.
// The error is matched as a substring of the message.
struct DamageCase {
    const char* label;
    const char* json;
    const char* error;  // part of the refusal
};

class ContentDamageTest : public EngineFixture {};

TEST_F(ContentDamageTest, ParticleSettingsRefuseNumbersTheirFieldsCannotHold) {
    // Several values sit just past a limit: 2147483648 is one above the largest 32-bit integer and
    // -2147483649 one below the smallest. 1e39 fits a double but not a float, whose maximum is
    // about 3.4e38, so it survives JSON parsing and has to be caught when narrowed.
    const DamageCase cases[] = {
        {"int field from 1e22", R"({"maxParticles": 1e22})", "\"maxParticles\": expected a whole number in the 64-bit range"},
        {"int field beyond 32 bits", R"({"sortingOrder": 2147483648})", "\"sortingOrder\": number 2147483648 is outside the 32-bit range"},
        {"burst count beyond 32 bits", R"({"bursts": [{"count": -2147483649}]})", "\"bursts\": number -2147483649"},
        {"negative seed", R"({"seed": -1})", "\"seed\": -1 is outside"},
        {"rate beyond a float", R"({"rate": 1e300})", "\"rate\": expected a finite number in the float range"},
        {"rate without end in one frame", R"({"rate": 8e11})", "\"rate\": 8e+11 is above 10000 particles a second"},
        {"range end beyond a float", R"({"lifetime": [0.5, 1e39]})", "\"lifetime\":"},
        {"colour channel beyond a float", R"({"startColor": [1, 1, 1e39]})", "\"startColor\":"},
        {"cycle too short to walk", R"({"duration": 1e-30, "loop": true})", "\"duration\":"},
        {"burst beyond any system", R"({"bursts": [{"count": 2000000000}]})", "\"bursts\": counts are 0..10000"},
        {"system beyond the limit", R"({"maxParticles": 100000})", "\"maxParticles\": 100000 is above 10000"},
        {"size key time beyond a float", R"({"sizeOverLife": [[1e39, 1]]})", "\"sizeOverLife\":"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh settings and a fresh error for each row, so an earlier refusal cannot satisfy a
        // later one.
        ParticleSettings s;
        std::string error;
        EXPECT_FALSE(ParticleSettings::Parse(Json::parse(c.json), s, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ContentDamageTest, ALoadedParticleFileNamesItsPathInTheRefusal) {
    TempContentDir content;
    // Written with its extension but loaded without it; the refusal names the path as the caller
    // gave it.
    content.Write("Particles/Huge.json", R"({"rate": 1e22})");
    LogCapture log;
    EXPECT_EQ(ParticleSettings::Load("Particles/Huge"), nullptr);
    EXPECT_TRUE(log.Contains("[ParticleSettings] Particles/Huge: \"rate\":")) << (log.lines.empty() ? std::string() : log.lines.back().text);
}

// Settings made in code skip the file's bounds; the emitter itself still stops when the system is full.
TEST_F(ContentDamageTest, AFullSystemEndsItsFrameInsteadOfEmittingWithoutEnd) {
    Engine::GameObject* object = Engine::GameObject::Create("Fx");
    // Inactive until the settings are in place, so activation already sees the extreme rate and
    // burst.
    object->SetActive(false);
    auto* ps = object->AddComponent<Engine::ParticleSystem>();
    ParticleSettings s;
    // The same rate the parser refuses above. At 60 frames a second it would mean over 13 billion
    // particles in one frame.
    s.Rate = 8e11f;
    s.MaxParticles = 50;
    // Adding this count to even one live particle would overflow a 32-bit integer.
    s.Bursts.push_back({0.0f, std::numeric_limits<int32_t>::max()});
    ps->SetSettings(s);
    object->SetActive(true);
    const auto start = std::chrono::steady_clock::now();
    StepFrames(3);
    // A wall-clock bound, generous enough for a slow machine yet far too short for a loop over the
    // full rate.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "a frame walked the whole rate";
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ContentDamageTest, ClipsRefuseNumbersBeyondTheirTypes) {
    const DamageCase cases[] = {
        {"key time beyond a float", R"({"curves": [{"property": "alpha", "keys": [[1e39, 1]]}]})", "curve 'alpha'"},
        {"key value beyond a float", R"({"curves": [{"property": "alpha", "keys": [[0, 1e300]]}]})", "float range"},
        {"event int from 1e22", R"({"events": [{"time": 0, "function": "Play", "int": 1e22}]})", "64-bit range"},
        {"event time beyond a float", R"({"events": [{"time": 1e39, "function": "Play"}]})", "float range"},
        {"length beyond a float", R"({"length": 1e39})", "float range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        // A refused clip is a null result with the reason in error, unlike the bool that
        // ParticleSettings::Parse returns.
        EXPECT_EQ(Engine::AnimationClip::Parse(Json::parse(c.json), "Damaged", error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Comparisons with NaN are false, so a key search built on them could land anywhere. One key and
// three keys cover both a constant curve and one with segments to search.
TEST_F(ContentDamageTest, ACurveSampledAtNaNHoldsItsFirstKey) {
    for (size_t keys : {1u, 3u}) {
        Engine::AnimationCurve curve;
        curve.Property = "alpha";
        for (size_t i = 0; i < keys; ++i) {
            Engine::AnimationCurve::Key key;
            key.Time = static_cast<float>(i);
            // Values are 0.5, 1.5 and 2.5, so the result tells which key was used; 0.5 is exact in
            // a float, which allows the equality check.
            key.Value.Numbers[0] = static_cast<float>(i) + 0.5f;
            curve.Keys.push_back(key);
        }
        EXPECT_EQ(curve.Evaluate(std::nanf("")).Numbers[0], 0.5f) << keys << " keys";
    }
}

// A minimal mono 16-bit WAV: RIFF header, "fmt " chunk, "data" chunk of the given declared length.
std::vector<unsigned char> Wav(uint32_t declaredData, size_t realData, uint16_t channels = 1, uint32_t rate = 44100,
                               bool formatFirst = true) {
    std::vector<unsigned char> b;
    // Copies exactly four characters without a terminator, hence the trailing space in "fmt ".
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        // Lowest byte first: 44100 is 0xAC44 and becomes 44 AC 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto format = [&] {
        text("fmt ");
        u32(16);
        u16(1);
        u16(channels);
        u32(rate);
        u32(rate * 2u * channels);
        u16(static_cast<uint16_t>(2 * channels));
        u16(16);
    };
    auto data = [&] {
        text("data");
        // The declared length is independent of the bytes appended next, which is how a row makes
        // the header lie.
        u32(declaredData);
        b.insert(b.end(), realData, 0);
    };
    text("RIFF");
    u32(0);  // patched below
    text("WAVE");
    if (formatFirst) {
        format();
        data();
    } else {
        data();
        format();
    }
    // Counts the bytes really present after the first eight, so this size stays truthful even when
    // the data chunk lies. Wav(4, 4) is 48 bytes long and stores 40.
    const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

// Works on its own copy. Cutting to 30 leaves 10 bytes of the format body after the 12-byte file
// header and 8-byte chunk header; cutting to 14 leaves too little for any chunk header.
std::vector<unsigned char> Cut(std::vector<unsigned char> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST_F(ContentDamageTest, WavHeadersAreCheckedBeforeTheAudioLibraryAllocates) {
    struct WavCase {
        const char* label;
        std::vector<unsigned char> bytes;
        const char* why;  // nullptr: accepted
    };
    std::vector<unsigned char> shortFormat = Wav(4, 4);
    // Offset 16 is the low byte of the format chunk's size, after 12 header bytes and the 4-byte
    // tag. The other three bytes are zero, so the size becomes 200.
    shortFormat[16] = 200;  // the format chunk claims 200 bytes
    // 0xFFFFFFF0 also probes wraparound: added to the data offset 44 in 32 bits it gives 28, which
    // would look as if it fits.
    const WavCase cases[] = {
        {"a sound", Wav(4, 4), nullptr},
        {"4 GB declared in a 50-byte file", Wav(0xFFFFFFF0u, 6), "chunk \"data\" declares 4294967280 bytes but only 6 follow"},
        {"data one byte longer than the file", Wav(5, 4), "declares 5 bytes but only 4 follow"},
        {"format chunk longer than the file", shortFormat, "chunk \"fmt \" declares 200 bytes"},
        {"no channels", Wav(4, 4, 0), "0 channels"},
        {"a rate of zero", Wav(4, 4, 1, 0), "a rate of 0 Hz"},
        {"data before format", Wav(4, 4, 1, 44100, false), "data chunk before the format chunk"},
        {"cut inside the format chunk", Cut(Wav(4, 4), 30), "chunk \"fmt \" declares 16 bytes but only 10 follow"},
        {"cut before any chunk", Cut(Wav(4, 4), 14), "no format chunk"},
        {"not RIFF", std::vector<unsigned char>(20, 'x'), "not a RIFF/WAVE file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::WavHeader::Facts facts;
        std::string why;
        const bool ok = Engine::WavHeader::Check(c.bytes.data(), c.bytes.size(), facts, why);
        EXPECT_EQ(ok, c.why == nullptr) << why;
        if (c.why) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }

    // The same bytes now go through LoadClip from disk, showing that the header check guards real
    // loading and that its reason reaches the log.
    TempContentDir content;
    const auto huge = Wav(0xFFFFFFF0u, 6);
    // Built from iterators, because the bytes contain zeros that would end a C string early.
    content.Write("Sound/Huge.wav", std::string(huge.begin(), huge.end()));
    const auto good = Wav(4, 4);
    content.Write("Sound/Tiny.wav", std::string(good.begin(), good.end()));
    LogCapture log;
    EXPECT_EQ(Engine::Audio::LoadClip("Sound/Huge"), nullptr);
    EXPECT_TRUE(log.Contains("[Audio] Sound/Huge: not a playable WAV (chunk \"data\" declares")) << (log.lines.empty() ? std::string() : log.lines.back().text);
    auto tiny = Engine::Audio::LoadClip("Sound/Tiny");
    // Fatal, since the next line dereferences the clip.
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->frequency(), 44100);
}

}  // namespace
