// Particle systems: how many particles the settings emit, when, and the play/stop/clear controls.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateLoader.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSettings;
using Engine::ParticleSystem;
using Json = nlohmann::json;

// A fatal assertion needs a void function, so a failed parse is only recorded here and the
// settings are returned anyway.
ParticleSettings Settings(const char* json) {
    ParticleSettings s;
    std::string error;
    EXPECT_TRUE(ParticleSettings::Parse(Json::parse(json), s, error)) << error;
    return s;
}

class ParticleSystemTest : public EngineFixture {
protected:
    // Activation starts the system, so the settings must be in place before it. The returned
    // pointer belongs to the scene object and is not to be deleted by the test.
    ParticleSystem* Make(const char* json) {
        GameObject* object = GameObject::Create("Fx");
        object->SetActive(false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->SetSettings(Settings(json));
        object->SetActive(true);
        return ps;
    }
};

struct CountCase {
    const char* label;
    const char* settings;
    float seconds;
    int64_t emitted;
    bool stillPlaying;
};

// GoogleTest finds this through the argument's namespace and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.label; }

// Uses WithParamInterface because the engine fixture already brings the test base class, which
// TestWithParam would add a second time.
class ParticleCountTest : public ParticleSystemTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ParticleCountTest, EmitsTheConfiguredCount) {
    const CountCase& c = GetParam();
    ParticleSystem* ps = Make(c.settings);
    // Rounds to whole frames. A product such as 1/60 * 60 may come out just under 1, and plain
    // truncation would then step no frame.
    StepFrames(static_cast<int64_t>(c.seconds * 60.0f + 0.5f));
    EXPECT_EQ(ps->emittedCount(), c.emitted);
    EXPECT_EQ(ps->isPlaying(), c.stillPlaying);
}

// A system that does not loop stops after its duration, even while its particles live on: two
// bursts give 3 + 4 = 7 and are over at 2 s, and a rate of 10 for 1 s gives 10, however long one
// waits. The looping case emits 5 + 2 in each cycle, with a high limit so that the cap plays no
// part. In the capped case 30 of the 50 find no room and are not counted as emitted.
const CountCase CountCases[] = {
    {"BurstAtStart", R"({"bursts": [{"time": 0, "count": 12}], "lifetime": 5})", 1.0f / 60, 12, true},
    {"TwoBursts", R"({"duration": 1, "bursts": [{"time": 0, "count": 3}, {"time": 0.5, "count": 4}], "lifetime": 5})",
     2.0f, 7, false},
    {"RateOverOneCycle", R"({"duration": 1, "rate": 10, "lifetime": 5})", 3.0f, 10, false},
    {"LoopingRateAndBurst", R"({"duration": 1, "loop": true, "rate": 5, "bursts": [{"time": 0, "count": 2}],
       "lifetime": 5, "maxParticles": 1000})", 3.0f, 3 * 7, true},  // three whole cycles; the next starts after
    {"CappedByMaxParticles", R"({"bursts": [{"time": 0, "count": 50}], "maxParticles": 20, "lifetime": 5})",
     0.5f, 20, true},
};

