/*
 * Declares the typed references for one page's widgets, together with the calls that fill, list
 * and register them. Each node has an object reference and a transform, and some add an image, a
 * text or an animation. The references are public and start without a target, so code that uses
 * them has to run after the template or Create has set them.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of GamePlayPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class GamePlayUI : public UI::Core::BaseUI {
public:
    // Member names are the node name plus a suffix for the type: Go for the object, Trans for the
    // transform, Img, Text and Anim for the components. Nodes lists the same suffixes, so a new
    // member should follow the pattern.
    Engine::Ref<Engine::GameObject> BackgroundGo;
    Engine::Ref<Engine::RectTransform> BackgroundTrans;
    Engine::Ref<Engine::Image> BackgroundImg;
    Engine::Ref<Engine::GameObject> GridCenterGo;
    Engine::Ref<Engine::RectTransform> GridCenterTrans;
    Engine::Ref<Engine::GameObject> ComboGo;
    Engine::Ref<Engine::RectTransform> ComboTrans;
    Engine::Ref<Engine::GameObject> UseShadowGo;
    Engine::Ref<Engine::RectTransform> UseShadowTrans;
    Engine::Ref<Engine::Image> UseShadowImg;
    Engine::Ref<Engine::GameObject> PreShadowGo;
    Engine::Ref<Engine::RectTransform> PreShadowTrans;
    Engine::Ref<Engine::Image> PreShadowImg;
    Engine::Ref<Engine::GameObject> NextShadowGo;
    Engine::Ref<Engine::RectTransform> NextShadowTrans;
    Engine::Ref<Engine::Image> NextShadowImg;
    Engine::Ref<Engine::GameObject> HolderTextGo;
    Engine::Ref<Engine::RectTransform> HolderTextTrans;
    // The doubled word is the pattern at work: node HolderText plus suffix Text.
    Engine::Ref<Engine::Text> HolderTextText;
    Engine::Ref<Engine::GameObject> NextBlockGo;
    Engine::Ref<Engine::RectTransform> NextBlockTrans;
    Engine::Ref<Engine::Image> NextBlockImg;
    // Four nodes carry an animation: NextBlock, CurrentBlock, NewBlock and HolderBlock.
    Engine::Ref<Engine::Animation> NextBlockAnim;
    Engine::Ref<Engine::GameObject> PreviewBlockGo;
    Engine::Ref<Engine::RectTransform> PreviewBlockTrans;
    Engine::Ref<Engine::GameObject> CurrentBlockGo;
    Engine::Ref<Engine::RectTransform> CurrentBlockTrans;
    Engine::Ref<Engine::Image> CurrentBlockImg;
    Engine::Ref<Engine::Animation> CurrentBlockAnim;
    Engine::Ref<Engine::GameObject> UseBlockGo;
    Engine::Ref<Engine::RectTransform> UseBlockTrans;
    Engine::Ref<Engine::GameObject> RoundGo;
    Engine::Ref<Engine::RectTransform> RoundTrans;
    Engine::Ref<Engine::Image> RoundImg;
    Engine::Ref<Engine::GameObject> RotateArrowGo;
    Engine::Ref<Engine::RectTransform> RotateArrowTrans;
    Engine::Ref<Engine::GameObject> NewBlockGo;
    Engine::Ref<Engine::RectTransform> NewBlockTrans;
    Engine::Ref<Engine::Image> NewBlockImg;
    Engine::Ref<Engine::Animation> NewBlockAnim;
    Engine::Ref<Engine::GameObject> NewNextBlockGo;
    Engine::Ref<Engine::RectTransform> NewNextBlockTrans;
    Engine::Ref<Engine::GameObject> HolderBlockGo;
    Engine::Ref<Engine::RectTransform> HolderBlockTrans;
    Engine::Ref<Engine::Image> HolderBlockImg;
    Engine::Ref<Engine::Animation> HolderBlockAnim;
    Engine::Ref<Engine::GameObject> NewHolderBlockGo;
    Engine::Ref<Engine::RectTransform> NewHolderBlockTrans;

    void Create() override;
    // Leaves out the object references, so it is shorter than what Describe registers.
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<GamePlayUI>& b);
};

}  // namespace UI
