/*
 * Gives a page typed references to ten nodes of its screen, so that page code works with members
 * instead of searching the object tree. Each node has a reference to its object (Go), one to its
 * rect transform (Trans) and at least one to a visible or interactive component. Create and Fields
 * work on an instance, while Nodes and Describe are static and can be used before one exists.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIDropdown.h"

namespace UI {

// The widgets of PlayRecordPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class PlayRecordUI : public UI::Core::BaseUI {
public:
    // A member's name is the node name plus a suffix for the kind of reference: node Next with
    // suffix Btn gives NextBtn.
    Engine::Ref<Engine::GameObject> NextGo;
    Engine::Ref<Engine::RectTransform> NextTrans;
    Engine::Ref<Engine::Image> NextImg;
    Engine::Ref<Engine::Button> NextBtn;
    Engine::Ref<Engine::GameObject> NextTextGo;
    Engine::Ref<Engine::RectTransform> NextTextTrans;
    // The node itself is called NextText, so its Text component ends up with the word twice.
    Engine::Ref<Engine::Text> NextTextText;
    Engine::Ref<Engine::GameObject> PlayGo;
    Engine::Ref<Engine::RectTransform> PlayTrans;
    Engine::Ref<Engine::Image> PlayImg;
    Engine::Ref<Engine::Button> PlayBtn;
    Engine::Ref<Engine::GameObject> PlayTextGo;
    Engine::Ref<Engine::RectTransform> PlayTextTrans;
    Engine::Ref<Engine::Text> PlayTextText;
    Engine::Ref<Engine::GameObject> RoundGo;
    Engine::Ref<Engine::RectTransform> RoundTrans;
    Engine::Ref<Engine::Text> RoundText;
    Engine::Ref<Engine::GameObject> TimerGo;
    Engine::Ref<Engine::RectTransform> TimerTrans;
    Engine::Ref<Engine::Text> TimerText;
    Engine::Ref<Engine::GameObject> DragTimeGo;
    Engine::Ref<Engine::RectTransform> DragTimeTrans;
    Engine::Ref<Engine::Text> DragTimeText;
    Engine::Ref<Engine::GameObject> PanelGo;
    Engine::Ref<Engine::RectTransform> PanelTrans;
    Engine::Ref<Engine::Image> PanelImg;
    Engine::Ref<Engine::GameObject> DropdownGo;
    Engine::Ref<Engine::RectTransform> DropdownTrans;
    Engine::Ref<Engine::Image> DropdownImg;
    // Its type comes from the screens' own UIDropdown.h, unlike the engine types of the other
    // members.
    Engine::Ref<UI::Extension::UIDropdown> DropdownDropdown;
    Engine::Ref<Engine::GameObject> GoodJobGo;
    Engine::Ref<Engine::RectTransform> GoodJobTrans;
    Engine::Ref<Engine::Text> GoodJobText;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<PlayRecordUI>& b);
};

}  // namespace UI
