/*
 * Plays one animation at the board's centre and then hands the kept elements to the engine's
 * elimination in a single call. Init takes shared ownership of the elements, so they outlive the
 * wait, and OnUpdate acts when the time is up or the end event has moved _curTime forward.
 */
#include "puzzle/engine/UseElimGroupCmd.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "presentation/effects/AnimPfxInfo.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/PlayViews.h"

namespace Logic::Play {

void UseElimGroupCmd::Init(const std::vector<Data::Play::ElementData*>& elems, const Data::Play::CellPos& pos) {
    (void)pos;
    for (Data::Play::ElementData* e : elems) {
        if (e) _elems.push_back(e->shared_from_this());
    }
    // Over the board's centre; without the effect runtime or a board the full duration runs.
    Board::GridView* grid = PlayViews::Grid();
    if (Pfx::PfxManager* pfx = Pfx::PfxManager::Instance; pfx && grid) {
        Pfx::AnimPfxInfo info;
        info.PfxType = Pfx::PfxType::PropsElimGroup;
        info.OriginPos = {grid->CenterPos.x, grid->CenterPos.y, 0.0f};
        info.EndEvent = std::make_shared<const std::function<void()>>(
            Guard(this, [](UseElimGroupCmd* self) { self->OnAnimEnd(); }));
        pfx->ShowAnimPfx(info);
    }
}

void UseElimGroupCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime < AnimDuration) return;
    std::vector<Data::Play::ElementData*> raw;
    // The raw pointers are valid for the call because _elems still owns the elements.
    for (const Data::Play::ElementPtr& e : _elems) raw.push_back(e.get());
    PlayManager::Instance->EliminateElements(raw);
    Done();
}

}  // namespace Logic::Play
