/*
 * Starts a list's animations together in one pass and hangs the loop on the last existing one.
 */
#include "framework/util/TweenGroup.h"

namespace Utils {

void TweenGroup::Play(const std::vector<Engine::Ref<Engine::TweenAnimation>>& list) {
    Engine::TweenAnimation* last = nullptr;
    for (const auto& ref : list) {
        Engine::TweenAnimation* animation = ref.Get();
        if (!animation) continue;
        animation->Restart();
        last = animation;
    }
    if (!last) return;
    // The reference is checked on completion, so a destroyed group ends the chain.
    Engine::Ref<TweenGroup> self = this;
    last->SetCompleteAction([self] {
        if (TweenGroup* group = self.Get()) group->Play(group->_loop);
    });
}

}  // namespace Utils
