/*
 * Puts up a looping mask with one window for each configured name that resolves to a screen
 * position, and finishes within the same OnStart call. The mask outlives that finish: OnRelease
 * takes it down with the same info and payload objects that OnStart showed, so both are kept as
 * members between the two calls.
 */
#include "tutorial/actions/GuideBlackAction.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideBlackAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionBlackPfxConfig>(_config, "GuideBlackAction");
}

void GuideBlackAction::OnStart() {
    GuideAction::OnStart();
    _pfxData = Pfx::PfxDataFactory::Pop<Pfx::BlackPfxData>();
    for (const BlackInfo& hole : _typed->BlackInfos) {
        // An unregistered name is logged by the screen manager; that window is left out.
        Engine::Transform* t = Screens() ? Screens()->QueryTransform(hole.UIName) : nullptr;
        // Skipped before any push, so the four lists stay index-aligned: three names with one
        // unknown give lists of two and a Count of 2.
        if (!t) continue;
        const Engine::Vector3 p = t->position();
        _pfxData->X.push_back(Hundredths(p.x));
        _pfxData->Y.push_back(Hundredths(p.y));
        _pfxData->Width.push_back(hole.Width * 100);
        _pfxData->Height.push_back(hole.Height * 100);
    }
    _pfxData->Count = static_cast<int32_t>(_pfxData->X.size());
    _pfxInfo = Pfx::PfxInfoFactory::Pop(AssetPath, {0, 0, 0}, {0, 0, 0}, nullptr, 1.0f, 0.0f, -1.0f, nullptr, true,
                                        true, false, _typed->IsFadeIn, _typed->IsFadeOut);
    if (Effects()) Effects()->ShowEffect(_pfxInfo, _pfxData, false);
    OnFinish();
}

void GuideBlackAction::OnRelease() {
    if (Effects() && _pfxInfo) Effects()->RemoveEffect(_pfxInfo, _pfxData, false);
    _pfxInfo.Reset();
    _pfxData.reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
