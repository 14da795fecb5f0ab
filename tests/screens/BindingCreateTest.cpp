// Every binding that resolves its widgets by child paths: over a template that carries the binding with every
// reference set, Create on a fresh binding of the same class gives exactly the same references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "screens/bindings/ChestRewardUI.h"
#include "screens/bindings/FeedBackUI.h"
#include "screens/bindings/GameBestUI.h"
#include "screens/bindings/GameFailUI.h"
#include "screens/bindings/GamePlayUI.h"
#include "screens/bindings/GuideInfoUI.h"
#include "screens/bindings/HelperUI.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/bindings/PlayRecordUI.h"
#include "screens/bindings/PropsPreviewUI.h"
#include "screens/bindings/QuestionNewUserUI.h"
#include "screens/bindings/QuestionReturnUI.h"
#include "screens/bindings/RateUsUI.h"
#include "screens/bindings/SettingsUI.h"
#include "screens/bindings/TopPanelUI.h"
#include "screens/core/ScreenComponents.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

using Json = nlohmann::json;

// Ties a binding's registered name to the static function listing its nodes. The name is used
// three times: as the component type written into the template, as the key for the registry lookup
// and as the suffix of the test's name, so it must match the registration exactly.
struct Binding {
    const char* name;
    const std::vector<UI::Core::BindingNode>& (*nodes)();
};

// The parameterised suite runs once per row, so a binding left out of this table goes untested.
// The plain test near the end pins the number of rows, and must change along with it.
const Binding kBindings[] = {
    {"ChestRewardUI", &UI::ChestRewardUI::Nodes},
    {"FeedBackUI", &UI::FeedBackUI::Nodes},
    {"GameBestUI", &UI::GameBestUI::Nodes},
    {"GameFailUI", &UI::GameFailUI::Nodes},
    {"GamePlayUI", &UI::GamePlayUI::Nodes},
    {"GuideInfoUI", &UI::GuideInfoUI::Nodes},
    {"HelperUI", &UI::HelperUI::Nodes},
    {"MainPanelUI", &UI::MainPanelUI::Nodes},
    {"PlayRecordUI", &UI::PlayRecordUI::Nodes},
    {"PropsPreviewUI", &UI::PropsPreviewUI::Nodes},
    {"QuestionNewUserUI", &UI::QuestionNewUserUI::Nodes},
    {"QuestionReturnUI", &UI::QuestionReturnUI::Nodes},
    {"RateUsUI", &UI::RateUsUI::Nodes},
    {"SettingsUI", &UI::SettingsUI::Nodes},
    {"TopPanelUI", &UI::TopPanelUI::Nodes},
};

// The child of node named name, made when missing.
Json& ChildOf(Json& node, const std::string& name) {
    // The root and freshly made nodes start without a children array, so it is made on first use.
    if (!node.contains("children")) node["children"] = Json::array();
    for (Json& c : node["children"])
        if (c["name"] == name) return c;
    // The empty components array lets the caller append to the node straight away. The returned
    // reference points into the parent's array and may dangle once another sibling is added, so it
    // should be used before that happens.
    node["children"].push_back({{"name", name}, {"rect", Json::object()}, {"components", Json::array()}});
    return node["children"].back();
}

