#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/config/PropsType.h"
#include "presentation/effects/PropsChangeDes.h"
#include "screens/core/GamePage.h"

namespace Engine {
class Animation;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace UI {
class MainPanelUI;
}

namespace UI::MainPanel {

class ChestView;

// The heads-up display around the board (layer Panel): score with the best score or a crown, floor, the
// bomb-star meter, the three prop buttons and the star chest. It adds the named positions toward which the
// board's stars fly and from which the bomb flies. It never slides.
class MainPanelPage : public UI::GamePage {
public:
    static constexpr const char* UnlockAnimation = "GuideItemUnlock";
    static constexpr const char* AddAnimation = "ItemReward";
    static constexpr int32_t MaxNum = 999;
    static constexpr const char* MaxStr = "N";
    static constexpr const char* LeftFlyStarName = "MainPanelLeftFlyStar";
    static constexpr const char* RightFlyStarName = "MainPanelRightFlyStar";
    static constexpr const char* MiddleFlyStarName = "MainPanelMiddleFlyStar";
    static constexpr const char* BombName = "MainPanelBomb";
    static constexpr const char* FlyStarName = "MainPanelFlyStar";
    static constexpr const char* BombActiveClip = "BombActive";
    static constexpr const char* BombStayClip = "BombStay";

    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void Clear() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnUpdate() override;

    // State read by tests and the tutorial.
    int32_t ViewStars() const { return _viewStars; }
    bool IsAdding(Config::PropsType type) const;
    ChestView* StarChest() const { return _starChest; }
    MainPanelUI* Ui() const { return _ui; }
    // A count as the badges write it: "N" above MaxNum.
    static std::string CountText(int32_t value);

    // Message handlers.
    void OnPropsCountChange(Pfx::PropsChangeDes des);
    void OnStarNumChange();
    void OnNewTotalScoreChange(int32_t oldScore, int32_t newScore);
    void OnTotalScoreChange();
    void OnHammerUnlock();
    void OnDyeUnlock();
    void OnElimGroupUnlock();
    void OnStarBoxUnlock() {}
    void OnBombStarUnlock();
    void OnBestScoreChange();
    void OnFloorNumChange();
    void OnBombStarChange();
    void OnBombStarReset();
    void OnBombStarWait();
    void OnBombStarActive();

    // Button actions.
    void OnClickHammerBtn() { OnClickProps(Config::PropsType::Hammer); }
    void OnClickDyeBtn() { OnClickProps(Config::PropsType::Dye); }
    void OnClickElimGroupBtn() { OnClickProps(Config::PropsType::ElimGroup); }
    void OnClickStarChest();

    // The count-ups: num the change, start the count before it.
    void AddHammerAnimation(int32_t num, int32_t start) { AddPropsAnimation(Config::PropsType::Hammer, num, start); }
    void AddDyeAnimation(int32_t num, int32_t start) { AddPropsAnimation(Config::PropsType::Dye, num, start); }
    void AddElimGroupAnimation(int32_t num, int32_t start) {
        AddPropsAnimation(Config::PropsType::ElimGroup, num, start);
    }

private:
    // The widgets of one prop button.
    struct PropWidgets {
        Engine::GameObject* Go = nullptr;
        Engine::RectTransform* Trans = nullptr;
        Engine::Button* Btn = nullptr;
        Engine::Animation* Anim = nullptr;
        Engine::GameObject* Icon = nullptr;
        Engine::GameObject* Lock = nullptr;
        Engine::GameObject* NumberBg = nullptr;
        Engine::Text* Number = nullptr;
        Engine::GameObject* AddBg = nullptr;
    };
    PropWidgets WidgetsOf(Config::PropsType type) const;
    bool* AddingFlag(Config::PropsType type);
    static int32_t CountOf(Config::PropsType type);
    static bool UnlockOf(Config::PropsType type);

    void RegisterPropsBtn();
    void InitProps();
    void InitStarChest();
    void StarNumChange(bool isActiveAnim);
    void InitFloor();
    void InitBombStar();
    void InitScoreInfo();
    void ChangeBombNum();
    void SetScoreGroups(int32_t score);
    void SwellScore();
    void OnClickProps(Config::PropsType type);
    void UnlockProps();
    void PlayHammerUnlockAnimation();
    void PlayDyeUnlockAnimation() { PlayUnlockAnimation(Config::PropsType::Dye); }
    void PlayElimGroupUnlockAnimation() { PlayUnlockAnimation(Config::PropsType::ElimGroup); }
    // The dye and eliminate-group unlock: rewound clip, flag, wait for the clip, badge and count-up from 0.
    void PlayUnlockAnimation(Config::PropsType type);
    void FinishUnlock(Config::PropsType type, bool enableButton);
    void AddPropsAnimation(Config::PropsType type, int32_t num, int32_t start);
    void CountStep(Config::PropsType type, int32_t i, int32_t n, int32_t num, int32_t start);
    void SlideIn(Engine::RectTransform* trans, float delay);

    MainPanelUI* _ui = nullptr;
    bool _isAddHammering = false;
    bool _isAddDyeing = false;
    bool _isAddElimGrouping = false;
    ChestView* _starChest = nullptr;
    Engine::Vector3 _scale{1.3f, 1.3f, 1.0f};
    bool _canWatchAd = false;
    int32_t _viewStars = 0;
};

}  // namespace UI::MainPanel
