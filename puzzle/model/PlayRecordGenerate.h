#pragma once
#include <cstdint>

#include "puzzle/model/BlockRecord.h"

namespace Data::Play {

// One deal of a replay record: the left, middle and right blocks.
struct PlayRecordGenerate {
    int32_t RoundId = -1;
    BlockRecord BlockA;
    BlockRecord BlockB;
    BlockRecord BlockC;
    int32_t Round = -1;

    void Mapping(int32_t roundId, const BlockData* dataLeft, const BlockData* dataMiddle, const BlockData* dataRight) {
        RoundId = roundId;
        BlockA = {};
        BlockB = {};
        BlockC = {};
        BlockA.Mapping(dataLeft);
        BlockB.Mapping(dataMiddle);
        BlockC.Mapping(dataRight);
    }
};

}  // namespace Data::Play
