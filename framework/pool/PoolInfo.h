#pragma once

namespace Pool {

// Base of pooled plain objects (trial cells and cell groups), so pools of them read as such.
class PoolInfo {
public:
    virtual ~PoolInfo() = default;
};

}  // namespace Pool
