/*
 * Holds the process-wide play generator and the optional observer of its draws. Only draws made
 * through GetPlayRandom reach the observer; direct calls on PlayRandom() bypass it.
 */
#include "framework/random/RandomDefine.h"

#include <utility>

#include "framework/app/Registry.h"

namespace Utils {
namespace {
RandomDefine::DrawObserver g_observer;
}

RandomSystem& RandomDefine::PlayRandom() {
    static RandomSystem stream;
    return stream;
}

int32_t RandomDefine::GetPlayRandom(std::string_view tagReason, int32_t min, int32_t max) {
    int32_t result = PlayRandom().GetRandom(min, max);
    // Rejected draws are reported too, with min as the result.
    if (g_observer) g_observer(tagReason, min, max, result);
    return result;
}

int32_t RandomDefine::ReSetPlayRandom() { return PlayRandom().ResetSeed(); }

void RandomDefine::SetPlayRandomSeed(int32_t seed) { PlayRandom().SetSeed(seed); }

RandomDefine::DrawObserver RandomDefine::SetDrawObserver(DrawObserver observer) {
    // Moved out before the slot is overwritten, so the caller can reinstall it later.
    DrawObserver old = std::move(g_observer);
    g_observer = std::move(observer);
    return old;
}

}  // namespace Utils

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("play random stream", [] { Utils::RandomDefine::PlayRandom() = Utils::RandomSystem{}; });
}  // namespace
