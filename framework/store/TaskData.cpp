/*
 * Supplies the table pairing five saved keys with their members and reset values, built on the
 * first call and shared by all records.
 */
#include "framework/store/TaskData.h"

namespace Store {

const StoreFieldList<TaskData>& TaskData::Fields() {
    using namespace StoreReset;
    static const StoreFieldList<TaskData> fields = {
        {"RedTaskNum", &TaskData::RedTaskNum, -2},
        {"YellowTaskNum", &TaskData::YellowTaskNum, -2},
        {"BlueTaskNum", &TaskData::BlueTaskNum, -2},
        {"RotateTaskNum", &TaskData::RotateTaskNum, -2},
        {"ScoreTaskNum", &TaskData::ScoreTaskNum, -2},
    };
    return fields;
}

}  // namespace Store
