#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Colour difficulty rows: a difficulty and whether blanks may appear.
class ConfColorDiff : public ConfigRow<ConfColorDiff> {
public:
    static constexpr const char* TableName = "colordiff";
    static constexpr const char* ClassName = "ConfColorDiff";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Diff = 0;
    int32_t HasBlank = 0;

    ConfColorDiff() = default;
    // Reads one row's columns in order.
    explicit ConfColorDiff(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfColorDiff* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfColorDiff>>& Columns();
};

}  // namespace Config
