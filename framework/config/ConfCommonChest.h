#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Chests given outside levels (questionnaire rewards).
class ConfCommonChest : public ConfigRow<ConfCommonChest> {
public:
    static constexpr const char* TableName = "commonchest";
    static constexpr const char* ClassName = "ConfCommonChest";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<std::optional<ConfigIdCount>> Props;
    int32_t HideNum = 0;

    ConfCommonChest() = default;
    // Reads one row's columns in order.
    explicit ConfCommonChest(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfCommonChest* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfCommonChest>>& Columns();
};

}  // namespace Config
