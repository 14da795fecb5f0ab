#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Tasks and their targets.
class ConfTask : public ConfigRow<ConfTask> {
public:
    static constexpr const char* TableName = "task";
    static constexpr const char* ClassName = "ConfTask";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t UnlockLv = 0;
    int32_t TargetNum = 0;

    ConfTask() = default;
    // Reads one row's columns in order.
    explicit ConfTask(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfTask* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfTask>>& Columns();
};

}  // namespace Config
