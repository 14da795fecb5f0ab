#include "control/controller/LogicManager.h"

#include <algorithm>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayRecords.h"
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
    const bool star = false;
    const int32_t count = PlayDataManager::Instance->BlockPanel->GetNeedNum();
    const int32_t band = 0;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const int32_t round = analyze ? analyze->Data().GameRound : 0;
    Play::PlayManager::Instance->GenerateManyBlock(star, count, band, round);
}

void LogicManager::AddElimScore(int32_t comboTimes, bool isLightning, int32_t elimCount, Data::Play::ItemColor color) {
    (void)comboTimes;
    (void)isLightning;
    (void)elimCount;
    (void)color;
}

void LogicManager::AddBombScore(int32_t comboTimes, int32_t elimCount, int32_t bombCount) {
    (void)comboTimes;
    (void)elimCount;
    (void)bombCount;
}

int32_t LogicManager::CalcScore(const Data::Play::PlayMatch::ComboList& cellSets, int32_t combos) const {
    (void)combos;
    int32_t score = 0;
    for (const auto& set : cellSets) {
        for (const auto& [pos, cell] : *set) {
            if (cell->Element) score += 1;
        }
    }
    return score;
}

bool LogicManager::IsGameEnd() const {
    if (Play::PlayRecords::IsFailState()) return true;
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
