#include "tutorial/GuideManager.h"

#include <utility>

#include "control/data/GuideDataManager.h"
#include "engine/core/Time.h"
#include "framework/log/D.h"
#include "engine/input/Input.h"
#include "tutorial/GuideAction.h"

namespace Logic::Guide {
using Data::Guide::DragGuideOperate;
using Data::Guide::GuideDataManager;
using Data::Play::CellPos;
using Data::Play::WaitBlockType;

void GuideManager::ResetStatics() {
    GuideGroupConfig::ResetUid();
    GuideAction::ResetId();
}

GuideManager::GuideManager() : _guideGroups(4), _checkDragFill(4), _checkRotate(4) { _doneList.reserve(1); }

void GuideManager::Awake() {
    Instance = this;
    Init();
}

void GuideManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GuideManager::Init() {
    _guides = std::deque<Guide>();
    DragGuideId = -1;
    RotateGuideId = -1;
    MergeGuideId = -1;
}

void GuideManager::Update() {
    _doneList.clear();
    // A snapshot: a group's update may add or remove groups.
    std::vector<std::shared_ptr<GuideGroup>> groups;
    groups.reserve(_guideGroups.Count());
    for (auto& [id, group] : _guideGroups) groups.push_back(group);
    for (auto& group : groups) {
        group->OnUpdate();
        if (group->IsFinish()) _doneList.push_back(group);
    }
    const std::vector<std::shared_ptr<GuideGroup>> done = _doneList;
    for (const auto& group : done) FinishGuide(group.get());
    if (_delay > 0.0f) {
        _timer += Engine::Time::deltaTime();
        if (_timer >= _delay) {
            _delay = 0.0f;
            StartNextGuide();
        }
    }
    if (DeveloperKeys) {
        if (Engine::Input::GetKeyDown(Engine::KeyCode::K)) SkipAllGuide();
        // L closes the new-user questionnaire page once the screen manager exists.
    }
}

// --- queue and groups -------------------------------------------------------------------------------------------

void GuideManager::StartNextGuide() {
    if (_guides.empty() || !_guideGroups.Empty()) return;
    Guide guide = std::move(_guides.front());
    _guides.pop_front();
    if (guide) guide();
}

void GuideManager::NextGuide(float delay) {
    if (delay <= 0.0f) {
        StartNextGuide();
        return;
    }
    _delay = delay;
    _timer = 0.0f;
}

void GuideManager::EnqueueGuide(Guide guide) { _guides.push_back(std::move(guide)); }

int32_t GuideManager::AddGuideGroup(std::shared_ptr<const GuideGroupConfig> config) {
    if (!config) return -1;
    const int32_t id = config->Id;
    if (_guideGroups.ContainsKey(id)) {
        // Starting a second copy would leave one of them running unregistered, its forbids never lowered.
        D::Error("[GuideManager] group {0} already runs; not started again", id);
        return id;
    }
    auto group = std::make_shared<GuideGroup>();
    group->OnInit(config);
    _guideGroups.Add(id, group);
    // The turn engine's generator follows CloseGenerator, and the game controller hears of the group, once
    // those exist.
    group->OnStart();
    return id;
}

void GuideManager::RemoveGuideGroup(int32_t guideId) {
    std::shared_ptr<GuideGroup>* found = _guideGroups.Find(guideId);
    if (!found) return;
    std::shared_ptr<GuideGroup> group = *found;  // alive until the end of the call
    group->OnRelease();
    _guideGroups.Remove(guideId);
    UpdateData(guideId);
}

GuideGroup* GuideManager::FindGroup(int32_t guideId) const {
    const std::shared_ptr<GuideGroup>* found = _guideGroups.Find(guideId);
    return found ? found->get() : nullptr;
}

void GuideManager::FinishGuide(GuideGroup* guide) {
    if (!guide) return;
    const float delayNext = guide->DelayNext();
    RemoveGuideGroup(guide->Id());
    if (delayNext <= 0.0f) {
        StartNextGuide();
    } else {
        _delay = delayNext;
        _timer = 0.0f;
    }
}

void GuideManager::UpdateData(int32_t finishId) {
    GuideDataManager* data = GuideDataManager::Instance;
    if (finishId == DragGuideId) {
        if (data) data->FinishDragGuide();
        DragGuideId = -1;
        IsGuideEliminate = false;
    } else if (finishId == RotateGuideId) {
        if (data) data->FinishRotateGuide();
        RotateGuideId = -1;
    } else if (finishId == MergeGuideId) {
        if (data) data->FinishMergeGuide();
        MergeGuideId = -1;
    }
    // The game controller hears of the ended group once it exists.
}

void GuideManager::OnBreak() {
    std::vector<std::shared_ptr<GuideGroup>> groups;
    for (auto& [id, group] : _guideGroups) groups.push_back(group);
    for (auto& group : groups) group->OnBreak();
}

void GuideManager::SkipAllGuide() {
    if (GuideDataManager::Instance) GuideDataManager::Instance->SkipAllGuide();
    OnBreak();
}

void GuideManager::Reload() {
    OnBreak();
    _isRotateGuideQueue = false;
    _isDragGuideQueue = false;
    _isMergeGuideQueue = false;
    _isStarChestGuideQueue = false;
    _isLevelChestGuideQueue = false;
    _isHammerGuideQueue = false;
    _isDyeGuideQueue = false;
    _isElimGroupGuideQueue = false;
    _isHammerAnimGuideQueue = false;
    _isDyeAnimGuideQueue = false;
    _isElimGroupAnimGuideQueue = false;
    _isRateUsGuideQueue = false;
    _isShopAdGuideQueue = false;
    _isHintAfterDragGuideQueue = false;
    _isGenerateAfterDrag1Queue = false;
    _isGenerateAfterDrag2Queue = false;
    _isBombStarQueue = false;
    // The broken groups are released as a finished group would be, so that their hint and button forbids fall,
    // dealing reopens and the scripted-tutorial ids are cleared; dropping them unreleased would leave those set.
    std::vector<int32_t> ids;
    for (auto& [id, group] : _guideGroups) ids.push_back(id);
    for (int32_t id : ids) RemoveGuideGroup(id);
    _guideGroups.Clear();
    _checkDragFill.Clear();
    _checkRotate.Clear();
    // The counts follow the emptied registries: a count left above 0 over an empty registry would refuse every
    // drop for the rest of the run.
    _checkDragNum = 0;
    _checkRotateNum = 0;
    _guides.clear();
}

// --- check registries --------------------------------------------------------------------------------------------

void GuideManager::RegisterCheckDragFill(CellPos key, const GuideAction* action, DragFillCallback callback,
                                         WaitBlockType type) {
    if (!action) return;
    if (!_checkDragFill.ContainsKey(key)) _checkDragFill.Add(key, Data::Play::OrderedMap<int32_t, DragFillCallback>(4));
    auto* callbacks = _checkDragFill.Find(key);
    if (callbacks->ContainsKey(action->Id)) return;
    _waitBlockType = type;
    ++_checkDragNum;
    callbacks->Add(action->Id, std::move(callback));
}

void GuideManager::RemoveCheckDragFill(CellPos key, const GuideAction* action) {
    if (!action) return;
    auto* callbacks = _checkDragFill.Find(key);
    if (!callbacks || !callbacks->ContainsKey(action->Id)) return;
    _waitBlockType = WaitBlockType::None;
    --_checkDragNum;
    callbacks->Remove(action->Id);  // the emptied cell stays registered
}

void GuideManager::RegisterCheckRotate(const GuideAction* action, RotateCallback callback) {
    if (!action || _checkRotate.ContainsKey(action->Id)) return;
    ++_checkRotateNum;
    _checkRotate.Add(action->Id, std::move(callback));
}

void GuideManager::RemoveCheckRotate(const GuideAction* action) {
    if (!action || !_checkRotate.ContainsKey(action->Id)) return;
    --_checkRotateNum;
    _checkRotate.Remove(action->Id);
}

std::vector<GuideManager::DragFillCallback> GuideManager::AllDragFillCallbacks() const {
    std::vector<DragFillCallback> all;
    for (const auto& [cell, callbacks] : _checkDragFill) {
        for (const auto& [id, callback] : callbacks) all.push_back(callback);
    }
    return all;
}

// --- checks ------------------------------------------------------------------------------------------------------

bool GuideManager::CheckDrag(WaitBlockType type) const {
    return _waitBlockType == WaitBlockType::None || _waitBlockType == type;
}

void GuideManager::CheckDragStart() {
    if (_checkDragNum < 1 || _checkDragFill.Empty()) return;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::Drag);
    }
}

