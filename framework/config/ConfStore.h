#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Shop goods.
class ConfStore : public ConfigRow<ConfStore> {
public:
    static constexpr const char* TableName = "store";
    static constexpr const char* ClassName = "ConfStore";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Type = 0;
    std::string Name;
    std::string Icon;
    int32_t Off = 0;
    std::vector<std::optional<ConfigIdCount>> Goods;
    std::string Iap;
    std::string Price;
    bool Limit = false;

    ConfStore() = default;
    // Reads one row's columns in order.
    explicit ConfStore(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfStore* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfStore>>& Columns();
};

}  // namespace Config
