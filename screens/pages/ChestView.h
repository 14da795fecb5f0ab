#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/BaseBehaviour.h"

namespace UI::MainPanel {

// A chest with a progress bar that fills one step per refresh toward its target; once full it shows the chest,
// which the player taps to open. Its references are set in the template.
class ChestView : public Utils::BaseBehaviour {
public:
    // The bar's width at zero.
    static constexpr float MinXLength = 23.0f;
    static constexpr const char* AnimationActive = "Chest_Active";
    static constexpr const char* AnimationClose = "Chest_Close";
    static constexpr const char* AnimationOpen = "Chest_Open";
    static constexpr float StepDuration = 0.5f;

    // Title from the key, the count and bar at curNum of maxNum, the click action (then the view's own), the
    // chest button disabled.
    void Enter(const std::string& titleKey, int32_t curNum, int32_t maxNum, std::function<void()> onClick);
    // One step toward curNum (all the way when isReal); full: the chest shows, with its activation clip when
    // isActiveAnim.
    void Refresh(int32_t curNum, int32_t maxNum, bool isReal, bool isActiveAnim);
    // Hides the finger and disables the chest button.
    void OnClick();
    // Removes every click listener of the chest button.
    void Exit();
    Engine::RectTransform* GetFlyTrans() const { return _flyTrans.Get(); }

    int32_t LastNum() const { return _lastNum; }
    bool HasShowChess() const { return _hasShowChess; }
    // The bar width for a count: the part count / maxNum of the length above the minimum; the minimum for a
    // target of 0 or less, which the configuration check refuses.
    float BarWidth(int32_t count, int32_t maxNum) const;

    static void Describe(Engine::FieldBinder<ChestView>& b);

private:
    void SetBarWidth(float width);
    void WriteCount(int32_t maxNum);
    void ShowFull(bool isActiveAnim);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::GameObject> _progress;
    Engine::Ref<Engine::GameObject> _chest;
    Engine::Ref<Engine::Text> _progressNum;
    Engine::Ref<Engine::RectTransform> _progressBar;
    Engine::Ref<Engine::RectTransform> _flyTrans;
    Engine::Ref<Engine::Button> _chestBtn;
    Engine::Ref<Engine::Animation> _chestAnimation;
    Engine::Ref<Engine::GameObject> _finger;
    bool _hasShowChess = false;
    float _starHeight = 0.0f;
    float _starLength = 0.0f;
    int32_t _lastNum = 0;
    Engine::Tween _barTween;
};

}  // namespace UI::MainPanel
