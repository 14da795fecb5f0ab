/*
 * Connects the settings page's references to its scene nodes: a title, three switches with their
 * captions, a close button and a row of action buttons, two of which have a text of their own.
 * Create looks the nodes up by path, Fields reports the components it stored, and Describe gives
 * the binder every member by name. Nodes lists the same paths as data. The four methods share no
 * common source for names or paths, so a change to the layout has to be made in each of them.
 */
#include "screens/bindings/SettingsUI.h"

namespace UI {

// The list is made once, on the first call, and the same object is returned from then on, so
// callers may keep the reference.
const std::vector<UI::Core::BindingNode>& SettingsUI::Nodes() {
    // Each row gives a name prefix, the path and the suffixes that complete the member names: Esc
    // with Go, Trans, Img and Btn stands for EscGo, EscTrans, EscImg and EscBtn. Rows for a parent
    // come before those of its children, and the order is that of the Bind calls in Create.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Title", "Content/Panel/Bg/TitleBg/Title", {"Go", "Trans", "Text"}},
        {"Vibrate", "Content/Panel/Bg/Image/Vibrate", {"Go", "Trans", "Toggle"}},
        {"VibrateText", "Content/Panel/Bg/Image/Vibrate/VibrateText", {"Go", "Trans", "Text"}},
        {"Audio", "Content/Panel/Bg/Image/Audio", {"Go", "Trans", "Toggle"}},
        {"AudioText", "Content/Panel/Bg/Image/Audio/AudioText", {"Go", "Trans", "Text"}},
        {"PlayHint", "Content/Panel/Bg/Image/PlayHint", {"Go", "Trans", "Toggle"}},
        {"HintText", "Content/Panel/Bg/Image/PlayHint/HintText", {"Go", "Trans", "Text"}},
        {"Esc", "Content/Panel/Bg/Esc", {"Go", "Trans", "Img", "Btn"}},
        {"RateUs", "Content/Panel/Bg/SceneObject/RateUs", {"Go", "Trans", "Img", "Btn"}},
        {"Feedback", "Content/Panel/Bg/SceneObject/Feedback", {"Go", "Trans", "Img", "Btn"}},
        {"HomePage", "Content/Panel/Bg/SceneObject/HomePage", {"Go", "Trans", "Img", "Btn"}},
        {"HomeText", "Content/Panel/Bg/SceneObject/HomePage/HomeText", {"Go", "Trans", "Text"}},
        {"Replay", "Content/Panel/Bg/SceneObject/Replay", {"Go", "Trans", "Img", "Btn"}},
        {"ReplayText", "Content/Panel/Bg/SceneObject/Replay/ReplayText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// Calls the base Create first, then binds 14 nodes. The order of references in a Bind call follows
// the suffixes of the node's row in Nodes: object, transform, then components.
void SettingsUI::Create() {
    BaseUI::Create();
    Bind("Content/Panel/Bg/TitleBg/Title", TitleGo, TitleTrans, TitleText);
    // The switch references are UIToggle, not the engine's Toggle, although the suffix in Nodes is
    // just Toggle. The type of the member decides what can be stored here.
    Bind("Content/Panel/Bg/Image/Vibrate", VibrateGo, VibrateTrans, VibrateToggle);
    // A caption is a child of its switch, so its path contains the switch's name. Renaming the
    // Vibrate node breaks this path together with the one above.
    Bind("Content/Panel/Bg/Image/Vibrate/VibrateText", VibrateTextGo, VibrateTextTrans, VibrateTextText);
    Bind("Content/Panel/Bg/Image/Audio", AudioGo, AudioTrans, AudioToggle);
    Bind("Content/Panel/Bg/Image/Audio/AudioText", AudioTextGo, AudioTextTrans, AudioTextText);
    Bind("Content/Panel/Bg/Image/PlayHint", PlayHintGo, PlayHintTrans, PlayHintToggle);
    // This caption's node is called HintText, without the Play of its parent, so its members start
    // with HintText and not with PlayHintText.
    Bind("Content/Panel/Bg/Image/PlayHint/HintText", HintTextGo, HintTextTrans, HintTextText);
    Bind("Content/Panel/Bg/Esc", EscGo, EscTrans, EscImg, EscBtn);
    // The action buttons share the parent SceneObject, while Esc hangs directly under Bg. RateUs
    // and Feedback have no text reference; HomePage and Replay have one each, bound from a child
    // node.
    Bind("Content/Panel/Bg/SceneObject/RateUs", RateUsGo, RateUsTrans, RateUsImg, RateUsBtn);
    Bind("Content/Panel/Bg/SceneObject/Feedback", FeedbackGo, FeedbackTrans, FeedbackImg, FeedbackBtn);
    Bind("Content/Panel/Bg/SceneObject/HomePage", HomePageGo, HomePageTrans, HomePageImg, HomePageBtn);
    // The prefix here is HomeText, not HomePageText, because members are named after the node
    // itself and not after its parent.
    Bind("Content/Panel/Bg/SceneObject/HomePage/HomeText", HomeTextGo, HomeTextTrans, HomeTextText);
    Bind("Content/Panel/Bg/SceneObject/Replay", ReplayGo, ReplayTrans, ReplayImg, ReplayBtn);
    Bind("Content/Panel/Bg/SceneObject/Replay/ReplayText", ReplayTextGo, ReplayTextTrans, ReplayTextText);
}

// Adds 33 entries to the base list: two for each of the nine nodes with one component and three
// for each of the five buttons. The Go references are left out. Pointers are read at the time of
// the call, so a list taken before Create does not show what Create stores later.
std::vector<SettingsUI::Field> SettingsUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"VibrateTrans", VibrateTrans.Get()});
    fields.push_back({"VibrateToggle", VibrateToggle.Get()});
    fields.push_back({"VibrateTextTrans", VibrateTextTrans.Get()});
    fields.push_back({"VibrateTextText", VibrateTextText.Get()});
    fields.push_back({"AudioTrans", AudioTrans.Get()});
    fields.push_back({"AudioToggle", AudioToggle.Get()});
    fields.push_back({"AudioTextTrans", AudioTextTrans.Get()});
    fields.push_back({"AudioTextText", AudioTextText.Get()});
    fields.push_back({"PlayHintTrans", PlayHintTrans.Get()});
    fields.push_back({"PlayHintToggle", PlayHintToggle.Get()});
    fields.push_back({"HintTextTrans", HintTextTrans.Get()});
    fields.push_back({"HintTextText", HintTextText.Get()});
    // Buttons report their image and their button separately, so each takes three entries where a
    // text or switch takes two.
    fields.push_back({"EscTrans", EscTrans.Get()});
    fields.push_back({"EscImg", EscImg.Get()});
    fields.push_back({"EscBtn", EscBtn.Get()});
    fields.push_back({"RateUsTrans", RateUsTrans.Get()});
    fields.push_back({"RateUsImg", RateUsImg.Get()});
    fields.push_back({"RateUsBtn", RateUsBtn.Get()});
    fields.push_back({"FeedbackTrans", FeedbackTrans.Get()});
    fields.push_back({"FeedbackImg", FeedbackImg.Get()});
    fields.push_back({"FeedbackBtn", FeedbackBtn.Get()});
    fields.push_back({"HomePageTrans", HomePageTrans.Get()});
    fields.push_back({"HomePageImg", HomePageImg.Get()});
    fields.push_back({"HomePageBtn", HomePageBtn.Get()});
    fields.push_back({"HomeTextTrans", HomeTextTrans.Get()});
    fields.push_back({"HomeTextText", HomeTextText.Get()});
    fields.push_back({"ReplayTrans", ReplayTrans.Get()});
    fields.push_back({"ReplayImg", ReplayImg.Get()});
    fields.push_back({"ReplayBtn", ReplayBtn.Get()});
    fields.push_back({"ReplayTextTrans", ReplayTextTrans.Get()});
    fields.push_back({"ReplayTextText", ReplayTextText.Get()});
    return fields;
}

