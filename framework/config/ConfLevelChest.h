#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Chests given at level-ups.
class ConfLevelChest : public ConfigRow<ConfLevelChest> {
public:
    static constexpr const char* TableName = "levelchest";
    static constexpr const char* ClassName = "ConfLevelChest";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Level = 0;
    std::vector<std::optional<ConfigIdCount>> Props;
    int32_t HideNum = 0;

    ConfLevelChest() = default;
    // Reads one row's columns in order.
    explicit ConfLevelChest(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfLevelChest* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfLevelChest>>& Columns();
};

}  // namespace Config
