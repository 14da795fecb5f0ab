#pragma once
#include <cstdint>
#include <optional>

#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

class PlayDataManager;

// Where a machine player drops its next block: the developer tools' autoplay and the tests' simple player.
// Neither turns a block: every placement is of the block as it waits.
class PlacementPicker {
public:
    struct Placement {
        WaitBlockType Slot = WaitBlockType::None;
        int32_t X = 0;
        int32_t Y = 0;
        // Found by the hint search: the drop eliminates, and the board score it leads to.
        bool Elim = false;
        int32_t Score = 0;
    };

    // Among every waiting block (Middle, Left, Right) and every cell where it fits, the drop whose landing place
    // touches the most elements of the same colour, then the lowest, then the first found. None when nothing fits.
    static std::optional<Placement> Simple(PlayDataManager& model);

    // The hint search (FindHint, the block as it waits) over the waiting blocks that fit anywhere, in the order
    // Middle, Left, Right, Holder: a drop that eliminates before one that does not, then the higher board score;
    // ties keep that order. When no drop eliminates, the Simple drop. None when nothing fits.
    static std::optional<Placement> Best(PlayDataManager& model);
};

}  // namespace Data::Play
