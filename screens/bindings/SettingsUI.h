/*
 * Declares the references the settings page works with: its title, the vibration, audio and hint
 * switches, the close button and four action buttons. Each node has an object and a RectTransform
 * reference, followed by its components. Create sets them from paths, Fields gives their current
 * pointers and Describe their names and members. The page's behaviour is not part of this class;
 * it only gives access to the widgets.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIToggle.h"

namespace UI {

// The widgets of SettingsPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class SettingsUI : public UI::Core::BaseUI {
public:
    // Names are node name plus suffix: Go for the object, Trans for the RectTransform, then Text,
    // Toggle, Img or Btn for the component.
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::GameObject> VibrateGo;
    Engine::Ref<Engine::RectTransform> VibrateTrans;
    // A UIToggle from the UI extensions, as are the other two switches, so a plain engine Toggle
    // cannot be assigned in its place.
    Engine::Ref<UI::Extension::UIToggle> VibrateToggle;
    Engine::Ref<Engine::GameObject> VibrateTextGo;
    Engine::Ref<Engine::RectTransform> VibrateTextTrans;
    Engine::Ref<Engine::Text> VibrateTextText;
    Engine::Ref<Engine::GameObject> AudioGo;
    Engine::Ref<Engine::RectTransform> AudioTrans;
    Engine::Ref<UI::Extension::UIToggle> AudioToggle;
    Engine::Ref<Engine::GameObject> AudioTextGo;
    Engine::Ref<Engine::RectTransform> AudioTextTrans;
    Engine::Ref<Engine::Text> AudioTextText;
    Engine::Ref<Engine::GameObject> PlayHintGo;
    Engine::Ref<Engine::RectTransform> PlayHintTrans;
    Engine::Ref<UI::Extension::UIToggle> PlayHintToggle;
    // Caption of the PlayHint switch, named after its own node.
    Engine::Ref<Engine::GameObject> HintTextGo;
    Engine::Ref<Engine::RectTransform> HintTextTrans;
    Engine::Ref<Engine::Text> HintTextText;
    Engine::Ref<Engine::GameObject> EscGo;
    Engine::Ref<Engine::RectTransform> EscTrans;
    // Image and button are separate components of one node, so the look can be changed without
    // touching the button.
    Engine::Ref<Engine::Image> EscImg;
    Engine::Ref<Engine::Button> EscBtn;
    Engine::Ref<Engine::GameObject> RateUsGo;
    Engine::Ref<Engine::RectTransform> RateUsTrans;
    Engine::Ref<Engine::Image> RateUsImg;
    Engine::Ref<Engine::Button> RateUsBtn;
    Engine::Ref<Engine::GameObject> FeedbackGo;
    Engine::Ref<Engine::RectTransform> FeedbackTrans;
    Engine::Ref<Engine::Image> FeedbackImg;
    Engine::Ref<Engine::Button> FeedbackBtn;
    Engine::Ref<Engine::GameObject> HomePageGo;
    Engine::Ref<Engine::RectTransform> HomePageTrans;
    Engine::Ref<Engine::Image> HomePageImg;
    Engine::Ref<Engine::Button> HomePageBtn;
    Engine::Ref<Engine::GameObject> HomeTextGo;
    Engine::Ref<Engine::RectTransform> HomeTextTrans;
    Engine::Ref<Engine::Text> HomeTextText;
    Engine::Ref<Engine::GameObject> ReplayGo;
    Engine::Ref<Engine::RectTransform> ReplayTrans;
    Engine::Ref<Engine::Image> ReplayImg;
    Engine::Ref<Engine::Button> ReplayBtn;
    Engine::Ref<Engine::GameObject> ReplayTextGo;
    Engine::Ref<Engine::RectTransform> ReplayTextTrans;
    Engine::Ref<Engine::Text> ReplayTextText;

    // Needs the node tree in place, since it looks up children by path.
    void Create() override;
    // Leaves out the Go references; use the members directly for the objects.
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    // Static because it describes the class and not one page.
    static void Describe(Engine::FieldBinder<SettingsUI>& b);
};

}  // namespace UI
