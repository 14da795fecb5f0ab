#pragma once
#include <memory>

#include "presentation/effects/PfxDataBase.h"
#include "presentation/effects/PfxInfo.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionPfxConfig.h"

namespace Logic::Guide::Actions {

// An effect from one named screen position (toward another, when named), on the general effect page. A looping
// effect stays until the step releases the action; a one-shot effect ends by itself.
class GuidePfxAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    const Pfx::PfxInfoRef& Info() const { return _pfxInfo; }

private:
    std::shared_ptr<const GuideActionPfxConfig> _typed;
    Pfx::PfxInfoRef _pfxInfo;
    std::shared_ptr<Pfx::PfxDataBase> _pfxData;
};

}  // namespace Logic::Guide::Actions