void GuideManager::CheckClick(WaitBlockType type) {
    if (_checkDragNum < 1) return;
    if (_waitBlockType != WaitBlockType::None && _waitBlockType != type) return;
    if (_checkDragFill.Empty()) return;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::Click);
    }
}

bool GuideManager::CheckDragFill(int32_t x, int32_t y) {
    if (_checkDragNum < 1) return true;
    if (const auto* callbacks = _checkDragFill.Find(CellPos{x, y}); callbacks && !callbacks->Empty()) {
        std::vector<DragFillCallback> cell;
        for (const auto& [id, callback] : *callbacks) cell.push_back(callback);
        for (auto& callback : cell) {
            if (callback) callback(DragGuideOperate::FillSuccess);
        }
        return true;
    }
    if (_checkDragFill.Empty()) return false;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::FillFail);
    }
    return false;
}

bool GuideManager::CheckRotate() {
    if (_checkRotateNum >= 1) {
        std::vector<RotateCallback> callbacks;
        for (const auto& [id, callback] : _checkRotate) callbacks.push_back(callback);
        for (auto& callback : callbacks) {
            if (callback) callback();
        }
    }
    return true;
}

bool GuideManager::CanHintTimer() const {
    return DragGuideId == -1 && RotateGuideId == -1 && MergeGuideId == -1 && !_isRotateGuideQueue;
}

// --- game hooks --------------------------------------------------------------------------------------------------
// The trigger operations each hook asks (the Try... guides) plug in with the tutorials that use them; until then
// the hooks keep their gate and start whatever is queued.

bool GuideManager::CheckStartGameBeforeInit() {
    // The drag tutorial that would start here comes with the scripted tutorials; no game is scripted yet.
    return false;
}

void GuideManager::CheckStartGameAfterInit() {
    if (!CanGuide()) return;
    StartNextGuide();
}

void GuideManager::GuideForLevel() {
    if (!CanGuide()) return;
    StartNextGuide();
}

void GuideManager::GuideForAddScore() {
    if (!CanGuide()) return;
    StartNextGuide();
}

void GuideManager::GuideForCrossDay() {
    if (!CanGuide()) return;
    StartNextGuide();
}

void GuideManager::CrossDay(int32_t days) { GuideForCrossDay(); }

void GuideManager::GuideForRound() {
    if (!CanGuide()) return;
    _canShowBombHelp = false;
    StartNextGuide();
}

void GuideManager::GuideForClickGrid(int32_t x, int32_t y) {
    if (!CanGuide()) return;
    (void)x;
    (void)y;
}

void GuideManager::GuideForAfterHolder() {}

void GuideManager::GuideForNewQuestion() {}

}  // namespace Logic::Guide
