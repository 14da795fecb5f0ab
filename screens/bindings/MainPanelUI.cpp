#include "screens/bindings/MainPanelUI.h"

namespace UI {

const std::vector<UI::Core::BindingNode>& MainPanelUI::Nodes() {
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"HammerBtn", "Content/HammerBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"HammerIcon", "Content/HammerBtn/HammerIcon", {"Go", "Trans", "Img"}},
        {"HammerLock", "Content/HammerBtn/HammerLock", {"Go", "Trans", "Img"}},
        {"HammerNumberBg", "Content/HammerBtn/HammerNumberBg", {"Go", "Trans", "Img"}},
        {"HammerNumber", "Content/HammerBtn/HammerNumberBg/HammerNumber", {"Go", "Trans", "Text"}},
        {"HammerAddBg", "Content/HammerBtn/HammerAddBg", {"Go", "Trans", "Img"}},
        {"DyeBtn", "Content/DyeBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"DyeIcon", "Content/DyeBtn/DyeIcon", {"Go", "Trans", "Img"}},
        {"DyeLock", "Content/DyeBtn/DyeLock", {"Go", "Trans", "Img"}},
        {"DyeNumberBg", "Content/DyeBtn/DyeNumberBg", {"Go", "Trans", "Img"}},
        {"DyeNumber", "Content/DyeBtn/DyeNumberBg/DyeNumber", {"Go", "Trans", "Text"}},
        {"DyeAddBg", "Content/DyeBtn/DyeAddBg", {"Go", "Trans", "Img"}},
        {"ElimGroupBtn", "Content/ElimGroupBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"ElimGroupIcon", "Content/ElimGroupBtn/ElimGroupIcon", {"Go", "Trans", "Img"}},
        {"ElimGroupLock", "Content/ElimGroupBtn/ElimGroupLock", {"Go", "Trans", "Img"}},
        {"ElimGroupNumberBg", "Content/ElimGroupBtn/ElimGroupNumberBg", {"Go", "Trans", "Img"}},
        {"ElimGroupNumber", "Content/ElimGroupBtn/ElimGroupNumberBg/ElimGroupNumber", {"Go", "Trans", "Text"}},
        {"ElimGroupAddBg", "Content/ElimGroupBtn/ElimGroupAddBg", {"Go", "Trans", "Img"}},
        {"RightBombStar", "Content/Right/RightBombStar", {"Go", "Trans", "Img"}},
        {"StarFg", "Content/Right/RightBombStar/StarBg/StarFg", {"Go", "Trans"}},
        {"BombStarText", "Content/Right/RightBombStar/StarBg/StarFg/BombStarText", {"Go", "Trans", "Text"}},
        {"BombIcon", "Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombIcon", {"Go", "Trans", "Img"}},
        {"BombActive", "Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombActive", {"Go", "Trans", "Anim"}},
        {"StarCount3", "Content/Right/RightBombStar/StarBg/StarFg/StarCount3", {"Go", "Trans"}},
        {"Star3", "Content/Right/RightBombStar/StarBg/StarFg/StarCount3/Star3", {"Go", "Trans", "Img"}},
        {"FullLightStar3",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount3/FullLightStar3",
         {"Go", "Trans", "Img"}},
        {"StarCount2", "Content/Right/RightBombStar/StarBg/StarFg/StarCount2", {"Go", "Trans"}},
        {"Star2", "Content/Right/RightBombStar/StarBg/StarFg/StarCount2/Star2", {"Go", "Trans", "Img"}},
        {"FullLightStar2",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount2/FullLightStar2",
         {"Go", "Trans", "Img"}},
        {"StarCount1", "Content/Right/RightBombStar/StarBg/StarFg/StarCount1", {"Go", "Trans"}},
        {"Star1", "Content/Right/RightBombStar/StarBg/StarFg/StarCount1/Star1", {"Go", "Trans", "Img"}},
        {"FullLightStar1",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount1/FullLightStar1",
         {"Go", "Trans", "Img"}},
        {"BestScore", "Content/Right/ScorePanel/BestScore", {"Go", "Trans", "Img"}},
        {"BestScoreText", "Content/Right/ScorePanel/BestScore/BestScoreText", {"Go", "Trans", "Text"}},
        {"Crown", "Content/Right/ScorePanel/Crown", {"Go", "Trans", "Img"}},
        {"ScoreTxt", "Content/Right/ScorePanel/ScoreTxt", {"Go", "Trans", "Text"}},
        {"ScoreText", "Content/Right/ScorePanel/ScoreText", {"Go", "Trans", "Text"}},
        {"FloorTitle", "Content/Right/Floor/TileBG/FloorTitle", {"Go", "Trans", "Text"}},
        {"FloorNum", "Content/Right/Floor/FloorNum", {"Go", "Trans", "Text"}},
        {"StarChest", "Content/Right/StarChest", {"Go", "Trans", "Img"}},
        {"FreeChest", "Content/Right/FreeChest", {"Go", "Trans", "Img"}},
        {"WatchAdText", "Content/Right/FreeChest/WatchAdBg/WatchAdText", {"Go", "Trans", "Text"}},
        {"BtnImage", "Content/Right/FreeChest/BtnImage", {"Go", "Trans", "Img"}},
        {"TimerDoc", "Content/Right/FreeChest/TimerDoc", {"Go", "Trans", "Text"}},
        {"WatchAdBtn", "Content/Right/FreeChest/WatchAdBtn", {"Go", "Trans", "Img", "Btn"}},
    };
    return nodes;
}

void MainPanelUI::Create() {
    BaseUI::Create();
    if (Engine::GameObject* n = Child("Content/HammerBtn")) {
        HammerBtnGo = n;
        HammerBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerBtnImg = n->GetComponent<Engine::Image>();
        HammerBtnBtn = n->GetComponent<Engine::Button>();
        HammerBtnAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/HammerBtn/HammerIcon")) {
        HammerIconGo = n;
        HammerIconTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerIconImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/HammerBtn/HammerLock")) {
        HammerLockGo = n;
        HammerLockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerLockImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/HammerBtn/HammerNumberBg")) {
        HammerNumberBgGo = n;
        HammerNumberBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerNumberBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/HammerBtn/HammerNumberBg/HammerNumber")) {
        HammerNumberGo = n;
        HammerNumberTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerNumberText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/HammerBtn/HammerAddBg")) {
        HammerAddBgGo = n;
        HammerAddBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HammerAddBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn")) {
        DyeBtnGo = n;
        DyeBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeBtnImg = n->GetComponent<Engine::Image>();
        DyeBtnBtn = n->GetComponent<Engine::Button>();
        DyeBtnAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn/DyeIcon")) {
        DyeIconGo = n;
        DyeIconTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeIconImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn/DyeLock")) {
        DyeLockGo = n;
        DyeLockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeLockImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn/DyeNumberBg")) {
        DyeNumberBgGo = n;
        DyeNumberBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeNumberBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn/DyeNumberBg/DyeNumber")) {
        DyeNumberGo = n;
        DyeNumberTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeNumberText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/DyeBtn/DyeAddBg")) {
        DyeAddBgGo = n;
        DyeAddBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        DyeAddBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn")) {
        ElimGroupBtnGo = n;
        ElimGroupBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupBtnImg = n->GetComponent<Engine::Image>();
        ElimGroupBtnBtn = n->GetComponent<Engine::Button>();
        ElimGroupBtnAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn/ElimGroupIcon")) {
        ElimGroupIconGo = n;
        ElimGroupIconTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupIconImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn/ElimGroupLock")) {
        ElimGroupLockGo = n;
        ElimGroupLockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupLockImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn/ElimGroupNumberBg")) {
        ElimGroupNumberBgGo = n;
        ElimGroupNumberBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupNumberBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn/ElimGroupNumberBg/ElimGroupNumber")) {
        ElimGroupNumberGo = n;
        ElimGroupNumberTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupNumberText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/ElimGroupBtn/ElimGroupAddBg")) {
        ElimGroupAddBgGo = n;
        ElimGroupAddBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ElimGroupAddBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar")) {
        RightBombStarGo = n;
        RightBombStarTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RightBombStarImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg")) {
        StarFgGo = n;
        StarFgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/BombStarText")) {
        BombStarTextGo = n;
        BombStarTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BombStarTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombIcon")) {
        BombIconGo = n;
        BombIconTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BombIconImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombActive")) {
        BombActiveGo = n;
        BombActiveTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BombActiveAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount3")) {
        StarCount3Go = n;
        StarCount3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount3/Star3")) {
        Star3Go = n;
        Star3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Star3Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount3/FullLightStar3")) {
        FullLightStar3Go = n;
        FullLightStar3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FullLightStar3Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount2")) {
        StarCount2Go = n;
        StarCount2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount2/Star2")) {
        Star2Go = n;
        Star2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Star2Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount2/FullLightStar2")) {
        FullLightStar2Go = n;
        FullLightStar2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FullLightStar2Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount1")) {
        StarCount1Go = n;
        StarCount1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount1/Star1")) {
        Star1Go = n;
        Star1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Star1Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/RightBombStar/StarBg/StarFg/StarCount1/FullLightStar1")) {
        FullLightStar1Go = n;
        FullLightStar1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FullLightStar1Img = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/ScorePanel/BestScore")) {
        BestScoreGo = n;
        BestScoreTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BestScoreImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/ScorePanel/BestScore/BestScoreText")) {
        BestScoreTextGo = n;
        BestScoreTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BestScoreTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/ScorePanel/Crown")) {
        CrownGo = n;
        CrownTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        CrownImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/ScorePanel/ScoreTxt")) {
        ScoreTxtGo = n;
        ScoreTxtTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ScoreTxtText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/ScorePanel/ScoreText")) {
        ScoreTextGo = n;
        ScoreTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ScoreTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/Floor/TileBG/FloorTitle")) {
        FloorTitleGo = n;
        FloorTitleTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FloorTitleText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/Floor/FloorNum")) {
        FloorNumGo = n;
        FloorNumTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FloorNumText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/StarChest")) {
        StarChestGo = n;
        StarChestTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        StarChestImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/FreeChest")) {
        FreeChestGo = n;
        FreeChestTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FreeChestImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/FreeChest/WatchAdBg/WatchAdText")) {
        WatchAdTextGo = n;
        WatchAdTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        WatchAdTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/FreeChest/BtnImage")) {
        BtnImageGo = n;
        BtnImageTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BtnImageImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Right/FreeChest/TimerDoc")) {
        TimerDocGo = n;
        TimerDocTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        TimerDocText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Right/FreeChest/WatchAdBtn")) {
        WatchAdBtnGo = n;
        WatchAdBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        WatchAdBtnImg = n->GetComponent<Engine::Image>();
        WatchAdBtnBtn = n->GetComponent<Engine::Button>();
    }
}

std::vector<MainPanelUI::Field> MainPanelUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"HammerBtnTrans", HammerBtnTrans.Get()});
    fields.push_back({"HammerBtnImg", HammerBtnImg.Get()});
    fields.push_back({"HammerBtnBtn", HammerBtnBtn.Get()});
    fields.push_back({"HammerBtnAnim", HammerBtnAnim.Get()});
    fields.push_back({"HammerIconTrans", HammerIconTrans.Get()});
    fields.push_back({"HammerIconImg", HammerIconImg.Get()});
    fields.push_back({"HammerLockTrans", HammerLockTrans.Get()});
    fields.push_back({"HammerLockImg", HammerLockImg.Get()});
    fields.push_back({"HammerNumberBgTrans", HammerNumberBgTrans.Get()});
    fields.push_back({"HammerNumberBgImg", HammerNumberBgImg.Get()});
    fields.push_back({"HammerNumberTrans", HammerNumberTrans.Get()});
    fields.push_back({"HammerNumberText", HammerNumberText.Get()});
    fields.push_back({"HammerAddBgTrans", HammerAddBgTrans.Get()});
    fields.push_back({"HammerAddBgImg", HammerAddBgImg.Get()});
    fields.push_back({"DyeBtnTrans", DyeBtnTrans.Get()});
    fields.push_back({"DyeBtnImg", DyeBtnImg.Get()});
    fields.push_back({"DyeBtnBtn", DyeBtnBtn.Get()});
    fields.push_back({"DyeBtnAnim", DyeBtnAnim.Get()});
    fields.push_back({"DyeIconTrans", DyeIconTrans.Get()});
    fields.push_back({"DyeIconImg", DyeIconImg.Get()});
    fields.push_back({"DyeLockTrans", DyeLockTrans.Get()});
    fields.push_back({"DyeLockImg", DyeLockImg.Get()});
    fields.push_back({"DyeNumberBgTrans", DyeNumberBgTrans.Get()});
    fields.push_back({"DyeNumberBgImg", DyeNumberBgImg.Get()});
    fields.push_back({"DyeNumberTrans", DyeNumberTrans.Get()});
    fields.push_back({"DyeNumberText", DyeNumberText.Get()});
    fields.push_back({"DyeAddBgTrans", DyeAddBgTrans.Get()});
    fields.push_back({"DyeAddBgImg", DyeAddBgImg.Get()});
    fields.push_back({"ElimGroupBtnTrans", ElimGroupBtnTrans.Get()});
    fields.push_back({"ElimGroupBtnImg", ElimGroupBtnImg.Get()});
    fields.push_back({"ElimGroupBtnBtn", ElimGroupBtnBtn.Get()});
    fields.push_back({"ElimGroupBtnAnim", ElimGroupBtnAnim.Get()});
    fields.push_back({"ElimGroupIconTrans", ElimGroupIconTrans.Get()});
    fields.push_back({"ElimGroupIconImg", ElimGroupIconImg.Get()});
    fields.push_back({"ElimGroupLockTrans", ElimGroupLockTrans.Get()});
    fields.push_back({"ElimGroupLockImg", ElimGroupLockImg.Get()});
    fields.push_back({"ElimGroupNumberBgTrans", ElimGroupNumberBgTrans.Get()});
    fields.push_back({"ElimGroupNumberBgImg", ElimGroupNumberBgImg.Get()});
    fields.push_back({"ElimGroupNumberTrans", ElimGroupNumberTrans.Get()});
    fields.push_back({"ElimGroupNumberText", ElimGroupNumberText.Get()});
    fields.push_back({"ElimGroupAddBgTrans", ElimGroupAddBgTrans.Get()});
    fields.push_back({"ElimGroupAddBgImg", ElimGroupAddBgImg.Get()});
    fields.push_back({"RightBombStarTrans", RightBombStarTrans.Get()});
    fields.push_back({"RightBombStarImg", RightBombStarImg.Get()});
    fields.push_back({"StarFgTrans", StarFgTrans.Get()});
    fields.push_back({"BombStarTextTrans", BombStarTextTrans.Get()});
    fields.push_back({"BombStarTextText", BombStarTextText.Get()});
    fields.push_back({"BombIconTrans", BombIconTrans.Get()});
    fields.push_back({"BombIconImg", BombIconImg.Get()});
    fields.push_back({"BombActiveTrans", BombActiveTrans.Get()});
    fields.push_back({"BombActiveAnim", BombActiveAnim.Get()});
    fields.push_back({"StarCount3Trans", StarCount3Trans.Get()});
    fields.push_back({"Star3Trans", Star3Trans.Get()});
    fields.push_back({"Star3Img", Star3Img.Get()});
    fields.push_back({"FullLightStar3Trans", FullLightStar3Trans.Get()});
    fields.push_back({"FullLightStar3Img", FullLightStar3Img.Get()});
    fields.push_back({"StarCount2Trans", StarCount2Trans.Get()});
    fields.push_back({"Star2Trans", Star2Trans.Get()});
    fields.push_back({"Star2Img", Star2Img.Get()});
    fields.push_back({"FullLightStar2Trans", FullLightStar2Trans.Get()});
    fields.push_back({"FullLightStar2Img", FullLightStar2Img.Get()});
    fields.push_back({"StarCount1Trans", StarCount1Trans.Get()});
    fields.push_back({"Star1Trans", Star1Trans.Get()});
    fields.push_back({"Star1Img", Star1Img.Get()});
    fields.push_back({"FullLightStar1Trans", FullLightStar1Trans.Get()});
    fields.push_back({"FullLightStar1Img", FullLightStar1Img.Get()});
    fields.push_back({"BestScoreTrans", BestScoreTrans.Get()});
    fields.push_back({"BestScoreImg", BestScoreImg.Get()});
    fields.push_back({"BestScoreTextTrans", BestScoreTextTrans.Get()});
    fields.push_back({"BestScoreTextText", BestScoreTextText.Get()});
    fields.push_back({"CrownTrans", CrownTrans.Get()});
    fields.push_back({"CrownImg", CrownImg.Get()});
    fields.push_back({"ScoreTxtTrans", ScoreTxtTrans.Get()});
    fields.push_back({"ScoreTxtText", ScoreTxtText.Get()});
    fields.push_back({"ScoreTextTrans", ScoreTextTrans.Get()});
    fields.push_back({"ScoreTextText", ScoreTextText.Get()});
    fields.push_back({"FloorTitleTrans", FloorTitleTrans.Get()});
    fields.push_back({"FloorTitleText", FloorTitleText.Get()});
    fields.push_back({"FloorNumTrans", FloorNumTrans.Get()});
    fields.push_back({"FloorNumText", FloorNumText.Get()});
    fields.push_back({"StarChestTrans", StarChestTrans.Get()});
    fields.push_back({"StarChestImg", StarChestImg.Get()});
    fields.push_back({"FreeChestTrans", FreeChestTrans.Get()});
    fields.push_back({"FreeChestImg", FreeChestImg.Get()});
    fields.push_back({"WatchAdTextTrans", WatchAdTextTrans.Get()});
    fields.push_back({"WatchAdTextText", WatchAdTextText.Get()});
    fields.push_back({"BtnImageTrans", BtnImageTrans.Get()});
    fields.push_back({"BtnImageImg", BtnImageImg.Get()});
    fields.push_back({"TimerDocTrans", TimerDocTrans.Get()});
    fields.push_back({"TimerDocText", TimerDocText.Get()});
    fields.push_back({"WatchAdBtnTrans", WatchAdBtnTrans.Get()});
    fields.push_back({"WatchAdBtnImg", WatchAdBtnImg.Get()});
    fields.push_back({"WatchAdBtnBtn", WatchAdBtnBtn.Get()});
    return fields;
}

