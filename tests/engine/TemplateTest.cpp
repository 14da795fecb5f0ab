// Templates: building node trees with registered components, their fields and references, and failing whole
// (with the template and the field named) when something does not resolve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

using Engine::ComponentRegistry;
using Engine::FieldBinder;
using Engine::GameObject;
using Engine::TemplateLoader;
using Json = nlohmann::json;

// Counts the Awake calls of Partner and Holder, and of LoudPartner through its base. SetUp sets it
// back to zero, so each test can compare it with an exact number.
int g_awakes = 0;

// Serves as the target of references and of messages. It records each value Ping receives, so a
// test can check both that a message arrived and that it arrived only once.
class Partner : public Engine::Component {
public:
    // Describe ties JSON keys to members. Method makes Ping callable by name through SendMessage,
    // with the integer coming from EventArgs::Int.
    static void Describe(FieldBinder<Partner>& b) { b.Field("id", &Partner::id).Method("Ping", &Partner::Ping); }
    void Ping(int32_t value) { pings.push_back(value); }

    int32_t id = 0;
    std::vector<int32_t> pings;

protected:
    void Awake() override { ++g_awakes; }
};

// The gap between 0 and 3 shows that a JSON number is taken as the enumerator's value, not its
// position: 3 gives Busy although Busy is second.
enum class Mood : int32_t { Calm = 0, Busy = 3 };

// Has one field for each kind of value the binder is tested with: numbers, flag, string, enum,
// colour, vector, lists and the different forms of reference. A key that Describe does not bind is
// an error, so a new field needs an entry there before a template can use it.
class Holder : public Engine::Component {
public:
    static void Describe(FieldBinder<Holder>& b) {
        b.Field("speed", &Holder::speed)
            .Field("count", &Holder::count)
            .Field("flag", &Holder::flag)
            .Field("label", &Holder::label)
            .Field("mood", &Holder::mood)
            .Field("tint", &Holder::tint)
            .Field("offset", &Holder::offset)
            .Field("numbers", &Holder::numbers)
            .Field("target", &Holder::target)
            .Field("child", &Holder::child)
            .Field("partner", &Holder::partner)
            .Field("anim", &Holder::anim)
            .Field("list", &Holder::list)
            .Field("weak", &Holder::weak);
    }

    float speed = 0;
    int32_t count = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Engine::Color tint;
    Engine::Vector3 offset;
    std::vector<int32_t> numbers;
    // References are written alike in JSON, as {"ref": path}, and the field's type decides what is
    // stored: the object itself, its transform, or a component of that type on it. The null
    // defaults make a reference that was never set show up in the tests.
    GameObject* target = nullptr;
    Engine::Transform* child = nullptr;
    Partner* partner = nullptr;
    Engine::Animation* anim = nullptr;
    std::vector<Partner*> list;
    Engine::Ref<Partner> weak;
    bool referencesSetBeforeAwake = false;

protected:
    // The flag is sampled inside Awake because the order can't be told once Instantiate has
    // returned: by then the references would be set either way.
    void Awake() override {
        ++g_awakes;
        referencesSetBeforeAwake = partner != nullptr && !list.empty();
    }
};

// A derived component keeps its base's fields and methods.
class LoudPartner : public Partner {
public:
    // Inherit brings in the id field and the Ping method. Without it, "id" on a LoudPartner would
    // be refused as an unknown field.
    static void Describe(FieldBinder<LoudPartner>& b) { b.Inherit<Partner>().Field("volume", &LoudPartner::volume); }
    float volume = 0;
};

class TemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Types have to be registered before a template names them, since an unknown type name
        // fails the whole template.
        ComponentRegistry::Register<Partner>("Partner");
        ComponentRegistry::Register<Holder>("Holder");
        ComponentRegistry::Register<LoudPartner>("LoudPartner");
        g_awakes = 0;
        // Leaf is the valid template that others nest. Inner is broken on purpose: 1.5 is not a
        // whole number, so binding "id" fails, whether Inner is loaded directly or as a child.
        content.Write("Prefab/Test/Leaf.json", R"({"name": "Leaf", "components": [{"type": "Partner", "id": 3}]})");
        content.Write("Prefab/Bad/Inner.json", R"({"components": [{"type": "Partner", "id": 1.5}]})");
    }

    // Files are written with the .json ending, but the loader is given the path without it.
    TempContentDir content;
};

