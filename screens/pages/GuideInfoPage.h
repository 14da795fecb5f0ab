#pragma once
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "screens/core/GamePage.h"
#include "screens/pages/GuideInfoType.h"

namespace UI {

class GuideInfoUI;

// The rules explained at fixed points of the tutorial (argument 0: the GuideInfoType). It speaks a short voice
// line one second after opening and, for every variant but Guide, holds back its OK button for two seconds.
class GuideInfoPage : public UI::GamePage {
public:
    // The OK button shows after this hold (every variant but Guide), fading in over OkayFadeSeconds.
    static constexpr float OkayHoldSeconds = 2.0f;
    static constexpr float OkayFadeSeconds = 0.2f;
    static constexpr float VoiceDelaySeconds = 1.0f;

    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void OnClickOkay();

    GuideInfoType Type() const { return _type; }

protected:
    void OnDestroy() override;

private:
    // Waits the voice delay, then plays the variant's line; it runs on even if the page closes first.
    Engine::Routine PlayVoice(GuideInfoType type);
    void HoldOkay();
    void ShowOkay(bool shown);

    GuideInfoUI* _ui = nullptr;
    GuideInfoType _type = GuideInfoType::Guide;
    uint64_t _okayListener = 0;
    Engine::Tween _okayFade;
};

}  // namespace UI
