/*
 * Carries a tutorial action from initialisation to release through a few flags. OnInit clears
 * them, OnFinish only raises one, and the next OnUpdate turns that into a callback to the step.
 * Forbids raised through GuideManager are remembered here, so that release lowers them.
 */
#include "tutorial/GuideAction.h"

#include <utility>

#include "tutorial/GuideManager.h"

namespace Logic::Guide {

void GuideAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    _config = std::move(config);
    _finishCallBack = std::move(finishCallBack);
    _isFinish = false;
    _forbidDrag = false;
    _forbidRotate = false;
    _done = false;
    _isRelease = false;
}

void GuideAction::InitGroupStep(int32_t groupId, int32_t step) {
    _groupId = groupId;
    _step = step;
}

void GuideAction::OnUpdate() {
    if (_isRelease || !_isFinish) return;
    // Cleared before the callback, so an update made from inside it does not report the same
    // finish twice.
    _isFinish = false;
    _done = true;
    if (_finishCallBack) _finishCallBack(this);
}

void GuideAction::OnForbidDrag() {
    _forbidDrag = true;
    if (GuideManager::Instance) GuideManager::Instance->ForbidDragHandle();
}

void GuideAction::OnForbidRotate() {
    _forbidRotate = true;
    if (GuideManager::Instance) GuideManager::Instance->ForbidRotateHandle();
}

void GuideAction::OnRelease() {
    // Lower what this action raised, once: a second release must not open a forbid another step holds.
    if (_forbidDrag && GuideManager::Instance) GuideManager::Instance->RemoveForbidDragHandle();
    if (_forbidRotate && GuideManager::Instance) GuideManager::Instance->RemoveForbidRotateHandle();
    _forbidDrag = false;
    _forbidRotate = false;
    // From here on a finish not yet reported stays unreported.
    _isRelease = true;
}

}  // namespace Logic::Guide
