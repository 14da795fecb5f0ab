// The button sound of page templates: each click plays its sound; without a button it does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"
#include "framework/store/StoreRoot.h"
#include "screens/core/ScreenComponents.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {

// Listens to the audio layer and keeps the name of each clip it reports, in order, so a test can
// check sounds without hearing them. The store member is built with the fixture, before SetUp
// runs, so SetUp can already write the settings.
class UIButtonSoundTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Store::StoreRoot::Inst->Settings->IsAudio = true;
        Engine::Audio::SetPlayListener([this](const Engine::AudioClip& clip, float) { played.push_back(clip.name()); });
        // Templates name their components by type string, so the types must be registered before a
        // template that uses UIButtonSound is instantiated.
        UI::ScreenComponents::Register();
    }
    ScopedStoreRoot store;
    std::vector<std::string> played;
};

TEST_F(UIButtonSoundTest, EveryClickPlaysTheSoundTheTemplateSets) {
    ASSERT_TRUE(ConfigBuilder::FromContent().Load());
    auto* sound = Engine::GameObject::Create("GameManager")->AddComponent<Sound::SoundManager>();
    sound->SetMute(false);
    // Three cases side by side: Default sets no _sound, Coin sets one, and Alone has neither a
    // Button nor a _button reference.
    const nlohmann::json node = {
        {"name", "Buttons"},
        {"rect", nlohmann::json::object()},
        {"children",
         {{{"name", "Default"},
           {"rect", nlohmann::json::object()},
           {"components", {{{"type", "Button"}}, {{"type", "UIButtonSound"}, {"_button", {{"ref", "Default"}}}}}}},
          {{"name", "Coin"},
           {"rect", nlohmann::json::object()},
           {"components",
            {{{"type", "Button"}},
             {{"type", "UIButtonSound"},
              {"_button", {{"ref", "Coin"}}},
              {"_sound", static_cast<int32_t>(Sound::SoundIndex::Coin)}}}}},
          {{"name", "Alone"}, {"rect", nlohmann::json::object()}, {"components", {{{"type", "UIButtonSound"}}}}}}}};
    Engine::GameObject* root = Engine::TemplateLoader::InstantiateJson(node, "buttons");
    ASSERT_NE(root, nullptr);
    root->transform()->Find("Default")->gameObject()->GetComponent<Engine::Button>()->onClick().Invoke();
    root->transform()->Find("Coin")->gameObject()->GetComponent<Engine::Button>()->onClick().Invoke();
    // The whole list is compared, so each click must play exactly one clip, and Alone must add
    // none while the template is made. Default, with no _sound, falls back to Sound/CommonBtn.
    EXPECT_EQ(played, (std::vector<std::string>{"Sound/CommonBtn", "Sound/Coin"}));
}

}  // namespace
