/*
 * Runs one step's actions in parallel and reports when the last is done. The actions' finish calls
 * only set a flag, which OnUpdate turns into the step's finish callback after updating the
 * actions. The step must go through start, end and release in that order, because the scheduler's
 * drag and rotate counters balance only over all three.
 */
#include "tutorial/GuideStep.h"

#include <utility>
#include <vector>

#include "framework/log/D.h"
#include "tutorial/GuideActionRegistry.h"
#include "tutorial/GuideManager.h"

namespace Logic::Guide {
namespace {
GuideManager* Scheduler() { return GuideManager::Instance; }
}  // namespace

void GuideStep::OnInit(const GuideStepConfig* config, FinishCallBack finishCallBack, int32_t groupId, int32_t step) {
    _config = config;
    _finishCallBack = std::move(finishCallBack);
    _groupId = groupId;
    _step = step;
    const size_t count = config ? config->Actions.size() : 0;
    _actions.Clear();
    _finishActions.Clear();
    _actions.Reserve(count);
    _finishActions.Reserve(count);
    _isEnd = false;
    _isFinish = false;
    _isRelease = false;
    if (!config) return;
    int32_t position = 1;
    for (const auto& actionConfig : config->Actions) {
        const std::string kind = actionConfig ? actionConfig->ActionType : std::string();
        std::shared_ptr<GuideAction> action = actionConfig ? GuideActionRegistry::Create(kind) : nullptr;
        if (!action) {
            D::Error("Error Type {0}", kind);
            continue;
        }
        // Only created actions take a position: if the second of three kinds is unknown, the
        // others get 1 and 2.
        action->InitGroupStep(groupId, position++);
        // The callback holds a bare pointer to this step, so the step must stay at its address
        // while its actions can report. A finish reported inside this call is ignored, because the
        // action joins _actions only afterwards.
        action->OnInit(actionConfig, [this](GuideAction* finished) { OnFinishAction(finished); });
        const int32_t id = action->Id;
        _actions.Add(id, std::move(action));
    }
}

void GuideStep::OnStart() {
    if (_config && Scheduler()) {
        if (_config->IsForbidDrag) Scheduler()->ForbidDragHandle();
        if (_config->IsForbidRotate) Scheduler()->ForbidRotateHandle();
    }
    // A snapshot: an action's start may end or break the step.
    std::vector<std::shared_ptr<GuideAction>> actions;
    for (auto& [id, action] : _actions) actions.push_back(action);
    for (auto& action : actions) action->OnStart();
}

void GuideStep::OnUpdate() {
    if (_isEnd) return;
    std::vector<std::shared_ptr<GuideAction>> actions;
    for (auto& [id, action] : _actions) actions.push_back(action);
    for (auto& action : actions) {
        if (!action->IsDone()) action->OnUpdate();
    }
    if (_isFinish) {
        // Cleared before the call, so later updates do not report the same finish again.
        _isFinish = false;
        if (_finishCallBack) _finishCallBack();
    }
}

void GuideStep::OnFinishAction(GuideAction* action) {
    if (!action || !_actions.ContainsKey(action->Id) || _finishActions.ContainsKey(action->Id)) return;
    _finishActions.Add(action->Id, *_actions.Find(action->Id));
    if (_finishActions.Count() == _actions.Count()) _isFinish = true;
}

void GuideStep::OnEnd() {
    _isEnd = true;
    _finishCallBack = nullptr;
    // Keep the actions alive while they release: a release may call back into the step.
    std::vector<std::shared_ptr<GuideAction>> actions;
    for (auto& [id, action] : _actions) actions.push_back(action);
    for (auto& action : actions) action->OnRelease();
    _actions.Clear();
    _finishActions.Clear();
    if (_config) {
        if (Scheduler()) {
            // With IsForbidDrag set and IsForbidRotate clear, this step's share of the drag
            // counter runs 1, 1, 0 over start, end and release, and its share of the rotate
            // counter 0, 1, 0.
            if (!_config->IsForbidDrag) Scheduler()->ForbidDragHandle();
            if (!_config->IsForbidRotate) Scheduler()->ForbidRotateHandle();
        }
        _config = nullptr;  // a second end changes no counter
    }
}

void GuideStep::OnRelease() {
    // Once only: a step released twice (a break after its hold, a group broken twice) would otherwise drive the
    // counters below zero and refuse dragging for the rest of the run.
    if (_isRelease) return;
    _isRelease = true;
    if (!Scheduler()) return;
    Scheduler()->RemoveForbidDragHandle();
    Scheduler()->RemoveForbidRotateHandle();
}

// Ends the step without its finish callback. Both counters stay raised by this step until the
// caller also calls OnRelease.
void GuideStep::OnBreak() {
    std::vector<std::shared_ptr<GuideAction>> actions;
    for (auto& [id, action] : _actions) actions.push_back(action);
    for (auto& action : actions) action->OnBreak();
    OnEnd();
}

}  // namespace Logic::Guide
