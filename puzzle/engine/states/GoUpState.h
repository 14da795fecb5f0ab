#pragma once
#include <cstdint>

#include "puzzle/engine/IState.h"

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

private:
    // Rows to raise at the next entry; the next entry is the first of its turn; the combo effect is still to show.
    int32_t _isGoUp = 1;
    bool _first = true;
    bool _comboPfx = true;

    // Moves every element up by num rows (top row first); false when one would leave the board.
    bool LiftRows(int32_t num);
};

}  // namespace Logic::Play