// The labels become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleCountTest, ::testing::ValuesIn(CountCases),
                         [](const ::testing::TestParamInfo<CountCase>& p) { return std::string(p.param.label); });

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndFollowSizeAndColourOverLife) {
    ParticleSystem* ps = Make(R"({"duration": 0.1, "bursts": [{"time": 0, "count": 4}], "lifetime": 0.5, "startSize": 2,
        "sizeOverLife": [[0, 1], [1, 0]], "colorOverLife": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]],
        "startSpeed": 1, "direction": 90, "spread": 0})");
    StepFrames(1);  // emitted this frame at age 0
    ASSERT_EQ(ps->particleCount(), 4);
    StepFrames(15);  // a quarter second: half the life
    // Used only until the next step, which may change the particle list behind this reference.
    const auto& p = ps->particles().front();
    // Start size 2 times the curve's 0.5 at half life gives 1. Alpha is likewise halfway from 1 to
    // 0.
    EXPECT_NEAR(p.Size, 1.0f, 1e-3f);
    EXPECT_NEAR(p.Tint.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Position.y, 0.25f, 1e-3f);  // straight up at 1 unit/s
    // The object sits at the origin, so local and world position agree.
    EXPECT_NEAR(ps->WorldPosition(p).y, 0.25f, 1e-3f);
    // Brings the age to 31 frames, about 0.517 s, just past the lifetime of 0.5 s. One frame fewer
    // would land on the limit itself, where rounding decides.
    StepFrames(16);
    EXPECT_EQ(ps->particleCount(), 0);
    // Alive covers both particles and emission, and the duration of 0.1 s is long over too.
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsAndPlayStartsAgain) {
    // The lifetime of 5 s is longer than the whole test, so no particle disappears by age and a
    // change in the count comes from the controls alone.
    ParticleSystem* ps = Make(R"({"loop": true, "rate": 60, "lifetime": 5})");
    StepFrames(30);
    const int32_t alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    ps->Stop();
    StepFrames(10);
    EXPECT_EQ(ps->particleCount(), alive);  // nothing new, nothing lost
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    StepFrames(30);
    // Half a second at 60 a second gives 30. The count has started again, otherwise the particles
    // of the first run would be in it as well.
    EXPECT_EQ(ps->emittedCount(), 30);
    // With both flags set the stop also removes the living particles, unlike the plain Stop above.
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(3);  // on demand, also while stopped
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, PlaysOnActivationFromATemplateAndPlaysChildren) {
    TempContentDir content;
    // The child takes its settings from this file by path while the parent has them inline, so
    // both forms go through the loader. The file must be written before the template is
    // instantiated.
    content.Write("Particles/Spark.json", R"({"bursts": [{"time": 0, "count": 5}], "lifetime": 2, "playOnAwake": false})");
    GameObject* fx = Engine::TemplateLoader::InstantiateJson(Json::parse(R"({
        "components": [{"type": "ParticleSystem", "settings": {"bursts": [{"time": 0, "count": 2}], "lifetime": 2}}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "settings": "Particles/Spark"}]}]})"),
                                                             "inline");
    ASSERT_NE(fx, nullptr);
    auto* own = fx->GetComponent<ParticleSystem>();
    auto* child = fx->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    StepFrames(1);
    EXPECT_EQ(own->particleCount(), 2);
    EXPECT_EQ(child->particleCount(), 0);  // not on awake: waits for Play
    // Inactive clears; active again plays from the start.
    fx->SetActive(false);
    // The particles go as soon as the object is switched off, with no frame stepped in between.
    EXPECT_EQ(own->particleCount(), 0);
    fx->SetActive(true);
    own->Play();  // already playing: goes on; with children it starts the child
    StepFrames(1);
    // Two and not four: calling Play on a running system does not fire its burst a second time.
    EXPECT_EQ(own->particleCount(), 2);
    EXPECT_EQ(child->particleCount(), 5);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const char* json = R"({"seed": 42, "bursts": [{"time": 0, "count": 8}], "startSpeed": [1, 3], "spread": 360,
        "lifetime": [1, 2], "radius": 0.5})";
    ParticleSystem* a = Make(json);
    // Both systems run side by side in one scene. They match only if each draws from its own
    // generator; a shared one would hand the second different values.
    ParticleSystem* b = Make(json);
    StepFrames(3);
    // Must hold before the loop, which uses the first system's count to index the second's
    // particles.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int32_t i = 0; i < a->particleCount(); ++i) {
        // Compared exactly, because equal seeds and equal steps repeat the very same arithmetic.
        EXPECT_EQ(a->particles()[i].Position, b->particles()[i].Position);
        EXPECT_EQ(a->particles()[i].Lifetime, b->particles()[i].Lifetime);
    }
}

// A message has to contain the given text, so that whoever edits the settings learns which key or
// sprite is wrong. A sprite without an atlas is looked up in Atlas/Play, as the sixth case shows.
TEST_F(ParticleSystemTest, BadSettingsNameTheKey) {
    struct Bad {
        const char* json;
        const char* expected;
    } cases[] = {{R"({"rtae": 3})", "unknown key \"rtae\""},
                 {R"({"lifetime": [2, 1]})", "lifetime"},
                 {R"({"bursts": [{"time": 0}]})", "bursts"},
                 {R"({"space": "galaxy"})", "space"},
                 {R"({"startColor": "#12"})", "startColor"},
                 {R"({"sprite": "no_such_spark"})", "Atlas/Play has no sprite 'no_such_spark'"},
                 {R"({"sprite": "white", "atlas": "Atlas/Nowhere"})", "no atlas Atlas/Nowhere"}};
    for (const auto& c : cases) {
        ParticleSettings s;
        // New for each case, so a message left from the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParticleSettings::Parse(Json::parse(c.json), s, error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    }
    LogCapture log;
    // Through a template the same kind of failure yields no object at all, and the log names the
    // template and the field.
    EXPECT_EQ(Engine::TemplateLoader::InstantiateJson(
                  Json::parse(R"({"components": [{"type": "ParticleSystem", "settings": "Particles/None"}]})"), "Prefab/P"),
              nullptr);
    EXPECT_TRUE(log.Contains("Prefab/P: field 'settings'"));
}

}  // namespace
