#include "screens/pages/HomePanelPage.h"

#include <string>

#include "control/controller/LogicManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/anim/Animation.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/LocaleExtension.h"
#include "presentation/board/PlayViewManager.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/core/UIManager.h"
#include "tutorial/GuideManager.h"

namespace UI::HomePanel {

using Message::MessageCmd;
using Message::Messager;

void HomePanelPage::Init() {
    _ui = gameObject()->GetComponent<HomePanelUI>();
    const Engine::Ref<HomePanelPage> self(this);
    if (_ui->PlayBtn) {
        _ui->PlayBtn->onClick().AddListener(this, [self] {
            if (HomePanelPage* page = self.Get()) page->OnClickPlayBtn();
        });
    }
    if (_ui->PlayTitleText) _ui->PlayTitleText->SetText(Utils::LocaleExtension::Translate("6"));
}

void HomePanelPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    IsShowAnim = false;
    // The banner is held back while the home page is up; the advertisement manager takes this call once it is
    // part of the build.
    if (_ui->PlayScoreText && Store::StoreRoot::Inst && Store::StoreRoot::Inst->Level)
        _ui->PlayScoreText->SetText(std::to_string(Store::StoreRoot::Inst->Level->BestScore));
    if (UIManager::Instance) UIManager::Instance->SetHomePanelOpen(true);
    _isStartGame = true;
    if (args.Count() > 0) {
        if (std::optional<bool> flag = args.GetFlag(0)) _isStartGame = *flag;
    }
    if (UIManager::Instance && !UIManager::Instance->IsOpenLoading) PlayPanelAnim();
}

void HomePanelPage::Clear() {
    GamePage::Clear();
    if (UIManager::Instance) UIManager::Instance->SetHomePanelOpen(false);
}

void HomePanelPage::AddEvent() {
    Messager::Add<MessageCmd::OnLoadingEnd>(this, &HomePanelPage::OnLoadingEnd);
    Messager::Add<MessageCmd::OnForceEnterGame>(this, &HomePanelPage::OnForceEnterGame);
}

void HomePanelPage::RemoveEvent() {
    Messager::Remove<MessageCmd::OnLoadingEnd>(this, &HomePanelPage::OnLoadingEnd);
    Messager::Remove<MessageCmd::OnForceEnterGame>(this, &HomePanelPage::OnForceEnterGame);
}

void HomePanelPage::OnClickPlayBtn() {
    if (UIManager::Instance) UIManager::Instance->ClosePage(UIType::HomePanel);
    if (_isStartGame) {
        // A saved game in progress resumes when there is one, otherwise a new one starts with a new seed.
        if (Logic::LogicManager::Instance) {
            Logic::LogicManager::Instance->TimerStart();
            Logic::LogicManager::Instance->StartGame(false, Logic::StartGameFrom::HomePage, -1);
        }
    } else if (Board::PlayViewManager::Instance) {
        // Back to the game in progress: the idle timer counts afresh, no hint at once.
        const Logic::Guide::GuideManager* guides = Logic::Guide::GuideManager::Instance;
        const bool canTimer = !guides || guides->CanHintTimer();
        Board::PlayViewManager::Instance->CheckHint(false, canTimer, 0.0f);
    }
    // Both modes ask for an interstitial (source 1) once the advertisement manager is part of the build.
}

void HomePanelPage::OnLoadingEnd() { PlayPanelAnim(); }

void HomePanelPage::OnForceEnterGame() {
    if (UIManager::Instance) UIManager::Instance->ClosePage(UIType::HomePanel);
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->TimerStart();
    if (Data::Timer::TimerDataManager::Instance) Data::Timer::TimerDataManager::Instance->StartLvTimer();
    // No advertisement on this road.
    if (Logic::LogicManager::Instance)
        Logic::LogicManager::Instance->StartGame(false, Logic::StartGameFrom::HomePage, -1);
}

void HomePanelPage::PlayPanelAnim() {
    if (_ui->PanelAnim) _ui->PanelAnim->Play();
}

}  // namespace UI::HomePanel
