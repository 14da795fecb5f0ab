/*
 * Declares the references a page needs to show an item outline with tips, apply and close buttons,
 * and selection and error marks. The references cover thirteen nodes, and the static Nodes table
 * describes where each one sits in the hierarchy. Create, Nodes, Fields and Describe all depend on
 * the member names or paths, so a member cannot be added or renamed on its own.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of PropsPreviewPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class PropsPreviewUI : public UI::Core::BaseUI {
public:
    // Content is the root of the other nodes' paths. Like Effect and SelectFail, it has only an
    // object and a rect transform reference, since no further component is bound on it.
    Engine::Ref<Engine::GameObject> ContentGo;
    Engine::Ref<Engine::RectTransform> ContentTrans;
    Engine::Ref<Engine::GameObject> MaskGo;
    Engine::Ref<Engine::RectTransform> MaskTrans;
    Engine::Ref<Engine::Image> MaskImg;
    Engine::Ref<Engine::GameObject> EffectGo;
    Engine::Ref<Engine::RectTransform> EffectTrans;
    Engine::Ref<Engine::GameObject> OutlineItemGo;
    Engine::Ref<Engine::RectTransform> OutlineItemTrans;
    Engine::Ref<Engine::Image> OutlineItemImg;
    Engine::Ref<Engine::GameObject> ItemTipsGo;
    Engine::Ref<Engine::RectTransform> ItemTipsTrans;
    // The Anim suffix marks an Animation component; ItemTips, Buttons and Error have one.
    Engine::Ref<Engine::Animation> ItemTipsAnim;
    Engine::Ref<Engine::GameObject> TipsGo;
    Engine::Ref<Engine::RectTransform> TipsTrans;
    Engine::Ref<Engine::Text> TipsText;
    Engine::Ref<Engine::GameObject> ItemIconGo;
    Engine::Ref<Engine::RectTransform> ItemIconTrans;
    Engine::Ref<Engine::Image> ItemIconImg;
    Engine::Ref<Engine::GameObject> ButtonsGo;
    Engine::Ref<Engine::RectTransform> ButtonsTrans;
    Engine::Ref<Engine::Animation> ButtonsAnim;
    Engine::Ref<Engine::GameObject> ApplyBtnGo;
    Engine::Ref<Engine::RectTransform> ApplyBtnTrans;
    Engine::Ref<Engine::Image> ApplyBtnImg;
    // The node name already ends in Btn and the suffix adds another, hence the doubled ending here
    // and in CloseBtnBtn.
    Engine::Ref<Engine::Button> ApplyBtnBtn;
    Engine::Ref<Engine::GameObject> CloseBtnGo;
    Engine::Ref<Engine::RectTransform> CloseBtnTrans;
    Engine::Ref<Engine::Image> CloseBtnImg;
    Engine::Ref<Engine::Button> CloseBtnBtn;
    Engine::Ref<Engine::GameObject> SelectGo;
    Engine::Ref<Engine::RectTransform> SelectTrans;
    Engine::Ref<Engine::Image> SelectImg;
    Engine::Ref<Engine::GameObject> SelectFailGo;
    Engine::Ref<Engine::RectTransform> SelectFailTrans;
    Engine::Ref<Engine::GameObject> ErrorGo;
    Engine::Ref<Engine::RectTransform> ErrorTrans;
    Engine::Ref<Engine::Image> ErrorImg;
    Engine::Ref<Engine::Animation> ErrorAnim;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    // Takes no instance: it describes the members of the class, not their current values.
    static void Describe(Engine::FieldBinder<PropsPreviewUI>& b);
};

}  // namespace UI
