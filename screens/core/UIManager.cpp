/*
 * Holds the game's page table and the shared screen state that other code reaches through
 * Instance. LoadInfo registers what each page type is made of, and the Show methods pack their
 * parameters into an argument list and pass it to OpenPage. The home and loading setters change a
 * flag and then announce it by message. A separate registry maps names to animations, with
 * references that may go empty while the name stays.
 */
#include "screens/core/UIManager.h"

#include "engine/anim/Animation.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "screens/bindings/ChestRewardUI.h"
#include "screens/bindings/FeedBackUI.h"
#include "screens/bindings/GameBestUI.h"
#include "screens/bindings/GameDebugUI.h"
#include "screens/bindings/GameFailUI.h"
#include "presentation/effects/GamePfxPage.h"
#include "screens/bindings/GamePfxUI.h"
#include "screens/bindings/GamePlayUI.h"
#include "screens/bindings/GameShopUI.h"
#include "screens/bindings/GuideInfoUI.h"
#include "screens/bindings/HelperUI.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/bindings/LevelUpUI.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/bindings/MessageAnimationUI.h"
#include "screens/bindings/MessageIconUI.h"
#include "screens/bindings/MessageUI.h"
#include "screens/bindings/PlayRecordUI.h"
#include "screens/bindings/PreloadAdUI.h"
#include "screens/bindings/PropsBuyUI.h"
#include "screens/bindings/PropsPreviewUI.h"
#include "screens/bindings/QuestionMessageUI.h"
#include "screens/bindings/QuestionNewUserUI.h"
#include "screens/bindings/QuestionReturnUI.h"
#include "screens/bindings/QuestionnaireUI.h"
#include "screens/bindings/RateUsUI.h"
#include "screens/bindings/SettingsUI.h"
#include "screens/bindings/TopPanelUI.h"
#include "screens/core/LevelUpOpener.h"
#include "screens/core/ScreenComponents.h"
#include "screens/pages/GameBestPage.h"
#include "screens/pages/GuideInfoPage.h"
#include "screens/pages/GameFailPage.h"
#include "screens/pages/GamePlayPage.h"
#include "screens/pages/HomePanelPage.h"
#include "screens/pages/LevelUpPage.h"
#include "screens/pages/MainPanelPage.h"
#include "screens/pages/MessageAnimationPage.h"
#include "screens/pages/MessageIconPage.h"
#include "screens/pages/MessagePage.h"
#include "screens/pages/QuestionMessagePage.h"
#include "screens/pages/TopPanelPage.h"

