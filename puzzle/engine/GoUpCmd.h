#pragma once
#include <cstdint>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/BlockData.h"

namespace Logic::Play {

// Generates the new rows that rise from the bottom (the GoUp state has already lifted the board, so the
// bottom rows are free), advances the floor counter and paces their rise.
class GoUpCmd : public BasePlayCmd {
public:
    void Init(int32_t num);
    void OnUpdate() override;

private:
    void GenerateGoUp(int32_t index, int32_t num);
    void Fill(int32_t x, int32_t y, const Data::Play::BlockPtr& block);

    float _animDuration = 0.2f;
    float _curTime = 0.0f;
    float _num = 0.0f;
};

}  // namespace Logic::Play
