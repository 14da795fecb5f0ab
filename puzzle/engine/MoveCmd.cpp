/*
 * Slides one element's view vertically to its target row, although the model already holds the new
 * position from the start. Init moves the element between cells, then OnUpdate runs a start delay,
 * the tween and a closing delay before Done snaps the view and lowers IsMoving, the flag on which
 * a later move of the element waits.
 */
#include "puzzle/engine/MoveCmd.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "puzzle/engine/PlayViews.h"

namespace Logic::Play {

void MoveCmd::Init(Data::Play::ElementData* element, Data::Play::CellData* targetCell,
                   const Data::Play::Direction& direction) {
    _element = element->shared_from_this();
    _targetCell = targetCell;
    _direction = direction;
    _elementView = PlayViews::Element(element);
    const int32_t rows = std::abs(targetCell->PosY() - element->PosY);
    // Time grows by 0.08 s a row from a floor of 0.4 s: 3 rows give 0.24, raised to 0.4, while 7
    // rows give 0.56.
    _tweenMoveTime = std::max(TweenMoveOneCellTime * static_cast<float>(rows), 0.4f);
    // Another move may already have put its own element in the old cell, so it is cleared only
    // while it still holds this one.
    if (element->Parent && element->Parent->Element == element) element->Parent->SetElement(nullptr);
    targetCell->SetElement(element);
    if (element->IsMoving) _waitingLastMove = true;
    element->SetMoving(true);
}

void MoveCmd::OnUpdate() {
    if (_waitingLastMove) {
        // Raised again once the earlier move lowers it, so the element counts as moving during
        // this one too.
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
        Board::ElementView* view = _elementView.Get();
        if (!view) {
            // Without a view there is no tween to wait for.
            _isMoveDone = true;
            return;
        }
        // Bound to kill as well as completion, because OnUpdate waits for this flag before it can
        // finish.
        auto finish = Guard(this, [](MoveCmd* self) { self->_isMoveDone = true; });
        Track(Engine::Tweens::MoveLocalY(view->transform(), static_cast<float>(_targetCell->PosY()), _tweenMoveTime)
                  .SetEase(Engine::Ease::InOutCubic)
                  .OnComplete(finish)
                  .OnKill(finish));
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
    if (Board::ElementView* view = _elementView.Get()) view->SetPosition(_targetCell->PosX(), _targetCell->PosY());
    _element->SetMoving(false);
    IsDone = true;
}

}  // namespace Logic::Play
