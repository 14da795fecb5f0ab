#pragma once
#include <cstdint>

#include "puzzle/engine/IState.h"
#include "puzzle/model/PlayToken.h"

namespace Logic::Play {

// Raises new rows from the bottom once per turn.
class GoUpState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override { _comboPfx = true; }
    // Tests read the carried-over values.
    int32_t PendingRows() const { return _isGoUp; }
    // The state that carries over between turns and games, for a save and a resume in the middle of a turn.
    Data::Play::GoUpCarry Carry() const { return {_isGoUp, _first}; }
    void SetCarry(const Data::Play::GoUpCarry& carry) {
        _isGoUp = carry.Rows;
        _first = carry.First;
    }

private:
    // Rows to raise at the next entry; the next entry is the first of its turn; the combo effect is still to show.
    int32_t _isGoUp = 1;
    bool _first = true;
    bool _comboPfx = true;

    // Moves every element up by num rows (top row first); false when one would leave the board.
    bool LiftRows(int32_t num);
};

}  // namespace Logic::Play
