/*
 * Activates a named screen element, can play its animation, and finishes either at once or through
 * a delayed task. OnStart picks the wait and keeps the task's handle in _delay. OnRelease and the
 * destructor both go through CancelDelay, because the task captures this.
 */
#include "tutorial/actions/GuideUIShowAction.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/log/D.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

GuideUIShowAction::~GuideUIShowAction() { CancelDelay(); }

void GuideUIShowAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionTransformConfig>(_config, "GuideUIShowAction");
}

void GuideUIShowAction::OnStart() {
    GuideAction::OnStart();
    const GuideActionTransformConfig& c = *_typed;
    Engine::Transform* t = Screens() ? Screens()->QueryTransform(c.UIName) : nullptr;
    if (!t) {
        // A missing element still finishes, so a wrong name can't leave the action waiting for
        // ever.
        D::Error("can not find " + c.UIName);
        OnFinish();
        return;
    }
    _trans = t;
    Engine::Animation* anim = nullptr;
    if (c.AndAnimation && Screens()) {
        anim = Screens()->QueryAnimation(c.UIName);
        _anim = anim;
        if (anim) anim->Play();
    }
    t->gameObject()->SetActive(true);
    // A positive DelayCloseMs wins over the clip length. Without it a clip of 1.5 seconds gives
    // 1500 ms; with neither, the wait stays 0 and the action finishes here.
    int32_t waitMs = 0;
    if (c.DelayCloseMs > 0) {
        waitMs = c.DelayCloseMs;
    } else if (anim) {
        waitMs = static_cast<int32_t>(anim->GetLength(anim->clipName()) * 1000.0f);
    }
    if (waitMs <= 0) {
        OnFinish();
        return;
    }
    // Cancelled at release and in the destructor, so a late finish never reaches a released or freed action.
    _delay = Engine::DelayedTasks::Add(waitMs, [this] {
        // The handle is dropped before OnFinish, so nothing that call sets off sees this task as
        // pending.
        _delay = Engine::DelayHandle{};
        OnFinish();
    });
}

bool GuideUIShowAction::HasPendingFinish() const { return Engine::DelayedTasks::IsPending(_delay); }

void GuideUIShowAction::CancelDelay() {
    if (Engine::DelayedTasks::IsPending(_delay)) Engine::DelayedTasks::Cancel(_delay);
    _delay = Engine::DelayHandle{};
}

void GuideUIShowAction::OnRelease() {
    CancelDelay();
    // Only a timed show is undone. The _typed check lets a release without a config pass.
    if (_typed && _typed->DelayCloseMs > 0) {
        if (Engine::Transform* t = _trans.Get()) t->gameObject()->SetActive(false);
        if (Engine::Animation* anim = _anim.Get()) anim->Stop();
    }
    _trans.Reset();
    _anim.Reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
