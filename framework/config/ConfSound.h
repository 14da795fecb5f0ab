#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Sound clips by sound index.
class ConfSound : public ConfigRow<ConfSound> {
public:
    static constexpr const char* TableName = "sound";
    static constexpr const char* ClassName = "ConfSound";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::string Clip;

    ConfSound() = default;
    // Reads one row's columns in order.
    explicit ConfSound(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfSound* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfSound>>& Columns();
};

}  // namespace Config
