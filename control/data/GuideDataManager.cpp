/*
 * Moves tutorial progress and the in-play hints forward as game events arrive. Progress goes
 * straight into the saved record, while whether a hint is up lives in this object's flags and ends
 * with the run. A round's end may raise a hint, a player action or the game's end takes it down,
 * and listeners hear of it by message. The store must exist before Create, because Init already
 * writes to the record.
 */
#include "control/data/GuideDataManager.h"

#include <memory>

#include "framework/message/Messager.h"

namespace Data::Guide {
namespace {
std::unique_ptr<GuideDataManager> g_owned;
}  // namespace

using Message::MessageCmd;
using Message::Messager;

void GuideDataManager::Create() {
    g_owned = std::make_unique<GuideDataManager>();
    Instance = g_owned.get();
    Instance->Init();
}

void GuideDataManager::Release() {
    Instance = nullptr;
    g_owned.reset();
}

void GuideDataManager::Init() {
    _startRotateGuide = false;
    _showRotateHint = false;
    _showElimHint = false;
    _showHolderHint = false;
    SetHasNextGuided(true);
}

void GuideDataManager::FinishEveryGuide() {
    FinishDragGuide();
    SkipAllGuide();
    FinishRotateGuide();
    FinishMergeGuide();
    FinishStarChestGuide();
    FinishHammerGuide();
    FinishDyeGuide();
    FinishElimGroupGuide();
    FinishLevelBoxGuide();
    FinishShopAdGuide();
    FinishBombStarGuide();
    FinishHammerAnimGuide();
    FinishDyeAnimGuide();
    FinishElimGroupAnimGuide();
    FinishNextGuide();
    FinishGenerate1AfterDragGuide();
    FinishGenerate2AfterDragGuide();
    FinishHolderGuide();
}

void GuideDataManager::FinishShowHintAfterDragGuide() {
    Record().ShowHintAfterDragGuide -= 1;
    Record().ShowGuidePlayHintNum += 1;
}

// With a birth round of 10, rounds 11 and 12 give differences of 1 and 2 and return false; round
// 13 gives 3 and returns true.
bool GuideDataManager::IsFirstLightningRoundEnd(int32_t round) const {
    // In 64 bits: a far-off round must not wrap into a small difference.
    return static_cast<int64_t>(round) - Record().FirstLightningRound > 2;
}

void GuideDataManager::ShowHolderGuide() {
    _showHolderHint = true;
    Messager::Dispatch(MessageCmd::OnHolderHintShow);
}

void GuideDataManager::UpdateForRound(bool isNormalRound, bool hasRotateGuided, int32_t lv, int32_t combos,
                                      bool rotate, bool isFirstGame) {
    (void)hasRotateGuided;  // the rule does not depend on it
    if (!isNormalRound || !isFirstGame) return;
    Store::GuideData& r = Record();
    // These three advance above level 4 too, so they come before the level checks.
    r.RoundAfterRotateGuide += 1;
    r.RoundAfterElimHintShow += 1;
    r.RoundAfterRotateHintShow += 1;
    if (lv > 4) return;
    if (lv >= 2) {
        // Only an unbroken run counts: one round with a rotation puts it back to 0, and the fifth
        // in a row without one raises the hint.
        r.NoRotateNum = rotate ? 0 : r.NoRotateNum + 1;
        if (r.NoRotateNum < 5) return;
        r.RotateHintShowNum += 1;
        // The next counted round adds 1 before anything else, so that round reads 0.
        r.RoundAfterRotateHintShow = -1;
        r.NoRotateNum = 0;
        _showRotateHint = true;
        Messager::Dispatch(MessageCmd::OnRotateHintShow);
        return;
    }
    // Combos of 0, 0, 0, 0 take NoElimNum to 4 and raise the hint, while 0, 0, 1, 0 leaves it at
    // 1.
    r.NoElimNum = combos >= 1 ? 0 : r.NoElimNum + 1;
    if (r.NoElimNum < 4) return;
    r.ElimHintShowNum += 1;
    r.RoundAfterElimHintShow = -1;
    r.NoElimNum = 0;
    _showElimHint = true;
    Messager::Dispatch(MessageCmd::OnElimHintShow);
}

// The flag lets the message out once per showing, and it drops before the dispatch, so a listener
// asking IsElimHintShown already gets false.
void GuideDataManager::HideElimHint() {
    if (!_showElimHint) return;
    _showElimHint = false;
    Messager::Dispatch(MessageCmd::OnElimHintHide, false);
}

void GuideDataManager::HideRotateHint() {
    if (!_showRotateHint) return;
    _showRotateHint = false;
    Messager::Dispatch(MessageCmd::OnRotateHintHide, true);
}

void GuideDataManager::HideHolderHint() {
    if (!_showHolderHint) return;
    _showHolderHint = false;
    Messager::Dispatch(MessageCmd::OnHolderHintHide, false);
}

void GuideDataManager::HideMoveHints() {
    HideElimHint();
    HideRotateHint();
    HideHolderHint();
}

void GuideDataManager::UpdateForMoveBlock() { HideMoveHints(); }
void GuideDataManager::UpdateForRotate() { HideMoveHints(); }
void GuideDataManager::UpdateForUseProps() { HideMoveHints(); }
void GuideDataManager::UpdateForHolder() { HideHolderHint(); }

void GuideDataManager::UpdateForNewGame() {
    Record().NoElimNum = 0;
    Record().NoRotateNum = 0;
    HideElimHint();
    HideRotateHint();
}

void GuideDataManager::UpdateForGameEnd() {
    Store::GuideData& r = Record();
    r.NoElimNum = 0;
    r.NoRotateNum = 0;
    r.NoElimGuideShowRound = -1;
    r.NoSpikesGuideShowRound = -1;
    HideMoveHints();
    if (r.FirstLightningRound > 0) r.HasFirstLightningHint = true;
}

}  // namespace Data::Guide
