#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Rising-row blocks (kept, not read by the rules).
class ConfUpBlock : public ConfigRow<ConfUpBlock> {
public:
    static constexpr const char* TableName = "upblock";
    static constexpr const char* ClassName = "ConfUpBlock";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    int32_t Shape = 0;
    std::optional<ConfigIdCount> Pos;
    int32_t Rotate = 0;

    ConfUpBlock() = default;
    // Reads one row's columns in order.
    explicit ConfUpBlock(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfUpBlock>>& Columns();
};

}  // namespace Config
