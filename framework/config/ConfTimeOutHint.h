#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Idle hint delays by level range.
class ConfTimeOutHint : public ConfigRow<ConfTimeOutHint> {
public:
    static constexpr const char* TableName = "timeouthint";
    static constexpr const char* ClassName = "ConfTimeOutHint";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t TimeOut = 0;
    int32_t MinLv = 0;
    int32_t MaxLv = 0;

    ConfTimeOutHint() = default;
    // Reads one row's columns in order.
    explicit ConfTimeOutHint(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfTimeOutHint* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfTimeOutHint>>& Columns();
};

}  // namespace Config
