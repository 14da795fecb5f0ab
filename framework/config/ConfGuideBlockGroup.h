#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Groups of scripted blocks (one deal or one opening board).
class ConfGuideBlockGroup : public ConfigRow<ConfGuideBlockGroup> {
public:
    static constexpr const char* TableName = "guideblockgroup";
    static constexpr const char* ClassName = "ConfGuideBlockGroup";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<int32_t> BlockIds;

    ConfGuideBlockGroup() = default;
    // Reads one row's columns in order.
    explicit ConfGuideBlockGroup(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfGuideBlockGroup* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfGuideBlockGroup>>& Columns();
};

}  // namespace Config
