#pragma once
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/actions/HiddenViews.h"
#include "tutorial/config/GuideActionMaskGridConfig.h"

namespace Logic::Guide::Actions {

// Hides the board's element views inside a rectangle: columns X to X + Weight, rows Y to Y + Height - 1.
class MaskGridAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    size_t HiddenCount() const { return _hidden.Count(); }

private:
    std::shared_ptr<const GuideActionMaskGridConfig> _typed;
    HiddenViews _hidden;
};

}  // namespace Logic::Guide::Actions
