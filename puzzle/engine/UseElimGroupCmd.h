#pragma once
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/ElementData.h"

namespace Logic::Play {

// The eliminate-group prop: its animation plays over the board, then every selected element of the tapped
// colour goes through the turn's elimination.
class UseElimGroupCmd : public BasePlayCmd {
public:
    static constexpr float AnimDuration = 2.83f;

    // elems is copied (the facade reuses its list); pos, the selected cell, plays no part.
    void Init(const std::vector<Data::Play::ElementData*>& elems, const Data::Play::CellPos& pos);
    void OnUpdate() override;
    void OnAnimEnd() { _curTime = AnimDuration; }

private:
    std::vector<Data::Play::ElementPtr> _elems;
    float _curTime = 0.0f;
};

}  // namespace Logic::Play
