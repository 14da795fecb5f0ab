#pragma once
#include <cstdint>

namespace Store {

// Base of a saved-state tree: a format version and the two whole-tree operations.
class AbstractStoreRoot {
public:
    virtual ~AbstractStoreRoot() = default;
    int32_t Version = 0;
    // Creates whatever a loaded tree lacks.
    virtual void Init() = 0;
    // Puts every record back to its defaults.
    virtual void Reset() = 0;
};

}  // namespace Store
