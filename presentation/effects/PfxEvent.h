#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Pfx {

// A callback without arguments that can be added to an event and taken out again by identity (a std::function
// cannot be compared, so callers keep the shared handle they added).
using PfxAction = std::shared_ptr<const std::function<void()>>;

// Wraps fn; an empty fn gives a null action.
inline PfxAction MakeAction(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

// A multicast list of actions: adding combines, removing takes one occurrence out (the last added, as with
// delegates); adding or removing null changes nothing.
class PfxEventList {
public:
    void Add(const PfxAction& action) {
        if (action) _actions.push_back(action);
    }
    void Remove(const PfxAction& action) {
        if (!action) return;
        auto it = std::find(_actions.rbegin(), _actions.rend(), action);
        if (it != _actions.rend()) _actions.erase(std::next(it).base());
    }
    bool Empty() const { return _actions.empty(); }
    size_t Count() const { return _actions.size(); }
    void Clear() { _actions.clear(); }
    // Calls every action in order and empties the list first, so an action may add itself again for the next
    // call.
    void InvokeOnce() {
        std::vector<PfxAction> now;
        now.swap(_actions);
        for (const PfxAction& a : now) (*a)();
    }

private:
    std::vector<PfxAction> _actions;
};

}  // namespace Pfx