// Covers all 47 members: the 33 that Fields reports and the 14 Go references that it does not.
// Each string must match the name the data uses for the member, so changing one here alone would
// cut that link.
void SettingsUI::Describe(Engine::FieldBinder<SettingsUI>& b) {
    // The base members are taken over first, so this list needs to name only what SettingsUI
    // itself declares.
    b.Inherit<UI::Core::BaseUI>()
        .Field("TitleGo", &SettingsUI::TitleGo)
        .Field("TitleTrans", &SettingsUI::TitleTrans)
        .Field("TitleText", &SettingsUI::TitleText)
        .Field("VibrateGo", &SettingsUI::VibrateGo)
        .Field("VibrateTrans", &SettingsUI::VibrateTrans)
        .Field("VibrateToggle", &SettingsUI::VibrateToggle)
        .Field("VibrateTextGo", &SettingsUI::VibrateTextGo)
        .Field("VibrateTextTrans", &SettingsUI::VibrateTextTrans)
        .Field("VibrateTextText", &SettingsUI::VibrateTextText)
        .Field("AudioGo", &SettingsUI::AudioGo)
        .Field("AudioTrans", &SettingsUI::AudioTrans)
        .Field("AudioToggle", &SettingsUI::AudioToggle)
        .Field("AudioTextGo", &SettingsUI::AudioTextGo)
        .Field("AudioTextTrans", &SettingsUI::AudioTextTrans)
        .Field("AudioTextText", &SettingsUI::AudioTextText)
        .Field("PlayHintGo", &SettingsUI::PlayHintGo)
        .Field("PlayHintTrans", &SettingsUI::PlayHintTrans)
        .Field("PlayHintToggle", &SettingsUI::PlayHintToggle)
        .Field("HintTextGo", &SettingsUI::HintTextGo)
        .Field("HintTextTrans", &SettingsUI::HintTextTrans)
        .Field("HintTextText", &SettingsUI::HintTextText)
        .Field("EscGo", &SettingsUI::EscGo)
        .Field("EscTrans", &SettingsUI::EscTrans)
        .Field("EscImg", &SettingsUI::EscImg)
        .Field("EscBtn", &SettingsUI::EscBtn)
        .Field("RateUsGo", &SettingsUI::RateUsGo)
        .Field("RateUsTrans", &SettingsUI::RateUsTrans)
        .Field("RateUsImg", &SettingsUI::RateUsImg)
        .Field("RateUsBtn", &SettingsUI::RateUsBtn)
        .Field("FeedbackGo", &SettingsUI::FeedbackGo)
        .Field("FeedbackTrans", &SettingsUI::FeedbackTrans)
        .Field("FeedbackImg", &SettingsUI::FeedbackImg)
        .Field("FeedbackBtn", &SettingsUI::FeedbackBtn)
        .Field("HomePageGo", &SettingsUI::HomePageGo)
        .Field("HomePageTrans", &SettingsUI::HomePageTrans)
        .Field("HomePageImg", &SettingsUI::HomePageImg)
        .Field("HomePageBtn", &SettingsUI::HomePageBtn)
        .Field("HomeTextGo", &SettingsUI::HomeTextGo)
        .Field("HomeTextTrans", &SettingsUI::HomeTextTrans)
        .Field("HomeTextText", &SettingsUI::HomeTextText)
        .Field("ReplayGo", &SettingsUI::ReplayGo)
        .Field("ReplayTrans", &SettingsUI::ReplayTrans)
        .Field("ReplayImg", &SettingsUI::ReplayImg)
        .Field("ReplayBtn", &SettingsUI::ReplayBtn)
        .Field("ReplayTextGo", &SettingsUI::ReplayTextGo)
        .Field("ReplayTextTrans", &SettingsUI::ReplayTextTrans)
        .Field("ReplayTextText", &SettingsUI::ReplayTextText);
}

}  // namespace UI
