#pragma once
#include <cstdint>

#include "puzzle/model/OrderedMap.h"

namespace Data::Play {

// The outcome of one trial placement.
struct PreFillResult {
    bool HasColorLink = false;
    // The trial's board score minus the board's own.
    int32_t Add = 0;
    // The trial groups that would be eliminated, in group order.
    OrderedSet<int32_t> GroupIds;

    void Reset() {
        HasColorLink = false;
        Add = 0;
        GroupIds.Clear();
    }
    bool HasElim() const { return GroupIds.Count() > 0; }
};

}  // namespace Data::Play
