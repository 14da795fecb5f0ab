/*
 * Enters sixteen effect behaviour classes into the engine's component registry, each under a
 * string equal to its class name. The registry calls are the only work done here; a flag local to
 * the function makes repeated calls harmless, so more than one start-up path may call it. A
 * further behaviour needs both its include and its own line in the list.
 */
#include "presentation/effects/PfxBehaviours.h"

#include "engine/template/ComponentRegistry.h"
#include "presentation/effects/AnimationPfx.h"
#include "presentation/effects/BestScorePfx.h"
#include "presentation/effects/BlackPfx.h"
#include "presentation/effects/BombScoreTipPfx.h"
#include "presentation/effects/BubblePfx.h"
#include "presentation/effects/CrossBombPfx.h"
#include "presentation/effects/DragBlackPfx.h"
#include "presentation/effects/GameStartTipPfx.h"
#include "presentation/effects/LvUpPfx.h"
#include "presentation/effects/RandomPosPfx.h"
#include "presentation/effects/RocketCreatePfx.h"
#include "presentation/effects/RotateGuidePfx.h"
#include "presentation/effects/RoundBlackPfx.h"
#include "presentation/effects/ScoreTipPfx.h"
#include "presentation/effects/TargetPfx.h"
#include "presentation/effects/TweenAnimationPfx.h"

namespace Pfx {

void PfxBehaviours::Register() {
    // The flag lives as long as the program and is never set back, so the list runs on the first
    // call only. It is set before the registrations, so a nested call would return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // The string is separate from the C++ type, so renaming a class does not change the name it is
    // registered under.
    Engine::ComponentRegistry::Register<AnimationPfx>("AnimationPfx");
    Engine::ComponentRegistry::Register<BestScorePfx>("BestScorePfx");
    Engine::ComponentRegistry::Register<RocketCreatePfx>("RocketCreatePfx");
    Engine::ComponentRegistry::Register<TweenAnimationPfx>("TweenAnimationPfx");
    Engine::ComponentRegistry::Register<BubblePfx>("BubblePfx");
    Engine::ComponentRegistry::Register<GameStartTipPfx>("GameStartTipPfx");
    Engine::ComponentRegistry::Register<LvUpPfx>("LvUpPfx");
    Engine::ComponentRegistry::Register<CrossBombPfx>("CrossBombPfx");
    Engine::ComponentRegistry::Register<RandomPosPfx>("RandomPosPfx");
    Engine::ComponentRegistry::Register<TargetPfx>("TargetPfx");
    Engine::ComponentRegistry::Register<BlackPfx>("BlackPfx");
    Engine::ComponentRegistry::Register<RoundBlackPfx>("RoundBlackPfx");
    Engine::ComponentRegistry::Register<DragBlackPfx>("DragBlackPfx");
    Engine::ComponentRegistry::Register<ScoreTipPfx>("ScoreTipPfx");
    Engine::ComponentRegistry::Register<BombScoreTipPfx>("BombScoreTipPfx");
    Engine::ComponentRegistry::Register<RotateGuidePfx>("RotateGuidePfx");
}

}  // namespace Pfx