namespace UI {
namespace {

// The page classes of the table. A page whose class is not part of the game yet keeps its name and can be
// neither made nor opened (the screen manager says so in one line); its page's own work adds the class here.
Core::UIPageClass PageClass(const char* name) { return {name, nullptr}; }

}  // namespace

void UIManager::Awake() {
    // Set before the two calls below, so code they reach can already find the manager.
    Instance = this;
    ScreenComponents::Register();
    LevelUpOpener::Attach();
}

void UIManager::OnDestroy() {
    // The base class cleans up first, while Instance still points here for any code that this
    // reaches.
    AbstractUIManager::OnDestroy();
    // If another manager has taken over Instance, destroying this one must neither clear that
    // pointer nor detach the opener that the newer one attached.
    if (Instance == this) {
        LevelUpOpener::Detach();
        Instance = nullptr;
    }
}

// Each entry gives page type, layer, page class, binding class and policy. Entries made with Of
// carry a function that adds the class to an object, while those made with PageClass carry only a
// name. The binding's name string also forms the template path, so changing it changes which
// template is loaded. Every entry registers the Default policy, so queueing has to be asked for
// when a page is opened.
void UIManager::LoadInfo() {
    AddInfo({UIType::GameFail, UILayer::Dialog, Core::UIPageClass::Of<GameEnd::GameFailPage>("GameFailPage"),
             Core::UIBindingClass::Of<GameFailUI>("GameFailUI"), UIPolicy::Default});
    AddInfo({UIType::GamePlay, UILayer::Background, Core::UIPageClass::Of<GamePlay::GamePlayPage>("GamePlayPage"),
             Core::UIBindingClass::Of<GamePlayUI>("GamePlayUI"), UIPolicy::Default});
    // PlayPfx and EffectPfx share one page class, one binding and therefore one template,
    // "Prefab/Page/GamePfxUI". They differ in layer: this one starts at order 295, just under the
    // home panel at 300, and the next at 500, above the ordinary dialogs at 400.
    AddInfo({UIType::PlayPfx, UILayer::PlayEffect, Core::UIPageClass::Of<Pfx::GamePfxPage>("GamePfxPage"),
             Core::UIBindingClass::Of<GamePfxUI>("GamePfxUI"), UIPolicy::Default});
    AddInfo({UIType::EffectPfx, UILayer::Effect, Core::UIPageClass::Of<Pfx::GamePfxPage>("GamePfxPage"),
             Core::UIBindingClass::Of<GamePfxUI>("GamePfxUI"), UIPolicy::Default});
    AddInfo({UIType::MainPanel, UILayer::Panel, Core::UIPageClass::Of<MainPanel::MainPanelPage>("MainPanelPage"),
             Core::UIBindingClass::Of<MainPanelUI>("MainPanelUI"), UIPolicy::Default});
    AddInfo({UIType::PropsPreview, UILayer::Dialog, PageClass("PropsPreviewPage"),
             Core::UIBindingClass::Of<PropsPreviewUI>("PropsPreviewUI"), UIPolicy::Default});
    AddInfo({UIType::Message, UILayer::Dialog, Core::UIPageClass::Of<Dialog::MessagePage>("MessagePage"),
             Core::UIBindingClass::Of<MessageUI>("MessageUI"), UIPolicy::Default});
    AddInfo({UIType::MessageIcon, UILayer::Dialog, Core::UIPageClass::Of<Dialog::MessageIconPage>("MessageIconPage"),
             Core::UIBindingClass::Of<MessageIconUI>("MessageIconUI"), UIPolicy::Default});
    AddInfo({UIType::MessageAnim, UILayer::Dialog, Core::UIPageClass::Of<Dialog::MessageAnimationPage>("MessageAnimationPage"),
             Core::UIBindingClass::Of<MessageAnimationUI>("MessageAnimationUI"), UIPolicy::Default});
    AddInfo({UIType::ChestReward, UILayer::Dialog, PageClass("ChestRewardPage"),
             Core::UIBindingClass::Of<ChestRewardUI>("ChestRewardUI"), UIPolicy::Default});
    // DialogHigh starts at 600, so this page is based above the ordinary dialogs at 400 and the
    // effects at 500.
    AddInfo({UIType::LevelUp, UILayer::DialogHigh, Core::UIPageClass::Of<LevelUp::LevelUpPage>("LevelUpPage"),
             Core::UIBindingClass::Of<LevelUpUI>("LevelUpUI"), UIPolicy::Default});
    AddInfo({UIType::GameShop, UILayer::Dialog, PageClass("GameShopPage"),
             Core::UIBindingClass::Of<GameShopUI>("GameShopUI"), UIPolicy::Default});
    AddInfo({UIType::PropsBuy, UILayer::Dialog, PageClass("PropsBuyPage"),
             Core::UIBindingClass::Of<PropsBuyUI>("PropsBuyUI"), UIPolicy::Default});
    AddInfo({UIType::PreloadAd, UILayer::DialogHigh, PageClass("PreloadAdPage"),
             Core::UIBindingClass::Of<PreloadAdUI>("PreloadAdUI"), UIPolicy::Default});
    AddInfo({UIType::RateUs, UILayer::Dialog, PageClass("RateUsPage"), Core::UIBindingClass::Of<RateUsUI>("RateUsUI"),
             UIPolicy::Default});
    AddInfo({UIType::Questionnaire, UILayer::Dialog, PageClass("QuestionnairePage"),
             Core::UIBindingClass::Of<QuestionnaireUI>("QuestionnaireUI"), UIPolicy::Default});
    AddInfo({UIType::QuestionMessage, UILayer::Dialog, Core::UIPageClass::Of<Dialog::QuestionMessagePage>("QuestionMessagePage"),
             Core::UIBindingClass::Of<QuestionMessageUI>("QuestionMessageUI"), UIPolicy::Default});
    // The home panel layer starts at 300 and the top panel layer at 310, so orders given within
    // the first have ten values before they reach the second.
    AddInfo({UIType::HomePanel, UILayer::HomePanel, Core::UIPageClass::Of<HomePanel::HomePanelPage>("HomePanelPage"),
             Core::UIBindingClass::Of<HomePanelUI>("HomePanelUI"), UIPolicy::Default});
    AddInfo({UIType::TopPanel, UILayer::TopPanel, Core::UIPageClass::Of<TopPanel::TopPanelPage>("TopPanelPage"),
             Core::UIBindingClass::Of<TopPanelUI>("TopPanelUI"), UIPolicy::Default});
    AddInfo({UIType::Settings, UILayer::Dialog, PageClass("SettingsPage"),
             Core::UIBindingClass::Of<SettingsUI>("SettingsUI"), UIPolicy::Default});
    // The type name differs from the class names here: the template comes from the binding and is
    // "Prefab/Page/GameBestUI", not a path built from GameBestFail.
    AddInfo({UIType::GameBestFail, UILayer::Dialog, Core::UIPageClass::Of<GameEnd::GameBestPage>("GameBestPage"),
             Core::UIBindingClass::Of<GameBestUI>("GameBestUI"), UIPolicy::Default});
    AddInfo({UIType::QuestionNewUser, UILayer::Dialog, PageClass("QuestionNewUserPage"),
             Core::UIBindingClass::Of<QuestionNewUserUI>("QuestionNewUserUI"), UIPolicy::Default});
    // Registered as Default, although ShowReturnQuestion passes Queue itself and so does not
    // depend on this value.
    AddInfo({UIType::QuestionReturn, UILayer::Dialog, PageClass("QuestionReturnPage"),
             Core::UIBindingClass::Of<QuestionReturnUI>("QuestionReturnUI"), UIPolicy::Default});
    AddInfo({UIType::FeedBack, UILayer::Dialog, PageClass("FeedBackPage"),
             Core::UIBindingClass::Of<FeedBackUI>("FeedBackUI"), UIPolicy::Default});
    AddInfo({UIType::PlayRecord, UILayer::Tutor, PageClass("PlayRecordPage"),
             Core::UIBindingClass::Of<PlayRecordUI>("PlayRecordUI"), UIPolicy::Default});
    AddInfo({UIType::Debug, UILayer::DialogHigh, PageClass("GameDebugPage"),
             Core::UIBindingClass::Of<GameDebugUI>("GameDebugUI"), UIPolicy::Default});
    // The Tutor layer starts at 700, above both dialog layers.
    AddInfo({UIType::GuideInfo, UILayer::Tutor, Core::UIPageClass::Of<GuideInfoPage>("GuideInfoPage"),
             Core::UIBindingClass::Of<GuideInfoUI>("GuideInfoUI"), UIPolicy::Default});
    // The binding is HelperUI although the page is HelpPage, so the template path is
    // "Prefab/Page/HelperUI".
    AddInfo({UIType::Help, UILayer::Dialog, PageClass("HelpPage"), Core::UIBindingClass::Of<HelperUI>("HelperUI"),
             UIPolicy::Default});
}

void UIManager::ResizeMatch(bool isLow) {
    // A match of 1 scales by height alone. Passing false changes nothing, so it does not undo an
    // earlier call with true. Without a scaler the call has no effect.
    if (isLow && UIScaler) UIScaler->SetMatchWidthOrHeight(1.0f);
}

void UIManager::ShowMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no, bool yesOnly,
                            const std::string& yesKey) {
    // The list is positional: text, yes, no, yes only, yes key. The callbacks are moved into it,
    // so they are spent after this line.
    OpenPage(UIType::Message, PageArgs(text, std::move(yes), std::move(no), yesOnly, yesKey));
}

