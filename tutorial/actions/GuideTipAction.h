#pragma once
#include <memory>

#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxInfo.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionTipPfxConfig.h"

namespace Logic::Guide::Actions {

// A text bubble with the localised text of the configured key, at a position in hundredths of a world unit.
class GuideTipAction : public GuideAction {
public:
    static constexpr const char* AssetPath = "Prefab/Pfx/TipPfx";

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    const Pfx::PfxInfoRef& Info() const { return _pfxInfo; }
    const std::shared_ptr<Pfx::MsgPfxData>& Payload() const { return _pfxData; }

private:
    std::shared_ptr<const GuideActionTipPfxConfig> _typed;
    Pfx::PfxInfoRef _pfxInfo;
    std::shared_ptr<Pfx::MsgPfxData> _pfxData;
};

}  // namespace Logic::Guide::Actions
