#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Star reward rates.
class ConfStarRate : public ConfigRow<ConfStarRate> {
public:
    static constexpr const char* TableName = "starrate";
    static constexpr const char* ClassName = "ConfStarRate";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    float Range = 0.0f;
    int32_t Rate = 0;

    ConfStarRate() = default;
    // Reads one row's columns in order.
    explicit ConfStarRate(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfStarRate>>& Columns();
};

}  // namespace Config
