/*
 * Shows how close a lost game came to the best score, as a bar and a percentage that grow together
 * with the counted score. PrepareScore decides whether there is enough to count; if so, its tween
 * writes _score and passes each value through SetProgress, which uses BarWidth and ProText.
 */
#include "screens/pages/GameFailPage.h"

#include <cstdio>

#include "control/data/LevelDataManager.h"
#include "engine/tween/Tweens.h"
#include "framework/message/Messager.h"
#include "screens/bindings/GameFailUI.h"

namespace UI::GameEnd {

void GameFailPage::Init() {
    _ui = gameObject()->GetComponent<GameFailUI>();
    InitCommon(GameEndWidgets::From(*_ui), "8");
    // The bar's height serves as its smallest width, so it never gets narrower than it is tall;
    // the background's width is the full bar. Both are measured before SetProgress resizes
    // anything.
    if (_ui->ProgressTrans) _proMin = _ui->ProgressTrans->rect().height;
    if (_ui->ProgressBgTrans) _proMax = _ui->ProgressBgTrans->rect().width;
}

void GameFailPage::DispatchShow(int32_t order) { Message::Messager::Dispatch<Message::MessageCmd::OnGameFailShow>(order); }

void GameFailPage::DispatchHide() { Message::Messager::Dispatch<Message::MessageCmd::OnGameFailHide>(); }

std::string GameFailPage::ProText(int32_t score, int32_t best) {
    if (best <= 0 || score == 0) return "0%";
    const float ratio = static_cast<float>(score) / static_cast<float>(best);
    // A tiny but nonzero score would otherwise round to 0.0%: 5 of 10000 shows 0.1%, while 250 of
    // 1000 shows 25.0%.
    if (ratio < 0.001f) return "0.1%";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(ratio * 100.0f));
    return buffer;
}

float GameFailPage::BarWidth(int32_t score, int32_t best) const {
    if (best <= 0 || score == 0) return _proMin;
    const float ratio = static_cast<float>(score) / static_cast<float>(best);
    if (ratio < 0.001f) return _proMin;
    // With limits 20 and 420, a quarter of the best gives 20 + 0.25 * 400 = 120.
    return _proMin + ratio * (_proMax - _proMin);
}

void GameFailPage::SetProgress(int32_t score, int32_t best) {
    if (_ui->ProgressTrans) _ui->ProgressTrans->SetSizeDelta({BarWidth(score, best), _proMin});
    if (_ui->ProTextText) _ui->ProTextText->SetText(ProText(score, best));
}

void GameFailPage::PrepareScore() {
    auto* level = Data::Level::LevelDataManager::Instance;
    const int32_t cur = level ? level->CurScore() : 0;
    const int32_t best = level ? level->BestScore() : 0;
    // Uses the same threshold as ProText and BarWidth, so a score whose bar would stay at the
    // minimum starts no tween.
    const bool counts = best >= 1 && cur != 0 && static_cast<float>(cur) / static_cast<float>(best) >= 0.001f;
    if (!counts) {
        // No count-up: the sliver, or nothing at all.
        SetProgress(cur, best);
        // The score text already holds the final score from the base's Prepare.
        return;
    }
    _score = 0;
    // Clears the bar and percentage left by an earlier opening before the tween's first step.
    SetProgress(0, best);
    if (_ui->ScoreText) _ui->ScoreText->SetText("0");
    const Engine::Ref<GameFailPage> self(this);
    _countUp = Engine::Tweens::To(
        this, [self] { return self.Get() ? static_cast<float>(self.Get()->_score) : 0.0f; },
        [self, best](float v) {
            GameFailPage* page = self.Get();
            if (!page) return;
            page->_score = static_cast<int32_t>(v);
            page->SetProgress(page->_score, best);
            if (page->_ui->ScoreText) page->_ui->ScoreText->SetText(std::to_string(page->_score));
        },
        static_cast<float>(cur), Duration);
}

Engine::GameObject* GameFailPage::PressTarget() const { return _ui->ResetBtnGo.Get(); }

}  // namespace UI::GameEnd
