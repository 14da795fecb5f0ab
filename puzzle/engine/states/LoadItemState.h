#pragma once
#include "puzzle/model/PlayMatch.h"

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Looks for match groups and firing lightning after the board has settled.
class LoadItemState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
    const Data::Play::CellSet& LightningSet() const { return _lightningSet; }

private:
    // The cells whose lightning fires in this pass.
    Data::Play::CellSet _lightningSet;
};

}  // namespace Logic::Play
