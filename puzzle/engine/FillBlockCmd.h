#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/BlockData.h"

namespace Logic::Play {

// Places the player's dropped block on the grid: counts down the counting elements already on the board,
// writes the block, marks its elements for matching and plays the landing sound when it rests at once.
class FillBlockCmd : public BasePlayCmd {
public:
    static constexpr float DelayTime = 0.1f;
    static constexpr float RoundDelayTime = 0.01f;

    void Init(int32_t x, int32_t y, const Data::Play::BlockPtr& block);
    void OnUpdate() override;

private:
    float _curTime = 0.0f;
    std::vector<Data::Play::ElementPtr> _roundElem;
};

}  // namespace Logic::Play
