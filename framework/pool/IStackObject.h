#pragma once

namespace Pool {

// A plain object that StackFactory recycles: Reload returns it to the state of a new one.
class IStackObject {
public:
    virtual ~IStackObject() = default;
    virtual void Reload() = 0;
};

}  // namespace Pool
