#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Music clips (kept, not read by the rules).
class ConfMusic : public ConfigRow<ConfMusic> {
public:
    static constexpr const char* TableName = "music";
    static constexpr const char* ClassName = "ConfMusic";
    static constexpr bool HasGet = false;

    int32_t ID = 0;
    std::string Clip;

    ConfMusic() = default;
    // Reads one row's columns in order.
    explicit ConfMusic(ConfigLoader& loader) { Read(loader, *this); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfMusic>>& Columns();
};

}  // namespace Config