// A page template with a node at every path of the binding, the components its suffixes ask for, and the
// binding with every field set by reference.
Json TemplateFor(const Binding& b) {
    Json root = {{"name", b.name}, {"rect", Json::object()}};
    root["components"] = Json::array({{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}, {{"type", "Image"}}});
    // These four references are written by hand, outside the naming rule used in the loop below.
    // The Content node itself is not built here: it appears when a listed path starts with it.
    Json binding = {{"type", b.name},
                    {"Canvas", {{"ref", ""}}},
                    {"Raycaster", {{"ref", ""}}},
                    {"Content", {{"ref", "Content"}}},
                    {"BlackImage", {{"ref", ""}}}};
    for (const UI::Core::BindingNode& n : b.nodes()) {
        Json* node = &root;
        size_t from = 0;
        // Walks one path segment per round and leaves through the break at the last one. For
        // "Content/BtnContainer/ClaimBtn" the slashes are at 7 and 20, so the segments start at 0,
        // 8 and 21. Paths with a common start share their nodes, because ChildOf returns an
        // existing child first.
        while (from <= n.Path.size()) {
            const size_t slash = n.Path.find('/', from);
            const std::string part = n.Path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            node = &ChildOf(*node, part);
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        for (const std::string& kind : n.Kinds) {
            static const std::pair<const char*, const char*> kComponents[] = {{"Img", "Image"},
                                                                              {"Btn", "Button"},
                                                                              {"Text", "Text"},
                                                                              {"Anim", "Animation"},
                                                                              {"ParticleSystem", "ParticleSystem"},
                                                                              {"Canvas", "Canvas"},
                                                                              {"Toggle", "Toggle"},
                                                                              {"Toggle", "UIToggle"},
                                                                              {"Dropdown", "UIDropdown"},
                                                                              {"InputField", "InputField"}};
            // There is no break after a match because Toggle has two rows and needs both component
            // types. Kinds without a row, such as Go and Trans, add no component but still get a
            // reference below.
            for (const auto& [suffix, type] : kComponents)
                if (kind == suffix) (*node)["components"].push_back({{"type", type}});
            // The field name is the node name plus the kind, so ClaimBtn with Img gives
            // ClaimBtnImg. All kinds of one node carry the same path.
            binding[n.Name + kind] = {{"ref", n.Path}};
        }
    }
    // The append copies the binding, so it has to wait until the loop has filled in every field.
    root["components"].push_back(binding);
    return root;
}

class BindingCreateTest : public EngineFixture, public ::testing::WithParamInterface<Binding> {};

TEST_P(BindingCreateTest, CreateFindsWhatTheTemplateSets) {
    // Registration comes before the template is built and before the lookup by name, both of which
    // use the binding's type name.
    UI::ScreenComponents::Register();
    const Binding& b = GetParam();
    Engine::GameObject* page = Engine::TemplateLoader::InstantiateJson(TemplateFor(b), b.name);
    ASSERT_NE(page, nullptr);
    const Engine::ComponentType* type = Engine::ComponentRegistry::Find(b.name);
    ASSERT_NE(type, nullptr);
    // The second binding goes on the same page as the template's own, so both resolve against the
    // same objects and their pointers can be compared directly.
    auto* created = dynamic_cast<UI::Core::BaseUI*>(type->Add(*page));
    ASSERT_NE(created, nullptr);
    created->Create();
    const std::vector<UI::Core::BaseUI*> bindings = page->GetComponents<UI::Core::BaseUI>();
    // Exactly two are expected: the template's at index 0, then the one added above. The
    // comparison relies on components being returned in the order they were added.
    ASSERT_EQ(bindings.size(), 2u);
    const auto fromTemplate = bindings[0]->Fields();
    const auto fromCreate = created->Fields();
    ASSERT_EQ(fromTemplate.size(), fromCreate.size());
    for (size_t i = 0; i < fromTemplate.size(); ++i) {
        SCOPED_TRACE(fromTemplate[i].Name);
        EXPECT_EQ(fromTemplate[i].Name, fromCreate[i].Name);
        // Without this check, a reference missing on both sides would pass as equal.
        EXPECT_NE(fromTemplate[i].Component, nullptr);
        EXPECT_EQ(fromTemplate[i].Component, fromCreate[i].Component);
    }
}

// Checks one node literally, independent of the generated templates. The kinds are compared as a
// vector, so their order counts too.
TEST(BindingCreate, FieldsOfTheChestRewardClaimButtonFollowTheSuffixRule) {
    const auto& nodes = UI::ChestRewardUI::Nodes();
    ASSERT_EQ(nodes[7].Name, "ClaimBtn");
    EXPECT_EQ(nodes[7].Path, "Content/BtnContainer/ClaimBtn");
    EXPECT_EQ(nodes[7].Kinds, (std::vector<std::string>{"Go", "Trans", "Img", "Btn"}));
    EXPECT_EQ(std::size(kBindings), 15u);
}

// The generator names each case after its binding, so a failure shows the class instead of an
// index. The names must be unique and made of characters a test name allows.
INSTANTIATE_TEST_SUITE_P(All, BindingCreateTest, ::testing::ValuesIn(kBindings),
                         [](const ::testing::TestParamInfo<Binding>& p) { return std::string(p.param.name); });

}  // namespace
