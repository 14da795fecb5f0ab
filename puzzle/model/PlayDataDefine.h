#pragma once
#include <cstdint>

#include "puzzle/model/CellPos.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/PlayConfig.h"

namespace Data::Play {

// The play constants. Set once at start-up, before the model is created; every reader sees fixed values.
class PlayDataDefine {
public:
    static inline int32_t GridX = 0;
    static inline int32_t GridY = 0;
    static inline int32_t CellCount = 0;
    static inline Direction MoveDirection = Direction::Down();
    static inline int32_t MinColorComboCount = 4;
    static inline bool SplitBlockAfterElim = true;
    static inline int32_t ColorMinNumMoreThanFour = 0;
    static inline bool IsBlockRotate = true;
    static inline int32_t GoUpAfterEmptyGrid = 0;

    // Reads the common configuration row 0 (through PlayConfig).
    static void Init();
    // Sets the constants from plain values (tests, and Init itself).
    static void Init(const PlayCommonValues& values);

    // The position offset cells away from (startX, startY) along the direction; unchanged for any
    // direction that is none of the four. Directions are compared in the order down, up, left, right.
    static CellPos GetDirectionPos(int32_t startX, int32_t startY, int32_t offset, const Direction& direction);
};

}  // namespace Data::Play
