#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Opening boards: the scripted block groups they may start from.
class ConfInitGrid : public ConfigRow<ConfInitGrid> {
public:
    static constexpr const char* TableName = "initgrid";
    static constexpr const char* ClassName = "ConfInitGrid";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<int32_t> Groups;

    ConfInitGrid() = default;
    // Reads one row's columns in order.
    explicit ConfInitGrid(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfInitGrid* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfInitGrid>>& Columns();
};

}  // namespace Config
