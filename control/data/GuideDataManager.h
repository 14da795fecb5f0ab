#pragma once
#include <cstdint>

#include "framework/store/GuideData.h"
#include "framework/store/StoreRoot.h"

namespace Data::Guide {

// The single way to the saved tutorial record (StoreRoot::Inst->Guide): which tutorials ran, which Help tabs were
// read, and the counters of the three in-play hints (elimination, rotation, holder). It keeps no copy: every
// read and write goes to the record, which reaches the file with the store's next save. The hints are raised by
// the round rule or on request and hidden again when the player acts, through messages to the play page.
class GuideDataManager {
public:
    static inline GuideDataManager* Instance = nullptr;

    // Builds the instance, clears the session hint flags and counts the next-block guide as done.
    static void Create();
    static void Release();
    // The same clearing and setting on the existing instance.
    void Init();

    // Read-write properties over the record, named like its fields.
#define GUIDE_DATA_PROPERTY(Type, Name)                    \
    Type Name() const { return Record().Name; }            \
    void Set##Name(Type value) { Record().Name = value; }
    GUIDE_DATA_PROPERTY(bool, HasDragGuided)
    GUIDE_DATA_PROPERTY(bool, HasRotateGuided)
    GUIDE_DATA_PROPERTY(bool, HasMergeGuided)
    GUIDE_DATA_PROPERTY(bool, HasStarChestGuided)
    GUIDE_DATA_PROPERTY(bool, HasHammerGuided)
    GUIDE_DATA_PROPERTY(bool, HasDyeGuided)
    GUIDE_DATA_PROPERTY(bool, HasElimGroupGuided)
    GUIDE_DATA_PROPERTY(bool, HasHammerAnimGuided)
    GUIDE_DATA_PROPERTY(bool, HasDyeAnimGuided)
    GUIDE_DATA_PROPERTY(bool, HasElimGroupAnimGuided)
    GUIDE_DATA_PROPERTY(bool, HasShopAdGuided)
    GUIDE_DATA_PROPERTY(bool, HasLevelChestGuided)
    GUIDE_DATA_PROPERTY(bool, HasBombStarGuided)
    GUIDE_DATA_PROPERTY(bool, SkipGuide)
    GUIDE_DATA_PROPERTY(int32_t, ElimHintShowNum)
    GUIDE_DATA_PROPERTY(int32_t, RotateHintShowNum)
    GUIDE_DATA_PROPERTY(int32_t, NoElimNum)
    GUIDE_DATA_PROPERTY(int32_t, NoRotateNum)
    GUIDE_DATA_PROPERTY(int32_t, RoundAfterElimHintShow)
    GUIDE_DATA_PROPERTY(int32_t, RoundAfterRotateHintShow)
    GUIDE_DATA_PROPERTY(int32_t, RoundAfterRotateGuide)
    GUIDE_DATA_PROPERTY(int32_t, ShowHintAfterDragGuide)
    GUIDE_DATA_PROPERTY(bool, HasGenerateAfterDrag1)
    GUIDE_DATA_PROPERTY(bool, HasGenerateAfterDrag2)
    GUIDE_DATA_PROPERTY(int32_t, ShowGuidePlayHintNum)
    GUIDE_DATA_PROPERTY(bool, HasHolderGuide)
    GUIDE_DATA_PROPERTY(int32_t, FirstLightningRound)
    GUIDE_DATA_PROPERTY(bool, HasFirstLightningHint)
    GUIDE_DATA_PROPERTY(bool, HasFirstHighFillHint)
    GUIDE_DATA_PROPERTY(bool, ClickBombHelp)
    GUIDE_DATA_PROPERTY(bool, ClickHolderHelp)
    GUIDE_DATA_PROPERTY(bool, ClickScoreHelp)
    GUIDE_DATA_PROPERTY(bool, ClickSpikeHelp)
    GUIDE_DATA_PROPERTY(bool, ClickMatchColorHelp)
    GUIDE_DATA_PROPERTY(bool, NewUserProjectGoUp)
#undef GUIDE_DATA_PROPERTY

    // Write-only properties.
    void SetHasNextGuided(bool value) { Record().HasNextGuided = value; }
    void SetNoElimGuideShowRound(int32_t round) { Record().NoElimGuideShowRound = round; }
    void SetNoSpikesGuideShowRound(int32_t round) { Record().NoSpikesGuideShowRound = round; }

    // Rotated orientations never count when the game tests whether a panel block still fits.
    bool CanRotate() const { return false; }

