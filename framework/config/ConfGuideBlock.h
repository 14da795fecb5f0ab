#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Scripted blocks of the first deals and the tutorial.
class ConfGuideBlock : public ConfigRow<ConfGuideBlock> {
public:
    static constexpr const char* TableName = "guideblock";
    static constexpr const char* ClassName = "ConfGuideBlock";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Shape = 0;
    std::optional<ConfigIdCount> Pos;
    std::vector<int32_t> Color;
    int32_t Rotate = 0;

    ConfGuideBlock() = default;
    // Reads one row's columns in order.
    explicit ConfGuideBlock(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfGuideBlock* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfGuideBlock>>& Columns();
};

}  // namespace Config
