#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "presentation/effects/PfxInfo.h"

namespace Pfx {

// The pool of effect requests (a stack handed back as pushed, no upper bound). Requests are shared rather
// than owned by the stack because callers keep them after showing them.
class PfxInfoFactory {
public:
    // A request filled with these values and a new Id: from the pool when isFromPool (a new one when the pool is
    // empty), else always a new one. Finish and Done are left as they were.
    static PfxInfoRef Pop(const std::string& assetPath, Engine::Vector3 originPos, Engine::Vector3 targetPos,
                          Engine::Transform* parent, float duration, float delayTime, float delayDestroy,
                          PfxCallback callback = nullptr, bool isFromPool = true, bool isLoop = false,
                          bool isBlackMask = false, bool isFadeIn = false, bool isFadeOut = false,
                          Engine::Ease ease = Engine::Ease::Linear, PfxAction frontEvent = nullptr,
                          PfxAction behindEvent = nullptr, PfxAction endEvent = nullptr,
                          PfxAction retainEvent = nullptr, float delayMove = 0.0f);
    // Puts a request back (the effect page does, once its effect is taken down).
    static void Push(std::shared_ptr<PfxInfo> info);
    // Requests waiting in the pool.
    static size_t Count() { return Infos().size(); }
    // Empties the pool (tests).
    static void Clear() { Infos().clear(); }

private:
    static std::vector<std::shared_ptr<PfxInfo>>& Infos();
};

}  // namespace Pfx
