#include "puzzle/engine/MoveCmd.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"

namespace Logic::Play {

void MoveCmd::Init(Data::Play::ElementData* element, Data::Play::CellData* targetCell,
                   const Data::Play::Direction& direction) {
    _element = element->shared_from_this();
    _targetCell = targetCell;
    _direction = direction;
    const int32_t rows = std::abs(targetCell->PosY() - element->PosY);
    _tweenMoveTime = std::max(TweenMoveOneCellTime * static_cast<float>(rows), 0.4f);
    if (element->Parent && element->Parent->Element == element) element->Parent->SetElement(nullptr);
    targetCell->SetElement(element);
    if (element->IsMoving) _waitingLastMove = true;
    element->SetMoving(true);
}

void MoveCmd::OnUpdate() {
    if (_waitingLastMove) {
        if (!_element->IsMoving) {
            _element->SetMoving(true);
            _waitingLastMove = false;
        }
        return;
    }
    if (_curTime < DelayTime) {
        _curTime += Engine::Time::deltaTime();
        return;
    }
    if (!_isMoving) {
        _isMoving = true;
        // Without a view there is no tween to wait for.
        _isMoveDone = true;
        return;
    }
    if (!_isMoveDone) return;
    if (_afterMoveTime < DelayTime) {
        _afterMoveTime += Engine::Time::deltaTime();
        return;
    }
    Done();
}

void MoveCmd::Done() {
    _element->SetMoving(false);
    IsDone = true;
}

}  // namespace Logic::Play
