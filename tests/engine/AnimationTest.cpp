// Animation players: clip curves, play/queue/stop, and events that fire exactly once as playback reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::GameObject;
using Json = nlohmann::json;

// Records the events that reach it; optional reactions test handlers that take over the player.
class EventLog : public Engine::Component {
public:
    // Links the function names used in clip events to methods. A name that is not bound here has
    // no receiver and leads to the warning tested at the end.
    static void Describe(Engine::FieldBinder<EventLog>& b) {
        b.Method("Hit", &EventLog::Hit).Method("Sfx", &EventLog::Sfx).Method("Say", &EventLog::Say)
            .Method("Scale", &EventLog::Scale).Method("StopMe", &EventLog::StopMe);
    }
    // Adds the frame number, so a test can tell when an event fired and not just that it did.
    void Hit() { calls.push_back("Hit@" + std::to_string(Engine::Time::frameCount())); }
    void Sfx(int32_t id) { calls.push_back("Sfx " + std::to_string(id)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    // std::to_string prints six decimals, which is why 1.5 is expected as "1.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void StopMe() {
        // Logged before the stop, so the list shows that the handler ran even if stopping ends the
        // playback.
        calls.push_back("StopMe");
        GetComponent<Animation>()->Stop();
    }
    std::vector<std::string> calls;
};

// Parses a clip and reports the parser's own message on failure. It still returns the null pointer
// then, as EXPECT does not end the test.
std::shared_ptr<const AnimationClip> Clip(const char* json, const std::string& name = "clip") {
    std::string error;
    auto clip = AnimationClip::Parse(Json::parse(json), name, error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

class AnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registered by name so that templates can create it, as the template test does with
        // "type": "EventLog".
        Engine::ComponentRegistry::Register<EventLog>("EventLog");
        object = GameObject::Create("Fx");
        // A child gives the curves a target to find by path; curves without a path act on the
        // player's own object.
        GameObject::Create("Icon", object->transform());
        // The log sits on the same object as the player, where the clip events look for their
        // functions.
        log = object->AddComponent<EventLog>();
        anim = object->AddComponent<Animation>();
    }
    // Frames of an exact binary step, so event times are hit without rounding doubt.
    static constexpr float Dt = 0.125f;

    GameObject* object = nullptr;
    EventLog* log = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, CurvesInterpolateNumbersAndHoldSwitches) {
    // No length is given, so the last key at 1 s sets it. The curve for "Missing" finds no object
    // and must not keep the other three from playing.
    anim->AddClip(Clip(R"({"curves": [
        {"path": "Icon", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, 0]]]},
        {"property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Icon", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"path": "Missing", "property": "scale", "keys": [[0, [3, 3, 3]]]}]})"));
    ASSERT_TRUE(anim->Play("clip"));
    StepFrames(2, Dt);  // t = 0.25
    Engine::Transform* icon = object->transform()->Find("Icon");
    // A quarter of the way from (0, 0, 0) to (2, 4, 0); the rotation is a quarter of 90 in the
    // same way.
    EXPECT_EQ(icon->localPosition(), Engine::Vector3(0.5f, 1.0f, 0));
    EXPECT_FLOAT_EQ(object->transform()->localRotation(), 22.5f);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    StepFrames(2, Dt);  // t = 0.5: the switch holds until its key, then flips
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    StepFrames(10, Dt);  // past the end: the last pose stays, the clip has stopped and rewound
    EXPECT_EQ(icon->localPosition(), Engine::Vector3(2, 4, 0));
    // 14 frames make 1.75 s, well past the 1 s clip. The state's time is back at 0, but rewinding
    // does not apply the first pose again.
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->GetState("clip")->time(), 0.0f);
}

struct EventCase {
    const char* label;
    // Between frames: 's' samples, 't' sets the time to 0.5 once (before frame 2), 'n' nothing.
    char betweenFrames;
    int frames;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by its name and shows the label in its output in place of the raw
// bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.label; }

// Adds the parameter to the fixture. The plain TEST_F tests below share the class and must not
// call GetParam, which is valid only in parameterised tests.
class AnimationEventTest : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEventTest, FiresOnceAtItsTime) {
    const EventCase& c = GetParam();
    anim->AddClip(Clip(R"({"length": 1, "events": [{"time": 0.5, "function": "Hit"}]})"));
    anim->Play("clip");
    for (int f = 1; f <= c.frames; ++f) {
        // Sampling before and after the step applies the pose at the same time twice. An event
        // tied to sampling instead of advancing would show up more than once.
        if (c.betweenFrames == 's') anim->Sample();
        if (c.betweenFrames == 't' && f == 2) {
            // The next step runs from 0.5 to 0.625, so the event lies exactly at the start of the
            // advance and must still count, once.
            anim->SetTime("clip", 0.5f);
            anim->Sample();
        }
        StepFrames(1, Dt);
        if (c.betweenFrames == 's') anim->Sample();
    }
    EXPECT_EQ(log->calls, c.expected);
}

