#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"
#include "framework/util/DateTime.h"

namespace Store {

// Saved record "Timer". Play timers of the round, level, game and day.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class TimerData : public StoreRecord<TimerData> {
public:
    int64_t RoundTimer = 0;
    int64_t LvTimer = 0;
    int64_t GameTimer = 0;
    int64_t TodayTimer = 0;
    Utils::DateTime FailToStartTimer;
    int64_t Timer = 0;
    int32_t RoundS = 0;
    int32_t LvTimeS = 0;
    int32_t GameTimeS = 0;
    int32_t TodayTimeS = 0;
    int32_t LastTodayTimeS = 0;
    int32_t LastTodayTotalTimeS = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<TimerData>& Fields();
};

}  // namespace Store
