#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Best-score bands that shift the generation weights.
class ConfScoreBest : public ConfigRow<ConfScoreBest> {
public:
    static constexpr const char* TableName = "scorebest";
    static constexpr const char* ClassName = "ConfScoreBest";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    float Min = 0.0f;
    float Max = 0.0f;

    ConfScoreBest() = default;
    // Reads one row's columns in order.
    explicit ConfScoreBest(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfScoreBest>>& Columns();
};

}  // namespace Config
