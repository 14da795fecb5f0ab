#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Chests opened by collected stars.
class ConfStarChest : public ConfigRow<ConfStarChest> {
public:
    static constexpr const char* TableName = "starchest";
    static constexpr const char* ClassName = "ConfStarChest";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Star = 0;
    std::vector<std::optional<ConfigIdCount>> Props;
    int32_t HideNum = 0;

    ConfStarChest() = default;
    // Reads one row's columns in order.
    explicit ConfStarChest(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfStarChest* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfStarChest>>& Columns();
};

}  // namespace Config
