/*
 * Supplies the parts of the end-of-game page that differ when the record was broken: its own show
 * and hide messages, a score that counts up to the best, and the pointer's target. The base's
 * Prepare stops any old count-up, dispatches the show message and then calls PrepareScore, whose
 * tween is kept in _countUp for that purpose.
 */
#include "screens/pages/GameBestPage.h"

#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "engine/tween/Tweens.h"
#include "framework/message/Messager.h"
#include "screens/bindings/GameBestUI.h"

namespace UI::GameEnd {

void GameBestPage::Init() {
    // Used without a null check from here on, so the binding component must be on this object.
    _ui = gameObject()->GetComponent<GameBestUI>();
    InitCommon(GameEndWidgets::From(*_ui), "7");
}

void GameBestPage::DispatchShow(int32_t order) {
    Message::Messager::Dispatch<Message::MessageCmd::OnGameBestFailShow>(order);
}

void GameBestPage::DispatchHide() { Message::Messager::Dispatch<Message::MessageCmd::OnGameBestFailHide>(); }

void GameBestPage::PrepareScore() {
    const int32_t best = Data::Level::LevelDataManager::Instance ? Data::Level::LevelDataManager::Instance->BestScore() : 0;
    _score = 0;
    // Replaces the final score that the base's Prepare has just written.
    if (_ui->ScoreText) _ui->ScoreText->SetText("0");
    const Engine::Ref<GameBestPage> self(this);
    _countUp = Engine::Tweens::To(
        this, [self] { return self.Get() ? static_cast<float>(self.Get()->_score) : 0.0f; },
        [self](float v) {
            GameBestPage* page = self.Get();
            if (!page) return;
            // Fractions are cut off, so the text shows whole points.
            page->_score = static_cast<int32_t>(v);
            if (page->_ui->ScoreText) page->_ui->ScoreText->SetText(std::to_string(page->_score));
        },
        static_cast<float>(best), Duration);
}

Engine::GameObject* GameBestPage::PressTarget() const {
    // Points at revive only when both managers exist and both allow it; otherwise at reset.
    const bool revive = Data::Game::GameDataManager::Instance && Data::Game::GameDataManager::Instance->CanRevive() &&
                        Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->ReviveUnlock();
    return revive ? _ui->ReviveBtnGo.Get() : _ui->ResetBtnGo.Get();
}

}  // namespace UI::GameEnd
