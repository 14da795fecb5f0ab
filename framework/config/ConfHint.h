#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Score thresholds of the board-score hints.
class ConfHint : public ConfigRow<ConfHint> {
public:
    static constexpr const char* TableName = "hint";
    static constexpr const char* ClassName = "ConfHint";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Score = 0;

    ConfHint() = default;
    // Reads one row's columns in order.
    explicit ConfHint(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfHint* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfHint>>& Columns();
};

}  // namespace Config
