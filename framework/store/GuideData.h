#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Guide". Which tutorials and hints the player has seen, and the counters that schedule them.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class GuideData : public StoreRecord<GuideData> {
public:
    bool SkipGuide = false;
    bool HasDragGuided = false;
    bool HasRotateGuided = false;
    bool HasMergeGuided = false;
    bool HasStarChestGuided = false;
    bool HasHammerGuided = false;
    bool HasDyeGuided = false;
    bool HasElimGroupGuided = false;
    bool HasNextGuided = false;
    bool HasLevelChestGuided = false;
    bool HasHammerAnimGuided = false;
    bool HasDyeAnimGuided = false;
    bool HasElimGroupAnimGuided = false;
    bool HasShopAdGuided = false;
    bool HasGenerateAfterDrag1 = false;
    bool HasGenerateAfterDrag2 = false;
    bool HasHolderGuide = false;
    bool HasBombStarGuided = false;
    int32_t ElimHintShowNum = 0;
    int32_t RotateHintShowNum = 0;
    int32_t NoElimNum = 0;
    int32_t NoRotateNum = 0;
    int32_t RoundAfterElimHintShow = 0;
    int32_t RoundAfterRotateHintShow = 0;
    int32_t ShowHintAfterDragGuide = 3;
    int32_t ShowHintAfterRotateGuide = 2;
    int32_t RoundAfterRotateGuide = 0;
    int32_t ShowGuidePlayHintNum = 0;
    int32_t FirstLightningRound = 0;
    bool HasFirstLightningHint = false;
    bool HasFirstHighFillHint = false;
    int32_t NoElimGuideShowRound = 0;
    int32_t NoSpikesGuideShowRound = 0;
    bool ClickMatchColorHelp = false;
    bool ClickSpikeHelp = false;
    bool ClickHolderHelp = false;
    bool ClickBombHelp = false;
    bool ClickScoreHelp = false;
    bool NewUserProjectGoUp = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<GuideData>& Fields();
};

}  // namespace Store
