#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Groups of rising rows, raised in order.
class ConfLineUpGroup : public ConfigRow<ConfLineUpGroup> {
public:
    static constexpr const char* TableName = "lineupgroup";
    static constexpr const char* ClassName = "ConfLineUpGroup";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<int32_t> UpGroup;

    ConfLineUpGroup() = default;
    // Reads one row's columns in order.
    explicit ConfLineUpGroup(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfLineUpGroup* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfLineUpGroup>>& Columns();
};

}  // namespace Config
