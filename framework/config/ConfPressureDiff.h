#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Board pressure bands of the colour difficulty choice.
class ConfPressureDiff : public ConfigRow<ConfPressureDiff> {
public:
    static constexpr const char* TableName = "pressurediff";
    static constexpr const char* ClassName = "ConfPressureDiff";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    int32_t Min = 0;
    int32_t Max = 0;

    ConfPressureDiff() = default;
    // Reads one row's columns in order.
    explicit ConfPressureDiff(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfPressureDiff>>& Columns();
};

}  // namespace Config
