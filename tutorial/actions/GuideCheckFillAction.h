#pragma once
#include <memory>

#include "puzzle/model/CellPos.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionDragConfig.h"

namespace Logic::Guide::Actions {

// Drop lesson: rotating is forbidden, only the lesson's slot may be dragged, and the lesson waits until the
// game accepts a drop on its cell.
class GuideCheckFillAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

private:
    std::shared_ptr<const GuideActionDragConfig> _typed;
    Data::Play::CellPos _pos{0, 0};
    bool _registered = false;
};

}  // namespace Logic::Guide::Actions