// The Holder sits on the root and points at children listed after it, so its references can
// resolve only once the whole tree exists. Paths start at the object that owns the component:
// "A/B" goes from Root through A to B, and "./A" means the same as "A". C is an instance of Leaf
// under another name, and its id 3 comes from Leaf's own file.
const char* const FullTemplate = R"({
  "name": "Root",
  "transform": {"position": [1, 2, 0], "scale": 2},
  "components": [{"type": "Holder", "speed": 1.5, "count": -4, "flag": true, "label": "hi", "mood": 3,
                  "tint": "#FF000080", "offset": [1, 2], "numbers": [1, 2, 3],
                  "target": {"ref": "C"}, "child": {"ref": "A"}, "partner": {"ref": "A/B"},
                  "anim": {"ref": "A/B"}, "list": [{"ref": "A"}, {"ref": "A/B"}, {"ref": "C"}],
                  "weak": {"ref": "./A"}}],
  "children": [
    {"name": "A", "components": [{"type": "Partner", "id": 1}],
     "children": [{"name": "B", "active": false,
                   "components": [{"type": "Partner", "id": 2}, {"type": "Animation", "playAutomatically": false}]}]},
    {"template": "Prefab/Test/Leaf", "name": "C", "transform": {"position": [0, -1, 0]}}
  ]})";

TEST_F(TemplateTest, NestedComponentsAndReferencesAreAllSetBeforeAwake) {
    content.Write("Prefab/Test/Full.json", FullTemplate);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* root = TemplateLoader::Instantiate("Prefab/Test/Full", parent->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), parent->transform());
    EXPECT_EQ(root->name(), "Root");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    // A single number as scale applies to all three axes, so 2 becomes (2, 2, 2).
    EXPECT_EQ(root->transform()->localScale(), Engine::Vector3(2, 2, 2));

    auto* h = root->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_EQ(h->count, -4);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->mood, Mood::Busy);
    // The last two hex digits are alpha: 80 is 128 of 255. The colour test further down leaves
    // them out and gets an opaque colour.
    EXPECT_EQ(h->tint, Engine::Color::FromBytes(255, 0, 0, 128));
    // The template gives two numbers, and z stays 0.
    EXPECT_EQ(h->offset, Engine::Vector3(1, 2, 0));
    EXPECT_EQ(h->numbers, (std::vector<int32_t>{1, 2, 3}));

    // Find takes the same slash-separated paths and also reaches B, which is inactive. B's
    // components can be referenced as well, though they have not woken up.
    GameObject* a = root->transform()->Find("A")->gameObject();
    GameObject* b = root->transform()->Find("A/B")->gameObject();
    GameObject* c = root->transform()->Find("C")->gameObject();
    EXPECT_EQ(h->target, c);
    EXPECT_EQ(h->child, a->transform());
    EXPECT_EQ(h->partner, b->GetComponent<Partner>());
    EXPECT_EQ(h->anim, b->GetComponent<Engine::Animation>());
    ASSERT_EQ(h->list.size(), 3u);
    // The list keeps the order of the JSON array, here A, A/B, C with ids 1, 2, 3.
    EXPECT_EQ(h->list[0]->id, 1);
    EXPECT_EQ(h->list[1]->id, 2);
    EXPECT_EQ(h->list[2]->id, 3);  // the nested template's own component
    EXPECT_EQ(h->weak.Get(), a->GetComponent<Partner>());
    EXPECT_TRUE(h->referencesSetBeforeAwake);

    // The nested instance takes the node's name and position; B keeps its own inactive flag.
    EXPECT_EQ(c->transform()->localPosition(), Engine::Vector3(0, -1, 0));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(g_awakes, 3);  // Holder, A's and C's partners; B is inactive
}

// The label does three jobs: it names the template file under Prefab/Bad, the test itself, and the
// case in failure output. It must therefore be unique and consist of characters that are valid in
// a test name.
struct FailureCase {
    const char* label;
    const char* json;  // nullptr: instantiate a path that has no file
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

// Deriving from TemplateTest keeps its SetUp, so the cases can use the registered types and the
// Leaf and Inner templates.
class TemplateFailureTest : public TemplateTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TemplateFailureTest, FailsWholeAndNamesTheTemplateAndField) {
    const FailureCase& c = GetParam();
    // The capture must exist before Instantiate runs, as the messages are logged during that call.
    LogCapture log;
    const std::string path = std::string("Prefab/Bad/") + c.label;
    if (c.json) content.Write(path + ".json", c.json);
    GameObject* parent = GameObject::Create("Parent");
    EXPECT_EQ(TemplateLoader::Instantiate(path, parent->transform()), nullptr);
    EXPECT_TRUE(log.Contains(path)) << "the template's path is in the log";
    for (const auto& text : c.expected) EXPECT_TRUE(log.Contains(text)) << "log lacks: " << text;
    // A frame passes before counting, so an Awake or a removal put off until the next frame is
    // seen too.
    StepFrames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0u) << "the partial instance is dropped";
    EXPECT_EQ(g_awakes, 0) << "no component of a failed instance wakes up";
}

