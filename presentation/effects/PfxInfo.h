#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "presentation/effects/PfxEvent.h"

namespace Pfx {

// Called once when an effect finishes, with its object's transform (null when the template loaded nothing).
using PfxCallback = std::function<void(Engine::Transform*)>;

// One effect request: what to show, where, for how long and whom to tell. A plain object recycled through
// PfxInfoFactory; hold it through a PfxInfoRef, which notices when the request was handed out again.
class PfxInfo {
public:
    // Increases by one with every construction or refill; a reused request gets a new Id.
    static inline int32_t Uid = 1;

    int32_t Id = 0;
    std::string AssetPath;
    Engine::Vector3 OriginPos;
    // (0, 0, 0): the effect stays where it shows.
    Engine::Vector3 TargetPos;
    // Where a newly spawned object is created; empty: the page's content node (filled in when shown).
    Engine::Ref<Engine::Transform> Parent;
    float Duration = 0.0f;
    float DelayTime = 0.0f;
    float DelayMove = 0.0f;
    float DelayDestroy = -1.0f;
    PfxCallback Callback;
    bool IsFromPool = true;
    bool IsLoop = false;
    bool IsBlackMask = false;
    bool IsFadeIn = false;
    bool IsFadeOut = false;
    Engine::Ease Ease = Engine::Ease::Linear;
    PfxAction FrontEvent;
    PfxAction BehindEvent;
    PfxAction EndEvent;
    PfxAction RetainEvent;
    // Lifetime over or being removed: the page calls Callback.
    bool Finish = false;
    // May be taken down: the page recycles it. Both stay set after the effect is gone.
    bool Done = false;

    PfxInfo() { Id = Uid++; }
    // Takes a new Id (the pool's refill).
    void Renew() { Id = Uid++; }
};

// A kept request: the request and the Id it had when handed out. Once the request is recycled and handed out
// for another effect its Id changes and this handle reads as empty, so a stale holder cannot remove, hide or
// read someone else's effect. A request made outside the pool lives as long as a handle holds it.
class PfxInfoRef {
public:
    PfxInfoRef() = default;
    explicit PfxInfoRef(std::shared_ptr<PfxInfo> info) : _info(std::move(info)), _id(_info ? _info->Id : 0) {}

    // The request while it still belongs to this handle, else nullptr.
    PfxInfo* Get() const { return _info && _info->Id == _id ? _info.get() : nullptr; }
    PfxInfo* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The Id remembered when handed out (0 for an empty handle).
    int32_t Id() const { return _id; }
    // True when the effect is over for this holder: done, handed out again, or never there.
    bool IsGone() const {
        const PfxInfo* i = Get();
        return i == nullptr || i->Done;
    }
    // The shared request (the page keeps it while shown).
    const std::shared_ptr<PfxInfo>& Shared() const { return _info; }
    void Reset() { *this = PfxInfoRef(); }

    friend bool operator==(const PfxInfoRef& a, const PfxInfoRef& b) { return a._info == b._info && a._id == b._id; }

private:
    std::shared_ptr<PfxInfo> _info;
    int32_t _id = 0;
};

}  // namespace Pfx
