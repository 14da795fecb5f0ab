/*
 * Declares the references through which the best-score screen's widgets are reached, together with
 * the operations that fill and list them. Every bound node has a run of members with one prefix,
 * in which Go and Trans come first and the components follow. All members are public, so code
 * holding this object can use a widget directly. Create and Fields are virtual overrides that can
 * be called through BaseUI, and the two static functions describe the class without an instance.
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

// The widgets of GameBestPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class GameBestUI : public UI::Core::BaseUI {
public:
    // Content is the root of this screen's bound paths, and its run includes an Animation as well
    // as the object and transform.
    Engine::Ref<Engine::GameObject> ContentGo;
    Engine::Ref<Engine::RectTransform> ContentTrans;
    Engine::Ref<Engine::Animation> ContentAnim;
    Engine::Ref<Engine::GameObject> TipTextGo;
    Engine::Ref<Engine::RectTransform> TipTextTrans;
    Engine::Ref<Engine::Text> TipTextText;
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;
    // Score and BestScore are separate nodes with separate Text components, so writing to one text
    // leaves the other as it is.
    Engine::Ref<Engine::GameObject> ScoreGo;
    Engine::Ref<Engine::RectTransform> ScoreTrans;
    Engine::Ref<Engine::Text> ScoreText;
    Engine::Ref<Engine::GameObject> BestScoreGo;
    Engine::Ref<Engine::RectTransform> BestScoreTrans;
    Engine::Ref<Engine::Text> BestScoreText;
    // Button runs have four members. Img and Btn are two components of the same object, and the
    // label belongs to the ResetText run that follows.
    Engine::Ref<Engine::GameObject> ResetBtnGo;
    Engine::Ref<Engine::RectTransform> ResetBtnTrans;
    Engine::Ref<Engine::Image> ResetBtnImg;
    Engine::Ref<Engine::Button> ResetBtnBtn;
    Engine::Ref<Engine::GameObject> ResetTextGo;
    Engine::Ref<Engine::RectTransform> ResetTextTrans;
    Engine::Ref<Engine::Text> ResetTextText;
    Engine::Ref<Engine::GameObject> MainPageBtnGo;
    Engine::Ref<Engine::RectTransform> MainPageBtnTrans;
    Engine::Ref<Engine::Image> MainPageBtnImg;
    Engine::Ref<Engine::Button> MainPageBtnBtn;
    Engine::Ref<Engine::GameObject> MainPageTextGo;
    Engine::Ref<Engine::RectTransform> MainPageTextTrans;
    Engine::Ref<Engine::Text> MainPageTextText;
    Engine::Ref<Engine::GameObject> ReviveBtnGo;
    Engine::Ref<Engine::RectTransform> ReviveBtnTrans;
    Engine::Ref<Engine::Image> ReviveBtnImg;
    Engine::Ref<Engine::Button> ReviveBtnBtn;
    Engine::Ref<Engine::GameObject> ReviveTextGo;
    Engine::Ref<Engine::RectTransform> ReviveTextTrans;
    Engine::Ref<Engine::Text> ReviveTextText;
    // This text belongs to a node inside the revive button, although the short prefix does not
    // show it.
    Engine::Ref<Engine::GameObject> NumGo;
    Engine::Ref<Engine::RectTransform> NumTrans;
    Engine::Ref<Engine::Text> NumText;
    Engine::Ref<Engine::GameObject> ActiveTipTextGo;
    Engine::Ref<Engine::RectTransform> ActiveTipTextTrans;
    Engine::Ref<Engine::Text> ActiveTipTextText;
    Engine::Ref<Engine::GameObject> ActiveTitleGo;
    Engine::Ref<Engine::RectTransform> ActiveTitleTrans;
    Engine::Ref<Engine::Text> ActiveTitleText;
    // ResetFirstBtn is a different node from ResetBtn, with its own image, button and label, so a
    // change to one does not reach the other.
    Engine::Ref<Engine::GameObject> ResetFirstBtnGo;
    Engine::Ref<Engine::RectTransform> ResetFirstBtnTrans;
    Engine::Ref<Engine::Image> ResetFirstBtnImg;
    Engine::Ref<Engine::Button> ResetFirstBtnBtn;
    Engine::Ref<Engine::GameObject> ResetFirstTextGo;
    Engine::Ref<Engine::RectTransform> ResetFirstTextTrans;
    Engine::Ref<Engine::Text> ResetFirstTextText;
    Engine::Ref<Engine::GameObject> PressPfxGo;
    Engine::Ref<Engine::RectTransform> PressPfxTrans;
    Engine::Ref<Engine::Animation> PressPfxAnim;

    // Hides nothing from the base: the implementation calls the base version first and then
    // resolves this class's own nodes.
    void Create() override;
    // Lists component references only, so the Go members cannot be found through it.
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<GameBestUI>& b);
};

}  // namespace UI