// 12 frames are 1.5 s, longer than the clip, so a second firing at or after the end would be seen.
const EventCase EventCases[] = {
    // 0.125 per frame: the fourth frame reaches 0.5.
    {"Playing", 'n', 12, {"Hit@4"}},
    {"SampledEveryFrame", 's', 12, {"Hit@4"}},
    // After frame 1 (t = 0.125) the time jumps to 0.5: setting and sampling fire nothing, the next advance does.
    {"TimeSetOntoTheEvent", 't', 12, {"Hit@2"}},
};

// The labels become part of the test names, so they have to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationEventTest, ::testing::ValuesIn(EventCases),
                         [](const ::testing::TestParamInfo<EventCase>& p) { return std::string(p.param.label); });

TEST_F(AnimationEventTest, StartEndArgumentsAndLoopRounds) {
    // Events at 0 and at the full length are the edges: the first must fire on the first advance,
    // the last before the clip stops. Each event carries a different kind of argument.
    anim->AddClip(Clip(R"({"length": 0.5, "events": [
        {"time": 0, "function": "Sfx", "int": 14}, {"time": 0.25, "function": "Say", "string": "a_b"},
        {"time": 0.5, "function": "Scale", "float": 1.5}]})", "once"));
    anim->AddClip(Clip(R"({"length": 0.5, "wrap": "Loop", "events": [{"time": 0.25, "function": "Hit"}]})", "loop"));
    anim->Play("once");
    StepFrames(8, Dt);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Sfx 14", "Say a_b", "Scale 1.500000"}));
    log->calls.clear();
    anim->Play("loop");
    StepFrames(8, Dt);  // 1 s of a 0.5 s loop: two rounds
    // The loop starts after frame 8. 0.25 s is two frames, giving frame 10, and one round of four
    // frames later gives frame 14.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit@10", "Hit@14"}));
}

TEST_F(AnimationEventTest, AResetPoseFiresNothingAndAHandlerCanStopThePlayer) {
    anim->AddClip(Clip(R"({"length": 1, "events": [{"time": 0, "function": "Hit"}, {"time": 0.25, "function": "StopMe"},
        {"time": 0.5, "function": "Hit"}]})"));
    // The views' rewind-to-first-frame: play, time 0, sample, disable; nothing fires, nothing advances.
    anim->Play("clip");
    anim->SetTime("clip", 0);
    anim->Sample();
    // A disabled state is not advanced, so the event at 0 stays unfired during the four frames
    // that follow.
    anim->GetState("clip")->SetEnabled(false);
    StepFrames(4, Dt);
    EXPECT_TRUE(log->calls.empty());
    // Playing again enables the clip and starts at 0. Frame 5 fires the event at 0, frame 6
    // reaches 0.25 and stops the player, and the event at 0.5 is not reached although frames go
    // on.
    anim->Play("clip");
    StepFrames(8, Dt);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit@5", "StopMe"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, QueuedClipsFollowAndStopForgetsThem) {
    anim->AddClip(Clip(R"({"length": 0.25, "events": [{"time": 0.25, "function": "Say", "string": "first"}]})", "a"));
    anim->AddClip(Clip(R"({"length": 0.25, "events": [{"time": 0.25, "function": "Say", "string": "second"}]})", "b"));
    anim->PlayQueued("a");  // nothing plays: starts now
    anim->PlayQueued("b");
    EXPECT_TRUE(anim->IsPlaying("a"));
    // Two frames are the 0.25 s of "a": its event at the very end still fires, and "b" takes over
    // without another call.
    StepFrames(2, Dt);
    EXPECT_TRUE(anim->IsPlaying("b"));
    StepFrames(2, Dt);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Say first", "Say second"}));
    anim->Play("a");
    anim->PlayQueued("b");
    // Stop also empties the queue. If "b" were still waiting, the four frames below would add a
    // third entry.
    anim->Stop();
    StepFrames(4, Dt);
    EXPECT_EQ(log->calls.size(), 2u);
    // An unknown name is answered with false and does not end the test or the player.
    EXPECT_FALSE(anim->Play("none"));
    EXPECT_FLOAT_EQ(anim->GetLength("a"), 0.25f);
}

