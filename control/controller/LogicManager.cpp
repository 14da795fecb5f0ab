#include "control/controller/LogicManager.h"

#include <algorithm>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TaskDataManager.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreManager.h"
#include "platform/game/AnalyzeMgr.h"
#include "tutorial/GuideManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "control/data/GameDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic {

using Data::Play::PlayDataManager;

void LogicManager::Awake() {
    Instance = this;
    _isRunning = false;
}

void LogicManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LogicManager::SetOperateState(bool flag, ForbidReason reason) {
    auto it = std::find(_setForbidOperate.begin(), _setForbidOperate.end(), reason);
    if (flag) {
        if (it != _setForbidOperate.end()) _setForbidOperate.erase(it);
    } else if (it == _setForbidOperate.end()) {
        _setForbidOperate.push_back(reason);
    }
}

bool LogicManager::IsForbidden(ForbidReason reason) const {
    return std::find(_setForbidOperate.begin(), _setForbidOperate.end(), reason) != _setForbidOperate.end();
}

void LogicManager::GenerateBlock() {
    // In this order: the star chance may draw from the play stream.
    const bool star = Data::Star::StarDataManager::Instance && Data::Star::StarDataManager::Instance->CanGenerateStar();
    const int32_t count = PlayDataManager::Instance->BlockPanel->GetNeedNum();
    const int32_t band = Data::Level::LevelDataManager::Instance->GetScoreBestLv();
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const int32_t round = analyze ? analyze->Data().GameRound : 0;
    Play::PlayManager::Instance->GenerateManyBlock(star, count, band, round);
}

void LogicManager::AddElimScore(int32_t comboTimes, bool isLightning, int32_t elimCount, Data::Play::ItemColor color) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    const int32_t oldTotal = level.TotalScoreDay();
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    if (analyze && analyze->IsGuideScore()) {
        level.AddGuideElimScore(elimCount);
    } else {
        level.AddElimScore(elimCount, comboTimes, isLightning);
    }
    if (auto* task = Data::Task::TaskDataManager::Instance) {
        task->UpdateForElim(color, elimCount);
        task->UpdateForScore(level.CurScore());
    }
    Message::Messager::Dispatch<Message::MessageCmd::OnScoreChange>();
    CheckLevelUp();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

void LogicManager::AddBombScore(int32_t comboTimes, int32_t elimCount, int32_t bombCount) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    const int32_t oldTotal = level.TotalScoreDay();
    level.AddBombScore(elimCount, comboTimes, bombCount);
    if (auto* task = Data::Task::TaskDataManager::Instance) task->UpdateForScore(level.CurScore());
    // No score message: the lightning's effect sequence counts the display up bomb by bomb.
    CheckLevelUp();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

int32_t LogicManager::CalcScore(const Data::Play::PlayMatch::ComboList& cellSets, int32_t combos) const {
    const Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const bool guide = analyze && analyze->IsGuideScore();
    int32_t score = 0;
    for (const auto& set : cellSets) {
        for (const auto& entry : *set) {
            const Data::Play::ElementData* e = entry.second->Element;
            if (!e) continue;
            score += guide ? 1 : level.CalcElimScore(1, combos, e->IsLightningFlag);
        }
    }
    return score;
}

void LogicManager::CheckLevelUp() {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    if (analyze) analyze->UpdateForScoreChange(level.CurScore());
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForAddScore();
    if (!level.IsLevelUp) return;
    const int32_t lv = level.CurLevel();
    if (Play::PlayManager::Instance) Play::PlayManager::Instance->UpdateForLevel(lv, level.Config);
    level.UnlockForLv();
    if (Data::Props::PropsDataManager::Instance) Data::Props::PropsDataManager::Instance->UpdateForLevel(lv);
    if (Data::Shop::ShopDataManager::Instance) Data::Shop::ShopDataManager::Instance->UpdateForLevel(lv);
    if (Data::Task::TaskDataManager::Instance) Data::Task::TaskDataManager::Instance->UpdateForLvUp(lv);
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForLevel();
    if (analyze) analyze->SetLvUpRound();
    level.ResetLevelUp();
    // The game in progress is saved with the controller's save step; the store file is written now.
    if (Store::StoreManager::Instance) Store::StoreManager::Instance->Save();
    Message::Messager::Dispatch<Message::MessageCmd::OnLevelChange>();
}

bool LogicManager::IsGameEnd() const {
    if (Data::Game::GameDataManager::Instance->IsFailState()) return true;
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    return PlayDataManager::Instance->IsGameEnd(canRotate);
}

void LogicManager::TimerStart() {
    if (_isRunning) return;
    _timer = Engine::Time::time();
    _isRunning = true;
}

void LogicManager::TimerPause() {
    if (!_isRunning) return;
    if (Data::Timer::TimerDataManager::Instance)
        Data::Timer::TimerDataManager::Instance->TimerPause(Engine::Time::time() - _timer);
    _isRunning = false;
}

float LogicManager::GetLeaveTime() const { return _isRunning ? Engine::Time::time() - _timer : 0.0f; }

}  // namespace Logic