    // Setters named by the event; each sets its flag.
    void SkipAllGuide() { Record().SkipGuide = true; }
    void FinishDragGuide() { Record().HasDragGuided = true; }
    // The drag tutorial counts as not done again (the one-time adjustment of old installs).
    void ReloadDragGuide() { Record().HasDragGuided = false; }
    void FinishRotateGuide() { Record().HasRotateGuided = true; }
    void FinishMergeGuide() { Record().HasMergeGuided = true; }
    void FinishStarChestGuide() { Record().HasStarChestGuided = true; }
    void FinishHammerGuide() { Record().HasHammerGuided = true; }
    void FinishDyeGuide() { Record().HasDyeGuided = true; }
    void FinishElimGroupGuide() { Record().HasElimGroupGuided = true; }
    void FinishLevelBoxGuide() { Record().HasLevelChestGuided = true; }
    void FinishShopAdGuide() { Record().HasShopAdGuided = true; }
    void FinishBombStarGuide() { Record().HasBombStarGuided = true; }
    void FinishHammerAnimGuide() { Record().HasHammerAnimGuided = true; }
    void FinishDyeAnimGuide() { Record().HasDyeAnimGuided = true; }
    void FinishElimGroupAnimGuide() { Record().HasElimGroupAnimGuided = true; }
    void FinishNextGuide() { Record().HasNextGuided = true; }
    // The rotate tutorial was started in this run (not saved).
    void FinishStartRotateGuide() { _startRotateGuide = true; }
    void FinishGenerate1AfterDragGuide() { Record().HasGenerateAfterDrag1 = true; }
    void FinishGenerate2AfterDragGuide() { Record().HasGenerateAfterDrag2 = true; }
    void FinishHolderGuide() { Record().HasHolderGuide = true; }
    // A player who has been through every guide (developer tools): the skip flag and each guide's record set,
    // the drag lesson included.
    void FinishEveryGuide();
    void FinishClickBombHelp() { Record().ClickBombHelp = true; }
    void FinishClickHolderHelp() { Record().ClickHolderHelp = true; }
    void FinishClickSpikeHelp() { Record().ClickSpikeHelp = true; }
    void FinishClickMatchColorHelp() { Record().ClickMatchColorHelp = true; }
    void FinishClickScoreHelp() { Record().ClickScoreHelp = true; }
    void FinishFirstLightningHint() { Record().HasFirstLightningHint = true; }
    void FinishHasFirstHighFillHint() { Record().HasFirstHighFillHint = true; }
    void FinishNewUserProjectGoUp() { Record().NewUserProjectGoUp = true; }

    // Queries.
    bool CanShowHintAfterDragGuide() const { return Record().ShowHintAfterDragGuide > 0; }
    // One showing of the play hint after the drag tutorial.
    void FinishShowHintAfterDragGuide();
    bool IsFirstLightningRoundStart() const { return Record().FirstLightningRound > 0; }
    // The lightning hint stops in the third game round after the lightning element's birth round.
    bool IsFirstLightningRoundEnd(int32_t round) const;
    bool StartRotateGuide() const { return _startRotateGuide; }

    // Hints.
    // Puts the holder hint up (OnHolderHintShow).
    void ShowHolderGuide();
    // The round rule, once per round end: the elimination hint at level 1 and below, the rotation hint at levels
    // 2 to 4, counted only for normal rounds of the first game.
    void UpdateForRound(bool isNormalRound, bool hasRotateGuided, int32_t lv, int32_t combos, bool rotate,
                        bool isFirstGame);
    // Drag start, placement, rotation, prop use: hide the elimination, rotation and holder hints.
    void UpdateForMoveBlock();
    void UpdateForRotate();
    void UpdateForUseProps();
    // A block went to the holder: hide the holder hint.
    void UpdateForHolder();
    // Game start: the counters start again; the elimination and rotation hints go.
    void UpdateForNewGame();
    // Game end: counters and this game's guide rounds cleared, every hint hidden, the lightning hint finished
    // once it has pointed at something.
    void UpdateForGameEnd();

    bool IsElimHintShown() const { return _showElimHint; }
    bool IsRotateHintShown() const { return _showRotateHint; }
    bool IsHolderHintShown() const { return _showHolderHint; }

private:
    static Store::GuideData& Record() { return *Store::StoreRoot::Inst->Guide; }

    // Each hides its hint if it is up (the rotation hint goes with a delay).
    void HideElimHint();
    void HideRotateHint();
    void HideHolderHint();
    void HideMoveHints();

    bool _startRotateGuide = false;
    bool _showRotateHint = false;
    bool _showElimHint = false;
    bool _showHolderHint = false;
};

}  // namespace Data::Guide
