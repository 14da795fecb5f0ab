#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/OrderedMap.h"

namespace Data::Play {
class BlockData;
}

namespace Logic::Play {

// Settles the board: every block slides along the fall direction as far as it can, as one piece; new
// same-coloured contacts are marked for matching. The model moves at once in TryMove; OnUpdate paces the show.
class AllMoveCmd : public BasePlayCmd {
public:
    static constexpr float DelayTime = 0.08f;
    static constexpr float TweenMoveOneCellTime = 0.08f;

    AllMoveCmd();
    void Init(const Data::Play::Direction& direction);
    // Moves the board in the model; false (nothing to show) when nothing can slide.
    bool TryMove();
    void OnUpdate() override;
    void Done() override;

    // Where each moved element went, in the order elements first moved (tests).
    const Data::Play::OrderedMap<Data::Play::ElementData*, Data::Play::CellData*>& Targets() const {
        return _cacheOfTar;
    }

private:
    bool TryMoveElements(bool lastRes);
    bool TryMoveElements(Data::Play::BlockData* block, const std::vector<Data::Play::ElementPtr>& elements);
    void DealMatch();
    void AllMove();

    Data::Play::Direction _direction = Data::Play::Direction::Down();
    int32_t _moveDone = 0;
    bool _startMove = false;
    float _afterMoveTime = 0.0f;
    float _curTime = 0.0f;
    Data::Play::OrderedMap<Data::Play::ElementData*, Data::Play::CellData*> _cacheOfTar{40};
    Data::Play::OrderedMap<Data::Play::ElementData*, Data::Play::CellData*> _cacheOfFrom{40};
    std::vector<Data::Play::BlockData*> _cacheOfMove;
    // Keeps every moved element alive while its move is shown.
    std::vector<Data::Play::ElementPtr> _moved;
};

}  // namespace Logic::Play
