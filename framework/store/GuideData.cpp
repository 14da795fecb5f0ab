/*
 * Describes the "Guide" record as one table, from which the StoreRecord base writes, reads and
 * resets the tutorial flags and hint counters. The table holds member pointers and reset rules,
 * not player values, so one copy serves every GuideData object. A key here is also the name in the
 * saved JSON: after a rename, the value stored under the old name is ignored as unknown.
 */
#include "framework/store/GuideData.h"

namespace Store {

// A new saved field needs both a member in the class and a row here. Without the row it is neither
// written, read nor reset.
const StoreFieldList<GuideData>& GuideData::Fields() {
    using namespace StoreReset;
    // Some reset values differ from the member initialisers on purpose of the two cases: after
    // Reset, RoundAfterElimHintShow is 10 and NoElimGuideShowRound is -1, while a stored record
    // without those keys leaves both at 0. The two Keep rows, FirstLightningRound and
    // ClickScoreHelp, hold their value through a Reset.
    static const StoreFieldList<GuideData> fields = {
        {"SkipGuide", &GuideData::SkipGuide, false},
        {"HasDragGuided", &GuideData::HasDragGuided, false},
        {"HasRotateGuided", &GuideData::HasRotateGuided, false},
        {"HasMergeGuided", &GuideData::HasMergeGuided, false},
        {"HasStarChestGuided", &GuideData::HasStarChestGuided, false},
        {"HasHammerGuided", &GuideData::HasHammerGuided, false},
        {"HasDyeGuided", &GuideData::HasDyeGuided, false},
        {"HasElimGroupGuided", &GuideData::HasElimGroupGuided, false},
        {"HasNextGuided", &GuideData::HasNextGuided, false},
        {"HasLevelChestGuided", &GuideData::HasLevelChestGuided, false},
        {"HasHammerAnimGuided", &GuideData::HasHammerAnimGuided, false},
        {"HasDyeAnimGuided", &GuideData::HasDyeAnimGuided, false},
        {"HasElimGroupAnimGuided", &GuideData::HasElimGroupAnimGuided, false},
        {"HasShopAdGuided", &GuideData::HasShopAdGuided, false},
        {"HasGenerateAfterDrag1", &GuideData::HasGenerateAfterDrag1, false},
        {"HasGenerateAfterDrag2", &GuideData::HasGenerateAfterDrag2, false},
        {"HasHolderGuide", &GuideData::HasHolderGuide, false},
        {"HasBombStarGuided", &GuideData::HasBombStarGuided, false},
        {"ElimHintShowNum", &GuideData::ElimHintShowNum, 0},
        {"RotateHintShowNum", &GuideData::RotateHintShowNum, 0},
        {"NoElimNum", &GuideData::NoElimNum, 0},
        {"NoRotateNum", &GuideData::NoRotateNum, 0},
        {"RoundAfterElimHintShow", &GuideData::RoundAfterElimHintShow, 10},
        {"RoundAfterRotateHintShow", &GuideData::RoundAfterRotateHintShow, 10},
        {"ShowHintAfterDragGuide", &GuideData::ShowHintAfterDragGuide, 3},
        {"ShowHintAfterRotateGuide", &GuideData::ShowHintAfterRotateGuide, 2},
        {"RoundAfterRotateGuide", &GuideData::RoundAfterRotateGuide, 0},
        {"ShowGuidePlayHintNum", &GuideData::ShowGuidePlayHintNum, 0},
        {"FirstLightningRound", &GuideData::FirstLightningRound, Keep{}},
        {"HasFirstLightningHint", &GuideData::HasFirstLightningHint, false},
        {"HasFirstHighFillHint", &GuideData::HasFirstHighFillHint, false},
        {"NoElimGuideShowRound", &GuideData::NoElimGuideShowRound, -1},
        {"NoSpikesGuideShowRound", &GuideData::NoSpikesGuideShowRound, -1},
        {"ClickMatchColorHelp", &GuideData::ClickMatchColorHelp, false},
        {"ClickSpikeHelp", &GuideData::ClickSpikeHelp, false},
        {"ClickHolderHelp", &GuideData::ClickHolderHelp, false},
        {"ClickBombHelp", &GuideData::ClickBombHelp, false},
        {"ClickScoreHelp", &GuideData::ClickScoreHelp, Keep{}},
        {"NewUserProjectGoUp", &GuideData::NewUserProjectGoUp, false},
    };
    return fields;
}

}  // namespace Store
