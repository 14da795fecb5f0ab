#include "platform/game/AnalyzeMgr.h"

#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/TimerDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Platform::Analyze {
namespace {
using Data::Analyze::AnalyzeDataManager;

constexpr int32_t CloseOffset = 10000;
}  // namespace

void AnalyzeMgr::Create() {
    _owned = std::make_unique<AnalyzeMgr>();
    Inst = _owned.get();
}

void AnalyzeMgr::Release() {
    Inst = nullptr;
    _owned.reset();
}

void AnalyzeMgr::OpenPage(int32_t page) {
    if (AnalyzeDataManager::Instance) AnalyzeDataManager::Instance->UIOperate(page);
}

void AnalyzeMgr::ClosePage(int32_t page) {
    if (AnalyzeDataManager::Instance) AnalyzeDataManager::Instance->UIOperate(page + CloseOffset);
}

int32_t AnalyzeMgr::GetUIid(int32_t id) { return id > CloseOffset ? id - CloseOffset : id; }

bool AnalyzeMgr::IsOpenPage(int32_t id) { return id < CloseOffset; }

bool AnalyzeMgr::IsApplicationPause(int32_t id) { return id < 0; }

int32_t AnalyzeMgr::ScoreRate(bool beatsBest, int32_t score, int32_t best) {
    if (beatsBest) return 10;
    if (score == 0 && best == 0) return 0;
    // Without a best score any score beats it; the division would give no number.
    if (best <= 0) return 10;
    return static_cast<int32_t>(static_cast<double>(score) * 10.0 / static_cast<double>(best));
}

int32_t AnalyzeMgr::GetScoreRate() {
    const Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    if (level == nullptr) return 0;
    return ScoreRate(level->IsBreakingRecord(), level->CurScore(), level->BestScore());
}

int32_t AnalyzeMgr::GetLastScoreRate() {
    const Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    if (level == nullptr) return 0;
    return ScoreRate(level->IsLastBreakRecord(), level->LastScore(), level->BestScore());
}

int32_t AnalyzeMgr::GetRateFillLv() {
    const Data::Play::PlayDataManager* play = Data::Play::PlayDataManager::Instance;
    if (play == nullptr || !play->GridData) return 0;
    return play->GridData->FindElementMaxLine() + 1;
}

void AnalyzeMgr::SendRoundEndEvent(int32_t combos) {
    if (AnalyzeDataManager::Instance == nullptr || !AnalyzeDataManager::Instance->IsNormalRound()) return;
    // scr_round: built from the round fields and sent here by the analytics package.
    (void)combos;
}

void AnalyzeMgr::SendEndingEvent(int32_t type, bool gameFailReplay) {
    const Data::Game::GameDataManager* game = Data::Game::GameDataManager::Instance;
    const Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance;
    const bool reviveAvailable = game && game->CanRevive() && props && props->ReviveUnlock();
    // The game-over page reports only when the player passed up an offered revive.
    if (type == 0 && gameFailReplay && !reviveAvailable) return;
    if (Data::Timer::TimerDataManager::Instance) Data::Timer::TimerDataManager::Instance->EndGameTimer();
    // scr_ending: built from GameTimeS and the game counters and sent here by the analytics package.
}

void AnalyzeMgr::SendReviewEvent() {
    AnalyzeDataManager* analyze = AnalyzeDataManager::Instance;
    if (analyze == nullptr || !analyze->Data().CanReview) return;
    // review: the bundle takes the last day's counters here, before they are cleared.
    analyze->Data().CanReview = false;
    analyze->ResetForLastDay();
    // review: sent here by the analytics package.
}

void AnalyzeMgr::SendCreateEvent(int32_t from) {
    // act_create: built and sent here by the analytics package.
    (void)from;
}

void AnalyzeMgr::SendLvEvent(int32_t from) {
    if (Data::Timer::TimerDataManager* timer = Data::Timer::TimerDataManager::Instance) {
        timer->EndLvTimer();
        timer->StartLvTimer();
    }
    AnalyzeDataManager* analyze = AnalyzeDataManager::Instance;
    if (analyze == nullptr) return;
    // scr_level: the bundle takes LvTimeS and the level counters here, before they are zeroed.
    (void)from;
    analyze->ResetForLv();
    // scr_level: sent here by the analytics package.
}

void AnalyzeMgr::SendBlockEvent(const Data::Play::BlockData& block) {
    // act_block: built and sent here by the analytics package.
    (void)block;
}

void AnalyzeMgr::SendActHolderEvent(const Data::Play::BlockData& block) {
    // act_holder: built and sent here by the analytics package.
    (void)block;
}

void AnalyzeMgr::SendHolderOutEvent(const Data::Play::BlockData& block) {
    // act_holder_out: built and sent here by the analytics package.
    (void)block;
}

void AnalyzeMgr::SendReplayEvent(bool fillGrid) {
    if (fillGrid) return;
    if (AnalyzeDataManager::Instance) AnalyzeDataManager::Instance->UpdateForAfterSendReplay();
}

}  // namespace Platform::Analyze
