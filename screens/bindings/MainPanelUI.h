/*
 * Gives code typed access to the widgets of one panel, and declares the methods that fill, list
 * and describe those references. The members come in runs that share a prefix: a Go reference to
 * the GameObject, a Trans reference to its RectTransform, then one reference for each further
 * component in use, such as Img, Btn, Anim or Text. The references are public and hold the shared
 * state of the class, so code that reads one depends on it having been set first.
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

// The widgets of MainPanelPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class MainPanelUI : public UI::Core::BaseUI {
public:
    // The Hammer group covers six nodes: button, icon, lock, number background, number and add
    // background. The button node has five references and the other five nodes have three each, so
    // the group comes to 5 + 5 * 3 = 20 members. The Dye and ElimGroup groups repeat the same
    // twenty under their own prefixes.
    Engine::Ref<Engine::GameObject> HammerBtnGo;
    Engine::Ref<Engine::RectTransform> HammerBtnTrans;
    Engine::Ref<Engine::Image> HammerBtnImg;
    Engine::Ref<Engine::Button> HammerBtnBtn;
    Engine::Ref<Engine::Animation> HammerBtnAnim;
    Engine::Ref<Engine::GameObject> HammerIconGo;
    Engine::Ref<Engine::RectTransform> HammerIconTrans;
    Engine::Ref<Engine::Image> HammerIconImg;
    // The lock has its own GameObject and Image, apart from those of the icon and the button, so
    // code can address one without the others.
    Engine::Ref<Engine::GameObject> HammerLockGo;
    Engine::Ref<Engine::RectTransform> HammerLockTrans;
    Engine::Ref<Engine::Image> HammerLockImg;
    Engine::Ref<Engine::GameObject> HammerNumberBgGo;
    Engine::Ref<Engine::RectTransform> HammerNumberBgTrans;
    Engine::Ref<Engine::Image> HammerNumberBgImg;
    Engine::Ref<Engine::GameObject> HammerNumberGo;
    Engine::Ref<Engine::RectTransform> HammerNumberTrans;
    // The number node ends in a Text where the nodes around it end in an Image; the Image belongs
    // to the separate HammerNumberBg node.
    Engine::Ref<Engine::Text> HammerNumberText;
    Engine::Ref<Engine::GameObject> HammerAddBgGo;
    Engine::Ref<Engine::RectTransform> HammerAddBgTrans;
    Engine::Ref<Engine::Image> HammerAddBgImg;
    // Same shape as the Hammer group, member for member: DyeNumberText answers to
    // HammerNumberText. A node added to one group needs its counterpart in the others if code is
    // to treat them alike.
    Engine::Ref<Engine::GameObject> DyeBtnGo;
    Engine::Ref<Engine::RectTransform> DyeBtnTrans;
    Engine::Ref<Engine::Image> DyeBtnImg;
    Engine::Ref<Engine::Button> DyeBtnBtn;
    Engine::Ref<Engine::Animation> DyeBtnAnim;
    Engine::Ref<Engine::GameObject> DyeIconGo;
    Engine::Ref<Engine::RectTransform> DyeIconTrans;
    Engine::Ref<Engine::Image> DyeIconImg;
    Engine::Ref<Engine::GameObject> DyeLockGo;
    Engine::Ref<Engine::RectTransform> DyeLockTrans;
    Engine::Ref<Engine::Image> DyeLockImg;
    Engine::Ref<Engine::GameObject> DyeNumberBgGo;
    Engine::Ref<Engine::RectTransform> DyeNumberBgTrans;
    Engine::Ref<Engine::Image> DyeNumberBgImg;
    Engine::Ref<Engine::GameObject> DyeNumberGo;
    Engine::Ref<Engine::RectTransform> DyeNumberTrans;
    Engine::Ref<Engine::Text> DyeNumberText;
    Engine::Ref<Engine::GameObject> DyeAddBgGo;
    Engine::Ref<Engine::RectTransform> DyeAddBgTrans;
    Engine::Ref<Engine::Image> DyeAddBgImg;
    // Third group of the same shape. The groups are separate members and not an array, so code
    // that handles them in a loop has to gather the references itself.
    Engine::Ref<Engine::GameObject> ElimGroupBtnGo;
    Engine::Ref<Engine::RectTransform> ElimGroupBtnTrans;
    Engine::Ref<Engine::Image> ElimGroupBtnImg;
    Engine::Ref<Engine::Button> ElimGroupBtnBtn;
    Engine::Ref<Engine::Animation> ElimGroupBtnAnim;
    Engine::Ref<Engine::GameObject> ElimGroupIconGo;
    Engine::Ref<Engine::RectTransform> ElimGroupIconTrans;
    Engine::Ref<Engine::Image> ElimGroupIconImg;
    Engine::Ref<Engine::GameObject> ElimGroupLockGo;
    Engine::Ref<Engine::RectTransform> ElimGroupLockTrans;
    Engine::Ref<Engine::Image> ElimGroupLockImg;
    Engine::Ref<Engine::GameObject> ElimGroupNumberBgGo;
    Engine::Ref<Engine::RectTransform> ElimGroupNumberBgTrans;
    Engine::Ref<Engine::Image> ElimGroupNumberBgImg;
    Engine::Ref<Engine::GameObject> ElimGroupNumberGo;
    Engine::Ref<Engine::RectTransform> ElimGroupNumberTrans;
    Engine::Ref<Engine::Text> ElimGroupNumberText;
    Engine::Ref<Engine::GameObject> ElimGroupAddBgGo;
    Engine::Ref<Engine::RectTransform> ElimGroupAddBgTrans;
    Engine::Ref<Engine::Image> ElimGroupAddBgImg;
    Engine::Ref<Engine::GameObject> RightBombStarGo;
    Engine::Ref<Engine::RectTransform> RightBombStarTrans;
    Engine::Ref<Engine::Image> RightBombStarImg;
    // StarFg has no Image reference, so what can be reached here is its GameObject and its
    // RectTransform.
    Engine::Ref<Engine::GameObject> StarFgGo;
    Engine::Ref<Engine::RectTransform> StarFgTrans;
    Engine::Ref<Engine::GameObject> BombStarTextGo;
    Engine::Ref<Engine::RectTransform> BombStarTextTrans;
    // The doubled ending is regular: the prefix BombStarText plus the component suffix Text.
    // BestScoreTextText, ScoreTextText and WatchAdTextText follow the same rule.
    Engine::Ref<Engine::Text> BombStarTextText;
    Engine::Ref<Engine::GameObject> BombIconGo;
    Engine::Ref<Engine::RectTransform> BombIconTrans;
    Engine::Ref<Engine::Image> BombIconImg;
    Engine::Ref<Engine::GameObject> BombActiveGo;
    Engine::Ref<Engine::RectTransform> BombActiveTrans;
    Engine::Ref<Engine::Animation> BombActiveAnim;
    // The star steps run from 3 down to 1. Each has a StarCount node with two references, then a
    // Star and a FullLightStar node with three each, so 2 + 3 + 3 = 8 per step and 24 in all. The
    // number is part of the member name, so code that starts from a count must map it to the right
    // members.
    Engine::Ref<Engine::GameObject> StarCount3Go;
    Engine::Ref<Engine::RectTransform> StarCount3Trans;
    Engine::Ref<Engine::GameObject> Star3Go;
    Engine::Ref<Engine::RectTransform> Star3Trans;
    Engine::Ref<Engine::Image> Star3Img;
    Engine::Ref<Engine::GameObject> FullLightStar3Go;
    Engine::Ref<Engine::RectTransform> FullLightStar3Trans;
    Engine::Ref<Engine::Image> FullLightStar3Img;
    Engine::Ref<Engine::GameObject> StarCount2Go;
    Engine::Ref<Engine::RectTransform> StarCount2Trans;
    Engine::Ref<Engine::GameObject> Star2Go;
    Engine::Ref<Engine::RectTransform> Star2Trans;
    Engine::Ref<Engine::Image> Star2Img;
    Engine::Ref<Engine::GameObject> FullLightStar2Go;
    Engine::Ref<Engine::RectTransform> FullLightStar2Trans;
    Engine::Ref<Engine::Image> FullLightStar2Img;
    Engine::Ref<Engine::GameObject> StarCount1Go;
    Engine::Ref<Engine::RectTransform> StarCount1Trans;
    Engine::Ref<Engine::GameObject> Star1Go;
    Engine::Ref<Engine::RectTransform> Star1Trans;
    Engine::Ref<Engine::Image> Star1Img;
    Engine::Ref<Engine::GameObject> FullLightStar1Go;
    Engine::Ref<Engine::RectTransform> FullLightStar1Trans;
    Engine::Ref<Engine::Image> FullLightStar1Img;
    Engine::Ref<Engine::GameObject> BestScoreGo;
    Engine::Ref<Engine::RectTransform> BestScoreTrans;
    Engine::Ref<Engine::Image> BestScoreImg;
    Engine::Ref<Engine::GameObject> BestScoreTextGo;
    Engine::Ref<Engine::RectTransform> BestScoreTextTrans;
    Engine::Ref<Engine::Text> BestScoreTextText;
    Engine::Ref<Engine::GameObject> CrownGo;
    Engine::Ref<Engine::RectTransform> CrownTrans;
    Engine::Ref<Engine::Image> CrownImg;
    // ScoreTxt and ScoreText are two distinct widgets. ScoreTxtText and ScoreTextText have the
    // same type, so the compiler accepts one in place of the other.
    Engine::Ref<Engine::GameObject> ScoreTxtGo;
    Engine::Ref<Engine::RectTransform> ScoreTxtTrans;
    Engine::Ref<Engine::Text> ScoreTxtText;
    Engine::Ref<Engine::GameObject> ScoreTextGo;
    Engine::Ref<Engine::RectTransform> ScoreTextTrans;
    Engine::Ref<Engine::Text> ScoreTextText;
    Engine::Ref<Engine::GameObject> FloorTitleGo;
    Engine::Ref<Engine::RectTransform> FloorTitleTrans;
    Engine::Ref<Engine::Text> FloorTitleText;
    Engine::Ref<Engine::GameObject> FloorNumGo;
    Engine::Ref<Engine::RectTransform> FloorNumTrans;
    Engine::Ref<Engine::Text> FloorNumText;
    // Neither StarChest nor FreeChest has a Button reference, just an Image each.
    Engine::Ref<Engine::GameObject> StarChestGo;
    Engine::Ref<Engine::RectTransform> StarChestTrans;
    Engine::Ref<Engine::Image> StarChestImg;
    Engine::Ref<Engine::GameObject> FreeChestGo;
    Engine::Ref<Engine::RectTransform> FreeChestTrans;
    Engine::Ref<Engine::Image> FreeChestImg;
    Engine::Ref<Engine::GameObject> WatchAdTextGo;
    Engine::Ref<Engine::RectTransform> WatchAdTextTrans;
    Engine::Ref<Engine::Text> WatchAdTextText;
    Engine::Ref<Engine::GameObject> BtnImageGo;
    Engine::Ref<Engine::RectTransform> BtnImageTrans;
    Engine::Ref<Engine::Image> BtnImageImg;
    Engine::Ref<Engine::GameObject> TimerDocGo;
    Engine::Ref<Engine::RectTransform> TimerDocTrans;
    Engine::Ref<Engine::Text> TimerDocText;
    // Unlike the Hammer, Dye and ElimGroup buttons, this one has no Animation reference.
    Engine::Ref<Engine::GameObject> WatchAdBtnGo;
    Engine::Ref<Engine::RectTransform> WatchAdBtnTrans;
    Engine::Ref<Engine::Image> WatchAdBtnImg;
    Engine::Ref<Engine::Button> WatchAdBtnBtn;

    void Create() override;
    // Const and returned by value: the caller gets a list of its own.
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    // Static, so it works on a binder typed for this class and needs no panel object.
    static void Describe(Engine::FieldBinder<MainPanelUI>& b);
};

}  // namespace UI
