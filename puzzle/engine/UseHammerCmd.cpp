#include "puzzle/engine/UseHammerCmd.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

namespace {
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
    // The hammer's animation belongs to the effect runtime; until it is there the command keeps its full
    // duration, and an end event reaches it through OnAnimEnd.
}

void UseHammerCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime < AnimDuration) return;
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
