/*
 * Holds the list of tweens and ticks it from a post-update hook that the first Add installs. Step
 * walks the list by index, so entries are not erased while it runs; dead and nested tweens are
 * skipped and dropped by Compact afterwards. The step counter lets TweenCore hold back a tween
 * restarted or resumed during the phase.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool installed = false;
    bool stepping = false;
    uint64_t steps = 0;

    // At exit: tweens kept alive only by their own callbacks would otherwise be reported as leaks.
    ~Registry() { ClearAll(); }

    void Compact() {
        // Erasing during a step would shift the entries and make the index loop skip tweens.
        if (stepping) return;
        std::erase_if(tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
    }

    void ClearAll() {
        std::vector<std::shared_ptr<TweenCore>> all;
        // Empties the shared list before killing, so whatever the kills set off does not change
        // the vector being walked.
        all.swap(tweens);
        for (auto& t : all) t->KillSilently();
    }
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

void Install() {
    Registry& r = Reg();
    // A second pair of hooks would tick each tween twice a frame.
    if (r.installed) return;
    r.installed = true;
    Hooks::AddPermanent(HookPhase::PostUpdate, HookOrder::Tweens, [] { TweenManager::Step(); });
    Hooks::AddPermanent(HookPhase::Reset, HookOrder::Tweens, [] { TweenManager::Clear(); });
}

}  // namespace

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    if (!tween) return;
    Install();
    Reg().tweens.push_back(tween);
}

void TweenManager::Step() {
    Registry& r = Reg();
    if (r.stepping) return;
    r.stepping = true;
    // Raised before the first tick, so a phase number is at least 1 and 0 can mean no hold in
    // TweenCore.
    ++r.steps;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Only the tweens that existed when the phase began; the list may grow meanwhile, so index, not iterators.
    const size_t n = r.tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the tween alive through its callbacks, even if an Add
        // reallocates the list.
        std::shared_ptr<TweenCore> t = r.tweens[i];
        if (!t->IsActive() || t->IsNested()) continue;
        t->Tick(t->ignoreTimeScale ? unscaled : scaled);
    }
    r.stepping = false;
    r.Compact();
}

void TweenManager::ForEach(const std::function<void(const std::shared_ptr<TweenCore>&)>& fn) {
    std::vector<std::shared_ptr<TweenCore>> snapshot = Reg().tweens;
    for (const auto& t : snapshot) {
        // Checked at each turn, because an earlier fn call may have killed this tween or nested
        // it.
        if (t->IsActive() && !t->IsNested()) fn(t);
    }
    Reg().Compact();
}

bool TweenManager::IsStepping() { return Reg().stepping; }

uint64_t TweenManager::StepNumber() { return Reg().steps; }

size_t TweenManager::Count() {
    const auto& all = Reg().tweens;
    // The list size would be too high, as dead and nested entries stay until the next Compact.
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Clear() {
    Registry& r = Reg();
    r.ClearAll();
}

}  // namespace Engine
