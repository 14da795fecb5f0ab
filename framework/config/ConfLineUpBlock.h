#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Rising rows: per column, the block, colour and type to raise.
class ConfLineUpBlock : public ConfigRow<ConfLineUpBlock> {
public:
    static constexpr const char* TableName = "lineupblock";
    static constexpr const char* ClassName = "ConfLineUpBlock";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<int32_t> BlockGroup;
    std::vector<int32_t> ColorGroup;
    std::vector<int32_t> TypeGroup;

    ConfLineUpBlock() = default;
    // Reads one row's columns in order.
    explicit ConfLineUpBlock(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfLineUpBlock* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfLineUpBlock>>& Columns();
};

}  // namespace Config
