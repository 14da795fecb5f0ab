/*
 * Maps the "Level" record's progression and score members to JSON keys and reset values, which the
 * StoreRecord base applies in list order.
 */
#include "framework/store/LevelData.h"

namespace Store {

const StoreFieldList<LevelData>& LevelData::Fields() {
    using namespace StoreReset;
    // StartIndex and StartBestScore become -1 and 1000 on Reset but stay 0 when a stored record
    // lacks them. LastBestScoreCount is marked Keep, so it survives a Reset.
    static const StoreFieldList<LevelData> fields = {
        {"CurLevel", &LevelData::CurLevel, 1},
        {"CurScore", &LevelData::CurScore, 0},
        {"LastScore", &LevelData::LastScore, 0},
        {"CurChestLevel", &LevelData::CurChestLevel, 0},
        {"StartLv", &LevelData::StartLv, 1},
        {"StartIndex", &LevelData::StartIndex, -1},
        {"StartBestScore", &LevelData::StartBestScore, 1000},
        {"NextChestLevel", &LevelData::NextChestLevel, 0},
        {"LevelChestUnlock", &LevelData::LevelChestUnlock, false},
        {"BestScore", &LevelData::BestScore, 0},
        {"IsBreakRecord", &LevelData::IsBreakRecord, true},
        {"IsLastBreakRecord", &LevelData::IsLastBreakRecord, true},
        {"LastBestScoreCount", &LevelData::LastBestScoreCount, Keep{}},
        {"BreakRecordCountDay", &LevelData::BreakRecordCountDay, 0},
        {"TotalScoreDay", &LevelData::TotalScoreDay, 0},
    };
    return fields;
}

}  // namespace Store
