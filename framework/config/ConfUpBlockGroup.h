#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Rising-row block groups (kept, not read by the rules).
class ConfUpBlockGroup : public ConfigRow<ConfUpBlockGroup> {
public:
    static constexpr const char* TableName = "upblockgroup";
    static constexpr const char* ClassName = "ConfUpBlockGroup";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    std::vector<int32_t> BlockIds;

    ConfUpBlockGroup() = default;
    // Reads one row's columns in order.
    explicit ConfUpBlockGroup(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfUpBlockGroup>>& Columns();
};

}  // namespace Config
