#pragma once

namespace Pfx {

// Base of the effect payloads: what a behaviour shows (a text, a score, mask holes). Plain objects recycled
// per type by PfxDataFactory.
class PfxDataBase {
public:
    virtual ~PfxDataBase() = default;
    // Called when a payload is taken again from the pool.
    virtual void DataReset() {}
    // Called once when a payload is newly made.
    virtual void Init() {}
};

}  // namespace Pfx
