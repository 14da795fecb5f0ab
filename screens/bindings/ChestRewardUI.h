/*
 * Holds typed references to the pieces of the chest reward screen, so that other code can reach a
 * button, animation, particle system or text without searching the node tree. Members come in runs
 * that share a prefix: Go is the object, Trans its RectTransform, and the last part names a
 * further component. Create and Fields override the base class and need an instance, while Nodes
 * and Describe are static and can be used before one exists.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of ChestRewardPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class ChestRewardUI : public UI::Core::BaseUI {
public:
    // This run has a Button but no Image reference, unlike the ClaimBtn and WatchAdBtn runs below.
    Engine::Ref<Engine::GameObject> ChestBtnGo;
    Engine::Ref<Engine::RectTransform> ChestBtnTrans;
    Engine::Ref<Engine::Button> ChestBtnBtn;
    Engine::Ref<Engine::GameObject> ChestStarGo;
    Engine::Ref<Engine::RectTransform> ChestStarTrans;
    Engine::Ref<Engine::Animation> ChestStarAnim;
    Engine::Ref<Engine::GameObject> StarPfxGo;
    Engine::Ref<Engine::RectTransform> StarPfxTrans;
    Engine::Ref<Engine::ParticleSystem> StarPfxParticleSystem;
    Engine::Ref<Engine::GameObject> ChestLevelGo;
    Engine::Ref<Engine::RectTransform> ChestLevelTrans;
    Engine::Ref<Engine::Animation> ChestLevelAnim;
    Engine::Ref<Engine::GameObject> LevelPfxGo;
    Engine::Ref<Engine::RectTransform> LevelPfxTrans;
    Engine::Ref<Engine::ParticleSystem> LevelPfxParticleSystem;
    // Only the object and its transform are kept here, with no further component.
    Engine::Ref<Engine::GameObject> RewardPosGo;
    Engine::Ref<Engine::RectTransform> RewardPosTrans;
    Engine::Ref<Engine::GameObject> BtnContainerGo;
    Engine::Ref<Engine::RectTransform> BtnContainerTrans;
    Engine::Ref<Engine::Animation> BtnContainerAnim;
    Engine::Ref<Engine::GameObject> ClaimBtnGo;
    Engine::Ref<Engine::RectTransform> ClaimBtnTrans;
    Engine::Ref<Engine::Image> ClaimBtnImg;
    Engine::Ref<Engine::Button> ClaimBtnBtn;
    // The label has its own run, separate from ClaimBtn, because its Text is reached through a
    // different object reference.
    Engine::Ref<Engine::GameObject> ClaimTextGo;
    Engine::Ref<Engine::RectTransform> ClaimTextTrans;
    Engine::Ref<Engine::Text> ClaimTextText;
    Engine::Ref<Engine::GameObject> WatchAdBtnGo;
    Engine::Ref<Engine::RectTransform> WatchAdBtnTrans;
    Engine::Ref<Engine::Image> WatchAdBtnImg;
    Engine::Ref<Engine::Button> WatchAdBtnBtn;
    Engine::Ref<Engine::GameObject> WatchAdTextGo;
    Engine::Ref<Engine::RectTransform> WatchAdTextTrans;
    Engine::Ref<Engine::Text> WatchAdTextText;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<ChestRewardUI>& b);
};

}  // namespace UI
