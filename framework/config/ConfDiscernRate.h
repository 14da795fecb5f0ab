#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Fill and elimination rates (kept, not read by the rules).
class ConfDiscernRate : public ConfigRow<ConfDiscernRate> {
public:
    static constexpr const char* TableName = "discernrate";
    static constexpr const char* ClassName = "ConfDiscernRate";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    std::vector<int32_t> FillRate;
    std::vector<int32_t> ElimRate;

    ConfDiscernRate() = default;
    // Reads one row's columns in order.
    explicit ConfDiscernRate(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfDiscernRate>>& Columns();
};

}  // namespace Config
