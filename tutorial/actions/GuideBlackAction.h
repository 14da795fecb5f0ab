#pragma once
#include <memory>

#include "presentation/effects/BlackPfxData.h"
#include "presentation/effects/PfxInfo.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionBlackPfxConfig.h"

namespace Logic::Guide::Actions {

// A dark mask over the screen with a rectangular window over each named screen position that exists.
class GuideBlackAction : public GuideAction {
public:
    static constexpr const char* AssetPath = "Prefab/Pfx/BlackPfx";

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    const Pfx::PfxInfoRef& Info() const { return _pfxInfo; }
    const std::shared_ptr<Pfx::BlackPfxData>& Payload() const { return _pfxData; }

private:
    std::shared_ptr<const GuideActionBlackPfxConfig> _typed;
    Pfx::PfxInfoRef _pfxInfo;
    std::shared_ptr<Pfx::BlackPfxData> _pfxData;
};

}  // namespace Logic::Guide::Actions
