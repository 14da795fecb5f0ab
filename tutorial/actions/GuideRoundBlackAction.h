#pragma once
#include <memory>

#include "presentation/effects/PfxInfo.h"
#include "presentation/effects/RoundBlackPfxData.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionRoundBlackPfxConfig.h"

namespace Logic::Guide::Actions {

// A dark mask over the screen with a round window over each named screen position that exists.
class GuideRoundBlackAction : public GuideAction {
public:
    static constexpr const char* AssetPath = "Prefab/Pfx/RoundBlackPfx";

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    const Pfx::PfxInfoRef& Info() const { return _pfxInfo; }
    const std::shared_ptr<Pfx::RoundBlackPfxData>& Payload() const { return _pfxData; }

private:
    std::shared_ptr<const GuideActionRoundBlackPfxConfig> _typed;
    Pfx::PfxInfoRef _pfxInfo;
    std::shared_ptr<Pfx::RoundBlackPfxData> _pfxData;
};

}  // namespace Logic::Guide::Actions
