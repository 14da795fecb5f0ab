#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Ease.h"
#include "presentation/effects/PfxDataBase.h"
#include "presentation/effects/PfxInfo.h"
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// An effect between named screen positions: the template, where it starts and goes (names; empty: none), its
// parent, timing, flags and payload.
class GuideActionPfxConfig : public GuideActionConfig {
public:
    GuideActionPfxConfig() : GuideActionConfig("GuidePfxAction") {}
    explicit GuideActionPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::string AssetPath;
    std::string OriginPos;
    std::string TargetPos;
    std::string Parent;
    float Duration = 1.0f;
    float DelayTime = 0.0f;
    float DelayDestroy = -1.0f;
    Pfx::PfxCallback Callback;
    bool IsFromPool = true;
    bool IsLoop = false;
    bool IsBlackMask = false;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    Engine::Ease Ease = Engine::Ease::Linear;
    bool IsFadeIn = true;
    bool IsFadeOut = true;
    std::shared_ptr<Pfx::PfxDataBase> Data;
};

}  // namespace Logic::Guide
