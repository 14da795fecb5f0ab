/*
 * Shows a looping mask with a round window at each configured name the screen manager can resolve,
 * sized by a scale instead of a width and height. OnStart builds the payload, shows the effect and
 * finishes in one call. The effect stays up until OnRelease removes it, with the info and payload
 * kept from the start.
 */
#include "tutorial/actions/GuideRoundBlackAction.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideRoundBlackAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionRoundBlackPfxConfig>(_config, "GuideRoundBlackAction");
}

void GuideRoundBlackAction::OnStart() {
    GuideAction::OnStart();
    _pfxData = Pfx::PfxDataFactory::Pop<Pfx::RoundBlackPfxData>();
    for (const RoundBlackInfo& hole : _typed->RoundBlackInfos) {
        Engine::Transform* t = Screens() ? Screens()->QueryTransform(hole.UIName) : nullptr;
        if (!t) continue;
        const Engine::Vector3 p = t->position();
        // Hundredths truncates, so a position of 1.5 is stored as 150 and -0.256 as -25.
        _pfxData->X.push_back(Hundredths(p.x));
        _pfxData->Y.push_back(Hundredths(p.y));
        _pfxData->Scale.push_back(Hundredths(hole.Scale));
    }
    // Taken from the filled lists, not the configuration, because unresolved names were skipped.
    _pfxData->Count = static_cast<int32_t>(_pfxData->X.size());
    _pfxInfo = Pfx::PfxInfoFactory::Pop(AssetPath, {0, 0, 0}, {0, 0, 0}, nullptr, 1.0f, 0.0f, -1.0f, nullptr, true,
                                        true, false, _typed->IsFadeIn, _typed->IsFadeOut);
    if (Effects()) Effects()->ShowEffect(_pfxInfo, _pfxData, false);
    OnFinish();
}

void GuideRoundBlackAction::OnRelease() {
    if (Effects() && _pfxInfo) Effects()->RemoveEffect(_pfxInfo, _pfxData, false);
    _pfxInfo.Reset();
    _pfxData.reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