// SelfNesting works only while its label matches the path inside its JSON, because the file has to
// name itself; the nesting limit is what ends the recursion. The integer cases hit different
// checks: 4294967296 is 2^32, which fits 64 bits but not the int32 field, so the message is "out
// of range". 18446744073709551615 is 2^64 - 1, which fits only an unsigned 64-bit number and
// already fails the 64-bit check, as 1e22 does. In MissingListItem the first entry resolves, so
// "item 1" shows that list items are counted from zero.
const FailureCase FailureCases[] = {
    {"Missing", nullptr, {"no such template"}},
    {"Malformed", R"({"name": )", {"malformed JSON"}},
    {"UnknownType", R"({"components": [{"type": "Nope"}]})", {"unknown component type 'Nope'"}},
    {"MissingReference",
     R"({"components": [{"type": "Holder", "partner": {"ref": "Gone"}}], "children": [{"name": "A"}]})",
     {"field 'partner'", "no object at 'Gone'"}},
    {"ReferenceWithoutComponent", R"({"components": [{"type": "Holder", "partner": {"ref": "A"}}],
       "children": [{"name": "A"}]})",
     {"field 'partner'", "'A' has no Partner"}},
    {"MissingListItem", R"({"components": [{"type": "Holder", "list": [{"ref": "A"}, {"ref": "Z"}]}],
       "children": [{"name": "A", "components": [{"type": "Partner"}]}]})",
     {"field 'list'", "item 1", "no object at 'Z'"}},
    {"UnknownField", R"({"components": [{"type": "Holder", "bogus": 1}]})", {"field 'bogus'", "unknown field"}},
    {"BadValue", R"({"components": [{"type": "Holder", "count": "many"}]})", {"field 'count'", "whole number"}},
    {"MissingNestedTemplate", R"({"children": [{"template": "Prefab/Test/Nowhere"}]})", {"Prefab/Test/Nowhere"}},
    {"SelfNesting", R"({"children": [{"template": "Prefab/Bad/SelfNesting"}]})", {"nested deeper"}},
    {"BadChildInNested", R"({"children": [{"template": "Prefab/Bad/Inner"}]})", {"Prefab/Bad/Inner", "field 'id'"}},
    {"UnknownEase", R"({"components": [{"type": "TweenAnimation", "ease": "Wobbly"}]})",
     {"field 'ease'", "unknown ease \"Wobbly\""}},
    {"UnknownTextAnchor", R"({"components": [{"type": "TextRenderer", "anchor": "Middle"}]})",
     {"field 'anchor'", "unknown value \"Middle\""}},
    {"UnknownKeyOnInstance", R"({"children": [{"template": "Prefab/Test/Leaf", "postion": [1, 0, 0]}]})",
     {"unknown key \"postion\" on a template instance"}},
    // Numbers beyond what the field's type holds are refused, not converted.
    {"IntBeyond64Bits", R"({"components": [{"type": "Holder", "count": 1e22}]})", {"field 'count'", "64-bit range"}},
    {"IntBeyond32Bits", R"({"components": [{"type": "Holder", "count": 4294967296}]})", {"field 'count'", "out of range"}},
    {"HugeUnsigned", R"({"components": [{"type": "Holder", "count": 18446744073709551615}]})",
     {"field 'count'", "64-bit range"}},
    {"FloatBeyondItsRange", R"({"components": [{"type": "Holder", "speed": 1e300}]})", {"field 'speed'", "float range"}},
    {"VectorBeyondFloat", R"({"components": [{"type": "Holder", "offset": [1, 1e39]}]})", {"field 'offset'", "finite"}},
    {"SortingOrderBeyond32Bits", R"({"components": [{"type": "SpriteRenderer", "sortingOrder": 3000000000}]})",
     {"field 'sortingOrder'", "32-bit range"}},
    {"ScaleBeyondFloat", R"({"transform": {"scale": 1e300}})", {"transform.scale", "float range"}},
};

// The name generator puts the label at the end of each test name in place of a running index, so a
// single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.label); });

TEST_F(TemplateTest, AFieldErrorNamesTemplateAndFieldOnOneLine) {
    LogCapture log;
    EXPECT_EQ(TemplateLoader::Instantiate("Prefab/Bad/Inner"), nullptr);
    // Tag, path and field are searched for as one string. The table's cases look for each text
    // separately and would also pass if they were spread over several messages.
    EXPECT_TRUE(log.Contains("[Template] Prefab/Bad/Inner: field 'id'"));
}

