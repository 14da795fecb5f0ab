/*
 * Supplies the table that ties each saved timer key to its member and reset rule, built on the
 * first call and shared by all records.
 */
#include "framework/store/TimerData.h"

namespace Store {

const StoreFieldList<TimerData>& TimerData::Fields() {
    using namespace StoreReset;
    // TodayTimer and Timer reset to -1, so a reset record differs from one that merely lacked
    // those keys.
    static const StoreFieldList<TimerData> fields = {
        {"RoundTimer", &TimerData::RoundTimer, 0},
        {"LvTimer", &TimerData::LvTimer, 0},
        {"GameTimer", &TimerData::GameTimer, 0},
        {"TodayTimer", &TimerData::TodayTimer, -1},
        {"FailToStartTimer", &TimerData::FailToStartTimer, Now{}},
        {"Timer", &TimerData::Timer, -1},
        {"RoundS", &TimerData::RoundS, 0},
        {"LvTimeS", &TimerData::LvTimeS, 0},
        {"GameTimeS", &TimerData::GameTimeS, 0},
        {"TodayTimeS", &TimerData::TodayTimeS, 0},
        {"LastTodayTimeS", &TimerData::LastTodayTimeS, 0},
        {"LastTodayTotalTimeS", &TimerData::LastTodayTotalTimeS, 0},
    };
    return fields;
}

}  // namespace Store