TEST_F(AnimationTest, TemplateClipsPlayAutomaticallyOnActivationAndFromFiles) {
    TempContentDir content;
    content.Write("Anim/Pulse.json", R"({"wrap": "Loop", "curves": [{"property": "scale", "keys": [[0, [1, 1, 1]], [1, [2, 2, 2]]]}]})");
    // Clips come in two forms here: a path to a file, which also gives the clip its name "Pulse",
    // and an object written in place. "clip" names the default one.
    GameObject* fx = Engine::TemplateLoader::InstantiateJson(Json::parse(R"({"components": [
        {"type": "EventLog"},
        {"type": "Animation", "clips": ["Anim/Pulse", {"name": "Ping", "length": 0.25,
                                                       "events": [{"time": 0.125, "function": "Hit"}]}],
         "clip": "Ping"}]})"), "inline");
    ASSERT_NE(fx, nullptr);
    auto* player = fx->GetComponent<Animation>();
    EXPECT_EQ(player->clipCount(), 2u);
    // Nothing has called Play yet; creating the active object has started the default clip.
    EXPECT_TRUE(player->IsPlaying("Ping"));
    StepFrames(1, Dt);
    EXPECT_EQ(fx->GetComponent<EventLog>()->calls.size(), 1u);
    player->Play("Pulse");
    StepFrames(4, Dt);
    // Four frames are 0.5 s, half of the way from scale 1 to 2.
    EXPECT_FLOAT_EQ(fx->transform()->localScale().x, 1.5f);
    // Inactive stops everything; active again plays the default clip from its start.
    fx->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    fx->SetActive(true);
    // "Pulse" was playing when the object was switched off, but activation goes back to the
    // default clip instead of resuming it.
    EXPECT_TRUE(player->IsPlaying("Ping"));
}

// Effects time themselves by the default clip's length, named or not.
TEST_F(AnimationTest, TheDefaultClipIsTheNamedOneElseTheFirst) {
    // Without clips the name is empty and Play without a name has nothing to start, so it returns
    // false.
    EXPECT_EQ(anim->clipName(), "");
    EXPECT_FALSE(anim->Play());
    anim->AddClip(Clip(R"({"length": 0.5})", "intro"));
    anim->AddClip(Clip(R"({"length": 0.25})", "idle"));
    // The clip added first is the default until one is named, and the second AddClip does not
    // change that.
    EXPECT_EQ(anim->clipName(), "intro");
    EXPECT_FLOAT_EQ(anim->GetLength(anim->clipName()), 0.5f);
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("intro"));
    anim->SetClip("idle");
    EXPECT_FLOAT_EQ(anim->GetLength(anim->clipName()), 0.25f);
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // Starting another clip ends the one that was playing; the two do not run side by side.
    EXPECT_FALSE(anim->IsPlaying("intro"));
}

TEST_F(AnimationTest, BadClipsFailTheTemplateAndNameTheField) {
    TempContentDir content;
    content.Write("Anim/Bad.json", R"({"curves": [{"property": "wobble", "keys": [[0, 1]]}]})");
    LogCapture capture;
    // One bad clip makes the whole template fail, so no half-built object comes back. The log
    // names the template and the field besides the cause.
    EXPECT_EQ(Engine::TemplateLoader::InstantiateJson(
                  Json::parse(R"({"components": [{"type": "Animation", "clips": ["Anim/Bad"]}]})"), "Prefab/Fx"),
              nullptr);
    EXPECT_TRUE(capture.Contains("unknown property 'wobble'"));
    EXPECT_TRUE(capture.Contains("[Template] Prefab/Fx: field 'clips'"));
    // A missing file gives a null clip and a log entry with its path, with no exception to catch.
    EXPECT_EQ(AnimationClip::Load("Anim/Nope"), nullptr);
    EXPECT_TRUE(capture.Contains("Anim/Nope"));

    // Each clip breaks one rule for events. The first number is 4294967296 + 14: cut down to 32
    // bits it would pass as 14, so it must be refused before it is narrowed.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {{R"({"events": [{"time": 0, "function": "PlaySfx", "int": 4294967310}]})", "out of range"},
                 {R"({"events": [{"time": -1, "function": "End"}]})", "negative time"},
                 {R"({"events": [{"function": "End"}]})", "needs \"time\""}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AnimationClip::Parse(Json::parse(c.json), "bad", error), nullptr) << c.json;
        // Shows the clip and the actual message, as the loop would not tell otherwise which case
        // failed.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST_F(AnimationTest, AnEventWithoutReceiverWarnsOnce) {
    anim->AddClip(Clip(R"({"length": 0.25, "wrap": "Loop", "events": [{"time": 0.125, "function": "Nobody"}]})"));
    LogCapture capture;
    anim->Play("clip");
    // One second of a 0.25 s loop reaches the event four times, so a warning for each firing would
    // give 4.
    StepFrames(8, Dt);
    int warnings = 0;
    // The comparison adds 1 for each matching line and 0 for the rest.
    for (const auto& line : capture.lines) warnings += line.text.find("'Nobody'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
