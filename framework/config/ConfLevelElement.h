#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Level element icons (kept, not read by the rules).
class ConfLevelElement : public ConfigRow<ConfLevelElement> {
public:
    static constexpr const char* TableName = "levelelement";
    static constexpr const char* ClassName = "ConfLevelElement";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    std::string Icon;

    ConfLevelElement() = default;
    // Reads one row's columns in order.
    explicit ConfLevelElement(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfLevelElement>>& Columns();
};

}  // namespace Config
