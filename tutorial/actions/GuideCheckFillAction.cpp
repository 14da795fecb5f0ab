#include "tutorial/actions/GuideCheckFillAction.h"

#include <utility>

#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {
using Data::Guide::DragGuideOperate;

void GuideCheckFillAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionDragConfig>(_config, "GuideCheckFillAction");
}

void GuideCheckFillAction::OnStart() {
    GuideAction::OnStart();
    OnForbidRotate();
    _pos = Data::Play::CellPos{_typed->X, _typed->Y};
    if (!Scheduler()) return;
    // The game controller reports FillSuccess only for a drop it accepts (ready, fitting, on this cell); clicks,
    // drags and refused drops leave the lesson open.
    Scheduler()->RegisterCheckDragFill(
        _pos, this,
        [this](DragGuideOperate operate) {
            if (operate == DragGuideOperate::FillSuccess && !_isRelease) OnFinish();
        },
        _typed->Type);
    _registered = true;
}

void GuideCheckFillAction::OnRelease() {
    if (_registered && Scheduler()) Scheduler()->RemoveCheckDragFill(_pos, this);
    _registered = false;
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
