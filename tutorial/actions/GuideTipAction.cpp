/*
 * Shows a translated text as an effect and finishes within OnStart, so the tip outlasts its own
 * finish. OnRelease is what asks for its removal.
 */
#include "tutorial/actions/GuideTipAction.h"

#include <utility>

#include "framework/util/LocaleExtension.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideTipAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionTipPfxConfig>(_config, "GuideTipAction");
}

void GuideTipAction::OnStart() {
    GuideAction::OnStart();
    _pfxData = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    _pfxData->Msg = Utils::LocaleExtension::Translate(_typed->Msg);
    // X 250 and Y -100 become 2.5 and -1.0; the depth is fixed at 10.
    const Engine::Vector3 origin{_typed->X / 100.0f, _typed->Y / 100.0f, 10.0f};
    _pfxInfo = Pfx::PfxInfoFactory::Pop(AssetPath, origin, {0, 0, 0}, nullptr, 1.0f, 0.0f, -1.0f, nullptr, true, true,
                                        false, true, true);
    if (Effects()) Effects()->ShowEffect(_pfxInfo, _pfxData, false);
    OnFinish();
}

void GuideTipAction::OnRelease() {
    // Removal uses the same info and payload that ShowEffect got, so both are kept until here.
    // _pfxInfo is empty when OnStart never ran or release already did.
    if (Effects() && _pfxInfo) Effects()->RemoveEffect(_pfxInfo, _pfxData, false);
    _pfxInfo.Reset();
    _pfxData.reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
