#pragma once
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/GamePage.h"

namespace UI::GameEnd {

// The widgets both end-of-game bindings share (same names in GameFailUI and GameBestUI).
struct GameEndWidgets {
    Engine::Ref<Engine::Animation> ContentAnim;
    Engine::Ref<Engine::Text> TitleText, ScoreText, BestScoreText, TipTextText, ActiveTipTextText, ResetTextText,
        ResetFirstTextText, MainPageTextText, ReviveTextText;
    Engine::Ref<Engine::GameObject> TipTextGo, ResetBtnGo, ReviveBtnGo, PressPfxGo;
    Engine::Ref<Engine::Button> ResetBtnBtn, ResetFirstBtnBtn, MainPageBtnBtn, ReviveBtnBtn;
    Engine::Ref<Engine::RectTransform> PressPfxTrans;
    Engine::Ref<Engine::Animation> PressPfxAnim;

    template <class TUI>
    static GameEndWidgets From(const TUI& ui) {
        GameEndWidgets w;
        w.ContentAnim = ui.ContentAnim;
        w.TitleText = ui.TitleText;
        w.ScoreText = ui.ScoreText;
        w.BestScoreText = ui.BestScoreText;
        w.TipTextText = ui.TipTextText;
        w.ActiveTipTextText = ui.ActiveTipTextText;
        w.ResetTextText = ui.ResetTextText;
        w.ResetFirstTextText = ui.ResetFirstTextText;
        w.MainPageTextText = ui.MainPageTextText;
        w.ReviveTextText = ui.ReviveTextText;
        w.TipTextGo = ui.TipTextGo;
        w.ResetBtnGo = ui.ResetBtnGo;
        w.ReviveBtnGo = ui.ReviveBtnGo;
        w.PressPfxGo = ui.PressPfxGo;
        w.ResetBtnBtn = ui.ResetBtnBtn;
        w.ResetFirstBtnBtn = ui.ResetFirstBtnBtn;
        w.MainPageBtnBtn = ui.MainPageBtnBtn;
        w.ReviveBtnBtn = ui.ReviveBtnBtn;
        w.PressPfxTrans = ui.PressPfxTrans;
        w.PressPfxAnim = ui.PressPfxAnim;
        return w;
    }
};

// What the two end-of-game pages have in common: the final and best scores, an entry clip during which the
// buttons are off, then a pulsing pointer at the replay button; replay starts a new game at once, the main-page
// button returns home. The revive button is never interactable in this game.
class GameEndPage : public UI::GamePage {
public:
    // Seconds of the score count-up.
    static constexpr float Duration = 1.5f;
    static constexpr const char* EntryClip = "GameEnd_NoRevive";

    void Prepare(const UI::PageArgs& args) override;
    void Clear() override;

    // Either replay button.
    void OnClickReset();
    // The main-page button.
    void OnMainPage();
    // The revive button (never interactable, so never called by a click).
    void OnClickRevive();
    // The reset, revive and main-page button components on or off (the second replay button stays on).
    void EnableBtn(bool flag);

    // The value the count-up drives.
    int32_t Score() const { return _score; }
    // True while the entry routine waits for its clip.
    bool IsEntryRunning() const { return _entryRunning; }

protected:
    // Takes the shared widgets, binds the buttons and writes the labels (the title with titleKey).
    void InitCommon(const GameEndWidgets& widgets, const char* titleKey);
    virtual void DispatchShow(int32_t order) = 0;
    virtual void DispatchHide() = 0;
    // Opening step 5: the count-up or the progress.
    virtual void PrepareScore() = 0;
    // The button the pointer settles on after the entry clip.
    virtual Engine::GameObject* PressTarget() const = 0;
    // Stops the count-up of an earlier opening.
    void StopCountUp();

    GameEndWidgets _w;
    int32_t _score = 0;
    Engine::Tween _countUp;

private:
    Engine::Routine EntryRoutine();
    void StopEntry();

    Engine::RoutineHandle _entry;
    bool _entryRunning = false;
};

}  // namespace UI::GameEnd