TEST_F(TemplateTest, DerivedTypesInheritFieldsAndMethodsAndMessagesReachEveryDeclarer) {
    // InstantiateJson takes parsed JSON directly, with no content file involved; "inline" is
    // passed where a file would have its path.
    GameObject* root = TemplateLoader::InstantiateJson(
        Json::parse(R"({"components": [{"type": "LoudPartner", "id": 7, "volume": 0.5}, {"type": "Partner"}]})"),
        "inline");
    ASSERT_NE(root, nullptr);
    auto* loud = root->GetComponent<LoudPartner>();
    EXPECT_EQ(loud->id, 7);
    EXPECT_FLOAT_EQ(loud->volume, 0.5f);
    Engine::EventArgs args;
    args.Int = 42;
    // The result is the number of components that took the message: LoudPartner through its
    // inherited Ping, and the plain Partner, so 2. A name that no component declares gives 0 and
    // is not a failure.
    EXPECT_EQ(ComponentRegistry::SendMessage(*root, "Ping", args), 2);
    // Exactly one entry shows that the derived component is not called a second time for its base.
    EXPECT_EQ(loud->pings, (std::vector<int32_t>{42}));
    EXPECT_EQ(ComponentRegistry::SendMessage(*root, "Nothing", args), 0);
}

// Effect and board templates carry labels, masks and editor-made tweens of the engine.
TEST_F(TemplateTest, EngineLabelsMasksAndTweenAnimationsTakeTheirFields) {
    // None of these types is registered by the fixture's own SetUp calls. Enum fields are given by
    // name here, and "fade" in lower case is accepted for the animation type.
    GameObject* root = TemplateLoader::InstantiateJson(Json::parse(R"({"components": [
        {"type": "TextRenderer", "text": "+30", "fontSize": 48, "fontStyle": "Bold", "color": "#FF0000",
         "anchor": "LowerLeft", "alignment": "Right", "sortingLayer": "UI", "sortingOrder": 300},
        {"type": "SpriteMask", "size": [8, 10]},
        {"type": "TweenAnimation", "animationType": "fade", "toFloat": 0.25, "duration": 0.6, "ease": "InOutQuart",
         "loops": -1, "loopType": "Yoyo", "autoPlay": false}]})"), "inline");
    ASSERT_NE(root, nullptr);
    auto* text = root->GetComponent<Engine::TextRenderer>();
    EXPECT_EQ(text->text(), "+30");
    EXPECT_EQ(text->fontSize(), 48);
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Bold);
    EXPECT_EQ(text->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->anchor(), Engine::TextAnchor::LowerLeft);
    EXPECT_EQ(text->alignment(), Engine::TextAlignment::Right);
    EXPECT_EQ(text->sortingLayerName(), "UI");
    EXPECT_EQ(text->sortingOrder(), 300);
    EXPECT_EQ(root->GetComponent<Engine::SpriteMask>()->size(), Engine::Vector2(8, 10));
    auto* tween = root->GetComponent<Engine::TweenAnimation>();
    EXPECT_EQ(tween->AnimationType, Engine::TweenAnimationType::Fade);
    EXPECT_FLOAT_EQ(tween->ToFloat, 0.25f);
    EXPECT_FLOAT_EQ(tween->Duration, 0.6f);
    EXPECT_EQ(tween->EaseType, Engine::Ease::InOutQuart);
    EXPECT_EQ(tween->Loops, -1);
    EXPECT_EQ(tween->LoopKind, Engine::LoopType::Yoyo);
    EXPECT_FALSE(tween->AutoPlay);
}

TEST_F(TemplateTest, InstancesAreIndependentAndTheFileIsReadOnce) {
    content.Write("Prefab/Test/Twice.json", R"({"components": [{"type": "Partner", "id": 5}]})");
    GameObject* first = TemplateLoader::Instantiate("Prefab/Test/Twice");
    // The file is overwritten between the two loads, so the id tells which text was used: 5 means
    // the first one was kept, 6 means the file was read again.
    content.Write("Prefab/Test/Twice.json", R"({"components": [{"type": "Partner", "id": 6}]})");
    GameObject* second = TemplateLoader::Instantiate("Prefab/Test/Twice");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetComponent<Partner>()->id, 5);  // cached until ClearCache (or Engine::Reset)
    TemplateLoader::ClearCache();
    EXPECT_EQ(TemplateLoader::Instantiate("Prefab/Test/Twice")->GetComponent<Partner>()->id, 6);
}

TEST_F(TemplateTest, AnInactiveRootStaysInactiveAndWakesOnActivation) {
    GameObject* root = TemplateLoader::InstantiateJson(
        Json::parse(R"({"active": false, "components": [{"type": "Partner"}]})"), "inline");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    // The component exists already, but its Awake waits for the object to become active.
    EXPECT_EQ(g_awakes, 0);
    // Activation wakes the component within this call; no frame is stepped before the count is
    // checked.
    root->SetActive(true);
    EXPECT_EQ(g_awakes, 1);
}

}  // namespace
