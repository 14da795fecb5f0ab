#pragma once
#include <cstdint>

namespace Config {

// An id and an amount (an item and its count in rewards; milliseconds and amplitude in vibration patterns).
struct ConfigIdCount {
    int32_t Id = 0;
    int32_t Count = 0;

    ConfigIdCount() = default;
    ConfigIdCount(int32_t id, int32_t count) : Id(id), Count(count) {}
    bool operator==(const ConfigIdCount&) const = default;
};

}  // namespace Config
