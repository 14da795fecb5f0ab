#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Level". Level progression, scores and best-score tracking.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class LevelData : public StoreRecord<LevelData> {
public:
    int32_t CurLevel = 1;
    int32_t CurScore = 0;
    int32_t LastScore = 0;
    int32_t CurChestLevel = 0;
    int32_t StartLv = 1;
    int32_t StartIndex = 0;
    int32_t StartBestScore = 0;
    int32_t NextChestLevel = 0;
    bool LevelChestUnlock = false;
    int32_t BestScore = 0;
    bool IsBreakRecord = true;
    bool IsLastBreakRecord = true;
    int32_t LastBestScoreCount = 0;
    int32_t BreakRecordCountDay = 0;
    int32_t TotalScoreDay = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<LevelData>& Fields();
};

}  // namespace Store
