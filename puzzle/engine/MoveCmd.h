#pragma once
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/Direction.h"

namespace Board {
class ElementView;
}

namespace Logic::Play {

// Moves one element to a target cell (the rising rows lift every element this way). The model moves at once;
// a second move of the same element waits until the earlier one has put it down.
class MoveCmd : public BasePlayCmd {
public:
    static constexpr float DelayTime = 0.08f;
    static constexpr float TweenMoveOneCellTime = 0.08f;

    void Init(Data::Play::ElementData* element, Data::Play::CellData* targetCell, const Data::Play::Direction& direction);
    void OnUpdate() override;
    void Done() override;

    float TweenMoveTime() const { return _tweenMoveTime; }

private:
    Data::Play::ElementPtr _element;
    Data::Play::CellData* _targetCell = nullptr;
    Data::Play::Direction _direction = Data::Play::Direction::Up();
    Engine::Ref<Board::ElementView> _elementView;
    float _curTime = 0.0f;
    float _afterMoveTime = 0.0f;
    float _tweenMoveTime = 0.0f;
    bool _isMoving = false;
    bool _isMoveDone = false;
    bool _waitingLastMove = false;
};

}  // namespace Logic::Play
