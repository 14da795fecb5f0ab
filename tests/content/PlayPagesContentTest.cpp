// The play page's and the main panel's templates as the game loads them: every binding reference set, no picture
// on the page roots, a sound on every button, the clips the pages play, their texts and hint effects.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/platform/Localization.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/bindings/GamePlayUI.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/core/UIButtonSound.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

class PlayPagesContentTest : public PlayPagesFixture {
protected:
    // Failures are recorded with EXPECT, so one run lists each unset reference and each silent
    // button of a page, prefixed with the text in what.
    static void ExpectComplete(const UI::Core::BaseUI& binding, const char* what) {
        for (const auto& f : binding.Fields()) {
            if (f.Name == "BlackImage") continue;  // the pages have no backdrop
            EXPECT_NE(f.Component, nullptr) << what << "." << f.Name;
        }
        EXPECT_EQ(binding.gameObject()->GetComponent<Engine::Image>(), nullptr) << what << ": no image on the root";
        for (Engine::Button* button : binding.gameObject()->GetComponentsInChildren<Engine::Button>(true))
            EXPECT_NE(button->gameObject()->GetComponent<UI::UIButtonSound>(), nullptr)
                << what << ": " << button->gameObject()->name() << " has no UIButtonSound";
    }
    // A null player counts as lacking the clip, and so does a clip of zero length. The state is
    // looked up first, so the length is asked only of a clip that exists.
    static bool HasClip(const Engine::Animation* anim, const char* clip) {
        return anim && anim->GetState(clip) != nullptr && anim->GetLength(clip) > 0.0f;
    }
};

// The play page and the main panel come from the fixture; this test reads their bindings and does
// not drive the pages.
TEST_F(PlayPagesContentTest, BindingsTemplatesClipsTextsAndHintEffects) {
    const UI::GamePlayUI& play_ui = *play->Ui();
    const UI::MainPanelUI& main_ui = *panel->Ui();
    ExpectComplete(play_ui, "GamePlayUI");
    ExpectComplete(main_ui, "MainPanelUI");

    EXPECT_TRUE(HasClip(play_ui.CurrentBlockAnim.Get(), play_ui.CurrentBlockAnim->clipName().c_str()));
    EXPECT_TRUE(HasClip(main_ui.BombActiveAnim.Get(), "BombActive"));
    EXPECT_TRUE(HasClip(main_ui.BombActiveAnim.Get(), "BombStay"));
    // The three prop buttons are separate players, so each one must carry both clips itself.
    for (const Engine::Animation* anim : {main_ui.HammerBtnAnim.Get(), main_ui.DyeBtnAnim.Get(), main_ui.ElimGroupBtnAnim.Get()}) {
        EXPECT_TRUE(HasClip(anim, "GuideItemUnlock"));
        EXPECT_TRUE(HasClip(anim, "ItemReward"));
    }
    Engine::Transform* chest = main_ui.StarChestTrans.Get();
    // The lookups below go through this transform, so the test cannot continue without it.
    ASSERT_NE(chest, nullptr);
    auto* chestAnim = chest->Find("Chest")->gameObject()->GetComponent<Engine::Animation>();
    EXPECT_TRUE(HasClip(chestAnim, "Chest_Active"));
    EXPECT_TRUE(HasClip(chestAnim, "Chest_Close"));

    // has_value tells a missing key from an empty text: a key that is present with an empty text
    // would still pass.
    for (const char* key : {"2", "10", "39", "53", "100", "102", "249"})
        EXPECT_TRUE(Engine::Localization::Lookup(key).has_value()) << "text " << key;
    for (const char* path : {"Prefab/Pfx/PressPfx", "Prefab/Pfx/TipPfx", "Prefab/Pfx/NoAnimPressPfx", "Prefab/Pfx/PfxArrow"}) {
        Engine::GameObject* effect = Engine::TemplateLoader::Instantiate(path);
        // An EXPECT rather than an ASSERT, so a missing effect does not keep the remaining paths
        // from being tried; the null test before Destroy follows from that. Each effect is
        // destroyed before the next one is made.
        EXPECT_NE(effect, nullptr) << path;
        if (effect) Engine::GameObject::Destroy(effect);
    }
}

}  // namespace