void UIManager::ShowAnimationMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no,
                                     bool yesOnly, const std::string& animationPath, const std::string& yesKey,
                                     const std::string& noKey) {
    // The animation path sits between the yes-only flag and the yes key. Counting from 0, the yes
    // key is therefore entry 5 here but entry 4 in ShowMessage, and code reading the lists cannot
    // treat them alike.
    OpenPage(UIType::MessageAnim, PageArgs(text, std::move(yes), std::move(no), yesOnly, animationPath, yesKey, noKey));
}

void UIManager::ShowQuestionMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no,
                                    bool yesOnly, const std::string& spriteName, const std::string& yesKey,
                                    const std::string& noKey) {
    // Same layout as the animation message, with the sprite name as entry 4 in place of the path.
    // Both are strings, so swapping it with a key would still compile.
    OpenPage(UIType::QuestionMessage,
             PageArgs(text, std::move(yes), std::move(no), yesOnly, spriteName, yesKey, noKey));
}

// The list has a single entry, the callback.
void UIManager::ShowRateUs(PageArgs::Callback quit) { OpenPage(UIType::RateUs, PageArgs(std::move(quit))); }

void UIManager::SetHomePanelOpen(bool open) {
    // The flag changes before the message goes out, so a listener that reads it sees the same
    // value as the argument. The message is sent even when the value was already the same.
    IsOpenHomePanel = open;
    Message::Messager::Dispatch<Message::MessageCmd::OnHomePanelStateChange>(open);
}

void UIManager::SetLoadingEnd() {
    // Cleared first, so listeners already find loading finished. Repeated calls dispatch again,
    // and nothing in this class sets the flag back to true.
    IsOpenLoading = false;
    Message::Messager::Dispatch<Message::MessageCmd::OnLoadingEnd>();
}

// The first live animation keeps its name: a second one under that name is logged and dropped. A
// name whose reference has gone empty counts as free and is taken over.
void UIManager::AddAnimation(const std::string& name, Engine::Animation* animation) {
    if (auto it = _animations.find(name); it != _animations.end()) {
        if (it->second) {
            D::Error("[UIManager] " + name + "重复注册Transform，注意是否有命名重复");
            return;
        }
        // emplace does not overwrite an existing key, so without this erase the new animation
        // would be ignored and the empty reference would stay.
        _animations.erase(it);
    }
    _animations.emplace(name, Engine::Ref<Engine::Animation>(animation));
}

// Removing an unknown name does nothing and logs nothing.
void UIManager::RemoveAnimation(const std::string& name) { _animations.erase(name); }

// An empty name quietly returns null, as a way to say that no animation is wanted. An unknown name
// and an entry whose reference is empty both log an error and return null, so callers must check
// the result. The empty entry stays in the map until it is replaced or removed.
Engine::Animation* UIManager::QueryAnimation(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = _animations.find(name);
    Engine::Animation* found = it != _animations.end() ? it->second.Get() : nullptr;
    if (!found) D::Error("[UIManager] 不存在" + name + "对应的UI");
    return found;
}

// Frees every name at once. Later queries log an error and return null until the animations are
// added again.
void UIManager::ClearTransform() { _animations.clear(); }

}  // namespace UI
