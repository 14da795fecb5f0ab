/*
 * Makes the screens' component types known to the engine's registry, each under a name given as a
 * string. Register does it in one pass: the widget extensions, the binding base, the widget
 * bindings, then the components that stand apart from them. The order matters at the start,
 * because later types build on earlier ones. A flag local to Register lets only the first call
 * through.
 */
#include "screens/core/ScreenComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/bindings/ChestRewardUI.h"
#include "screens/bindings/FeedBackUI.h"
#include "screens/bindings/GameBestUI.h"
#include "screens/bindings/GameDebugUI.h"
#include "screens/bindings/GameFailUI.h"
#include "screens/bindings/GamePfxUI.h"
#include "screens/bindings/GamePlayUI.h"
#include "screens/bindings/GameShopUI.h"
#include "screens/bindings/GuideArrowPfxViewUI.h"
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
#include "screens/core/BaseUI.h"
#include "screens/core/Loading.h"
#include "screens/core/UIButtonSound.h"
#include "screens/pages/ChestView.h"
#include "screens/core/WidgetExtensions.h"

namespace UI {

void ScreenComponents::Register() {
    // The flag lives as long as the process and is set before the first registration, so a second
    // call returns at once and registers nothing, even if the registry had been emptied in
    // between.
    static bool done = false;
    if (done) return;
    done = true;
    // The widget extensions first: the bindings' switches, dropdown and input field are of their kinds.
    Extension::WidgetExtensions::Register();
    // The base next: every binding takes over its four fields.
    Engine::ComponentRegistry::Register<Core::BaseUI>("BaseUI");
    // The string is written out beside the type and not derived from it: namespaces are left out,
    // as in "GuideArrowPfxViewUI" for Gen::NodeViewUI::GuideArrowPfxViewUI, and renaming a class
    // leaves its registered name as it was. The bindings come after BaseUI, whose fields they take
    // over, so a new binding belongs in this block.
    Engine::ComponentRegistry::Register<Gen::NodeViewUI::GuideArrowPfxViewUI>("GuideArrowPfxViewUI");
    Engine::ComponentRegistry::Register<ChestRewardUI>("ChestRewardUI");
    Engine::ComponentRegistry::Register<FeedBackUI>("FeedBackUI");
    Engine::ComponentRegistry::Register<GameBestUI>("GameBestUI");
    Engine::ComponentRegistry::Register<GameFailUI>("GameFailUI");
    Engine::ComponentRegistry::Register<GamePlayUI>("GamePlayUI");
    Engine::ComponentRegistry::Register<GameShopUI>("GameShopUI");
    Engine::ComponentRegistry::Register<GuideInfoUI>("GuideInfoUI");
    Engine::ComponentRegistry::Register<HelperUI>("HelperUI");
    Engine::ComponentRegistry::Register<HomePanelUI>("HomePanelUI");
    Engine::ComponentRegistry::Register<LevelUpUI>("LevelUpUI");
    Engine::ComponentRegistry::Register<MainPanelUI>("MainPanelUI");
    Engine::ComponentRegistry::Register<MessageAnimationUI>("MessageAnimationUI");
    Engine::ComponentRegistry::Register<MessageIconUI>("MessageIconUI");
    Engine::ComponentRegistry::Register<MessageUI>("MessageUI");
    Engine::ComponentRegistry::Register<PlayRecordUI>("PlayRecordUI");
    Engine::ComponentRegistry::Register<PropsBuyUI>("PropsBuyUI");
    Engine::ComponentRegistry::Register<PropsPreviewUI>("PropsPreviewUI");
    Engine::ComponentRegistry::Register<QuestionMessageUI>("QuestionMessageUI");
    Engine::ComponentRegistry::Register<QuestionNewUserUI>("QuestionNewUserUI");
    Engine::ComponentRegistry::Register<QuestionReturnUI>("QuestionReturnUI");
    Engine::ComponentRegistry::Register<RateUsUI>("RateUsUI");
    Engine::ComponentRegistry::Register<SettingsUI>("SettingsUI");
    Engine::ComponentRegistry::Register<TopPanelUI>("TopPanelUI");
    Engine::ComponentRegistry::Register<QuestionnaireUI>("QuestionnaireUI");
    Engine::ComponentRegistry::Register<GameDebugUI>("GameDebugUI");
    Engine::ComponentRegistry::Register<PreloadAdUI>("PreloadAdUI");
    Engine::ComponentRegistry::Register<GamePfxUI>("GamePfxUI");
    // Loading and UIButtonSound derive from Utils::BaseBehaviour, not from BaseUI, so they do not
    // lean on the base's registration above; each describes two fields of its own.
    Engine::ComponentRegistry::Register<Loading>("Loading");
    Engine::ComponentRegistry::Register<UIButtonSound>("UIButtonSound");
    // Registered without its namespace, MainPanel, so a ChestView from another namespace would
    // need a different name to be told apart.
    Engine::ComponentRegistry::Register<MainPanel::ChestView>("ChestView");
}

}  // namespace UI
