#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Prop purchases offered in game (revive).
class ConfPropsBuy : public ConfigRow<ConfPropsBuy> {
public:
    static constexpr const char* TableName = "propsbuy";
    static constexpr const char* ClassName = "ConfPropsBuy";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t PropsId = 0;
    int32_t Num = 0;
    int32_t Price = 0;

    ConfPropsBuy() = default;
    // Reads one row's columns in order.
    explicit ConfPropsBuy(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfPropsBuy* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfPropsBuy>>& Columns();
};

}  // namespace Config
