/*
 * Holds a tutorial step until the rotations reported through the scheduler reach the configured
 * count; OnStart registers the callback that OnRelease removes.
 */
#include "tutorial/actions/GuideCheckRotateAction.h"

#include <utility>

#include "framework/app/Registry.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {
namespace {
[[maybe_unused]] const bool kRegistryReset =
    App::Registry::AddReset("GuideCheckRotateAction", [] { GuideCheckRotateAction::RotateNum = 0; });
}  // namespace

void GuideCheckRotateAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionCountConfig>(_config, "GuideCheckRotateAction");
}

void GuideCheckRotateAction::OnStart() {
    GuideAction::OnStart();
    ++RotateNum;
    OnForbidDrag();
    if (Scheduler()) Scheduler()->RegisterCheckRotate(this, [this] { OnRotate(); });
}

void GuideCheckRotateAction::OnRotate() {
    if (_isRelease) return;
    // With Count 3 and a total of 0, the start makes it 1, two rotations raise it to 3 and the
    // third finishes; a following lesson with the same Count starts at 4 and finishes on its first
    // rotation.
    if (RotateNum >= _typed->Count) {
        OnFinish();
    } else {
        ++RotateNum;
    }
}

void GuideCheckRotateAction::OnRelease() {
    if (Scheduler()) Scheduler()->RemoveCheckRotate(this);
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
