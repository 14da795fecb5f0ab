#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Local notification rules.
class ConfPushRules : public ConfigRow<ConfPushRules> {
public:
    static constexpr const char* TableName = "pushrules";
    static constexpr const char* ClassName = "ConfPushRules";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Type = 0;
    std::vector<int32_t> Day;
    int32_t Title = 0;
    std::vector<int32_t> TextKey;
    double Time = 0.0;

    ConfPushRules() = default;
    // Reads one row's columns in order.
    explicit ConfPushRules(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfPushRules* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfPushRules>>& Columns();
};

}  // namespace Config
