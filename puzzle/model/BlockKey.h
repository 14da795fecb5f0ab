#pragma once
#include <cstddef>
#include <cstdint>

namespace Data::Play {

// The key of the difficulty table: a pressure band and the three flags of a candidate.
struct BlockKey {
    int32_t Diff = 0;
    bool IsColorSplit = false;
    bool IsAlone = false;
    bool IsBlank = false;

    bool operator==(const BlockKey&) const = default;
};

struct BlockKeyHash {
    size_t operator()(const BlockKey& key) const {
        const uint32_t h = ((static_cast<uint32_t>(key.Diff) * 1000u) | (key.IsColorSplit ? 1u : 0u)) +
                           (key.IsAlone ? 10u : 0u) + (key.IsBlank ? 100u : 0u);
        return static_cast<size_t>(h);
    }
};

}  // namespace Data::Play
