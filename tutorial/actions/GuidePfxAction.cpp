#include "tutorial/actions/GuidePfxAction.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "framework/log/D.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuidePfxAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionPfxConfig>(_config, "GuidePfxAction");
}

void GuidePfxAction::OnStart() {
    GuideAction::OnStart();
    const GuideActionPfxConfig& c = *_typed;
    UI::UIManager* screens = Screens();
    Engine::Transform* o = screens ? screens->QueryTransform(c.OriginPos) : nullptr;
    Engine::Transform* t = screens ? screens->QueryTransform(c.TargetPos) : nullptr;
    Engine::Transform* p = screens ? screens->QueryTransform(c.Parent) : nullptr;
    if (!o) {
        D::Error("can not find " + c.OriginPos);
    } else {
        Engine::Vector3 origin = o->position();
        Engine::Vector3 target{0, 0, 0};
        if (t) {
            target = t->position() + Engine::Vector3{c.OffsetX, c.OffsetY, 0.0f};
        } else {
            origin = origin + Engine::Vector3{c.OffsetX, c.OffsetY, 0.0f};
        }
        _pfxInfo = Pfx::PfxInfoFactory::Pop(c.AssetPath, origin, target, p, c.Duration, c.DelayTime, c.DelayDestroy,
                                            c.Callback, c.IsFromPool, c.IsLoop, c.IsBlackMask, c.IsFadeIn,
                                            c.IsFadeOut, c.Ease);
        if (Effects()) Effects()->ShowEffect(_pfxInfo, c.Data, false);
    }
    OnFinish();
}

void GuidePfxAction::OnRelease() {
    if (_typed && _typed->IsLoop && Effects() && _pfxInfo) Effects()->RemoveEffect(_pfxInfo, _typed->Data, false);
    _pfxInfo.Reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
