#include "tutorial/actions/GuidePfxAction.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "framework/log/D.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {
namespace {
// The payload handed to the effect page. The page recycles what it is given once the effect is gone, so the
// configuration's own payload (shared by every run of the tutorial) is copied into a pooled one first; a text
// is the only payload the lessons give an effect, any other kind is handed over as it is.
std::shared_ptr<Pfx::PfxDataBase> PayloadFor(const std::shared_ptr<Pfx::PfxDataBase>& data) {
    if (const auto* msg = dynamic_cast<const Pfx::MsgPfxData*>(data.get())) {
        auto copy = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
        copy->Msg = msg->Msg;
        return copy;
    }
    return data;
}
}  // namespace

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
                                            c.Callback, c.IsFromPool, c.IsLoop, c.IsBlackMask, c.IsFadeIn, c.IsFadeOut,
                                            c.Ease);
        _pfxData = PayloadFor(c.Data);
        if (Effects()) Effects()->ShowEffect(_pfxInfo, _pfxData, false);
    }
    OnFinish();
}

void GuidePfxAction::OnRelease() {
    if (_typed && _typed->IsLoop && Effects() && _pfxInfo) Effects()->RemoveEffect(_pfxInfo, _pfxData, false);
    _pfxInfo.Reset();
    _pfxData.reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