void MainPanelUI::Describe(Engine::FieldBinder<MainPanelUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("HammerBtnGo", &MainPanelUI::HammerBtnGo)
        .Field("HammerBtnTrans", &MainPanelUI::HammerBtnTrans)
        .Field("HammerBtnImg", &MainPanelUI::HammerBtnImg)
        .Field("HammerBtnBtn", &MainPanelUI::HammerBtnBtn)
        .Field("HammerBtnAnim", &MainPanelUI::HammerBtnAnim)
        .Field("HammerIconGo", &MainPanelUI::HammerIconGo)
        .Field("HammerIconTrans", &MainPanelUI::HammerIconTrans)
        .Field("HammerIconImg", &MainPanelUI::HammerIconImg)
        .Field("HammerLockGo", &MainPanelUI::HammerLockGo)
        .Field("HammerLockTrans", &MainPanelUI::HammerLockTrans)
        .Field("HammerLockImg", &MainPanelUI::HammerLockImg)
        .Field("HammerNumberBgGo", &MainPanelUI::HammerNumberBgGo)
        .Field("HammerNumberBgTrans", &MainPanelUI::HammerNumberBgTrans)
        .Field("HammerNumberBgImg", &MainPanelUI::HammerNumberBgImg)
        .Field("HammerNumberGo", &MainPanelUI::HammerNumberGo)
        .Field("HammerNumberTrans", &MainPanelUI::HammerNumberTrans)
        .Field("HammerNumberText", &MainPanelUI::HammerNumberText)
        .Field("HammerAddBgGo", &MainPanelUI::HammerAddBgGo)
        .Field("HammerAddBgTrans", &MainPanelUI::HammerAddBgTrans)
        .Field("HammerAddBgImg", &MainPanelUI::HammerAddBgImg)
        .Field("DyeBtnGo", &MainPanelUI::DyeBtnGo)
        .Field("DyeBtnTrans", &MainPanelUI::DyeBtnTrans)
        .Field("DyeBtnImg", &MainPanelUI::DyeBtnImg)
        .Field("DyeBtnBtn", &MainPanelUI::DyeBtnBtn)
        .Field("DyeBtnAnim", &MainPanelUI::DyeBtnAnim)
        .Field("DyeIconGo", &MainPanelUI::DyeIconGo)
        .Field("DyeIconTrans", &MainPanelUI::DyeIconTrans)
        .Field("DyeIconImg", &MainPanelUI::DyeIconImg)
        .Field("DyeLockGo", &MainPanelUI::DyeLockGo)
        .Field("DyeLockTrans", &MainPanelUI::DyeLockTrans)
        .Field("DyeLockImg", &MainPanelUI::DyeLockImg)
        .Field("DyeNumberBgGo", &MainPanelUI::DyeNumberBgGo)
        .Field("DyeNumberBgTrans", &MainPanelUI::DyeNumberBgTrans)
        .Field("DyeNumberBgImg", &MainPanelUI::DyeNumberBgImg)
        .Field("DyeNumberGo", &MainPanelUI::DyeNumberGo)
        .Field("DyeNumberTrans", &MainPanelUI::DyeNumberTrans)
        .Field("DyeNumberText", &MainPanelUI::DyeNumberText)
        .Field("DyeAddBgGo", &MainPanelUI::DyeAddBgGo)
        .Field("DyeAddBgTrans", &MainPanelUI::DyeAddBgTrans)
        .Field("DyeAddBgImg", &MainPanelUI::DyeAddBgImg)
        .Field("ElimGroupBtnGo", &MainPanelUI::ElimGroupBtnGo)
        .Field("ElimGroupBtnTrans", &MainPanelUI::ElimGroupBtnTrans)
        .Field("ElimGroupBtnImg", &MainPanelUI::ElimGroupBtnImg)
        .Field("ElimGroupBtnBtn", &MainPanelUI::ElimGroupBtnBtn)
        .Field("ElimGroupBtnAnim", &MainPanelUI::ElimGroupBtnAnim)
        .Field("ElimGroupIconGo", &MainPanelUI::ElimGroupIconGo)
        .Field("ElimGroupIconTrans", &MainPanelUI::ElimGroupIconTrans)
        .Field("ElimGroupIconImg", &MainPanelUI::ElimGroupIconImg)
        .Field("ElimGroupLockGo", &MainPanelUI::ElimGroupLockGo)
        .Field("ElimGroupLockTrans", &MainPanelUI::ElimGroupLockTrans)
        .Field("ElimGroupLockImg", &MainPanelUI::ElimGroupLockImg)
        .Field("ElimGroupNumberBgGo", &MainPanelUI::ElimGroupNumberBgGo)
        .Field("ElimGroupNumberBgTrans", &MainPanelUI::ElimGroupNumberBgTrans)
        .Field("ElimGroupNumberBgImg", &MainPanelUI::ElimGroupNumberBgImg)
        .Field("ElimGroupNumberGo", &MainPanelUI::ElimGroupNumberGo)
        .Field("ElimGroupNumberTrans", &MainPanelUI::ElimGroupNumberTrans)
        .Field("ElimGroupNumberText", &MainPanelUI::ElimGroupNumberText)
        .Field("ElimGroupAddBgGo", &MainPanelUI::ElimGroupAddBgGo)
        .Field("ElimGroupAddBgTrans", &MainPanelUI::ElimGroupAddBgTrans)
        .Field("ElimGroupAddBgImg", &MainPanelUI::ElimGroupAddBgImg)
        .Field("RightBombStarGo", &MainPanelUI::RightBombStarGo)
        .Field("RightBombStarTrans", &MainPanelUI::RightBombStarTrans)
        .Field("RightBombStarImg", &MainPanelUI::RightBombStarImg)
        .Field("StarFgGo", &MainPanelUI::StarFgGo)
        .Field("StarFgTrans", &MainPanelUI::StarFgTrans)
        .Field("BombStarTextGo", &MainPanelUI::BombStarTextGo)
        .Field("BombStarTextTrans", &MainPanelUI::BombStarTextTrans)
        .Field("BombStarTextText", &MainPanelUI::BombStarTextText)
        .Field("BombIconGo", &MainPanelUI::BombIconGo)
        .Field("BombIconTrans", &MainPanelUI::BombIconTrans)
        .Field("BombIconImg", &MainPanelUI::BombIconImg)
        .Field("BombActiveGo", &MainPanelUI::BombActiveGo)
        .Field("BombActiveTrans", &MainPanelUI::BombActiveTrans)
        .Field("BombActiveAnim", &MainPanelUI::BombActiveAnim)
        .Field("StarCount3Go", &MainPanelUI::StarCount3Go)
        .Field("StarCount3Trans", &MainPanelUI::StarCount3Trans)
        .Field("Star3Go", &MainPanelUI::Star3Go)
        .Field("Star3Trans", &MainPanelUI::Star3Trans)
        .Field("Star3Img", &MainPanelUI::Star3Img)
        .Field("FullLightStar3Go", &MainPanelUI::FullLightStar3Go)
        .Field("FullLightStar3Trans", &MainPanelUI::FullLightStar3Trans)
        .Field("FullLightStar3Img", &MainPanelUI::FullLightStar3Img)
        .Field("StarCount2Go", &MainPanelUI::StarCount2Go)
        .Field("StarCount2Trans", &MainPanelUI::StarCount2Trans)
        .Field("Star2Go", &MainPanelUI::Star2Go)
        .Field("Star2Trans", &MainPanelUI::Star2Trans)
        .Field("Star2Img", &MainPanelUI::Star2Img)
        .Field("FullLightStar2Go", &MainPanelUI::FullLightStar2Go)
        .Field("FullLightStar2Trans", &MainPanelUI::FullLightStar2Trans)
        .Field("FullLightStar2Img", &MainPanelUI::FullLightStar2Img)
        .Field("StarCount1Go", &MainPanelUI::StarCount1Go)
        .Field("StarCount1Trans", &MainPanelUI::StarCount1Trans)
        .Field("Star1Go", &MainPanelUI::Star1Go)
        .Field("Star1Trans", &MainPanelUI::Star1Trans)
        .Field("Star1Img", &MainPanelUI::Star1Img)
        .Field("FullLightStar1Go", &MainPanelUI::FullLightStar1Go)
        .Field("FullLightStar1Trans", &MainPanelUI::FullLightStar1Trans)
        .Field("FullLightStar1Img", &MainPanelUI::FullLightStar1Img)
        .Field("BestScoreGo", &MainPanelUI::BestScoreGo)
        .Field("BestScoreTrans", &MainPanelUI::BestScoreTrans)
        .Field("BestScoreImg", &MainPanelUI::BestScoreImg)
        .Field("BestScoreTextGo", &MainPanelUI::BestScoreTextGo)
        .Field("BestScoreTextTrans", &MainPanelUI::BestScoreTextTrans)
        .Field("BestScoreTextText", &MainPanelUI::BestScoreTextText)
        .Field("CrownGo", &MainPanelUI::CrownGo)
        .Field("CrownTrans", &MainPanelUI::CrownTrans)
        .Field("CrownImg", &MainPanelUI::CrownImg)
        .Field("ScoreTxtGo", &MainPanelUI::ScoreTxtGo)
        .Field("ScoreTxtTrans", &MainPanelUI::ScoreTxtTrans)
        .Field("ScoreTxtText", &MainPanelUI::ScoreTxtText)
        .Field("ScoreTextGo", &MainPanelUI::ScoreTextGo)
        .Field("ScoreTextTrans", &MainPanelUI::ScoreTextTrans)
        .Field("ScoreTextText", &MainPanelUI::ScoreTextText)
        .Field("FloorTitleGo", &MainPanelUI::FloorTitleGo)
        .Field("FloorTitleTrans", &MainPanelUI::FloorTitleTrans)
        .Field("FloorTitleText", &MainPanelUI::FloorTitleText)
        .Field("FloorNumGo", &MainPanelUI::FloorNumGo)
        .Field("FloorNumTrans", &MainPanelUI::FloorNumTrans)
        .Field("FloorNumText", &MainPanelUI::FloorNumText)
        .Field("StarChestGo", &MainPanelUI::StarChestGo)
        .Field("StarChestTrans", &MainPanelUI::StarChestTrans)
        .Field("StarChestImg", &MainPanelUI::StarChestImg)
        .Field("FreeChestGo", &MainPanelUI::FreeChestGo)
        .Field("FreeChestTrans", &MainPanelUI::FreeChestTrans)
        .Field("FreeChestImg", &MainPanelUI::FreeChestImg)
        .Field("WatchAdTextGo", &MainPanelUI::WatchAdTextGo)
        .Field("WatchAdTextTrans", &MainPanelUI::WatchAdTextTrans)
        .Field("WatchAdTextText", &MainPanelUI::WatchAdTextText)
        .Field("BtnImageGo", &MainPanelUI::BtnImageGo)
        .Field("BtnImageTrans", &MainPanelUI::BtnImageTrans)
        .Field("BtnImageImg", &MainPanelUI::BtnImageImg)
        .Field("TimerDocGo", &MainPanelUI::TimerDocGo)
        .Field("TimerDocTrans", &MainPanelUI::TimerDocTrans)
        .Field("TimerDocText", &MainPanelUI::TimerDocText)
        .Field("WatchAdBtnGo", &MainPanelUI::WatchAdBtnGo)
        .Field("WatchAdBtnTrans", &MainPanelUI::WatchAdBtnTrans)
        .Field("WatchAdBtnImg", &MainPanelUI::WatchAdBtnImg)
        .Field("WatchAdBtnBtn", &MainPanelUI::WatchAdBtnBtn);
}

}  // namespace UI
