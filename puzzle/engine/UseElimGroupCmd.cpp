#include "puzzle/engine/UseElimGroupCmd.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void UseElimGroupCmd::Init(const std::vector<Data::Play::ElementData*>& elems, const Data::Play::CellPos& pos) {
    (void)pos;
    for (Data::Play::ElementData* e : elems) {
        if (e) _elems.push_back(e->shared_from_this());
    }
    // The animation over the board's centre belongs to the effect runtime; until then the full duration runs.
}

void UseElimGroupCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime < AnimDuration) return;
    std::vector<Data::Play::ElementData*> raw;
    for (const Data::Play::ElementPtr& e : _elems) raw.push_back(e.get());
    PlayManager::Instance->EliminateElements(raw);
    Done();
}

}  // namespace Logic::Play
