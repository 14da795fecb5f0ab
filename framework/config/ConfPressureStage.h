#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Pressure stages (kept, not read by the rules).
class ConfPressureStage : public ConfigRow<ConfPressureStage> {
public:
    static constexpr const char* TableName = "pressurestage";
    static constexpr const char* ClassName = "ConfPressureStage";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    float Min = 0.0f;
    float Max = 0.0f;

    ConfPressureStage() = default;
    // Reads one row's columns in order.
    explicit ConfPressureStage(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfPressureStage>>& Columns();
};

}  // namespace Config
