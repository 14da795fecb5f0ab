#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "framework/resource/BackgroundType.h"
#include "presentation/effects/PfxDataBase.h"
#include "presentation/effects/PfxInfo.h"
#include "puzzle/model/PlayEnums.h"
#include "screens/core/GamePage.h"

namespace UI {
class GamePlayUI;
}

namespace UI::GamePlay {

// The frame of the board (layer Background): background, board centre, the three waiting slots and the holder
// with their shadows, the holder label and the rotate arrow. Board and block views find their places through
// the named positions this page adds while it is open. It also shows the tutorial's rotate, elimination and
// holder hints as looping effects.
class GamePlayPage : public UI::GamePage {
public:
    // Names of the positions and of the animation this page adds, in the order they are added.
    static constexpr const char* RotateArrowName = "MainPlayPage_RotateArrow";
    static constexpr const char* GridCenterName = "GamePlayGridCenter";
    static constexpr const char* BlockUseName = "GamePlayBlockUse";
    static constexpr const char* BlockPreviewName = "GamePlayBlockPreview";
    static constexpr const char* BlockNewName = "GamePlayBlockNew";
    static constexpr const char* BlockHolderName = "GamePlayBlockHolder";
    static constexpr const char* RoundName = "GamePlayRound";
    static constexpr const char* ComboEffectName = "GamePlayComboEffect";
    static constexpr const char* PressPfxPath = "Prefab/Pfx/PressPfx";
    // The wait before a hide message takes the hints down: with the delayed flag, and without it.
    static constexpr float HideDelayLong = 0.7f;
    static constexpr float HideDelayShort = 0.1f;

    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;

    // The effects showing now (empty handles when none), for the tutorial and tests.
    const Pfx::PfxInfoRef& BubblePfx() const { return _bubblePfx; }
    const Pfx::PfxInfoRef& TipPfx() const { return _tipPfx; }
    const Pfx::PfxInfoRef& HolderFingerPfx() const { return _holderFingerPfx; }
    const Pfx::PfxInfoRef& HolderArrowPfx() const { return _holderArrowPfx; }
    const std::shared_ptr<Pfx::PfxDataBase>& TipData() const { return _tipData; }
    GamePlayUI* Ui() const { return _ui; }

    void OnBackgroundChange(::Resource::BackgroundType type);
    void OnRotateAnimation();
    void OnRotateHintShow();
    void OnElimHintShow();
    void OnHolderHintShow();
    void OnRotateHintHide(bool delayed);
    void OnElimHintHide(bool delayed);
    void OnHolderHintHide(bool delayed);
    void ShowShadow(Data::Play::WaitBlockType type, int32_t lineCount);
    void HideShadow(Data::Play::WaitBlockType type);

private:
    // A looping hint effect as the page shows them all: one second, no delay, pooled, fading in and out.
    static Pfx::PfxInfoRef MakeHint(const std::string& path, Engine::Vector3 from, Engine::Vector3 to);
    void RemoveBubble();
    void RemoveTip();
    // Shows the hint text of that key over the board.
    void ShowTip(const char* key);
    void HideHints(bool delayed);
    Engine::Routine HideHintsAfter(float seconds);
    void RemoveAllHints();

    GamePlayUI* _ui = nullptr;
    Pfx::PfxInfoRef _bubblePfx;
    Pfx::PfxInfoRef _tipPfx;
    std::shared_ptr<Pfx::PfxDataBase> _tipData;
    Pfx::PfxInfoRef _holderFingerPfx;
    Pfx::PfxInfoRef _holderArrowPfx;
};

}  // namespace UI::GamePlay
