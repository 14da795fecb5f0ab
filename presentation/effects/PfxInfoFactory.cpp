/*
 * Hands out filled effect requests, reusing returned ones from a single stack. Pop takes the last
 * request pushed or makes a new one, overwrites its settings and wraps it in a handle that
 * remembers the current Id; Push returns a request to the stack.
 */
#include "presentation/effects/PfxInfoFactory.h"

#include "framework/app/Registry.h"

namespace Pfx {
namespace {
// Each test and run starts with an empty pool and the first Id.
[[maybe_unused]] const bool kPfxInfoReset = App::Registry::AddReset("PfxInfoFactory", [] {
    PfxInfoFactory::Clear();
    PfxInfo::Uid = 1;
});
}  // namespace

std::vector<std::shared_ptr<PfxInfo>>& PfxInfoFactory::Infos() {
    static std::vector<std::shared_ptr<PfxInfo>> infos = [] {
        std::vector<std::shared_ptr<PfxInfo>> v;
        v.reserve(32);
        return v;
    }();
    return infos;
}

PfxInfoRef PfxInfoFactory::Pop(const std::string& assetPath, Engine::Vector3 originPos, Engine::Vector3 targetPos,
                               Engine::Transform* parent, float duration, float delayTime, float delayDestroy,
                               PfxCallback callback, bool isFromPool, bool isLoop, bool isBlackMask, bool isFadeIn,
                               bool isFadeOut, Engine::Ease ease, PfxAction frontEvent, PfxAction behindEvent,
                               PfxAction endEvent, PfxAction retainEvent, float delayMove) {
    std::shared_ptr<PfxInfo> info;
    auto& infos = Infos();
    if (isFromPool && !infos.empty()) {
        info = std::move(infos.back());
        infos.pop_back();
        // The new Id cuts off older handles: if a request with Id 7 is renewed while Uid is 12, a
        // handle remembering 7 reads as empty. This must come before the handle below is made,
        // since that copies the Id.
        info->Renew();
    } else {
        info = std::make_shared<PfxInfo>();
    }
    // A pooled request still carries its previous values, so every setting passed in is written,
    // defaults included. A setting added to Pop later needs its line here too.
    info->AssetPath = assetPath;
    info->OriginPos = originPos;
    info->TargetPos = targetPos;
    info->Parent = parent;
    info->Duration = duration;
    info->DelayTime = delayTime;
    info->DelayMove = delayMove;
    info->DelayDestroy = delayDestroy;
    info->Callback = std::move(callback);
    info->IsFromPool = isFromPool;
    info->IsLoop = isLoop;
    info->IsBlackMask = isBlackMask;
    info->IsFadeIn = isFadeIn;
    info->IsFadeOut = isFadeOut;
    info->Ease = ease;
    info->FrontEvent = std::move(frontEvent);
    info->BehindEvent = std::move(behindEvent);
    info->EndEvent = std::move(endEvent);
    info->RetainEvent = std::move(retainEvent);
    return PfxInfoRef(std::move(info));
}

void PfxInfoFactory::Push(std::shared_ptr<PfxInfo> info) {
    // The Id is left alone, so existing handles can still read the request, including its Done
    // flag, until Pop renews it.
    if (info) Infos().push_back(std::move(info));
}

}  // namespace Pfx
