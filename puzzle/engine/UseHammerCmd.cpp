/*
 * Runs a timed prop on the selected elements: Init keeps them and starts the animation, OnUpdate
 * waits and then either arms a bomb or eliminates the list. The end event shortens the wait by
 * setting _curTime to AnimDuration.
 */
#include "puzzle/engine/UseHammerCmd.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "presentation/effects/AnimPfxInfo.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/PlayViews.h"

namespace Logic::Play {

namespace {
// Takes shared ownership of each non-null element, so the list stays valid while the animation
// runs.
std::vector<Data::Play::ElementPtr> Keep(const std::vector<Data::Play::ElementData*>& elems) {
    std::vector<Data::Play::ElementPtr> kept;
    kept.reserve(elems.size());
    for (Data::Play::ElementData* e : elems) {
        if (e) kept.push_back(e->shared_from_this());
    }
    return kept;
}
}  // namespace

void UseHammerCmd::Init(const std::vector<Data::Play::ElementData*>& elems) {
    _elems = Keep(elems);
    // Without the effect runtime or the element's view the command keeps its full duration.
    Board::ElementView* view = _elems.empty() ? nullptr : PlayViews::Element(_elems.front().get());
    if (Pfx::PfxManager* pfx = Pfx::PfxManager::Instance; pfx && view) {
        Pfx::AnimPfxInfo info;
        info.PfxType = Pfx::PfxType::PropsHammer;
        info.OriginPos = view->transform()->position();
        info.EndEvent = std::make_shared<const std::function<void()>>(
            Guard(this, [](UseHammerCmd* self) { self->OnAnimEnd(); }));
        pfx->ShowAnimPfx(info);
    }
}

void UseHammerCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime < AnimDuration) return;
    // Only the first element decides: if it is a bomb it is armed and nothing is passed to the
    // elimination here. An empty list skips both branches and the command just finishes.
    if (!_elems.empty() && _elems.front()->IsBomb()) {
        _elems.front()->SetBomb(true);
    } else if (!_elems.empty()) {
        std::vector<Data::Play::ElementData*> raw;
        for (const Data::Play::ElementPtr& e : _elems) raw.push_back(e.get());
        PlayManager::Instance->EliminateElements(raw);
    }
    Done();
}

}  // namespace Logic::Play
