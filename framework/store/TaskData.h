#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Task". Progress of the five long-running tasks (-2: not started).
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class TaskData : public StoreRecord<TaskData> {
public:
    int32_t RedTaskNum = 0;
    int32_t YellowTaskNum = 0;
    int32_t BlueTaskNum = 0;
    int32_t RotateTaskNum = 0;
    int32_t ScoreTaskNum = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<TaskData>& Fields();
};

}  // namespace Store
