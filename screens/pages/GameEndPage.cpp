#include "screens/pages/GameEndPage.h"

#include "control/controller/LogicManager.h"
#include "control/data/LevelDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "control/data/PropsDataManager.h"
#include "engine/Log.h"
#include "framework/util/LocaleExtension.h"
#include "platform/game/AnalyzeMgr.h"
#include "puzzle/engine/PlayManager.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIManager.h"

namespace UI::GameEnd {

void GameEndPage::InitCommon(const GameEndWidgets& widgets, const char* titleKey) {
    _w = widgets;
    const Engine::Ref<GameEndPage> self(this);
    auto bind = [this, self](const Engine::Ref<Engine::Button>& button, void (GameEndPage::*op)()) {
        if (!button) return;
        button->onClick().AddListener(this, [self, op] {
            if (GameEndPage* page = self.Get()) (page->*op)();
        });
    };
    bind(_w.ResetBtnBtn, &GameEndPage::OnClickReset);
    bind(_w.ResetFirstBtnBtn, &GameEndPage::OnClickReset);
    bind(_w.ReviveBtnBtn, &GameEndPage::OnClickRevive);
    bind(_w.MainPageBtnBtn, &GameEndPage::OnMainPage);
    auto label = [](const Engine::Ref<Engine::Text>& text, const char* key) {
        if (text) text->SetText(Utils::LocaleExtension::Translate(key));
    };
    label(_w.TitleText, titleKey);
    label(_w.ReviveTextText, "46");
    label(_w.MainPageTextText, "49");
    label(_w.TipTextText, "35");
    label(_w.ActiveTipTextText, "35");
    label(_w.ResetTextText, "48");
    label(_w.ResetFirstTextText, "48");
}

void GameEndPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    // An opening closed early leaves its entry routine and count-up behind; stopped here, so that the old
    // routine cannot wake the buttons during this opening's clip.
    StopEntry();
    StopCountUp();
    DispatchShow(BaseUI && BaseUI->Canvas ? BaseUI->Canvas->sortingOrder() : 0);
    if (auto* level = Data::Level::LevelDataManager::Instance) {
        if (_w.ScoreText) _w.ScoreText->SetText(std::to_string(level->CurScore()));
        if (_w.BestScoreText) _w.BestScoreText->SetText(std::to_string(level->BestScore()));
    }
    if (_w.ReviveBtnBtn) {
        _w.ReviveBtnBtn->SetEnabled(false);
        _w.ReviveBtnBtn->SetInteractable(false);
    }
    if (_w.ReviveTextText) _w.ReviveTextText->SetText("");
    PrepareScore();
    _entry = StartRoutine(EntryRoutine());
}

void GameEndPage::Clear() {
    GamePage::Clear();
    if (_w.PressPfxAnim) _w.PressPfxAnim->Stop();
    DispatchHide();
}

Engine::Routine GameEndPage::EntryRoutine() {
    _entryRunning = true;
    EnableBtn(false);
    const bool reviveUnlock =
        Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->ReviveUnlock();
    if (_w.TipTextGo) _w.TipTextGo->SetActive(reviveUnlock);
    if (_w.PressPfxGo) _w.PressPfxGo->SetActive(false);
    float wait = 0.0f;
    if (Engine::Animation* anim = _w.ContentAnim.Get()) {
        anim->Play(EntryClip);
        wait = anim->GetLength(EntryClip);
    }
    co_await Engine::WaitSeconds{wait};
    _entryRunning = false;
    if (_w.PressPfxGo) _w.PressPfxGo->SetActive(true);
    if (Engine::GameObject* target = PressTarget(); target && _w.PressPfxTrans) {
        // Siblings with the same anchors: the target's anchored position is its local position.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(target->transform()))
            _w.PressPfxTrans->SetAnchoredPosition(rect->anchoredPosition());
        else
            _w.PressPfxTrans->SetLocalPosition(target->transform()->localPosition());
    }
    if (_w.PressPfxAnim) _w.PressPfxAnim->Play();
    EnableBtn(true);
}

void GameEndPage::StopEntry() {
    if (_entry.id != 0) StopRoutine(_entry);
    _entry = {};
    _entryRunning = false;
}

void GameEndPage::StopCountUp() {
    if (_countUp) _countUp.Kill();
    _countUp = {};
}

void GameEndPage::EnableBtn(bool flag) {
    if (_w.ResetBtnBtn) _w.ResetBtnBtn->SetEnabled(flag);
    if (_w.ReviveBtnBtn) _w.ReviveBtnBtn->SetEnabled(flag);
    if (_w.MainPageBtnBtn) _w.MainPageBtnBtn->SetEnabled(flag);
}

void GameEndPage::OnClickReset() {
    // A second click while the page slides out would start a second restart.
    if (IsClosing() || !UIManager::Instance) return;
    if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendEndingEvent(0, true);
    // The interstitial (source 0) comes here once the advertisement manager is part of the build.
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->GameReplay(Logic::StartGameFrom::GameFailPage);
    UIManager::Instance->ClosePage(CreateInfo.UIType);
}

void GameEndPage::OnMainPage() {
    if (IsClosing() || !UIManager::Instance) return;
    if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendEndingEvent(0, true);
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->Save();
    // The interstitial (source 2) comes here once the advertisement manager is part of the build.
    if (Logic::Play::PlayManager::Instance) Logic::Play::PlayManager::Instance->Reload();
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->Reload();
    // The game's final bookkeeping starts from the level record.
    if (Data::Level::LevelDataManager::Instance) Logic::CommonHandler::DoGameEnd();
    UIManager::Instance->OpenPage(UIType::HomePanel);
    UIManager::Instance->ClosePage(CreateInfo.UIType);
}

void GameEndPage::OnClickRevive() {
    // The button is made not interactable at every opening; reviving is the controller's and the prop
    // handlers' operation.
    Engine::Log::Info("[GameEndPage] revive is not offered on this page");
}

}  // namespace UI::GameEnd
