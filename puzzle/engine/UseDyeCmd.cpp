/*
 * Recolours a list of elements in two steps, with the brush animation between them. Init swaps
 * each target in the model for a new element of the source's type and colour, and OnUpdate
 * exchanges the views once AnimDuration is reached. Both steps share two lists: _replaceElems[i -
 * 1] belongs to _elems[i], because _elems also holds the source at index 0.
 */
#include "puzzle/engine/UseDyeCmd.h"

#include "control/data/AnalyzeDataManager.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "presentation/effects/AnimPfxInfo.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/PlayDataFactory.h"

namespace Logic::Play {

// A colour outside the four cases gives the plain base name, without a suffix.
std::string UseDyeCmd::AnimName(Data::Play::ItemColor color) {
    switch (color) {
        case Data::Play::ItemColor::Red: return std::string(BaseAnimName) + "Red";
        case Data::Play::ItemColor::Blue: return std::string(BaseAnimName) + "Blue";
        case Data::Play::ItemColor::Green: return std::string(BaseAnimName) + "Green";
        case Data::Play::ItemColor::Yellow: return std::string(BaseAnimName) + "Yellow";
        default: return BaseAnimName;
    }
}

void UseDyeCmd::Init(const std::vector<Data::Play::ElementData*>& elems) {
    for (Data::Play::ElementData* e : elems) {
        if (e) _elems.push_back(e->shared_from_this());
    }
    // With no elements there is no source to read; OnUpdate then finds nothing to swap and
    // finishes after the full duration.
    if (_elems.empty()) return;
    const Data::Play::ElementData& source = *_elems.front();
    // The brush in the source's colour; without the effect runtime or the source's view the full duration runs.
    if (Pfx::PfxManager* pfx = Pfx::PfxManager::Instance) {
        if (Board::ElementView* view = PlayViews::Element(_elems.front().get())) {
            Pfx::AnimPfxInfo info;
            info.PfxType = Pfx::PfxType::PropsDye;
            info.AnimName = AnimName(source.Color);
            info.OriginPos = view->transform()->position();
            info.EndEvent = std::make_shared<const std::function<void()>>(
                Guard(this, [](UseDyeCmd* self) { self->OnAnimEnd(); }));
            pfx->ShowAnimPfx(info);
        }
    }
    const int32_t round = Data::Analyze::AnalyzeDataManager::Instance
                              ? Data::Analyze::AnalyzeDataManager::Instance->Data().GameRound
                              : 0;
    for (size_t i = 1; i < _elems.size(); ++i) {
        Data::Play::ElementData& target = *_elems[i];
        // Type and colour come from the source, position and subtype from the target.
        Data::Play::ElementPtr made = Data::Play::PlayDataFactory::CreateElement(
            source.Type, target.PosX, target.PosY, round, source.Color, target.SubType, 0);
        if (!made || !target.Parent) {
            Engine::Log::Warning("[UseDyeCmd] Target at (" + std::to_string(target.PosX) + ", " +
                                 std::to_string(target.PosY) + ") not recoloured; it stays as it is");
            // The null keeps the two lists aligned: with source S and targets A and B, a failed A
            // gives {null, new B}, so B at _elems[2] still finds its replacement at index 1.
            _replaceElems.push_back(nullptr);
            continue;
        }
        // The new element takes the target's cell, its place in its block, its countdown and its load item;
        // the old one stays in _elems until its view has been removed.
        target.Parent->ReplaceElement(made, true);
        _replaceElems.push_back(made);
    }
}

void UseDyeCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    // OnAnimEnd sets _curTime to AnimDuration, so the next update passes this test early.
    if (_curTime < AnimDuration) return;
    for (size_t i = 1; i < _elems.size(); ++i) {
        const Data::Play::ElementPtr& made = _replaceElems[i - 1];
        // A target that was not replaced keeps its old view.
        if (!made) continue;
        PlayViews::RemoveElement(_elems[i].get());
        PlayViews::AddElement(made.get());
    }
    Done();
}

}  // namespace Logic::Play
