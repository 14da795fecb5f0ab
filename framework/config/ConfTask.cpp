/*
 * Maps the task table to three integer fields, read in the order ID, UnlockLv, TargetNum.
 */
#include "framework/config/ConfTask.h"

namespace Config {

const std::vector<ConfigColumn<ConfTask>>& ConfTask::Columns() {
    static const std::vector<ConfigColumn<ConfTask>> columns = {
        {"ID", &ConfTask::ID},
        {"UnlockLv", &ConfTask::UnlockLv},
        {"TargetNum", &ConfTask::TargetNum},
    };
    return columns;
}

}  // namespace Config
